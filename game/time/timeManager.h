// The time-of-day clock of a scene: day or night from the device clock, and an event for
// whoever changes look with it (the house lights). Not the network clock: every rule timer of
// the game follows the device clock, so changing the phone's clock changes day and night.
//
//   frame  device clock   IsDay   OnTimeChanged   log
//   1      17:59:59       true    -               -
//   2      18:00:00       false   (false)         时间切换: 夜晚
//   3..    18:00:01 ...   false   -               -
//   n      06:00:00       true    (true)          时间切换: 白天
//
// A scene that starts at night switches in its first frame, since IsDay starts true.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace game {

class timeManager final : public engine::Component {
    ENGINE_COMPONENT(timeManager)
public:
    bool IsDay = true; // a scene may start it as night
    bool _lastIsDay = true;
    // Raised once per change, with true for day. Listeners run on the main loop, in the frame
    // of the change.
    engine::ui::UiEvent<bool> OnTimeChanged;

    void Start() override;
    // Compares the device clock's hour with the last answer; a change sets both flags, raises
    // OnTimeChanged and logs it.
    void Update() override;

    // Flips day and night now and tells the listeners (no log line). The clock sets it back in
    // the next frame when it disagrees: it is for testing looks, not a mode.
    void ToggleTimeOfDay();
    // Sets day or night; raises OnTimeChanged only when that is a change.
    void SetTimeOfDay(bool isDay);
};

} // namespace game
