// The fish-coin purse of the house scene: the one balance that the shop, feeding, scooping,
// quests, goods, codes and ads all pay into and out of. It holds the save record's own `Money`
// (no copy), so a change is in the next save at once.
//
// Contract for callers:
//   Add(n)          the balance grows by n, the coin sound plays, "+n" floats up
//   Minus(n)        the balance falls by n, the coin sound plays, "-n" floats up. Never refuses:
//                   check first with CheckPrice(price) (true when the balance is at least price)
//   balance()       the current fish coins (0 before a save record was handed over)
//   onChanged       called after every Add/Minus with the change, for screens that show coins
// The sound and the floating label are played here, never by the caller. A sum beyond the
// 32-bit range stops at its end with a warning.
//
// Start (after loading): the label shows the balance; a balance of 0 or less gets Add(100), so
// every start of the house scene leaves the player something to spend. The label follows the
// balance every frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/IDataPersistence.h"
#include "game/core/Money.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine
namespace engine::ui {
class Text;
}

namespace game {

class FloatingText;

class FishCoinController final : public engine::Component, public IDataPersistence {
    ENGINE_COMPONENT(FishCoinController)
public:
    // What a purse of nothing is topped up with at every start.
    static constexpr int32_t kStartTopUp = 100;

    std::shared_ptr<Money> money; // the save record's; set by LoadData
    // Grades of the three pieces of litter waiting to be cleaned; -1: not graded yet.
    int32_t quality = -1, quality1 = -1, quality2 = -1;
    // The coin sounds: the furniture manager's audio source and clips (scene settings).
    engine::Ref<engine::AudioSource> audioSource;
    std::shared_ptr<const engine::AudioClip> addMoneySound, minusMoneySound;
    engine::Ref<FloatingText> floatingText;
    engine::Ref<engine::ui::Text> countText;
    int32_t speed = 1000;
    std::function<void(int64_t change)> onChanged;

    void Start() override;
    void Update() override;

    void Add(int32_t count);
    void Minus(int32_t count);
    bool CheckPrice(int32_t price) const { return balance() >= price; }
    bool Compare(int32_t count) const { return balance() >= count; }
    int32_t balance() const { return money ? money->fishCoin : 0; }

    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;

private:
    void change(int64_t by, const std::shared_ptr<const engine::AudioClip>& sound);
    void showBalance();
};

} // namespace game
