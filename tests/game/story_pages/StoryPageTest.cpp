// A small page with two checkpoints, dragged as a player would: the stops pull the page back,
// a start action runs once however often its stop holds the page, the page never leaves its
// ends, and a page moving by itself takes no drags.
#include "engine/core/Scene.h"
#include "engine/testing/TestGame.h"
#include "game/scenes/story/chapters/ChapterPage.h"
#include "game/story/pages/StoryController.h"
#include "game/story/pages/StoryPageDrag.h"

#include <gtest/gtest.h>

namespace {

using namespace game;

class TwoStops final : public StoryController {
    ENGINE_COMPONENT(TwoStops)
public:
    bool first = false;
    bool second = false;
    int rings = 0;

    bool EnableDrag() override {
        if (holdAt(-500, first)) return false;
        if (holdAt(500, second, [this] { ++rings; })) return false;
        return true;
    }
    void rideTo(float y) { movePageTo(y, 2); }
};

struct PageFixture : ::testing::Test {
    engine::TestGame game;
    TwoStops* page = nullptr;

    void SetUp() override {
        game.load([this](engine::Scene& scene) {
            story_scene::Screen s = story_scene::openScreen(scene, "Images/story/sky_bg");
            story_scene::StoryPage p = story_scene::storyPage(s, -1500, 1500);
            page = p.page->addComponent<TwoStops>();
        });
        game.step(2);
    }
    // A drag up the screen reads on: the page rises with the finger.
    void dragUp(float pixels) { game.drag({540, 500}, {540, 500 + pixels}, 0.5); }
};

TEST_F(PageFixture, StartsAtItsTopAndRisesWithTheFinger) {
    EXPECT_FLOAT_EQ(page->pageY(), -1500);
    dragUp(600);
    EXPECT_NEAR(page->pageY(), -900, 40) << "the page follows the finger below the first stop";
}

TEST_F(PageFixture, AStopPullsThePageBackUntilItsGameIsDone) {
    dragUp(1400);
    game.stepSeconds(1.2);
    EXPECT_FLOAT_EQ(page->pageY(), -500) << "pulled back to the first stop";
    page->first = true;
    dragUp(400);
    EXPECT_GT(page->pageY(), -300) << "the stop lets go once its game is done";
}

TEST_F(PageFixture, AStartActionRunsOnceHoweverOftenTheStopHolds) {
    page->first = true;
    dragUp(1300);
    dragUp(1300);
    for (int i = 0; i < 3; ++i) {
        dragUp(600);
        game.stepSeconds(1.2);
        EXPECT_FLOAT_EQ(page->pageY(), 500);
    }
    EXPECT_EQ(page->rings, 1);
}

TEST_F(PageFixture, DraggingPastTheEndsStopsAtThem) {
    game.drag({540, 1600}, {540, 200}, 0.3);
    EXPECT_FLOAT_EQ(page->pageY(), -1500) << "nothing above the page's top";
    page->first = page->second = true;
    for (int i = 0; i < 4; ++i)
        dragUp(1300);
    EXPECT_FLOAT_EQ(page->pageY(), 1500) << "nothing below its end";
    game.stepSeconds(1.2);
    EXPECT_FLOAT_EQ(page->pageY(), 1500);
}

TEST_F(PageFixture, APageMovingByItselfTakesNoDrags) {
    page->first = true;
    page->rideTo(0);
    dragUp(800);
    game.stepSeconds(2);
    EXPECT_FLOAT_EQ(page->pageY(), 0) << "the ride ends where it was going";
    EXPECT_FALSE(page->movingByItself());
}

TEST_F(PageFixture, TheWheelReadsOnAndBack) {
    game.wheel(-2);
    game.step(2);
    EXPECT_FLOAT_EQ(page->pageY(), -1500 + 2 * StoryPageDrag::kWheelStep);
    game.wheel(5);
    game.step(2);
    EXPECT_FLOAT_EQ(page->pageY(), -1500);
}

} // namespace
