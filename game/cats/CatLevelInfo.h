// One step of a cat's attitude levels, and the steps the attitude bar uses.
//
// A step is (num, exp): the level number and the attitude experience at which that level ends.
// Level 1 runs from 0 to 100, level 2 from 100 to 200, level 3 from 200 to 300; a cat at the
// top level keeps its full bar. Records can hold levels outside the table (start-up data with
// level 0, an edited file); attitudeStep clamps them, so a bar never reads a missing step.
#pragma once

#include "game/core/CatLevelInfo.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace game {

inline constexpr std::array<CatLevelInfo, 3> kAttitudeLevels{{{1, 100}, {2, 200}, {3, 300}}};

// The range of one attitude level: from the previous step's exp (0 for the first) to its own.
struct AttitudeRange {
    int32_t level = 1; // the level the range belongs to, after clamping
    int32_t minimum = 0;
    int32_t maximum = 0;
};

// The step of `level`, clamped to the table's first and last step.
constexpr AttitudeRange attitudeStep(int32_t level) {
    int32_t first = kAttitudeLevels.front().num, last = kAttitudeLevels.back().num;
    int32_t clamped = std::clamp(level, first, last);
    size_t index = static_cast<size_t>(clamped - first);
    int32_t minimum = index == 0 ? 0 : kAttitudeLevels[index - 1].exp;
    return {clamped, minimum, kAttitudeLevels[index].exp};
}

// The level a total of attitude experience reaches: the first step whose exp is greater than
// it, or the last level once the table is passed.
constexpr int32_t attitudeLevelFor(int32_t exp) {
    for (auto& step : kAttitudeLevels)
        if (exp < step.exp) return step.num;
    return kAttitudeLevels.back().num;
}

} // namespace game
