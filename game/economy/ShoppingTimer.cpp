#include "game/economy/ShoppingTimer.h"

#include "engine/base/Log.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DateText.h"
#include "game/time/CountdownText.h"

#include <algorithm>

namespace game {

std::string ShoppingTimer::label(double secondsLeft) {
    return countdown_text::hoursMinutes(secondsLeft);
}

void ShoppingTimer::Start() {
    if (shopTime == minimumDate()) shopTime = engine().clock().now();
}

void ShoppingTimer::Update() {
    engine::DateTime now = engine().clock().now();
    if (now < shopTime) {
        engine().log().warning("ShoppingTimer: the last refresh " + formatSaveDate(shopTime) +
                               " lies after the device clock; the period starts now");
        shopTime = now;
    }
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
    shopTime = engine().clock().now();
    shopInterval = 0;
    if (onNewStock) onNewStock();
}

} // namespace game
