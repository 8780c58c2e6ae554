/*
 * Changes the paw-coin balance at once and lets the label catch up in steps. Update reads the
 * current step back from the label's own text, so no separate counter is kept. Before LoadData,
 * Add and Minus do nothing.
 */
#include "game/economy/PawCoinController.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/economy/CoinMath.h"

#include <charconv>
#include <cmath>

namespace game {

namespace {

std::shared_ptr<Money> sharedMoney(GameData& data) {
    if (!data.money) data.money = std::make_shared<Money>();
    return data.money;
}

// The label's number; false when it holds none (a label still blank before Start).
bool shownNumber(const std::string& text, double& out) {
    // The whole text must be a number: "12x" stops at the x and is refused.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

} // namespace

void PawCoinController::Start() {
    if (engine::ui::Text* label = countText.get(); label && money)
        label->setText(std::to_string(money->pawCoin));
}

void PawCoinController::Update() {
    engine::ui::Text* label = countText.get();
    if (!label || !money) return;
    double shown = 0;
    double target = money->pawCoin;
    // A label without a number jumps straight to the balance instead of counting from 0.
    if (!shownNumber(label->text(), shown)) shown = target;
    if (shown == target && label->text() == std::to_string(money->pawCoin)) return;
    // At least 1, so a speed of 0 or less still gets there. From 250 to 20 at speed 100 the label
    // shows 150, 50, 20: the last gap of 30 is within one step.
    double step = std::max<int32_t>(speed, 1);
    shown = std::abs(target - shown) <= step ? target : shown + (target > shown ? step : -step);
    // Halves go to the even neighbour (the default rounding mode).
    label->setText(std::to_string(static_cast<long long>(std::nearbyint(shown))));
}

void PawCoinController::Add(int32_t count) {
    if (money) money->pawCoin = coins::saturatingAdd(money->pawCoin, count);
}

void PawCoinController::Minus(int32_t count) {
    if (money) money->pawCoin = coins::saturatingAdd(money->pawCoin, -int64_t(count));
}

void PawCoinController::LoadData(GameData& data) {
    money = sharedMoney(data);
}

void PawCoinController::SaveData(GameData& data) {
    if (money) data.money = money;
}

} // namespace game
