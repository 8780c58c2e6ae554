/*
 * Turns a total of points into a level and a position within it. GetTotalExperienceForLevel is the
 * base: the spans, the level search and the progress all call it, so they agree on where a level
 * begins. GetLevelInfo gathers the results into the record that describe puts into words.
 */
#include "game/progression/LevelSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace game {

LevelSystem::LevelSystem(float base, float exp, int32_t top)
    : baseExperience(base)
    , exponent(exp)
    , maxLevel(std::max(top, 1)) {}

int64_t LevelSystem::GetTotalExperienceForLevel(int32_t level) const {
    if (level <= 0) return 0;
    // maxLevel is a public field and may have been set below 1 since construction, hence the inner
    // max.
    level = std::min(level, std::max(maxLevel, 1));
    // In float on purpose: the thresholds players see (282, 519, ...) are the float ones.
    float total = baseExperience * std::pow(float(level - 1), exponent);
    // The cast drops the fraction: level 3 gives 100 x 2^1.5 = 282.84, so 282.
    return int64_t(total);
}

int64_t LevelSystem::GetExperienceToNextLevel(int32_t level) const {
    if (level <= 0) return GetTotalExperienceForLevel(1);
    if (level >= maxLevel) return 0;
    return GetTotalExperienceForLevel(level + 1) - GetTotalExperienceForLevel(level);
}

int32_t LevelSystem::GetLevelFromExperience(int64_t total) const {
    if (total < 0) return 0;
    int32_t level = 1;
    // Stops at the first threshold not reached, which relies on thresholds that never fall as the
    // level rises. A total of 300 passes 100 and 282, stops at 519 and gives level 3.
    for (int32_t l = 2; l <= maxLevel; ++l) {
        if (total < GetTotalExperienceForLevel(l)) break;
        level = l;
    }
    return level;
}

float LevelSystem::GetLevelProgress(int64_t total, int32_t level) const {
    if (level >= maxLevel) return 1;
    int64_t from = GetTotalExperienceForLevel(level);
    int64_t span = GetTotalExperienceForLevel(level + 1) - from;
    // Level 0 (a negative total) has no span to divide by: no progress at all.
    if (span <= 0) return 0;
    // For 812 points at level 5 this is (812 - 800) / 318, about 0.038. The clamp covers a total
    // outside the given level's span, since the caller passes the two separately.
    return std::clamp(float(double(total - from) / double(span)), 0.0f, 1.0f);
}

int32_t LevelSystem::GetCatNum(int32_t level) {
    switch (level) {
    case 2:
        return 2;
    case 3:
    case 4:
        return 3;
    case 5:
        return 4;
    case 6:
        return 5;
    case 7:
    case 8:
        return 6;
    default:
        return 1;
    }
}

LevelInfo LevelSystem::GetLevelInfo(int64_t total) const {
    LevelInfo info;
    // Found first, because every other field but the total is worked out from it.
    info.level = GetLevelFromExperience(total);
    info.catNum = GetCatNum(info.level);
    info.experience = total;
    info.experienceToNextLevel = GetExperienceToNextLevel(info.level);
    info.progress = GetLevelProgress(total, info.level);
    info.experienceIntoLevel = total - GetTotalExperienceForLevel(info.level);
    return info;
}

std::string LevelSystem::describe(const LevelInfo& info) {
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.1f%%", double(info.progress) * 100.0);
    return "等级: " + std::to_string(info.level) + ", 经验: " + std::to_string(info.experience) +
           ", 升级还需: " + std::to_string(info.experienceToNextLevel) + ", 进度: " + percent;
}

} // namespace game
