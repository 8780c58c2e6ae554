// Level-ups in the real house scene: the drawn cat moves in and its panel closes, level 7 adds a
// storey, several levels at once each bring their reward, the names running out, a full top
// storey, and a save at level 7 opening with three storeys.
#include "engine/anim/SkeletonAnimation.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/cats/CatManager.h"
#include "game/cats/CatNames.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/core/Money.h"
#include "game/economy/ShopManager.h"
#include "game/house/catalogue/FurnitureItem.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/storeys/FloorManager.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/house/storeys/wallpaper.h"
#include "game/house/view/CameraDrag.h"
#include "game/progression/ExperienceUI.h"
#include "game/progression/PlayerExperience.h"
#include "game/scenes/MainScene.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>

namespace {

using Kind = game::ExperienceUI::RewardKind;

// Plays level-ups through the whole house scene, from the experience gained to the cat, the storey
// and the panel that follow. House writes a save with a chosen total and list of cats into a
// temporary folder, starts a game on it and hands out the parts the scene builder returned. Most
// tests start just below a threshold, add enough to cross it, step the game once and then read the
// cats, the storeys and the reward on the panel. Panel checks depend on time, because the close
// button of a cat's panel appears only after its intro.
std::filesystem::path sourceDir() {
    if (const char* dir = std::getenv("CATHOUSE_SOURCE_DIR"); dir && *dir) return dir;
    return CATHOUSE_SOURCE_DIR_DEFAULT;
}

// Gives the first cat and then drawable names in table order until there are count names. The
// first cat is always in, and the list is shorter than count when the table runs out.
std::vector<std::string> roster(size_t count) {
    std::vector<std::string> names{std::string(game::catnames::kFirstCat)};
    for (auto& e : game::catnames::kDrawable)
        if (names.size() < count) names.emplace_back(e.name);
    return names;
}

// The house scene from a new game's save with the given experience and cats.
class House {
public:
    // The save must be complete before the game is made, since the game reads it while loading.
    // Failures here are EXPECT_ because the ASSERT_ macros cannot be used in a constructor.
    House(int64_t experience, std::vector<std::string> cats) {
        std::string error;
        EXPECT_TRUE(folder_.create("levels", &error)) << error;
        std::ifstream in(sourceDir() / "docs/scripts/decorate-start.json", std::ios::binary);
        nlohmann::json save = nlohmann::json::parse(in);
        save["money"]["MiDegree"] = experience;
        save["catNames"] = cats;
        std::filesystem::create_directories(folder_.path() / "saveSlots");
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement.
        std::ofstream(folder_.path() / "saveSlots" / "2024-05-01_11-00-00") << save.dump();
        engine::TestGameConfig config;
        config.dataFolder = folder_.path();
        game_ = std::make_unique<engine::TestGame>(std::move(config));
        game_->load(
            [this](engine::Scene& s) { parts_ = game::buildMainSceneParts(s, engine::LaunchOptions{}); },
            "mainScene");
        game_->stepSeconds(0.5);
    }
    engine::TestGame& game() { return *game_; }
    game::PlayerExperience& xp() { return *parts_.progression.experience; }
    game::ExperienceUI& display() { return *parts_.progression.levels.ui; }
    game::CatManager& cats() { return *parts_.cats; }
    int storeys() { return parts_.house.floors->storeyCount(); }
    engine::Camera& camera() { return *parts_.house.camera; }
    game::MainSceneParts& parts() { return parts_; }
    // Asks for the whole hierarchy, so the button also counts as hidden when a parent of it is
    // switched off.
    bool closeShown() { return display().closeButton->gameObject().activeInHierarchy(); }
    std::string text() { return display().newCatText->text(); }
    // A failed ASSERT_ returns from this helper only; the calling test goes on.
    void closePanel() {
        ASSERT_TRUE(game_->click("LevelUpCanvas/NewCat/Card/closeButton"));
        game_->step(2);
    }

private:
    // Members are destroyed in reverse order, so the parts go first, then the game, and the folder
    // it keeps its data in goes last.
    engine::TemporaryFolder folder_;
    std::unique_ptr<engine::TestGame> game_;
    game::MainSceneParts parts_;
};

TEST(LevelUp, TheDrawnCatMovesInAndThePanelClosesAfterItsIntro) {
    House house(95, roster(1));
    // 95 + 10 = 105 passes the 100 points of level 2, so one cat is drawn.
    house.xp().AddExperience(10);
    house.game().step();
    ASSERT_EQ(house.cats().catNames.size(), 2u);
    // Which cat is drawn is not fixed, so its name is read from the manager and compared with the
    // panel's reward, text and skin.
    const std::string cat = house.cats().catNames[1];
    ASSERT_TRUE(house.display().shownReward());
    EXPECT_EQ(house.display().shownReward()->kind, Kind::Cat);
    EXPECT_EQ(house.display().shownReward()->cat, cat);
    EXPECT_NE(house.text().find(cat), std::string::npos);
    EXPECT_EQ(house.display().NewCatSpine->skinName(), cat);
    EXPECT_EQ(house.display().levelText->text(), "2级");
    EXPECT_FALSE(house.closeShown()) << "not during the intro";

    house.game().stepSeconds(1.0);
    EXPECT_EQ(house.display().NewCatBGSpine->currentAnimationName(), game::ExperienceUI::kBackgroundLoop);
    ASSERT_TRUE(house.closeShown());
    house.closePanel();
    EXPECT_FALSE(house.display().NewCat->activeSelf());
    ASSERT_EQ(house.cats().cats.size(), 2u);
    EXPECT_TRUE(house.cats().cats[1]->activeInHierarchy()) << "the new cat is in the house";
}

TEST(LevelUp, LevelSevenAddsAStoreyAndItsPanelCanBeClosed) {
    House house(1400, roster(6));
    ASSERT_EQ(house.storeys(), 2);
    // 1400 is level 6, which starts at 1118; 1500 is past the 1469 of level 7.
    house.xp().AddExperience(100);
    house.game().step();
    EXPECT_EQ(house.storeys(), 3);
    EXPECT_EQ(house.cats().catNames.size(), 6u) << "level 7 brings no cat";
    ASSERT_TRUE(house.display().shownReward());
    EXPECT_EQ(house.display().shownReward()->kind, Kind::Storey);
    EXPECT_EQ(house.display().NewFloorSpine->currentAnimationName(), game::ExperienceUI::kNewFloorLoop);
    ASSERT_TRUE(house.closeShown()) << "closable at once";
    house.closePanel();
    EXPECT_FALSE(house.display().NewCat->activeSelf());
    EXPECT_FALSE(house.display().NewFloorSpine->gameObject().activeSelf());
    // The camera needs time to travel, so its height is read only after a second and a half.
    house.game().stepSeconds(1.5);
    EXPECT_GT(house.camera().transform().position().y, 12) << "the new storey comes into view";
}

TEST(LevelUp, SeveralLevelsAtOnceEachBringTheirReward) {
    House house(519, roster(4));    // level 4
    // 519 + 1000 = 1519, between 1469 and 1852. The rewards are all given by the next step, but
    // the panel shows them one after another.
    house.xp().AddExperience(1000); // to level 7
    house.game().step();
    EXPECT_EQ(house.cats().catNames.size(), 6u) << "levels 5 and 6";
    EXPECT_EQ(house.storeys(), 3) << "level 7";
    std::vector<int32_t> levels;
    // Closing one reward brings up the next. The bound of three ends the loop even if a panel
    // refuses to close.
    for (int i = 0; i < 3 && house.display().shownReward(); ++i) {
        levels.push_back(house.display().shownReward()->level);
        // A cat's panel has no close button until its intro is over, so each round waits before
        // closing.
        house.game().stepSeconds(1.0);
        house.closePanel();
    }
    EXPECT_EQ(levels, (std::vector<int32_t>{5, 6, 7}));
    EXPECT_FALSE(house.display().panelShown());
}

TEST(LevelUp, OnceEveryNameIsGivenThePanelShowsTheLevelAlone) {
    // Level 31 starts at 16431 and level 32 at 17260, so 1000 more crosses exactly one threshold.
    // The 29 names use up the whole table, which leaves no cat to draw.
    House house(game::LevelSystem(100, 1.5f, 100).GetTotalExperienceForLevel(31), roster(29));
    house.xp().AddExperience(1000);
    house.game().step();
    EXPECT_EQ(house.cats().catNames.size(), 29u);
    ASSERT_TRUE(house.display().shownReward());
    EXPECT_EQ(house.display().shownReward()->kind, Kind::LevelOnly);
    EXPECT_EQ(house.text().find("新的猫咪"), std::string::npos);
    EXPECT_EQ(house.display().NewCatSpine->skinName(), "default") << "a star in the cat's place";
    house.game().stepSeconds(1.0);
    EXPECT_TRUE(house.closeShown());
}

TEST(LevelUp, ACatForAFullTopStoreyGetsANewStorey) {
    House house(2700, roster(9)); // level 10: three full storeys
    ASSERT_EQ(house.storeys(), 3);
    // 2700 + 462 = 3162, exactly the threshold of level 11; reaching the number is enough.
    house.xp().AddExperience(462); // level 11
    house.game().step();
    EXPECT_EQ(house.cats().catNames.size(), 10u);
    EXPECT_EQ(house.storeys(), 4);
    ASSERT_TRUE(house.display().shownReward());
    // The tenth cat finds three storeys with three cats each, so the storey comes along with the
    // cat's own reward.
    EXPECT_TRUE(house.display().shownReward()->newStorey);
}

TEST(LevelUp, APurchaseBringsATenthOfItsPriceAndMayBringALevel) {
    House house(95, roster(1));
    game::ShopManager& shop = *house.parts().economy.shop;
    shop.openShop();
    house.game().step();
    ASSERT_FALSE(shop.stock.floor.empty());
    std::string piece = shop.stock.floor.front();
    const game::FurnitureItem* item = game::FurnitureLibrary::returnFurnitureItem(piece);
    ASSERT_NE(item, nullptr);
    // The purse is set from the price of the piece, so the purchase succeeds whatever the shop has
    // in stock.
    house.parts().house.persistence->GetGameData()->money->fishCoin = item->price + 10;
    ASSERT_FALSE(shop.floorSlots.empty());
    shop.shoppingGOAppear(*shop.floorSlots.front().root);
    shop.shoppingButtonPressed();
    house.game().step();
    EXPECT_EQ(house.xp().currentExperience, 95 + item->price / 10);
    // The gain is price / 10 in whole points. From 95 it takes 5 to reach level 2, so the panel is
    // expected from a price of 50 upwards.
    EXPECT_EQ(house.display().panelShown(), 95 + item->price / 10 >= 100);
    EXPECT_FALSE(house.cats().catsShown()) << "no cat over the shop, not even a new one";
    shop.closeShop();
    house.game().step();
    EXPECT_TRUE(house.cats().catsShown());
}

TEST(LevelUp, ASaveAtLevelSevenOpensWithThreeStoreys) {
    House house(1500, roster(6));
    house.game().stepSeconds(1.0);
    EXPECT_EQ(house.xp().currentLevel, 7);
    EXPECT_EQ(house.storeys(), 3);
    EXPECT_EQ(house.display().levelText->text(), "7级");
    EXPECT_EQ(house.display().experienceText->text(), "31 / 383");
    EXPECT_FALSE(house.display().panelShown()) << "loading brings no level-up";
    // Storeys count from 0, so index 2 is the third one, which level 7 adds.
    game::FloorManager* third = house.parts().house.floors->storey(2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->slot(0)->currentKey(), "Lorrimay-纯色壁纸")
        << "the save had no slots for it: a new storey's look";
    EXPECT_EQ(third->slot(4)->currentKey(), "默认地板");
    EXPECT_TRUE(house.cats().catsShown());
}

TEST(LevelUp, AFullHouseOpensWithEveryStoreyFurnishedAndInReach) {
    House house(game::LevelSystem(100, 1.5f, 100).GetTotalExperienceForLevel(31), roster(29));
    house.game().stepSeconds(1.0);
    // 29 cats at three a storey need ten storeys, the last of them holding two.
    ASSERT_EQ(house.storeys(), 10);
    for (int s = 2; s < 10; ++s)
        EXPECT_EQ(house.parts().house.floors->storey(s)->slot(4)->currentKey(), "默认地板") << "storey " << s;
    auto* pan = house.camera().gameObject().getComponent<game::CameraDrag>();
    ASSERT_NE(pan, nullptr);
    // The tenth storey stands nine storey heights above the first, and the limit may fall short of
    // that by one unit at most.
    EXPECT_GE(pan->maxY, 9 * game::FloorsManager::kStoreyHeight - 1) << "the pan reaches the top storey";
}

} // namespace
