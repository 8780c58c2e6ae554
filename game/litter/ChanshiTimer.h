// The scoop timer of the house: one hour of device time after the last scoop the scoop button
// lights. Every frame it compares the device clock with `chanshiTime`:
//
//   remaining = fullTime - (now - chanshiTime)     button        label         fill
//   <= 0                                           interactable  "可以铲屎啦"   0 (the button bobs)
//   0 < remaining <= 60                            off           "42秒"        remaining / fullTime
//   60 < remaining < 3600                          off           "59分"
//   >= 3600 (right after a scoop: 3600)            off           "1小时0分"
//
// A device clock set back while playing gives a longer wait and a fill above 1, as the clock
// says. A time read from a save is checked once (setLoadedTime): "never" (a new save) starts the
// wait now, and a time later than the device clock (a save from a clock that ran ahead) is
// logged and starts the wait now, so the scoop is never put off by more than an hour.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace game {

class ChanshiTimer final : public engine::Component {
    ENGINE_COMPONENT(ChanshiTimer)
public:
    double chanshiInterval = 0;          // seconds since the last scoop, this frame
    engine::DateTime chanshiTime;        // device local time of the last scoop
    double interval = 0;                 // now - chanshiTime, seconds
    engine::Ref<engine::ui::Image> fill; // radial fill of the time left
    engine::Ref<engine::ui::Button> chanshiButton;
    engine::Ref<engine::ui::Text> timeText;
    float fullTime = 3600; // seconds of a wait
    int32_t hours = 0;     // whole hours left (display)

    // A scoop was completed: the wait starts again now.
    void Reset();
    // The time the save holds, checked as described above.
    void setLoadedTime(const engine::DateTime& saved);
    // Seconds left of the wait (negative once due).
    double remaining() const { return fullTime - chanshiInterval; }
    bool ready() const { return remaining() <= 0; }

    void Start() override;
    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;

private:
    void refresh();
    bool started_ = false;
};

} // namespace game
