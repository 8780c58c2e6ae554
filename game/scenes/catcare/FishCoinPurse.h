// Feeding pays through the house's fish-coin counter: its sound, its floating "-N" and the one
// balance the save keeps. Without a counter (a scene built without the economy) nothing is
// covered.
#pragma once

#include "engine/core/Ref.h"
#include "game/cats/care/CoinPurse.h"
#include "game/economy/FishCoinController.h"

namespace game::catpanels {

class FishCoinPurse final : public CoinPurse {
public:
    explicit FishCoinPurse(engine::Ref<FishCoinController> coins)
        : coins_(std::move(coins)) {}

    bool CheckPrice(int32_t price) const override {
        FishCoinController* c = coins_.get();
        return c && c->CheckPrice(price);
    }
    void Minus(int32_t price) override {
        if (FishCoinController* c = coins_.get()) c->Minus(price);
    }
    int32_t balance() const override {
        FishCoinController* c = coins_.get();
        return c ? c->balance() : 0;
    }

private:
    engine::Ref<FishCoinController> coins_;
};

} // namespace game::catpanels
