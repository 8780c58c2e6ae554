// Which storey a cat lives on. Cats live three to a storey by their place in the roster: the
// cat at position i (from 0, in the order they came) lives on storey i / 3.
#pragma once

namespace game::catstoreys {

inline constexpr int kCatsPerStorey = 3;

constexpr int storeyOfCat(int position) {
    return position < 0 ? 0 : position / kCatsPerStorey;
}

// A full roster is 29 cats ("大招" and the 28 names of the draw), which need 10 storeys. No cat
// asks the house for a storey beyond that: an edited save with a huge roster must not make the
// house build storey after storey; such extra cats share the top storey instead.
inline constexpr int kMaxRoster = 29;
inline constexpr int kMaxStoreys = (kMaxRoster + kCatsPerStorey - 1) / kCatsPerStorey;

// How many storeys a roster of `catCount` cats needs (at least one for the first cat).
constexpr int storeysFor(int catCount) {
    return catCount <= 0 ? 1 : (catCount + kCatsPerStorey - 1) / kCatsPerStorey;
}

} // namespace game::catstoreys
