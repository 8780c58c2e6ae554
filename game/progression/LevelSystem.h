// The level curve: the total needed to reach level L is T(L) = base x (L - 1)^exponent, computed
// in single-precision float and truncated toward zero. With the player's curve (base 100,
// exponent 1.5, top level 100):
//
//   level   1  2    3    4    5    6     7     8     9     10    11    12
//   total   0  100  282  519  800  1118  1469  1852  2262  2700  3162  3648
//
// A plain object with no engine in it; PlayerExperience holds one.
#pragma once

#include "game/progression/LevelInfo.h"

#include <cstdint>
#include <string>

namespace game {

class LevelSystem {
public:
    float baseExperience = 100;
    float exponent = 1.5f;
    int32_t maxLevel = 8;

    LevelSystem() = default;
    // A top level below 1 is taken as 1, so the curve always has a first level.
    LevelSystem(float base, float exp, int32_t top);

    // 0 for level <= 0, else T(min(level, top level)).
    int64_t GetTotalExperienceForLevel(int32_t level) const;
    // T(level + 1) - T(level); 0 at or above the top level and for level <= 0.
    int64_t GetExperienceToNextLevel(int32_t level) const;
    // The highest level whose threshold the total reaches (top level at most); 0 below 0 points.
    int32_t GetLevelFromExperience(int64_t total) const;
    // 0..1 of the way from level's threshold to the next; 1 at or above the top level.
    float GetLevelProgress(int64_t total, int32_t level) const;
    // 2 -> 2, 3 -> 3, 4 -> 3, 5 -> 4, 6 -> 5, 7 -> 6, 8 -> 6, any other level -> 1.
    static int32_t GetCatNum(int32_t level);
    LevelInfo GetLevelInfo(int64_t total) const;

    // "等级: 5, 经验: 812, 升级还需: 318, 进度: 3.8%"
    static std::string describe(const LevelInfo& info);
};

} // namespace game
