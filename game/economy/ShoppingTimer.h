// The shop's three-hour stock period on the device clock. Each frame it shows the time left on
// `timeText` ("2小时59分", then "59分") and on `fill` (1 at the start of a period, 0 at its end);
// when the period is over it starts a new one and calls onNewStock once, so a game closed for
// several periods replaces its stock once.
//
//   device clock                        what happens
//   shopTime never set (minimum date)   the period starts now (at Start)
//   now - shopTime < fullTime           label and fill show the time left
//   now - shopTime >= fullTime          label "0分", fill 0, Reset: shopTime = now, onNewStock
//   now < shopTime (the clock went      a warning, and the period starts now: the label never
//   back, or the save came from a       shows more than fullTime nor a negative time, and the
//   clock that ran ahead)               stock stays as it is
//
// "Now" is the network clock's where the game has one (NetworkTimeSource::currentTime, found at
// Start or set in `timeSource`): until it has a time the timer waits, so a device clock that is
// off never ends a period early nor restarts it. Without a network clock, the device clock.
//
// The game manager loads and saves shopTime (the save record's "shopTime").
#pragma once

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>
#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

class ShoppingTimer final : public engine::Component {
    ENGINE_COMPONENT(ShoppingTimer)
public:
    engine::DateTime shopTime;
    float fullTime = 10800; // seconds of one stock period
    double shopInterval = 0;
    long long hours = 0;
    engine::Ref<engine::ui::Text> timeText;
    engine::Ref<engine::ui::Image> fill;
    std::function<void()> onNewStock;          // the shop draws now, or at its next opening
    engine::Ref<engine::Component> timeSource; // a NetworkTimeSource; empty: looked for at Start

    void Start() override;
    void Update() override;
    // Starts a new period now and asks for new stock.
    void Reset();

    // The label for `secondsLeft`: whole hours and minutes, never negative.
    static std::string label(double secondsLeft);

private:
    void showLeft(double left);
    std::optional<engine::DateTime> now() const;
};

} // namespace game
