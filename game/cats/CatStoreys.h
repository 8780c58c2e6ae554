// Which storey a cat lives on. Cats live three to a storey by their place in the roster: the
// cat at position i (from 0, in the order they came) lives on storey i / 3.
#pragma once

namespace game::catstoreys {

inline constexpr int kCatsPerStorey = 3;

constexpr int storeyOfCat(int position) { return position < 0 ? 0 : position / kCatsPerStorey; }

// How many storeys a roster of `catCount` cats needs (at least one for the first cat).
constexpr int storeysFor(int catCount) {
    return catCount <= 0 ? 1 : (catCount + kCatsPerStorey - 1) / kCatsPerStorey;
}

} // namespace game::catstoreys
