// The input scripts of the quests and the book (docs/scripts/quests-*.txt) play in the real house
// scene and end where each says it ends. Their screenshots land in build/screenshots/quests/.
#include "../HouseScriptRun.h"
#include "game/manager/GameManager.h"
#include "game/progression/book/BookController.h"
#include "game/quests/QuestBoard.h"

#include <gtest/gtest.h>

namespace {

using house_scripts::readText;
using house_scripts::sourceDir;

// Plays two quest scripts through a test game and checks the state they leave. The first case
// builds the scene in an empty temporary folder, so it begins without a save; the second goes
// through ScriptRun with a named start save. Both stop at a failed outcome before reading the
// scene parts.
TEST(QuestScripts, ANewPlayerFinishesTheFirstThreeQuests) {
    engine::TemporaryFolder folder;
    std::string error;
    ASSERT_TRUE(folder.create("quest-script", &error)) << error;
    engine::TestGameConfig config;
    config.dataFolder = folder.path();
    engine::TestGame game(std::move(config));
    game::MainSceneParts parts;
    // The builder's return value is captured here because the checks after the script read the
    // board, the save data and the manager through it.
    game.load([&](engine::Scene& s) { parts = game::buildMainSceneParts(s, engine::LaunchOptions{}); },
              "mainScene");
    engine::ScriptOutcome outcome =
        game.runScript(readText(sourceDir() / "docs/scripts/quests-first-three.txt"));
    ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");
    EXPECT_TRUE(parts.quests.board->quests.empty());
    // The board offers nothing further while quest 3 remains active.
    EXPECT_EQ(parts.quests.board->activeQuests, (std::vector<int32_t>{3}));
    EXPECT_EQ(parts.house.persistence->GetGameData()->money->fishCoin, 130);
    EXPECT_EQ(parts.house.gm->state, "normal");
    EXPECT_TRUE(game.errors().empty());
}

TEST(QuestScripts, TheBookShowsTheSavedAchievements) {
    house_scripts::ScriptRun run("quests-start.json");
    engine::ScriptOutcome outcome =
        run.game->runScript(readText(sourceDir() / "docs/scripts/quests-book.txt"));
    ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");
    EXPECT_EQ(run.parts.book.book->cards().size(), 4u);
    // The cards still count as four although the book's object is inactive by then.
    EXPECT_FALSE(run.parts.book.book->gameObject().activeSelf()) << "closed at the end";
    EXPECT_TRUE(run.game->errors().empty());
}

} // namespace
