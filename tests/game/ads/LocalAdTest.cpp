// The local provider in the house scene: the video button plays the advert full screen; watched
// to the end it pays 100 fish coins and saves, closed early it pays nothing; the provider's
// answers come on later frames in the promised order; a provider set to fail is retried.
#include "engine/app/LaunchOptions.h"
#include "engine/core/Scene.h"
#include "engine/storage/StorageModule.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Button.h"
#include "game/ads/LocalRewardedAdSdk.h"
#include "game/ads/RewardAdButton.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/core/Money.h"
#include "game/economy/ShopManager.h"
#include "game/scenes/MainScene.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Plays the advert buttons of the complete main scene by clicking canvas paths and stepping
// simulated time, then compares coins, save slots, settings and log lines with what they were
// before. start() has to come first in each test, because it fills the parts that coins() and
// playing() read through. The lengths stepped place each check on a known side of the video's end.
constexpr const char* kAdButton = "Canvas/mainUI/AdButton";
constexpr const char* kClose = "AdCanvas/AdVideo/Strip/CloseButton";

class LocalAds : public ::testing::Test {
protected:
    // The fill setting is stored before the scene is built, so it is in place for the first load;
    // an empty fill leaves the store untouched. The second stepped at the end gives that load time
    // to be answered before a test clicks.
    void start(const std::string& fill = "") {
        if (!fill.empty()) game.storage().settings().setString("LocalAdFill", fill);
        game.load([this](engine::Scene& s) { parts = game::buildMainSceneParts(s, engine::LaunchOptions{}); },
                  "mainScene");
        game.stepSeconds(1.0);
    }
    int coins() { return parts.house.persistence->GetGameData()->money->fishCoin; }
    bool playing() { return parts.progression.adPlayer->playing(); }
    // Index of the first matching line. A missing advert line gives SIZE_MAX, which is less than
    // nothing, so the order check fails.
    size_t lineOf(std::string_view fragment) {
        auto& lines = game.logLines();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].message.find(fragment) != std::string::npos) return i;
        return SIZE_MAX;
    }
    // Before the first save the folder may not exist; that counts as zero, where a directory
    // iterator would throw.
    size_t slots() {
        auto dir = game.dataFolder() / "saveSlots";
        return std::filesystem::exists(dir)
                   ? size_t(std::distance(std::filesystem::directory_iterator(dir), {}))
                   : 0;
    }

    engine::TestGame game;
    game::MainSceneParts parts;
};

TEST_F(LocalAds, WatchedToTheEndItPaysAHundredCoinsAndSaves) {
    start();
    int before = coins();
    size_t savesBefore = slots();
    ASSERT_TRUE(game.click(kAdButton));
    game.step();
    EXPECT_TRUE(playing());
    EXPECT_TRUE(game.logged("激励视频展示"));
    game.stepSeconds(2);
    EXPECT_EQ(coins(), before) << "not before the end";
    game.stepSeconds(2.5);
    EXPECT_EQ(coins(), before + 100);
    EXPECT_EQ(slots(), savesBefore + 1);
    EXPECT_TRUE(playing()) << "the player closes it";
    ASSERT_TRUE(game.click(kClose));
    game.stepSeconds(1.0);
    EXPECT_FALSE(playing());
    // lineOf finds first matches, so this fails if a save was logged before the video was shown.
    EXPECT_LT(lineOf("激励视频展示"), lineOf("Game data saved"));
    EXPECT_EQ(coins(), before + 100);
    EXPECT_TRUE(parts.progression.ads->rewardAd1 && parts.progression.ads->rewardAd1->isLoaded())
        << "the next video is ready";
    EXPECT_TRUE(game.errors().empty());
}

TEST_F(LocalAds, ClosedEarlyItPaysNothing) {
    start();
    int before = coins();
    ASSERT_TRUE(game.click(kAdButton));
    game.stepSeconds(1.5);
    ASSERT_TRUE(game.click(kClose));
    // 1.5 + 4 seconds goes past the 4.5 by which a watched video has paid, so a late payment would
    // show.
    game.stepSeconds(4);
    EXPECT_FALSE(playing());
    EXPECT_EQ(coins(), before);
    EXPECT_EQ(game.storage().settings().getInt("rewardAd1_count"), 1);
    EXPECT_TRUE(game.logged("closed before its end"));
}

TEST_F(LocalAds, AProviderThatFailsLeavesTheButtonGreyedAndTriesAgain) {
    start("fail");
    EXPECT_TRUE(game.logged(engine::LogLevel::Error, "激励视频加载失败 40020"));
    EXPECT_FALSE(parts.progression.adButton->interactable());
    ASSERT_TRUE(game.click(kAdButton));
    game.step();
    EXPECT_FALSE(playing());
    auto* sdk = static_cast<game::ads::LocalRewardedAdSdk*>(parts.progression.sdk.get());
    int asked = sdk->loadsAsked();
    // The first retry comes after about 5 seconds and the next 10 after that, so 6 seconds hold
    // one retry for each of the two slots.
    game.stepSeconds(6);
    EXPECT_EQ(sdk->loadsAsked(), asked + 2) << "each slot asks again";
}

TEST_F(LocalAds, TheShopsVideoDrawsANewStockAndKeepsTheTimer) {
    start();
    game::ShopManager& shop = *parts.economy.shop;
    shop.openShop();
    game.stepSeconds(0.5);
    // A copy, since the reward redraws the shop's own list.
    std::vector<std::string> before = shop.shopFurnitureNames;
    ASSERT_EQ(before.size(), 14u);
    engine::DateTime shopTime = parts.house.persistence->GetGameData()->shopTime;
    ASSERT_TRUE(game.click("Canvas/ShopUI/AdButton"));
    game.stepSeconds(4.5);
    ASSERT_TRUE(game.click(kClose));
    game.stepSeconds(0.5);
    EXPECT_NE(shop.shopFurnitureNames, before);
    EXPECT_EQ(shop.shopFurnitureNames.size(), 14u);
    EXPECT_EQ(game.storage().settings().getInt("rewardAd2_count"), 1);
    EXPECT_TRUE(parts.house.persistence->GetGameData()->shopTime == shopTime) << "the timer runs on";
}

} // namespace
