// The drag handler of a placed piece, on its placement object next to its furnitureSize: it moves
// the piece under the pointer while the piece is being edited (`removable`), and reacts to the
// placement check's verdict (`settled`) when the pointer lets go. It runs before the placement
// check of the same object (executionOrder), so each frame the piece is first moved, then
// snapped or rejected.
//
// While the piece is editable, frame by frame ("tap": released where it went down, squared
// distance below 1e-10; "over the interface": a "UI"-layer element under the pointer):
//
//   frame  pointer                  what happens
//   0      goes down anywhere       isDragging, isDraggingObject; the pointer's world point
//                                   (z + 20), the screen point and the piece's offset from the
//                                   pointer are recorded; the floating buttons hide unless they
//                                   are out already or the press is on the interface
//   1..k   held, moving             the piece follows the pointer at its offset (local z 1);
//                                   while its spot is valid, the drawing order is brought up to
//                                   date each time the piece lands on another spot (the order
//                                   itself re-sorts only the storeys where something changed)
//   k+1    released, spot valid:
//            after a drag           the picture's "settle", the settle sound, the floating buttons
//                                   come back over the piece (mirror only for floor pieces and
//                                   carpets)
//            a tap off the interface  the piece is confirmed where it is (tap collider and eyes on,
//                                   not removable, cursor hidden), the quests look again; then the
//                                   tap point decides: another piece there -> the tap selection
//                                   takes it; anything else (open floor, a wall, the wallpaper or
//                                   floorboard behind) -> nothing is selected, not even that
//                                   wallpaper, and the decoration panel comes back
//            a tap on the interface   nothing (the floating buttons take it)
//   k+1    released, spot invalid   the piece disappears: a puff, its item back in the inventory
//
// A piece that is not being edited: when it is the selected one and its floating buttons are
// fully shown, the buttons hide and the handler switches itself off.
//
// While a piece is dragged over a spot the check refuses, its picture is tinted (kInvalidTint)
// so the player sees at once that it will not stay there.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/house/placement/DrawingOrder.h"

#include <memory>
#include <optional>

namespace engine {
class GameObject;
class SpriteRenderer;
} // namespace engine

namespace game {

class HouseHub;
class furnitureSize;

class DragObject : public engine::Component {
    ENGINE_COMPONENT(DragObject)
public:
    // Runs just before the placement check on the same object (furnitureSize, order 0).
    static constexpr int kExecutionOrder = -1;
    int executionOrder() const override { return kExecutionOrder; }

    engine::Vec3 mousePosition{};  // pointer world position + (0, 0, 20)
    engine::Vec3 objectPosition{}; // piece position minus mousePosition
    float distance = 0;            // from the piece to the camera
    bool isDragging = false;
    engine::Ref<furnitureSize> m_furnitureSize;
    std::shared_ptr<engine::GameObject> smoke; // puff template; the game manager's when unset
    engine::Ref<engine::SpriteRenderer> sr;    // the piece's main layer; the Furniture's when unset
    engine::Vec3 startPosition{};              // pointer screen position at the press
    engine::Ref<HouseHub> gm;
    engine::Ref<engine::GameObject> flipTransform; // the flip corner eye (row 0, column W-1)
    // Some piece is being dragged (the camera pan stops while it is).
    int wallpaperLayer = 7, furnitureLayer = 8; // looked up by name when the handler wakes
    engine::physics::LayerMask targetLayerMask = 0;

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;

    // Starts a drag at the current pointer, as a press does (a piece just taken out of the panel).
    void beginDrag();
    // The piece goes away: a puff where it stood, its item (named by the placement object) and the
    // items of the pieces standing on it back to the inventory, off the lists, the panel back up,
    // nothing selected.
    void disappear();

    bool IsPointerOverUIObject();

private:
    void whileEditable();
    void onRelease();
    void confirmByTap();
    void follow();
    void showValidity(bool valid);
    HouseHub* game();
    void setDraggingObject(bool on);
    bool tinted_ = false;
    // Where the piece stood when the drawing order was last asked for, in this drag.
    std::optional<drawing::Corners> sortedAt_;
};

} // namespace game
