// The engine's input model. Events enter in one place (the runtime, a script or a test
// calls the push functions); beginFrame() applies them, so "went down this frame" is
// derived from the events of this frame. Screen positions are pixels, origin bottom-left.
//
// Pointer (primary mouse button or the first finger), per frame:
//   events this frame        pointerDown  pointerHeld  pointerUp
//   press                    true         true         false
//   (none, still pressed)    false        true         false
//   release                  false        false        true
//   press + release          true         false        true
#pragma once

#include "engine/base/Math.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

// Names accepted by key queries and by the input script: "Escape" is the back key.
bool isKnownKeyName(std::string_view name);

class Input {
public:
    // --- injection
    void pushPointerDown(Vec2 screen);
    void pushPointerMove(Vec2 screen);
    void pushPointerUp(Vec2 screen);
    void pushTouch(int fingerId, TouchPhase phase, Vec2 screen);
    void pushWheel(float amount);
    void pushKey(const std::string& name, bool down);
    void pushText(const std::string& utf8);
    // The secondary (right) mouse button; touch screens have none.
    void pushSecondaryButton(bool down);

    // Applies the queued events; called by the engine at the start of each frame.
    void beginFrame();

    // --- queries
    Vec2 pointerPosition() const { return pointer_; }
    Vec2 pointerDelta() const { return pointerDelta_; }
    bool pointerDown() const { return pointerDown_; }
    bool pointerHeld() const { return pointerHeld_; }
    bool pointerUp() const { return pointerUp_; }
    // The secondary button, with the same per-frame rules as the pointer.
    bool secondaryDown() const { return secondaryDown_; }
    bool secondaryHeld() const { return secondaryHeld_; }
    bool secondaryUp() const { return secondaryUp_; }

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }

    float wheel() const { return wheel_; }
    bool key(std::string_view name) const { return keysHeld_.contains(std::string(name)); }
    bool keyDown(std::string_view name) const { return keysDown_.contains(std::string(name)); }
    bool keyUp(std::string_view name) const { return keysUp_.contains(std::string(name)); }
    // UTF-8 text typed this frame (from the platform's text input, input methods included).
    const std::string& textEntered() const { return text_; }

private:
    struct Event {
        enum Kind {
            PointerDown,
            PointerMove,
            PointerUp,
            Touch,
            Wheel,
            KeyDown,
            KeyUp,
            Text,
            SecondaryDown,
            SecondaryUp
        } kind = PointerDown;
        Vec2 position;
        int finger = 0;
        TouchPhase phase = TouchPhase::Began;
        float amount = 0;
        std::string text;
    };
    std::vector<Event> queue_;

    Vec2 pointer_;
    Vec2 pointerDelta_;
    bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
    bool secondaryDown_ = false, secondaryHeld_ = false, secondaryUp_ = false;
    std::vector<Touch> touches_;
    float wheel_ = 0;
    std::set<std::string> keysHeld_, keysDown_, keysUp_;
    std::string text_;
};

} // namespace engine
