// A new player's first run played from the input script docs/scripts/story-first-run.txt, on a
// fresh data folder: consent, menu, new game, opening, cut-in, story page, house. Its screenshots
// land in build/screenshots/story/. A restart afterwards skips the consent and offers continue.
#include "StoryTestSupport.h"
#include "engine/app/TemporaryFolder.h"
#include "game/core/SaveSlots.h"
#include "game/scenes/story/FirstRunScenes.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>

namespace {

std::filesystem::path sourceDir() {
    if (const char* dir = std::getenv("CATHOUSE_SOURCE_DIR"); dir && *dir) return dir;
    return CATHOUSE_SOURCE_DIR_DEFAULT;
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FirstRun, FromTheConsentToTheHouseAndBackThroughTheMenu) {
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
    // The new game's record, then the end of the opening (and the house's first save, which shares
    // the opening's slot when both fall in the same second of the clock).
    ASSERT_GE(slots.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(readText(slots.front()))["gameProgress"], "Start");
    EXPECT_EQ(nlohmann::json::parse(readText(slots.back()))["gameProgress"], "MainScene");

    auto again = story_test::gameOn(folder.path());
    again->load(std::string(game::kConsentSceneName));
    again->step(3);
    EXPECT_EQ(story_test::activeName(*again), game::kMenuSceneName) << "consent is not asked twice";
    EXPECT_TRUE(again->scene().find("Canvas/ContinueButton")->activeSelf());
}

} // namespace
