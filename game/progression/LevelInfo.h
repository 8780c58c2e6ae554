// Where a total of experience points puts the player: the level, and how far into it.
// A value record, passed by value.
#pragma once

#include <cstdint>

namespace game {

struct LevelInfo {
    int32_t level = 1;                 // 1 at 0 points
    int32_t catNum = 1;                // the table of LevelSystem::GetCatNum; no rule reads it
    int64_t experience = 0;            // total points
    int64_t experienceToNextLevel = 0; // from this level's threshold to the next (0 at the top)
    float progress = 0;                // 0..1 of the way from this level's threshold to the next
    int64_t experienceIntoLevel = 0;   // points above this level's threshold

    bool operator==(const LevelInfo&) const = default;
};

} // namespace game
