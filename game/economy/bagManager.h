// The bag of the shopkeeper's sign-up dialogue: the player picks items, then offers them, sells
// them or backs out, and each choice moves the dialogue to a fixed line.
//
//   button    slots                                           dialogue   bag
//   preSell   unchanged                                       line 15    hidden
//   sell      each selected slot emptied and no longer        line 16    stays open
//             clickable; the shopkeeper pays 100 fish coins
//             once for a sale that emptied any slot
//   notSell   all unselected                                  line 18    hidden
#pragma once

#include "game/economy/boxManager.h"

#include <functional>

namespace game {

class FishCoinController;

class bagManager final : public ItemGrid {
    ENGINE_COMPONENT(bagManager)
public:
    static constexpr int kOfferLine = 15, kThanksLine = 16, kNotSellingLine = 18;
    static constexpr int32_t kSalePrice = 100; // the shopkeeper's offer for the litter

    // The dialogue: go to `line` and show it (the dialogue's next-line step).
    std::function<void(int line)> m_scene2;
    engine::Ref<FishCoinController> fishCoins;
    // What a sale does beyond the slots: each emptied slot's goods leave (by slot index), and the
    // game saves once the coins are paid.
    std::function<void(int slot)> soldSlot;
    std::function<void()> afterSale;

    void preSell();
    void sell();
    void notSell();
};

} // namespace game
