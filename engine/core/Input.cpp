/*
 * Collects input events in a queue and turns them into per-frame state at one point, beginFrame.
 * The push functions only append, so what the game reads does not change in the middle of a frame.
 * beginFrame clears the one-frame values, keeps what is still held, and applies the queued events
 * in the order they arrived.
 */
#include "engine/core/Input.h"

#include <algorithm>
#include <array>

namespace engine {

// Names are case-sensitive: "A" is known, "a" is not.
bool isKnownKeyName(std::string_view name) {
    static const std::array<std::string_view, 24> named = {
        "Escape", "Return", "Backspace", "Delete", "Tab",    "Space",    "Left", "Right",
        "Up",     "Down",   "Home",      "End",    "PageUp", "PageDown", "F1",   "F2",
        "F3",     "F4",     "F5",        "F6",     "F7",     "F8",       "F9",   "F10"};
    if (std::find(named.begin(), named.end(), name) != named.end()) return true;
    // Single letters and digits: "A".."Z", "0".."9".
    return name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'));
}

namespace {
template <class E> E makeEvent(typename E::Kind kind, Vec2 position = {}) {
    E e;
    e.kind = kind;
    e.position = position;
    return e;
}
} // namespace

void Input::pushPointerDown(Vec2 p) {
    queue_.push_back(makeEvent<Event>(Event::PointerDown, p));
}
void Input::pushPointerMove(Vec2 p) {
    queue_.push_back(makeEvent<Event>(Event::PointerMove, p));
}
void Input::pushPointerUp(Vec2 p) {
    queue_.push_back(makeEvent<Event>(Event::PointerUp, p));
}
void Input::pushTouch(int finger, TouchPhase phase, Vec2 p) {
    Event e = makeEvent<Event>(Event::Touch, p);
    e.finger = finger;
    e.phase = phase;
    queue_.push_back(e);
}
void Input::pushWheel(float amount) {
    Event e = makeEvent<Event>(Event::Wheel);
    e.amount = amount;
    queue_.push_back(e);
}
void Input::pushKey(const std::string& name, bool down) {
    Event e = makeEvent<Event>(down ? Event::KeyDown : Event::KeyUp);
    e.text = name;
    queue_.push_back(e);
}
void Input::pushText(const std::string& utf8) {
    Event e = makeEvent<Event>(Event::Text);
    e.text = utf8;
    queue_.push_back(e);
}

void Input::pushSecondaryButton(bool down) {
    queue_.push_back(makeEvent<Event>(down ? Event::SecondaryDown : Event::SecondaryUp));
}

void Input::beginFrame() {
    // Kept so that the delta covers the whole frame: from x = 0, moves to 5 and then 3 give a
    // delta of 3.
    Vec2 before = pointer_;
    pointerDown_ = pointerUp_ = false;
    secondaryDown_ = secondaryUp_ = false;
    wheel_ = 0;
    keysDown_.clear();
    keysUp_.clear();
    text_.clear();
    // Ended touches leave; the rest are stationary until an event moves them.
    std::erase_if(touches_, [](const Touch& t) {
        // An ended touch is dropped one frame late, so it can be read during the frame in which it
        // ended.
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }

    for (auto& e : queue_) {
        switch (e.kind) {
        case Event::PointerDown:
            pointer_ = e.position;
            pointerDown_ = true;
            // Held is separate from down, so a press and release within one frame still report
            // both down and up, with held false at the end.
            pointerHeld_ = true;
            break;
        case Event::PointerMove:
            pointer_ = e.position;
            break;
        case Event::PointerUp:
            pointer_ = e.position;
            // A release without a known press moves the pointer but is not reported as an up.
            if (pointerHeld_ || pointerDown_) pointerUp_ = true;
            pointerHeld_ = false;
            break;
        case Event::Touch: {
            auto it = std::find_if(touches_.begin(), touches_.end(),
                                   [&](const Touch& t) { return t.fingerId == e.finger; });
            if (it == touches_.end()) {
                // An end for an unknown finger is ignored. Any other phase starts a touch as
                // Began, even if the event says Moved.
                if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) break;
                touches_.push_back(Touch{e.finger, e.position, {}, TouchPhase::Began});
            } else {
                // Several moves in one frame add up: x going from 0 to 2 to 5 gives 2 + 3 = 5.
                it->deltaPosition += e.position - it->position;
                it->position = e.position;
                // Began lasts for its whole frame even if moves follow, and only an end or cancel
                // replaces it. A repeated Began for a finger already down counts as Moved.
                if (it->phase != TouchPhase::Began || e.phase == TouchPhase::Ended ||
                    e.phase == TouchPhase::Canceled)
                    it->phase = e.phase == TouchPhase::Began ? TouchPhase::Moved : e.phase;
            }
            break;
        }
        case Event::Wheel:
            wheel_ += e.amount;
            break;
        case Event::KeyDown:
            // The test comes before the insert, so repeated down events for a held key do not
            // report a new press.
            if (!keysHeld_.contains(e.text)) keysDown_.insert(e.text);
            keysHeld_.insert(e.text);
            break;
        case Event::KeyUp:
            // erase returns how many keys it removed, so an up for a key that was not held reports
            // nothing.
            if (keysHeld_.erase(e.text)) keysUp_.insert(e.text);
            break;
        case Event::Text:
            text_ += e.text;
            break;
        case Event::SecondaryDown:
            secondaryDown_ = true;
            secondaryHeld_ = true;
            break;
        case Event::SecondaryUp:
            if (secondaryHeld_ || secondaryDown_) secondaryUp_ = true;
            secondaryHeld_ = false;
            break;
        }
    }
    // Each event is applied in one frame only; held keys, buttons and touches carry over in their
    // own fields.
    queue_.clear();
    pointerDelta_ = pointer_ - before;
}

} // namespace engine
