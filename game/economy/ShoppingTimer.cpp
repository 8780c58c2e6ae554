/*
 * Measures each stock period as the difference between a stored start time and now instead of
 * adding up frame times, so time spent with the game closed counts too. Update reads the time
 * once, replaces a start that is unset or lies ahead, and then shows what is left. At the end of
 * the period it shows zero and hands over to Reset, which moves the start and tells the shop.
 */
#include "game/economy/ShoppingTimer.h"

#include "engine/base/Log.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DateText.h"
#include "game/time/CountdownText.h"
#include "game/time/NetworkTimeSource.h"

#include <algorithm>

namespace game {

std::string ShoppingTimer::label(double secondsLeft) {
    return countdown_text::hoursMinutes(secondsLeft);
}

void ShoppingTimer::Start() {
    if (!timeSource) timeSource = findNetworkTimeSource(engine());
    if (auto n = this->now(); n && shopTime == minimumDate()) shopTime = *n;
}

// A network source without a time gives an empty result, which is passed on as it is. The device
// clock answers only when there is no source or the component is of another type.
std::optional<engine::DateTime> ShoppingTimer::now() const {
    if (timeSource) {
        if (auto* source = dynamic_cast<NetworkTimeSource*>(timeSource.get())) return source->currentTime();
    }
    return engine().clock().now();
}

void ShoppingTimer::Update() {
    std::optional<engine::DateTime> known = this->now();
    if (!known) return; // the network clock has no time yet
    engine::DateTime now = *known;
    if (shopTime == minimumDate()) shopTime = now;
    if (now < shopTime) {
        engine().log().warning("ShoppingTimer: the last refresh " + formatSaveDate(shopTime) +
                               " lies after the device clock; the period starts now");
        shopTime = now;
    }
    // Never negative, since shopTime is at most now by this point. A start 3661 s ago in a period
    // of 10800 s leaves 7139 s: hours is 1 and the fill about 0.66.
    shopInterval = now.secondsSince(shopTime);
    if (shopInterval >= fullTime) {
        showLeft(0);
        if (engine::ui::Image* f = fill.get()) f->setFillAmount(0);
        Reset();
        return;
    }
    showLeft(fullTime - shopInterval);
    if (engine::ui::Image* f = fill.get()) f->setFillAmount(float(1 - shopInterval / fullTime));
}

void ShoppingTimer::showLeft(double left) {
    hours = static_cast<long long>(std::max(0.0, left)) / 3600;
    if (engine::ui::Text* t = timeText.get()) {
        std::string text = label(left);
        if (t->text() != text) t->setText(std::move(text));
    }
}

void ShoppingTimer::Reset() {
    // Reset is public and can run while the network clock has no time, so it needs a start time of
    // its own.
    shopTime = now().value_or(engine().clock().now());
    shopInterval = 0;
    if (onNewStock) onNewStock();
}

} // namespace game
