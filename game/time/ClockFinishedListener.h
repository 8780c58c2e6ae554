// What a scene that waits for a clock animation to end implements: `clockend` calls
// clockFinished() on it when the animation's last event runs (the story chapter with the clock
// to be wound shows its next button then).
#pragma once

namespace game {

class ClockFinishedListener {
public:
    virtual ~ClockFinishedListener() = default;
    virtual void clockFinished() = 0;
};

} // namespace game
