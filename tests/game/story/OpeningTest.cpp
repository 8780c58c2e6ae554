// The opening: the loading bar's jumps, the job-hunting cut-in's four applications, and leaving
// the opening moving the progress on and saving.
#include "StoryTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/app/TemporaryFolder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/core/SaveSlots.h"
#include "game/scenes/story/FirstRunScenes.h"
#include "game/story/OpeningCutscene.h"
#include "game/story/loadingBar.h"
#include "game/story/scene1.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using story_test::activeName;
using story_test::gameOn;

// Tests the opening piece by piece: the loading bar with a fill and label made by hand, the built
// scene through its buttons, and OpeningCutscene wired directly to a persistence manager. In the
// built scene six seconds pass first, so that the loading screen is gone before the stage is
// clicked. Deliver presses then advance the index of scene1, and the go or skip button leads on to
// the next page or the house. The last test calls LeaveCutScene itself and checks both the data in
// memory and the slot file on disk.
TEST(LoadingBar, JumpsFromHalfASecondAndClosesOnceFullNeverPassingAHundred) {
    auto game = gameOn();
    game::loadingBar* bar = nullptr;
    engine::ui::Image* fill = nullptr;
    engine::ui::Text* label = nullptr;
    game->load([&](engine::Scene& s) {
        auto* o = s.createGameObject("Bar");
        bar = o->addComponent<game::loadingBar>();
        fill = s.createGameObject("Fill")->addComponent<engine::ui::Image>();
        label = s.createGameObject("Label")->addComponent<engine::ui::Text>("");
        bar->bar = fill;
        bar->barText = label;
    });
    // This second must not count towards the delay. If it did, the label would already change in
    // the 0.45 seconds after start is set.
    game->stepSeconds(1);
    EXPECT_EQ(label->text(), "") << "not started";
    bar->start = true;
    game->stepSeconds(0.45);
    EXPECT_EQ(label->text(), "");
    // 0.45 plus 0.1 is 0.55, just past the half second.
    game->stepSeconds(0.1);
    EXPECT_NE(label->text(), "") << "the first step comes once half a second has passed";
    float last = 0;
    for (int i = 0; i < 100; ++i) {
        game->stepSeconds(0.1);
        // Equal values are allowed, because a sample may fall between two jumps or after the bar
        // is full.
        EXPECT_GE(fill->fillAmount(), last);
        last = fill->fillAmount();
        // stoi reads the digits and stops at the percent sign. It throws on an empty label, so the
        // bar must have made its first step by now.
        int percent = std::stoi(label->text());
        EXPECT_LE(percent, 100);
    }
    EXPECT_EQ(label->text(), "100%");
}

TEST(JobHunting, FourApplicationsBringInTheCatHouseAndAFifthChangesNothing) {
    auto game = gameOn();
    game->load(std::string(game::kOpeningSceneName));
    game->stepSeconds(6); // the loading screen fills and fades away
    EXPECT_FALSE(game->scene().find("Canvas/LoadingScreen")->activeSelf());
    auto* cut = game->scene().find("Canvas/Stage")->getComponent<game::scene1>();
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(game->click("Canvas/Stage/DeliverButton"));
        game->stepSeconds(1);
    }
    EXPECT_EQ(cut->index, 4);
    // The company on show rests at x 0, with a tolerance of 1, and the one before it has slid out
    // to the left beyond -1000.
    EXPECT_NEAR(game->scene().find("Canvas/Stage/Company5")->transform().localPosition().x, 0, 1);
    EXPECT_LT(game->scene().find("Canvas/Stage/Company4")->transform().localPosition().x, -1000);
    // Called directly, so the limit is tested in the method itself, whatever state the button is
    // in.
    cut->deliverCV();
    game->stepSeconds(1);
    EXPECT_EQ(cut->index, 4);
    EXPECT_NEAR(game->scene().find("Canvas/Stage/Company5")->transform().localPosition().x, 0, 1);

    ASSERT_TRUE(game->click("Canvas/Stage/GoButton"));
    game->stepSeconds(1);
    EXPECT_TRUE(game->scene().find("Canvas/JobHunt")->activeInHierarchy()) << "the next morning's page";
    EXPECT_FALSE(game->scene().find("Canvas/Stage")->activeSelf());
    EXPECT_TRUE(game->errors().empty());
}

TEST(JobHunting, SkipGoesStraightToTheHouse) {
    auto game = gameOn();
    game->load(std::string(game::kOpeningSceneName));
    game->stepSeconds(6);
    ASSERT_TRUE(game->click("Canvas/Stage/SkipButton"));
    game->step(2);
    EXPECT_EQ(activeName(*game), "mainScene");
}

TEST(OpeningCutscene, LeavingMovesTheProgressOnAndSavesAlsoWhenItIsAlreadyOn) {
    for (auto start : {game::GlobalVars::GameProgress::Start, game::GlobalVars::GameProgress::MainScene}) {
        auto game = gameOn();
        game::DataPersistenceManager* dpm = nullptr;
        game::OpeningCutscene* opening = nullptr;
        game->load([&](engine::Scene& s) {
            dpm = s.createGameObject("DataPersistenceManager")->addComponent<game::DataPersistenceManager>();
            opening = s.createGameObject("Opening")->addComponent<game::OpeningCutscene>();
            opening->dataPersistenceManager = dpm;
        });
        game->step();
        // Set after the first frame, so that start-up work cannot replace the value under test.
        opening->gameProgress = start;
        opening->LeaveCutScene();
        EXPECT_EQ(dpm->GetGameData()->gameProgress, game::GlobalVars::GameProgress::MainScene);
        // One file is expected in both rounds: leaving saves even when the progress was MainScene
        // before and nothing moves on.
        EXPECT_EQ(game::listSlotFiles(game::slotFolderIn(game->dataFolder())).size(), 1u);
    }
}

} // namespace
