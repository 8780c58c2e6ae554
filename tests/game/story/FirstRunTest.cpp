// A new player's first run played from the input script docs/scripts/story-first-run.txt, on a
// fresh data folder: consent, menu, new game, opening, cut-in, story page, the shopkeeper's
// tutorial in the house, the first purchase in the shop. Its screenshots land in
// build/screenshots/story/. A restart afterwards skips the consent and offers continue.
#include "StoryTestSupport.h"
#include "engine/app/TemporaryFolder.h"
#include "engine/ui/Text.h"
#include "game/core/SaveSlots.h"
#include "game/scenes/story/FirstRunScenes.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>

namespace {

using story_test::readText;
using story_test::sourceDir;

TEST(FirstRun, FromTheConsentToTheFirstPurchaseAndBackThroughTheMenu) {
    engine::TemporaryFolder folder;
    ASSERT_TRUE(folder.create("first-run", nullptr));
    {
        auto game = story_test::gameOn(folder.path());
        game->load(std::string(game::kConsentSceneName));
        engine::ScriptOutcome outcome =
            game->runScript(readText(sourceDir() / "docs/scripts/story-first-run.txt"));
        ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");
        EXPECT_EQ(story_test::activeName(*game), "mainScene");
        EXPECT_TRUE(game->errors().empty());
    }
    auto slots = game::listSlotFiles(game::slotFolderIn(folder.path()));
    ASSERT_GE(slots.size(), 3u) << "the new game's record, the end of the tutorial, the purchase";
    // The new game's slot is a whole first slot: the first cat, 100 fish coins, no null lists.
    auto first = nlohmann::json::parse(readText(slots.front()));
    EXPECT_EQ(first["gameProgress"], "Start");
    EXPECT_EQ(first["catNames"], nlohmann::json::array({"大招"}));
    EXPECT_EQ(first["money"]["fishCoin"], 100);
    EXPECT_TRUE(first["achievements"].is_array());
    EXPECT_EQ(nlohmann::json::parse(readText(slots[slots.size() - 2]))["gameProgress"], "MainScene");
    // The last: the piece bought with 40 of the 100 fish coins, waiting in the inventory.
    auto last = nlohmann::json::parse(readText(slots.back()));
    EXPECT_EQ(last["gameProgress"], "MainScene");
    EXPECT_EQ(last["money"]["fishCoin"], 60);
    EXPECT_EQ(last["itemsData"].size(), 1u);
    EXPECT_EQ(last["itemsNum"], nlohmann::json::array({1}));

    auto again = story_test::gameOn(folder.path());
    again->load(std::string(game::kConsentSceneName));
    again->step(3);
    EXPECT_EQ(story_test::activeName(*again), game::kMenuSceneName) << "consent is not asked twice";
    EXPECT_TRUE(again->scene().find("Canvas/ContinueButton")->activeSelf());
    auto* count =
        again->scene().find("Canvas/ContinueButton/WrapText/CatCountText")->getComponent<engine::ui::Text>();
    EXPECT_EQ(count->text(), "1");
}

} // namespace
