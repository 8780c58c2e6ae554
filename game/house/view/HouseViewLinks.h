// What the camera reads from the rest of the house, in one place: the game manager's "pointer
// over the interface" answer and the flags that say a piece or a wallpaper has the pointer.
// The view asks these functions only, so a change on the other side touches only
// HouseViewLinks.cpp.
#pragma once

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace game {
class CameraDrag;
class CameraZoomController;
} // namespace game

namespace game::house_view {

// The pointer is over an interface element on the layer named "UI" (the game manager's
// IsPointerOverUIObject).
bool pointerOverInterface(engine::Engine& engine);
// A placed piece is being dragged, or a wallpaper slot is selected: the house has the pointer.
bool decorationHoldsPointer(const engine::GameObject& camera);
// Lets the game manager on the pan's object switch the pan off and on (the phone does), unless
// its scene wired that switch already.
void offerPanSwitch(CameraDrag& pan);
// Gives the zoom the game manager's selection as its "piece selected" (a piece being edited in
// decoration mode) and its placement cursor as "cursor shown", for hooks the scene left empty.
void offerZoomHooks(CameraZoomController& zoom);

} // namespace game::house_view
