/*
 * Keeps an experience total and the level derived from it, which setTotal changes together while
 * also writing the total into the shared Money record. A gain goes through AddExperience, which
 * updates the state first and raises events after, so listeners see the new total. Loading goes
 * through SetExperience, then raises onLoadData alone. LoadData adopts the record's Money object,
 * and SaveData hands the same object back.
 */
#include "game/progression/PlayerExperience.h"

#include "engine/base/Log.h"
#include "game/core/GameData.h"
#include "game/core/Money.h"

#include <limits>

namespace game {

void PlayerExperience::Start() {
    currentLevel = levelSystem.GetLevelFromExperience(currentExperience);
}

void PlayerExperience::setTotal(int64_t total) {
    currentExperience = total;
    currentLevel = levelSystem.GetLevelFromExperience(total);
    // The coin counters share this Money; keep its total current, not only at save.
    if (money) money->MiDegree = total;
}

void PlayerExperience::AddExperience(int64_t amount) {
    if (amount <= 0) return;
    // Read before setTotal overwrites currentLevel, since the level-up test below needs the old
    // value.
    int32_t oldLevel = currentLevel;
    // The gain is compared with the room left because adding first could overflow: at 5 below the
    // maximum, a gain of 10 lands on the maximum.
    int64_t room = std::numeric_limits<int64_t>::max() - currentExperience;
    setTotal(amount > room ? std::numeric_limits<int64_t>::max() : currentExperience + amount);
    onExperienceGained.invoke(GetCurrentLevelInfo());
    if (currentLevel > oldLevel) OnLevelUp(oldLevel, currentLevel);
}

void PlayerExperience::OnLevelUp(int32_t oldLevel, int32_t newLevel) {
    log().info("玩家升级了！从等级 " + std::to_string(oldLevel) + " 升到等级 " + std::to_string(newLevel));
    for (int32_t level = oldLevel + 1; level < newLevel; ++level) {
        LevelInfo passed = levelSystem.GetLevelInfo(levelSystem.GetTotalExperienceForLevel(level));
        passed.level = level; // a level whose threshold equals the next one's still counts
        onLevelUp.invoke(passed);
    }
    LevelInfo now = GetCurrentLevelInfo();
    now.level = newLevel;
    onLevelUp.invoke(now);
}

void PlayerExperience::SetExperience(int64_t total) {
    if (total < 0) {
        log().warning("PlayerExperience: a total of " + std::to_string(total) +
                      " experience is below 0; 0 is used");
        total = 0;
    }
    setTotal(total);
}

void PlayerExperience::PrintLevelInfo() const {
    log().info(LevelSystem::describe(GetCurrentLevelInfo()));
}

void PlayerExperience::LoadData(GameData& data) {
    if (!data.money) {
        log().warning("PlayerExperience: the save has no money record; a new one starts at 0 experience");
        data.money = std::make_shared<Money>();
    }
    money = data.money;
    SetExperience(money->MiDegree);
    onLoadData.invoke(GetCurrentLevelInfo());
}

void PlayerExperience::SaveData(GameData& data) {
    // With nothing loaded yet, the record's own Money is adopted before a new one is made, so its
    // other holders stay in step.
    if (!money) money = data.money ? data.money : std::make_shared<Money>();
    money->MiDegree = currentExperience;
    data.money = money;
}

} // namespace game
