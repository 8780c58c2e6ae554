// Sends the pointer's events to the interface, before the game's Update of every frame
// (preUpdate): it lays the canvases out, casts the pointer against their ray-cast
// targets (topmost canvas and topmost graphic first) and calls the handlers of
// EventHandlers.h. isPointerOverGameObject() is therefore already true during the Update
// of the frame the pointer went down on a panel, so a tap on a panel never reaches the
// house behind it. It runs on unscaled time: menus work under time scale 0.
//
// Order within a frame: the selected object's OnUpdateSelected (text typing), then
// exit/enter, press, drag, release, wheel.
//
// A press and what follows (drag threshold 10 px at the 1080-wide reference, scaled
// with the screen). Here a button inside a scroll view:
//
//   frame  pointer                   events
//   0      down on the button        Enter(button), Down(button),
//                                    InitializePotentialDrag(scroll view)
//   1      moves 5 px (held)         -                      under the threshold
//   2      moves to 12 px (held)     BeginDrag(scroll), Up(button), Drag(scroll)
//                                    the scroll view took the press: no click later
//   3      moves (held)              Drag(scroll)
//   4      released                  EndDrag(scroll)
//
//   frame  pointer                   events (a plain tap)
//   0      down on the button        Enter(button), Down(button)
//   1      released on the button    Up(button), Click(button)
//
//   released somewhere else: Up(button) only, the click needs the release on the object
//   that took the press. A drag that never moves past the threshold still clicks.
//
// Handlers are found by dynamic_cast on the object hit and then on its parents (see
// ExecuteEvents.h); enter and exit go to every object of the hovered chain, as in Unity.
// On a mobile platform the pointer hovers only while pressed: release also exits.
#pragma once

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiSystem.h"

#include <vector>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

namespace engine::ui {

class EventSystem final : public EngineModule {
public:
    // Drag threshold in pixels of the 1080 x 1920 reference screen.
    static constexpr float kDragThresholdReference = 10;

    const char* moduleName() const override { return "eventsystem"; }
    void preUpdate(Engine& engine) override;
    void sceneUnloading(Engine&, Scene&) override;

    // The pointer is over an interface element that takes ray casts (as cast this frame,
    // before Update).
    bool isPointerOverGameObject() const { return enabled_ && current_.isValid(); }
    const RaycastResult& currentRaycast() const { return current_; }
    // Casts now, at any screen point: every hit, topmost first.
    std::vector<RaycastResult> raycastAll(Vec2 screen) const;

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the old object (OnDeselect) and selects the new one (OnSelect).
    void setSelectedGameObject(GameObject* object);

    const PointerEventData& pointer() const { return pointer_; }
    float pixelDragThreshold() const;
    void setDragThresholdReference(float pixels) { thresholdReference_ = pixels; }

    // A disabled event system sends nothing and reports the pointer over nothing; a press
    // in progress is let go (Up and EndDrag are sent) when it is disabled.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    // The event system of this engine (null when none was added).
    static EventSystem* of(const Engine& engine);

private:
    void updateSelected();
    void updateHover(GameObject* newEnter);
    void press();
    void drag();
    void release();
    void scroll(float amount);
    void cancelPress();

    Engine* engine_ = nullptr;
    UiSystem* ui_ = nullptr;
    bool enabled_ = true;
    float thresholdReference_ = kDragThresholdReference;
    PointerEventData pointer_;
    RaycastResult current_;
    std::vector<Ref<GameObject>> hovered_;
    Ref<GameObject> selected_;
    Ref<GameObject> lastPress_;
    bool hadPosition_ = false;
    bool warnedNoUi_ = false;
};

// Adds the interface modules in their order (UiSystem, then EventSystem) unless present.
EventSystem& installInterface(Engine& engine);

} // namespace engine::ui
