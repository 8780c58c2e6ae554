// Chapter 2 as a player meets it: the puzzle holds the page until every pair is matched, a card
// chosen twice is unchosen and a wrong pair stays, the crank fills the pipe bar clockwise and
// empties it (below zero) the other way, the clock only counts clockwise turns and shows the
// seasons as it goes, and the script of the whole chapter ends back in the house.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Image.h"
#include "game/scenes/SceneRegistry.h"
#include "game/story/chapter02/Story02Controller.h"
#include "game/widgets/ProgressBarController.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using game::Story02Controller;

// The puzzle, the pump's crank and the clock are played in the chapter's real scene with simulated
// clicks and circular drags, and the outcome is read from the controller and the scene's objects.
// The fixture loads a new game for each test, `tile` plays one card, and `turn` makes the circles
// for both crank and clock. Tests of later panels first set the flags of the earlier ones, which
// would otherwise hold the page. The last test reads its script below `sourceDir`, which prefers a
// non-empty CATHOUSE_SOURCE_DIR to the path set at build time.
std::filesystem::path sourceDir() {
    if (const char* dir = std::getenv("CATHOUSE_SOURCE_DIR"); dir && *dir) return dir;
    return CATHOUSE_SOURCE_DIR_DEFAULT;
}

struct Chapter2 : ::testing::Test {
    std::unique_ptr<engine::TestGame> game;
    // Points into the loaded scene and is of no use once the chapter has returned to the house.
    Story02Controller* story = nullptr;

    void SetUp() override {
        engine::TestGameConfig config;
        config.registerScenes = game::registerScenes;
        game = std::make_unique<engine::TestGame>(std::move(config));
        game->load(std::string("Story_02"));
        game->step(3);
        story = game->scene().find("Canvas/Page")->getComponent<Story02Controller>();
        // Failing here ends the test before its body, so the bodies use `story` unchecked.
        ASSERT_NE(story, nullptr);
    }
    // The drag is longer than the distance the tests leave before a stop, so the stop decides
    // where the page rests; the wait lets it settle first.
    void dragUp() {
        game->drag({540, 250}, {540, 1650}, 0.6);
        game->stepSeconds(1.2);
    }
    // Tells whether the click reached the card, not whether it matched. The wait lets the card's
    // reaction finish before the next one is chosen.
    bool tile(int n) {
        bool ok = game->click("Canvas/Page/Puzzle/Tiles/Tile" + std::to_string(n));
        game->stepSeconds(0.8);
        return ok;
    }
    // Turns around `centre` by `steps` eighths of a circle (negative: counter-clockwise), starting
    // `from` eighths clockwise from the top (where the hand points).
    void turn(engine::Vec2 centre, float radius, int steps, int from = 0) {
        // Turns eighths into a point on the circle, with y pointing up: 0 gives 90 degrees, the
        // top; 2 gives 0 degrees, the right; -2 gives 180 degrees, the left. Growing numbers
        // therefore run clockwise.
        auto at = [&](int i) {
            i += from;
            float a = (90.0f - 45.0f * float(i)) * 3.14159265f / 180.0f;
            return engine::Vec2{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)};
        };
        game->press(at(0));
        int dir = steps < 0 ? -1 : 1;
        // One move per eighth keeps every change of angle at 45 degrees, so its direction is
        // clear; a single jump to the end of a full circle would show no change at all.
        for (int i = 1; i <= std::abs(steps); ++i)
            game->move(at(i * dir));
        game->release(at(steps));
    }
};

TEST_F(Chapter2, ThePuzzleHoldsThePageUntilEveryPairIsMatched) {
    dragUp();
    EXPECT_FLOAT_EQ(story->pageY(), story->ELIMINATING_CUTSCENE_Y);
    ASSERT_TRUE(tile(1));
    ASSERT_TRUE(tile(1));
    EXPECT_EQ(story->eliminatingItem_1.get(), nullptr) << "the same card twice is unchosen";
    ASSERT_TRUE(tile(1));
    ASSERT_TRUE(tile(2));
    EXPECT_TRUE(game->scene().find("Canvas/Page/Puzzle/Tiles/Tile1")->activeSelf())
        << "a seed and a sun stay";
    // The six pairs name each of the twelve cards once. Starting with card 1 again also shows that
    // the wrong pair above left nothing chosen, since a leftover choice would upset every pair
    // after it.
    const int pairs[][2] = {{1, 7}, {2, 11}, {3, 8}, {4, 9}, {5, 10}, {6, 12}};
    for (const auto& pair : pairs) {
        ASSERT_TRUE(tile(pair[0]));
        ASSERT_TRUE(tile(pair[1]));
    }
    EXPECT_TRUE(story->isEliminatingDone);
    EXPECT_TRUE(game->scene().find("Canvas/Page/Puzzle/Planted")->activeSelf());
    dragUp();
    EXPECT_FLOAT_EQ(story->pageY(), story->PIPE_CUTSCENE_Y) << "on to the pump, which holds it";
}

TEST_F(Chapter2, TheCrankFillsThePipeClockwiseAndEmptiesItTheOtherWay) {
    // Marks the puzzle as solved, so one drag can carry the page past it to the pump.
    story->isEliminatingDone = true;
    dragUp();
    ASSERT_FLOAT_EQ(story->pageY(), story->PIPE_CUTSCENE_Y);
    auto* bar = story->pipeProgressBar.get();
    turn({760, 770}, 120, -8);
    EXPECT_NEAR(bar->current, -50, 1) << "a counter-clockwise turn takes 50 away, below zero";
    // The picture follows the bar below zero too: it sits lower than where it began.
    EXPECT_LT(story->pipeImage->transform().localPosition().y, story->pipeStartY);
    // The same full turn the other way gives back the 50 that were taken, so the next turns start
    // from an empty bar.
    turn({760, 770}, 120, 8);
    EXPECT_NEAR(bar->current, 0, 1);
    // 26 eighths are three and a quarter turns. At 50 a turn that is worth 162.5, and the pipe is
    // complete by then.
    turn({760, 770}, 120, 26);
    EXPECT_TRUE(story->isDragPipeComplete);
    dragUp();
    // Nothing is pressed after the page arrives; the time is for the rainbow to play to its end.
    game->stepSeconds(2.5);
    EXPECT_TRUE(story->rainbowComplete) << "the rainbow plays by itself when the page arrives";
}

TEST_F(Chapter2, TheClockCountsClockwiseTurnsAndShowsTheSeasons) {
    story->isEliminatingDone = story->isDragPipeComplete = story->rainbowComplete = true;
    story->setPageY(story->CLOCK_CUTSCENE_Y - 300);
    dragUp();
    ASSERT_FLOAT_EQ(story->pageY(), story->CLOCK_CUTSCENE_Y);
    turn({540, 930}, 100, -8);
    // Unlike the pipe's bar, this total does not go below zero, so the comparison can be exact.
    EXPECT_EQ(story->minuteTotalAngle, 0) << "counter-clockwise moves neither hand";
    // 12 eighths of 45 degrees make the 540 expected below, one and a half turns.
    turn({540, 930}, 100, 12);
    game->stepSeconds(1.2);
    EXPECT_NEAR(story->minuteTotalAngle, 540, 1);
    EXPECT_GT(story->autumnNightGO->getComponent<engine::ui::Image>()->color().a, 0.9f);
    // Exactly zero: at this angle the winter picture has not even begun to fade in.
    EXPECT_EQ(story->winterDayGO->getComponent<engine::ui::Image>()->color().a, 0);
    // After one and a half turns the hand is 12 eighths from the top, the same place as 4.
    // Starting there, 14 more eighths add up to 630 degrees, enough to finish the clock.
    turn({540, 930}, 100, 14, 4); // the hand points down now: press it there
    game->stepSeconds(1.2);
    EXPECT_TRUE(story->isDragClockComplete);
    EXPECT_GT(story->winterNightGO->getComponent<engine::ui::Image>()->color().a, 0.9f);
    // The hour hand goes a twelfth as far as the minute hand, 30 degrees for each full turn; the
    // minus is there because clockwise lowers the rotation.
    EXPECT_NEAR(story->hourGO->transform().localRotation(),
                story->hourStartAngle - story->minuteTotalAngle / 12, 0.01);
}

TEST_F(Chapter2, TheWholeChapterPlaysFromTheScriptBackToTheHouse) {
    std::ifstream in(sourceDir() / "docs/scripts/story-chapter02.txt", std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // An unreadable file would give an empty script, and the scene's name would then show that the
    // chapter was never left.
    engine::ScriptOutcome outcome = game->runScript(text);
    ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");
    EXPECT_EQ(game->scene().name(), "mainScene");
    EXPECT_TRUE(game->errors().empty());
}

} // namespace
