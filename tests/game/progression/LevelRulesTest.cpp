// The level curve and the player's experience: thresholds, progress, the events a gain raises,
// and loading and saving the total.
#include "engine/core/Scene.h"
#include "engine/testing/TestGame.h"
#include "game/core/GameData.h"
#include "game/core/Money.h"
#include "game/progression/LevelSystem.h"
#include "game/progression/PlayerExperience.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using game::LevelInfo;
using game::LevelSystem;
using game::PlayerExperience;

// Checks the level curve on its own and then through PlayerExperience, the component that keeps
// the running total. The curve tests build a LevelSystem from the component's own constants, so a
// change to one of them shows up against the tabled numbers. The Experience fixture puts one
// PlayerExperience in a bare scene and records what its two gain events deliver. The tests on it
// add gains, set totals or pass in game data, then read back the total, the level, the recorded
// events or the log.
LevelSystem playerCurve() {
    return {PlayerExperience::kBaseExperience, PlayerExperience::kExponent, PlayerExperience::kTopLevel};
}

TEST(LevelSystem, ThresholdsOfTheFirstTwelveLevels) {
    // The numbers fit 100 * (level - 1)^1.5 with the fraction cut off: level 3 needs 2^1.5 * 100 =
    // 282.8, so 282.
    const int64_t expected[] = {0, 100, 282, 519, 800, 1118, 1469, 1852, 2262, 2700, 3162, 3648};
    LevelSystem curve = playerCurve();
    for (int level = 1; level <= 12; ++level)
        EXPECT_EQ(curve.GetTotalExperienceForLevel(level), expected[level - 1]) << "level " << level;
    // Levels outside the curve are clamped: level 0 costs nothing, like level 1, and level 500
    // costs what the top level does.
    EXPECT_EQ(curve.GetTotalExperienceForLevel(0), 0);
    EXPECT_EQ(curve.GetTotalExperienceForLevel(500), curve.GetTotalExperienceForLevel(100));
}

TEST(LevelSystem, LevelAndLabelsAtTheEdges) {
    struct Case {
        int64_t total;
        int32_t level;
        int64_t into, toNext;
    };
    // 99 and 100, then 281 and 282, sit on the two sides of a threshold. 1500 lies between 1469
    // and 1852, so it is 31 into level 7; toNext is the whole span of the level, 383, not the 352
    // still missing.
    const Case cases[] = {{0, 1, 0, 100},     {99, 1, 99, 100}, {100, 2, 0, 182},
                          {281, 2, 181, 182}, {282, 3, 0, 237}, {1500, 7, 31, 383}};
    LevelSystem curve = playerCurve();
    for (const Case& c : cases) {
        LevelInfo info = curve.GetLevelInfo(c.total);
        EXPECT_EQ(info.level, c.level) << c.total;
        EXPECT_EQ(info.experienceIntoLevel, c.into) << c.total;
        EXPECT_EQ(info.experienceToNextLevel, c.toNext) << c.total;
        EXPECT_EQ(info.experience, c.total);
    }
    EXPECT_FLOAT_EQ(curve.GetLevelInfo(0).progress, 0);
    EXPECT_FLOAT_EQ(curve.GetLevelInfo(150).progress, 50.0f / 182.0f);
}

TEST(LevelSystem, TopLevelAndNegativeTotals) {
    LevelSystem curve = playerCurve();
    LevelInfo top = curve.GetLevelInfo(curve.GetTotalExperienceForLevel(100) + 5000);
    EXPECT_EQ(top.level, 100);
    EXPECT_FLOAT_EQ(top.progress, 1);
    EXPECT_EQ(top.experienceToNextLevel, 0);

    // Levels 0 and 1 both start at 0, so a negative total lands in a level of zero width.
    LevelInfo below = curve.GetLevelInfo(-20);
    EXPECT_EQ(below.level, 0);
    EXPECT_FLOAT_EQ(below.progress, 0) << "no division by a zero span";
}

TEST(LevelSystem, CatNumbersAsTabled) {
    const int32_t expected[] = {1, 2, 3, 3, 4, 5, 6, 6, 1, 1};
    for (int level = 1; level <= 10; ++level)
        EXPECT_EQ(LevelSystem::GetCatNum(level), expected[level - 1]) << level;
}

TEST(LevelSystem, DescribesTheLevelForTheLog) {
    // 150 is 50 points into the 182 between 100 and 282, and 50 / 182 = 27.47 % is printed with
    // one decimal.
    EXPECT_EQ(LevelSystem::describe(playerCurve().GetLevelInfo(150)),
              "等级: 2, 经验: 150, 升级还需: 182, 进度: 27.5%");
}

class Experience : public ::testing::Test {
protected:
    Experience() {
        game.load(
            [this](engine::Scene& s) { xp = s.createGameObject("xp")->addComponent<PlayerExperience>(); });
        xp->onExperienceGained.addListener([this](const LevelInfo& i) { gained.push_back(i); });
        xp->onLevelUp.addListener([this](const LevelInfo& i) { levelUps.push_back(i.level); });
        game.step();
    }
    engine::TestGame game;
    PlayerExperience* xp = nullptr;
    std::vector<LevelInfo> gained;
    std::vector<int32_t> levelUps;
};

TEST_F(Experience, NothingOrLessIsIgnored) {
    xp->AddExperience(0);
    xp->AddExperience(-40);
    EXPECT_EQ(xp->currentExperience, 0);
    EXPECT_TRUE(gained.empty());
    EXPECT_TRUE(levelUps.empty());
}

TEST_F(Experience, APurchaseOf95CoinsGivesNinePoints) {
    xp->AddExperience(95 / 10);
    ASSERT_EQ(gained.size(), 1u);
    EXPECT_EQ(gained[0].experience, 9);
    EXPECT_TRUE(levelUps.empty());
}

TEST_F(Experience, EachLevelCrossedRaisesItsOwnLevelUp) {
    // 700 lies between 519 and 800, which is level 4; 800 more makes 1500, level 7. The event
    // comes for each level in between, while the log line names the whole jump.
    xp->SetExperience(700);
    EXPECT_TRUE(gained.empty()) << "setting raises nothing";
    xp->AddExperience(800);
    EXPECT_EQ(xp->currentLevel, 7);
    EXPECT_EQ(levelUps, (std::vector<int32_t>{5, 6, 7}));
    EXPECT_TRUE(game.logged("玩家升级了！从等级 4 升到等级 7"));
}

TEST_F(Experience, LoadsAndSavesTheTotalInTheSharedMoney) {
    game::GameData data;
    data.money->MiDegree = 1500;
    data.money->fishCoin = 1234;
    std::vector<int32_t> loaded;
    xp->onLoadData.addListener([&](const LevelInfo& i) { loaded.push_back(i.level); });
    xp->LoadData(data);
    EXPECT_EQ(loaded, std::vector<int32_t>{7});
    EXPECT_EQ(xp->money, data.money) << "the same Money the coin counters hold";
    xp->AddExperience(10);
    game::GameData next;
    // The target starts with its own Money, so saving has to bring the coins along with the total.
    xp->SaveData(next);
    EXPECT_EQ(next.money->MiDegree, 1510);
    EXPECT_EQ(next.money->fishCoin, 1234);
}

TEST_F(Experience, ANegativeTotalInASaveStartsAtZero) {
    game::GameData data;
    data.money->MiDegree = -300;
    xp->LoadData(data);
    EXPECT_EQ(xp->currentExperience, 0);
    EXPECT_EQ(xp->currentLevel, 1);
    EXPECT_TRUE(game.logged(engine::LogLevel::Warning, "below 0"));
}

TEST_F(Experience, AHugeGainStopsAtTheLargestTotal) {
    // Adding 100 here would overflow int64_t, so the sum must stop at INT64_MAX.
    xp->SetExperience(INT64_MAX - 5);
    xp->AddExperience(100);
    EXPECT_EQ(xp->currentExperience, INT64_MAX);
    EXPECT_EQ(xp->currentLevel, 100);
}

} // namespace
