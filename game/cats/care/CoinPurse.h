// What feeding needs of the fish-coin balance: whether it covers a price, and paying it. The
// house scene hands the feeding panel the fish-coin counter behind this; without one the panel
// pays straight from the current save record's balance.
#pragma once

#include <cstdint>

namespace game {

class CoinPurse {
public:
    virtual ~CoinPurse() = default;
    // True when the balance is at least `price`.
    virtual bool CheckPrice(int32_t price) const = 0;
    // Takes `price` off the balance (callers check first).
    virtual void Minus(int32_t price) = 0;
    // The balance now, for the panel's label.
    virtual int32_t balance() const = 0;
};

// The fish coins of the save record that the persistence manager holds now; no balance (no
// record loaded) covers nothing.
class SaveRecordPurse final : public CoinPurse {
public:
    bool CheckPrice(int32_t price) const override;
    void Minus(int32_t price) override;
    int32_t balance() const override;
};

} // namespace game
