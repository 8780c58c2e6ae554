// The player's balances: one object per loaded save record, shared by every component that
// shows or changes them (they hold the same pointer and write it back on save).
#pragma once

#include "game/core/SaveFields.h"

#include <cstdint>
#include <tuple>

namespace game {

struct Money {
    int32_t fishCoin = 0;
    int32_t pawCoin = 0;
    int64_t MiDegree = 0; // the player's total experience points

    bool operator==(const Money&) const = default;

    static constexpr const char* kTypeName = "Money";
    static constexpr auto fields() {
        return std::tuple{field("fishCoin", &Money::fishCoin), field("pawCoin", &Money::pawCoin),
                          field("MiDegree", &Money::MiDegree)};
    }
};

} // namespace game
