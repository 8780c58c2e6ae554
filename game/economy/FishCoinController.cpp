/*
 * Keeps the fish-coin balance in the shared Money record and announces its changes. Add and Minus
 * both end in change, which updates the balance first and then the sound, labels and listener.
 * LoadData must run before Start: without a record there is no top-up, and changes are dropped
 * with a warning.
 */
#include "game/economy/FishCoinController.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/economy/CoinMath.h"
#include "game/economy/FloatingText.h"

namespace game {

void FishCoinController::Start() {
    showBalance();
    if (money && money->fishCoin <= 0) Add(kStartTopUp);
}

void FishCoinController::Update() {
    showBalance();
}

void FishCoinController::showBalance() {
    engine::ui::Text* label = countText.get();
    if (!label || !money) return;
    std::string text = std::to_string(money->fishCoin);
    if (label->text() != text) label->setText(std::move(text));
}

// The change is 64 bits wide so that Minus can negate the lowest 32-bit count without overflow.
void FishCoinController::change(int64_t by, const std::shared_ptr<const engine::AudioClip>& sound) {
    if (!money) {
        engine().log().warning("FishCoinController: no save record yet; " + std::to_string(by) +
                               " fish coins were not counted");
        return;
    }
    bool clamped = false;
    money->fishCoin = coins::saturatingAdd(money->fishCoin, by, &clamped);
    if (clamped)
        engine().log().warning("FishCoinController: the fish-coin balance stops at " +
                               std::to_string(money->fishCoin));
    if (engine::AudioSource* source = audioSource.get(); source && sound) source->PlayOneShot(sound);
    if (FloatingText* label = floatingText.get()) label->ShowText(by);
    showBalance();
    // Called last, so a listener that reads balance() sees the new amount. It gets the change
    // asked for, even where the balance was cut off at its limit.
    if (onChanged) onChanged(by);
}

void FishCoinController::Add(int32_t count) {
    change(count, addMoneySound);
}

void FishCoinController::Minus(int32_t count) {
    change(-int64_t(count), minusMoneySound);
}

void FishCoinController::LoadData(GameData& data) {
    // A save without a record gets a fresh one, stored in `data` so that the other purses loading
    // from it share the same object.
    if (!data.money) data.money = std::make_shared<Money>();
    money = data.money;
    if (money->fishCoin < 0)
        engine().log().warning("FishCoinController: the save holds a debt of " +
                               std::to_string(-int64_t(money->fishCoin)) + " fish coins");
    quality = data.shitQuality0;
    quality1 = data.shitQuality1;
    quality2 = data.shitQuality2;
}

void FishCoinController::SaveData(GameData& data) {
    if (money) data.money = money;
    data.shitQuality0 = quality;
    data.shitQuality1 = quality1;
    data.shitQuality2 = quality2;
}

} // namespace game
