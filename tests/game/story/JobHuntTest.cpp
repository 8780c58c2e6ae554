// The job-hunting page of the opening: its stops, its pull-down picture, and the whole page played
// from docs/scripts/story-job-hunt.txt to the story, or skipped to the house.
#include "StoryTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/story/FirstRunScenes.h"
#include "game/story/StoryDragUI.h"
#include "game/story/moveUI.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using story_test::readText;
using story_test::sourceDir;

namespace ui = engine::ui;

// Checks the job-hunting page in parts and as a whole: moveUI alone on a bare canvas, StoryDragUI
// on a plain object, and the built opening scene driven by a script or by clicks. In the first
// part a drag adds its y amount to the page's position, which runs from 0 to 5400 and is held at
// the next stop whose switch is still false, so a test sets switches and then drags. The fixture
// steps one frame before a test touches the page. Its page and rect pointers belong to the scene
// and are valid only while that scene stays loaded.
struct PageFixture {
    std::unique_ptr<engine::TestGame> game = story_test::gameOn();
    game::moveUI* page = nullptr;
    ui::RectTransform* rect = nullptr;

    PageFixture() {
        game->load([this](engine::Scene& s) {
            auto* canvas = ui::createUiObject(s, "Canvas");
            canvas->addComponent<ui::Canvas>();
            auto* o = ui::createUiObject(s, "Page", canvas);
            rect = &ui::rectTransformOf(*o);
            page = o->addComponent<game::moveUI>();
        });
        game->step();
    }
    float y() const { return rect->anchoredPosition().y; }
};

TEST(JobHuntPage, EachStopHoldsThePageUntilItIsReleased) {
    struct Case {
        const char* what;
        int released; // how many stops, from the first, are released
        float drag;
        float expectY;
    };
    // With one stop released, a drag of 5000 passes 900 and is cut to 1800, while a drag of 1234
    // passes 900, falls short of 1800 and is kept as it is.
    const Case cases[] = {
        {"below the start it stays at the top", 0, -300, 0},
        {"the first stop holds", 0, 5000, 900},
        {"the ringing phone holds", 1, 5000, 1800},
        {"the offer holds", 2, 5000, 2700},
        {"the door holds", 3, 5000, 4500},
        {"the page's end holds", 4, 9000, 5400},
        {"short of a stop the page follows the finger", 1, 1234, 1234},
    };
    for (const Case& c : cases) {
        // A new page for each case, because position and switches persist: on a shared page the
        // second drag of 5000 would not start from 0.
        PageFixture f;
        // The order matters, as the released count walks this array from the front: switch2 guards
        // 900, switch3 1800, switch4 2700 and switch5 4500.
        bool* switches[] = {&f.page->switch2, &f.page->switch3, &f.page->switch4, &f.page->switch5};
        for (int i = 0; i < c.released; ++i)
            *switches[i] = true;
        // The sideways 300 is there so that the check on x has something to reject.
        f.page->dragBy({300, c.drag});
        EXPECT_FLOAT_EQ(f.y(), c.expectY) << c.what;
        EXPECT_FLOAT_EQ(f.rect->anchoredPosition().x, 0) << c.what << ": it never moves sideways";
    }
}

TEST(JobHuntPage, ThePhoneRingsOnceWhenTheSecondStopIsFirstReached) {
    PageFixture f;
    // Without this the page would be held at 900 and would not come near the phone at 1800.
    f.page->switch2 = true;
    f.page->dragBy({0, 1700});
    EXPECT_FALSE(f.page->m_switch3) << "not yet at the phone";
    // 1700 plus 500 would be 2200, so the page is cut to 1800, and reaching that stop sets
    // m_switch3.
    f.page->dragBy({0, 500});
    EXPECT_TRUE(f.page->m_switch3);
    EXPECT_FLOAT_EQ(f.y(), 1800);
    f.page->stopShake();
    // The drag counts from the held position: 1800 plus 500 is 2300. The 400 cut off earlier is
    // not carried over.
    f.page->dragBy({0, 500});
    EXPECT_FLOAT_EQ(f.y(), 2300) << "answering releases the stop";
}

TEST(JobHuntPage, TheBoyWalksToTheDoorThenGoesInAndOnlyThenThePageGoesOn) {
    PageFixture f;
    // The three earlier stops are released so that the door at 4500 is the first to hold.
    f.page->switch2 = f.page->switch3 = f.page->switch4 = true;
    f.page->dragBy({0, 4800});
    EXPECT_FLOAT_EQ(f.y(), 4500);
    f.page->moveToDoor();
    f.page->dragBy({0, 300});
    EXPECT_FLOAT_EQ(f.y(), 4500) << "walking to the door is not yet going in";
    // The stop needs two calls: the first leaves it holding, the second frees it, and 4500 plus
    // 300 gives 4800, still short of the end at 5400.
    f.page->moveToDoor();
    f.page->dragBy({0, 300});
    EXPECT_FLOAT_EQ(f.y(), 4800);
}

TEST(StoryDragUI, PullingDownSlidesRightByHalfAndFarEnoughOpensTheZoom) {
    auto game = story_test::gameOn();
    game::StoryDragUI* drag = nullptr;
    engine::GameObject* zoom = nullptr;
    game->load([&](engine::Scene& s) {
        auto* picture = s.createGameObject("Picture");
        drag = picture->addComponent<game::StoryDragUI>();
        zoom = s.createGameObject("Zoom");
        // Starts inactive, so that finding it active at the end proves the pull opened it.
        zoom->SetActive(false);
        auto controller = std::make_shared<engine::AnimatorController>();
        drag->animator = zoom->addComponent<engine::Animator>(controller);
    });
    game->step();
    engine::Transform& t = drag->transform();

    drag->beginAt({10, 10, 0});
    drag->dragTo({10, 60, 0});
    EXPECT_EQ(t.position(), (engine::Vec3{0, 0, 0})) << "pulling up does not move it";
    // Distances are measured from the point where the drag began: 10 to -90 is 100 down, so the
    // picture moves down 100 and right by half of that, 50.
    drag->dragTo({10, -90, 0});
    EXPECT_FLOAT_EQ(t.position().x, 50);
    EXPECT_FLOAT_EQ(t.position().y, -100);
    EXPECT_TRUE(drag->gameObject().activeSelf());
    drag->end();
    EXPECT_EQ(t.position(), (engine::Vec3{0, 0, 0})) << "let go, it springs back";

    drag->beginAt({0, 0, 0});
    // The picture starts from its origin again. A pull of 100 left it open to springing back, but
    // 131 is past the edge: it hides itself and the zoom appears at the same height, -131.
    drag->dragTo({0, -131, 0});
    EXPECT_FALSE(drag->gameObject().activeSelf()) << "pulled past the edge, it opens";
    EXPECT_TRUE(zoom->activeSelf());
    EXPECT_FLOAT_EQ(zoom->transform().position().y, -131);
}

TEST(JobHuntPage, PlayedToTheEndItOpensTheStory) {
    auto game = story_test::gameOn();
    game->load(std::string(game::kOpeningSceneName));
    engine::ScriptOutcome outcome =
        game->runScript(readText(sourceDir() / "docs/scripts/story-job-hunt.txt"));
    ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");
    EXPECT_EQ(story_test::activeName(*game), game::kIntroSceneName);
    EXPECT_TRUE(game->errors().empty());
}

TEST(JobHuntPage, SkipGoesToTheHouseAndTappingEverythingAtOnceGetsNowhereStuck) {
    auto game = story_test::gameOn();
    game->load(std::string(game::kOpeningSceneName));
    game->stepSeconds(6);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(game->click("Canvas/Stage/DeliverButton"));
        // Gives each company's slide time to finish before the next press; after the fourth the go
        // button is used.
        game->stepSeconds(1);
    }
    ASSERT_TRUE(game->click("Canvas/Stage/GoButton"));
    game->stepSeconds(1);
    ASSERT_TRUE(game->scene().find("Canvas/JobHunt")->activeInHierarchy());
    // Taps all over the first screen, twice, before anything has happened: nothing breaks.
    for (int round = 0; round < 2; ++round)
        for (float y = 100; y < 1900; y += 300)
            for (float x = 100; x < 1080; x += 300)
                if (y < 1700 || x < 800) game->tap({x, y}); // not on 跳过 yet
    EXPECT_TRUE(game->scene().find("Canvas/JobHunt")->activeInHierarchy());
    game->drag({540, 300}, {540, 1500}, 0.3);
    game->stepSeconds(0.5);
    ASSERT_TRUE(game->click("Canvas/JobHunt/SkipButton"));
    // The click must still find the button, so the first press may not remove the page at once.
    // The change of scene falls within the wait that follows.
    ASSERT_TRUE(game->click("Canvas/JobHunt/SkipButton")) << "a second press is harmless";
    game->stepSeconds(1.5);
    EXPECT_EQ(story_test::activeName(*game), "mainScene");
    EXPECT_TRUE(game->errors().empty());
}

} // namespace
