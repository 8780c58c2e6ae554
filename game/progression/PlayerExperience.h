// The player's experience: the total (saved as `MiDegree` of the shared Money), the level it
// gives on the curve of LevelSystem (base 100, exponent 1.5, top level 100), and the events the
// level display listens to. It takes part in saving.
//
// Contract for callers:
//   - Experience comes from purchases: whoever sells a piece calls AddExperience(price / 10)
//     (the scene builder hands the shop a function that does so).
//   - AddExperience raises onExperienceGained with the new LevelInfo, then, for every level
//     crossed, onLevelUp once, in order: a gain from level 4 to 7 raises it for 5, 6 and 7, so
//     each level brings its own reward. The info of a level crossed on the way describes the
//     threshold of that level; the last one is the current info.
//   - SetExperience changes the total and raises nothing (loading, developer tools).
//   - Other components read the level through GetCurrentLevelInfo().
// Everything runs on the main loop; listeners may add experience again (they see the new info).
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"
#include "game/core/IDataPersistence.h"
#include "game/progression/LevelInfo.h"
#include "game/progression/LevelSystem.h"

#include <cstdint>
#include <memory>

namespace game {

struct Money;

class PlayerExperience final : public engine::Component, public IDataPersistence {
    ENGINE_COMPONENT(PlayerExperience)
public:
    // The player's curve; a hundred levels is more than the cats and storeys need.
    static constexpr float kBaseExperience = 100;
    static constexpr float kExponent = 1.5f;
    static constexpr int32_t kTopLevel = 100;

    std::shared_ptr<Money> money; // the save record's Money, shared with the coin counters
    LevelSystem levelSystem{kBaseExperience, kExponent, kTopLevel};
    int64_t currentExperience = 0;
    int32_t currentLevel = 1;

    engine::ui::UiEvent<const LevelInfo&> onExperienceGained;
    engine::ui::UiEvent<const LevelInfo&> onLevelUp;
    engine::ui::UiEvent<const LevelInfo&> onLoadData;

    void Start() override;

    // Ignored when amount <= 0. A total that would pass the largest number is held there.
    void AddExperience(int64_t amount);
    // Logs "玩家升级了！从等级 {old} 升到等级 {new}" and raises onLevelUp for each level crossed.
    void OnLevelUp(int32_t oldLevel, int32_t newLevel);
    // A negative total is taken as 0, with a warning.
    void SetExperience(int64_t total);
    LevelInfo GetCurrentLevelInfo() const { return levelSystem.GetLevelInfo(currentExperience); }

    // Developer actions.
    void Add100Experience() { AddExperience(100); }
    void PrintLevelInfo() const;

    void LoadData(GameData& data) override;
    void SaveData(GameData& data) override;

private:
    void setTotal(int64_t total);
};

} // namespace game
