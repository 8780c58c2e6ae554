// Balance arithmetic that cannot overflow: a sum beyond the balance's range stops at its end
// (with a warning from the caller) instead of wrapping round to a debt.
#pragma once

#include <cstdint>
#include <limits>

namespace game::coins {

template <class T> T saturatingAdd(T balance, int64_t change, bool* clamped = nullptr) {
    using L = std::numeric_limits<T>;
    // __int128 holds any int64 sum; T is at most 64 bits.
    __int128 sum = static_cast<__int128>(balance) + change;
    T out = sum > L::max() ? L::max() : sum < L::min() ? L::min() : static_cast<T>(sum);
    if (clamped) *clamped = static_cast<__int128>(out) != sum;
    return out;
}

} // namespace game::coins
