// The relay at the end of a clock animation: the animation's event "clockFinished" (or a direct
// call) reaches clockFinished(), which tells the scene's listener.
//
//   story04Controller                      clockFinished()
//   a component implementing               its clockFinished() runs, every time the event runs
//     ClockFinishedListener
//   empty, destroyed, or no such listener  a warning (once per relay); nothing else happens
//
// `onClockFinished` is told too, for scenes that would rather pass a function than a component.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace game {

class clockend final : public engine::Component {
    ENGINE_COMPONENT(clockend)
public:
    static constexpr const char* kEventName = "clockFinished";

    engine::Ref<engine::Component> story04Controller; // implements ClockFinishedListener
    std::function<void()> onClockFinished;

    void Awake() override;
    void remapRefs(const engine::RefRemap& map) override;

    // Bound to the clock animation's last event.
    void clockFinished();
    int timesFinished() const { return timesFinished_; }

private:
    int timesFinished_ = 0;
    bool warned_ = false;
};

} // namespace game
