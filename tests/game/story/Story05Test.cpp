// Chapter 5: the doorbell's rings, the watering of the three flowers, the rubbed photo's gate, and
// the whole chapter played from docs/scripts/story-chapter05.txt.
#include "StoryTestSupport.h"
#include "engine/anim/PathAnimator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScratchCard.h"
#include "game/scenes/story/chapters/ChapterScenes.h"
#include "game/story/chapter05/Story05Controller.h"
#include "game/story/comic/Dear31ErasureDemo.h"
#include "game/story/pages/StoryFigure.h"
#include "game/widgets/ProgressBarController.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using story_test::readText;
using story_test::sourceDir;

namespace ui = engine::ui;

// A stand-in figure whose animations each last 0.5 s.
std::shared_ptr<const engine::SkeletonData> figureData(engine::Scene& s,
                                                       std::initializer_list<const char*> animations) {
    // Each requested name gets the same length, so the waits in the tests below (1.7 s after a
    // watering tap, 1.8 s after a ring) outlast a single animation whichever one is playing.
    std::vector<std::pair<std::string, float>> timing;
    for (const char* name : animations)
        timing.emplace_back(name, 0.5f);
    return game::storyFigureData("Figure", timing, s.engine().log());
}

game::ProgressBarController* bar(engine::Scene& s, engine::GameObject& parent, const std::string& name) {
    auto* o = ui::createUiObject(s, name, &parent);
    auto* b = o->addComponent<game::ProgressBarController>();
    b->minimum = 0;
    b->maximum = 100;
    return b;
}

// A hand-wired page instead of the real scene, so a test can call the page's handlers directly and
// read its flags. The raw pointers are borrowed from the scene that game holds, so they are good
// only while that scene stays loaded.
struct Chapter5 {
    std::unique_ptr<engine::TestGame> game = story_test::gameOn();
    game::Story05Controller* page = nullptr;
    engine::SkeletonAnimation *bell = nullptr, *can = nullptr;
    engine::PathAnimator* shadow = nullptr;
    game::Dear31ErasureDemo* photo = nullptr;

    // The order matters: the objects are built and wired inside the load callback, one frame is
    // stepped, and only then is the page put at its starting height.
    Chapter5() {
        game->load([this](engine::Scene& s) {
            auto* canvas = ui::createUiObject(s, "Canvas");
            canvas->addComponent<ui::Canvas>();
            auto* o = ui::createUiObject(s, "Page", canvas);
            page = o->addComponent<game::Story05Controller>();
            // The figure knows just these two names, which are the ones the ringing test expects
            // to see in turn.
            bell = s.createGameObject("Bell")->addComponent<engine::SkeletonAnimation>(
                figureData(s, {"left", "right"}));
            can = s.createGameObject("Can")->addComponent<engine::SkeletonAnimation>(
                figureData(s, {"watering", "01idle", "01change", "02change", "03change"}));
            shadow = s.createGameObject("Shadow")->addComponent<engine::PathAnimator>();
            // A straight path from x = 0 to x = 100 that takes 1 s, so the 1.5 s wait in the
            // ringing test is enough for the shadow to get across.
            shadow->setWorldSpline(engine::Spline({{0, 0, 0}, {100, 0, 0}}));
            shadow->setDuration(1);
            page->doorbellSG = bell;
            page->wateringSG = can;
            page->shadowGO = shadow;
            page->doorbellProgressBar = bar(s, *canvas, "DoorbellBar");
            page->wateringProgressBar = bar(s, *canvas, "WateringBar");
            photo = s.createGameObject("Photo")->addComponent<game::Dear31ErasureDemo>();
            photo->templatePath = "no/such/template.json"; // set up by hand below
            page->dear31ErasureDemo = photo;
        });
        game->step();
        // The page starts exactly at the doorbell's height, so the doorbell is the first thing
        // that can hold it.
        page->setPageY(page->DOORBELL_CUTSCENE_Y);
    }
};

// Follows one ring at a time: the swing changes side with each ring, the third ring fills the bar,
// and the cutscene counts as complete once the shadow has had time to pass.
TEST(Chapter5, RingsAlternateAndTheThirdFillsTheBarAndSendsTheShadow) {
    Chapter5 c;
    const char* expected[] = {"left", "right", "left"};
    for (const char* swing : expected) {
        // Checked before each ring, the third included, so one or two rings must not complete the
        // cutscene.
        EXPECT_FALSE(c.page->isDoorbellCutsceneComplete);
        c.page->OnDoorbellClick();
        EXPECT_EQ(c.bell->currentAnimationName(), swing);
        // Long enough for the 0.5 s swing to end, so the next ring does not fall into the previous
        // one.
        c.game->stepSeconds(1.8);
    }
    EXPECT_FLOAT_EQ(c.page->doorbellProgressBar->current, 100) << "three rings fill the bar";
    // By now 1.8 s have passed since the third ring, and the shadow needs 1 s for its path. It may
    // still be under way or already through, so either state is accepted here.
    EXPECT_TRUE(c.shadow->isPlaying() || c.page->isDoorbellCutsceneComplete) << "the shadow passes the door";
    c.game->stepSeconds(1.5);
    EXPECT_TRUE(c.page->isDoorbellCutsceneComplete);
    // Ten units short of the letter's height: with the doorbell done, nothing before the letter
    // may hold the page, and evaluateGate reports that by returning true.
    c.page->setPageY(c.page->LETTER_CUTSCENE_Y - 10);
    EXPECT_TRUE(c.page->evaluateGate()) << "the page is free up to the letter";
}

// With no ring at all, a page moved 300 units past the doorbell is refused by the gate and ends up
// back at the doorbell's height.
TEST(Chapter5, ThePageWaitsForTheDoorbellWhereItStarts) {
    Chapter5 c;
    c.page->setPageY(c.page->DOORBELL_CUTSCENE_Y + 300);
    EXPECT_FALSE(c.page->evaluateGate());
    // The position is read only after this wait, which leaves the page time to return.
    c.game->stepSeconds(1.5);
    EXPECT_FLOAT_EQ(c.page->pageY(), c.page->DOORBELL_CUTSCENE_Y);
}

// Checks two rules in one run: a tap during the pouring does not count, and the flower number
// moves on one flower at a time until the cutscene is complete.
TEST(Chapter5, AWateringTapDuringTheWateringIsIgnoredAndThreeFlowersBloomInTurn) {
    Chapter5 c;
    c.page->OnWateringClick();
    EXPECT_EQ(c.can->currentAnimationName(), "watering");
    // Just two frames, far less than the 0.5 s animation, so the next tap lands while the can is
    // still busy.
    c.game->step(2);
    c.page->OnWateringClick(); // while it pours
    c.game->stepSeconds(1.6);
    // One counted tap is a third of the bar, 33.33. Had the second tap counted too, the bar would
    // stand at about 66.67.
    EXPECT_NEAR(c.page->wateringProgressBar->current, 100.0f / 3, 0.01f) << "the second tap did nothing";
    for (int flower = 0; flower < 3; ++flower) {
        // Taps until the page moves on to the next flower. The completion flag is needed as a
        // second way out, because the number stays at 2 after the last flower and the loop would
        // otherwise never end.
        while (c.page->wateringFlowerNo == flower && !c.page->isWateringCutsceneComplete) {
            c.page->OnWateringClick();
            c.game->stepSeconds(1.7);
        }
    }
    EXPECT_TRUE(c.page->isWateringCutsceneComplete);
    // Flowers are numbered from 0, so the third is 2, and its animation is the one whose name
    // starts with 03.
    EXPECT_EQ(c.page->wateringFlowerNo, 2);
    EXPECT_EQ(c.can->currentAnimationName(), "03change");
}

// The limit is strict: exactly 0.95 still holds the page, while 0.951 lets it pass.
TEST(Chapter5, TheRubbedPhotoPassesOnlyAboveNinetyFivePercent) {
    Chapter5 c;
    // The four other cutscenes are marked done by hand, so the result depends on the photo alone.
    c.page->isDoorbellCutsceneComplete = c.page->isLetterCutsceneComplete =
        c.page->isReadLetterCutsceneComplete = c.page->isWateringCutsceneComplete = true;
    // Gives the photo a card to rub. The next test leaves it out and expects the opposite of a
    // hold.
    auto* card = c.game->scene().createGameObject("Card")->addComponent<ui::ScratchCard>();
    c.photo->cardManager = card;
    struct Case {
        float uncovered;
        bool passes;
    };
    // The passing case has to come last, because the completion flag is not reset between the
    // cases.
    for (Case k : {Case{0.5f, false}, Case{0.95f, false}, Case{0.951f, true}}) {
        // The progress is written directly, so no rubbing has to be simulated to hit the exact
        // limit.
        c.photo->m_progress = k.uncovered;
        // The page is placed again for each case, since a gate that holds can move it back, as the
        // doorbell's does.
        c.page->setPageY(c.page->ERASURE_CUTSCENE_Y + 50);
        c.page->evaluateGate();
        EXPECT_EQ(c.page->isErasureCutsceneComplete, k.passes) << k.uncovered;
    }
}

// The photo gets no card here, so there is nothing the player could rub. The gate must then count
// the erasure as complete instead of holding the page for good.
TEST(Chapter5, WithoutAPictureToRubThePageLetsThePlayerOn) {
    Chapter5 c;
    c.page->isDoorbellCutsceneComplete = c.page->isLetterCutsceneComplete =
        c.page->isReadLetterCutsceneComplete = c.page->isWateringCutsceneComplete = true;
    c.page->setPageY(c.page->ERASURE_CUTSCENE_Y + 50);
    c.page->evaluateGate();
    EXPECT_TRUE(c.page->isErasureCutsceneComplete);
}

// Uses the real chapter scene instead of the hand-wired page, so it also covers the object paths
// and the wiring that the scene builder makes.
TEST(Chapter5, PlayedToTheEnd) {
    auto game = story_test::gameOn();
    game->load(std::string(game::kStory05SceneName));
    engine::ScriptOutcome outcome =
        game->runScript(readText(sourceDir() / "docs/scripts/story-chapter05.txt"));
    // Stops the test here on a failed script, since the checks below only make sense at the
    // chapter's end. The error is read only when there is one.
    ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");
    auto* story = game->scene().find("Canvas/Page")->getComponent<game::Story05Controller>();
    EXPECT_TRUE(story->isErasureCutsceneComplete);
    EXPECT_TRUE(game->scene().find("Canvas/Page/Window/Dialog2")->activeSelf())
        << "the closing dialogue's second line";
    EXPECT_TRUE(game->errors().empty());
}

} // namespace
