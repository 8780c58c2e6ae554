// Save files with bad litter values load with a clear warning and a sound fallback, and nothing
// the player had is lost.
#include "ScoopFixture.h"
#include "engine/core/Scene.h"
#include "game/core/GameData.h"
#include "game/litter/ChanshiTimer.h"
#include "game/litter/ShitManager.h"
#include "game/manager/GameManager.h"

#include <gtest/gtest.h>

using game::testing::ScoopHouse;
using game::testing::writeSlot;

// Kinds 44 and -5 fall outside the list and become -1, nothing drawn, while the valid 2 stays in
// its slot. In the picture book the second 2 goes, but 99 is kept although no picture has that
// number.
TEST(LitterSaveInput, GradesOutOfRangeRepeatsAndAFutureTimeAreMendedAndLogged) {
    engine::TestGameConfig config;
    engine::TemporaryFolder folder;
    ASSERT_TRUE(folder.create("litter-save", nullptr));
    config.dataFolder = folder.path();
    // The slot has to be on disk before ScoopHouse is built, since the constructor loads the scene
    // and the save with it.
    writeSlot(folder.path(),
              R"({"gameProgress":"MainScene","shitQuality0":44,"shitQuality1":-5,"shitQuality2":2,)"
              R"("shitPicBooks":[2,2,99],"chanshiTime":"2099-01-01T00:00:00",)"
              R"("money":{"fishCoin":1234,"pawCoin":0,"MiDegree":0}})");
    ScoopHouse h(config);
    EXPECT_TRUE(h.game.logged(engine::LogLevel::Warning, "shitQuality0 44"));
    EXPECT_TRUE(h.game.logged(engine::LogLevel::Warning, "shitQuality1 -5"));
    EXPECT_TRUE(h.game.logged(engine::LogLevel::Warning, "repeated"));
    EXPECT_TRUE(h.game.logged(engine::LogLevel::Warning, "picture 99"));
    EXPECT_TRUE(h.game.logged(engine::LogLevel::Warning, "lies after the device clock"));
    EXPECT_EQ(h.manager().pending, (std::array<int32_t, 3>{-1, -1, 2}));
    EXPECT_EQ(h.manager().shitPicBooks(), (std::vector<int32_t>{2, 99}));
    // The coins show that bad litter values do not cost the player the rest of the record.
    EXPECT_EQ(h.record().money->fishCoin, 1234);
    // The wait starts now, not in 2099.
    EXPECT_NEAR(h.timer().remaining(), 3600, 2);
    h.waitAnHour();
    EXPECT_TRUE(h.timer().ready());
    h.openTray();
    // The kept kind comes back in its own place, the third clump, instead of being drawn again.
    EXPECT_EQ(h.clumpKinds()[2], 2);
    EXPECT_TRUE(h.game.errors().empty());
    // What is written back keeps the unknown entry and drops the repeat.
    EXPECT_EQ(*h.record().shitPicBooks, (std::vector<int32_t>{2, 99}));
}

// A time that cannot be read counts as a scoop just done: the full 3600 seconds run from now, with
// 2 seconds of slack for frames already stepped.
TEST(LitterSaveInput, AnUnreadableScoopTimeStartsTheWaitAndTheRestOfTheSaveLoads) {
    engine::TestGameConfig config;
    engine::TemporaryFolder folder;
    ASSERT_TRUE(folder.create("litter-save", nullptr));
    config.dataFolder = folder.path();
    writeSlot(folder.path(),
              R"({"gameProgress":"MainScene","chanshiTime":"last tuesday","itemsData":["zishu"],)"
              R"("itemsNum":[3],"money":{"fishCoin":777,"pawCoin":0,"MiDegree":0}})");
    ScoopHouse h(config);
    EXPECT_TRUE(h.game.logged(engine::LogLevel::Warning, "chanshiTime"));
    EXPECT_EQ(h.record().money->fishCoin, 777);
    EXPECT_EQ(h.gm().itemCount("zishu"), 3);
    EXPECT_NEAR(h.timer().remaining(), 3600, 2);
}

// A sprite's place in the list is its kind number, so the unknown picture still answers to 1.
// Leaving it out would shift the kinds after it, and saves store those numbers.
TEST(LitterSaveInput, ALitterPictureTheCatalogueLacksIsReportedAndStillAKind) {
    engine::TestGame game;
    game::ShitManager* m = nullptr;
    game.load([&](engine::Scene& s) {
        m = s.createGameObject("ShitManager")->addComponent<game::ShitManager>();
        for (const char* name : {"嘿咻三连团1", "不存在的猫砂"}) {
            auto sprite = std::make_shared<engine::Sprite>();
            sprite->name = name;
            m->sprites.push_back(sprite);
        }
        // Set during the load, before the first step, so the manager has both sprites and key test
        // when it checks them. Only the first name passes.
        m->isCatalogueKey = [](const std::string& key) { return key == "嘿咻三连团1"; };
    });
    game.step(1);
    EXPECT_TRUE(game.logged(engine::LogLevel::Warning, "不存在的猫砂"));
    EXPECT_EQ(m->returnID("不存在的猫砂"), 1);
    EXPECT_EQ(m->returnID("别的"), -1);
}
