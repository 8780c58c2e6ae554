// Chapter 7: the page moves only by its buttons, through the dream's messages to the end, where
// the girl fades away and 小樱 opens her eyes.
#include "StoryTestSupport.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/story/chapters/ChapterScenes.h"
#include "game/story/chapter07/Story07Controller.h"
#include "game/story/pages/StoryFigure.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

namespace ui = engine::ui;

// A stand-in figure whose animations each last 0.8 s.
std::shared_ptr<const engine::SkeletonData> figureData(engine::Scene& s,
                                                       std::initializer_list<const char*> animations) {
    // The 0.8 s matters to the waits below: 5 s after the first button covers the whole of "02"
    // and leaves the looping "03" playing.
    std::vector<std::pair<std::string, float>> timing;
    for (const char* name : animations)
        timing.emplace_back(name, 0.8f);
    return game::storyFigureData("Figure", timing, s.engine().log());
}

// A page wired by hand with two figures, the mask, the messages and five buttons. The pointers
// belong to the loaded scene and are valid only as long as it is.
struct Chapter7 {
    std::unique_ptr<engine::TestGame> game = story_test::gameOn();
    game::Story07Controller* page = nullptr;
    engine::SkeletonAnimation *dreamer = nullptr, *girl = nullptr;
    ui::CanvasGroup* mask = nullptr;
    std::vector<engine::GameObject*> buttons;

    Chapter7() {
        game->load([this](engine::Scene& s) {
            auto* canvas = ui::createUiObject(s, "Canvas");
            canvas->addComponent<ui::Canvas>();
            auto* o = ui::createUiObject(s, "Page", canvas);
            page = o->addComponent<game::Story07Controller>();
            // The nine stops get evenly spaced heights in list order: Y_02_00 is 100, Y_02_01 is
            // 200, and so on up to Y_02_07 at 800 and Y_03 at 900. Distinct values let a height
            // check tell exactly which stop the page reached.
            float y = 100;
            for (float* stop :
                 {&page->Y_02_00, &page->Y_02_01, &page->Y_02_02, &page->Y_02_03, &page->Y_02_04,
                  &page->Y_02_05, &page->Y_02_06, &page->Y_02_07, &page->Y_03}) {
                *stop = y;
                y += 100;
            }
            dreamer = s.createGameObject("Sakura")->addComponent<engine::SkeletonAnimation>(
                figureData(s, {"02", "03"}));
            girl = s.createGameObject("Girl")->addComponent<engine::SkeletonAnimation>(
                figureData(s, {"disappear", "eye"}));
            page->sg0 = dreamer;
            page->sg1 = girl;
            mask = ui::createUiObject(s, "Mask", canvas)->addComponent<ui::CanvasGroup>();
            // The mask starts clear, and the test expects it clear again once the first transition
            // is over.
            mask->setAlpha(0);
            page->innerMask = mask;
            // Runs over the page's own array, so each message slot is filled whatever its size.
            // They start invisible, so an alpha of 1 later shows that the message was really
            // brought up.
            for (size_t i = 0; i < page->msg.size(); ++i) {
                auto* group =
                    ui::createUiObject(s, "Msg" + std::to_string(i), o)->addComponent<ui::CanvasGroup>();
                group->setAlpha(0);
                page->msg[i] = group;
            }
            // One button for the first transition and four for the messages. Each handler is given
            // the button that was pressed, so the buttons need no wiring to the page.
            for (int i = 0; i < 5; ++i)
                buttons.push_back(ui::createUiObject(s, "Button" + std::to_string(i), o));
        });
        game->step();
    }
};

// Presses the buttons in story order and, after each, waits long enough for the page to settle
// before reading its height. The steps build on each other, so they can't be reordered.
TEST(Chapter7, TheButtonsWalkThePageThroughTheDreamToTheEnd) {
    Chapter7 c;
    EXPECT_FALSE(c.page->EnableDrag()) << "the player never drags this page";

    c.page->OnTrasition1Clicked(*c.buttons[0]);
    EXPECT_FALSE(c.buttons[0]->activeSelf()) << "a pressed button hides itself";
    // Read early, while "02" is still playing: it lasts 0.8 s and starts only once the mask is in.
    c.game->stepSeconds(0.6);
    EXPECT_EQ(c.dreamer->currentAnimationName(), "02") << "once the mask is in, she falls asleep";
    c.game->stepSeconds(5);
    EXPECT_EQ(c.dreamer->currentAnimationName(), "03");
    // The sleeping animation has to loop, because she stays asleep while the player reads through
    // the messages.
    EXPECT_TRUE(c.dreamer->current().loop());
    EXPECT_FLOAT_EQ(c.page->pageY(), c.page->Y_02_01);
    EXPECT_FLOAT_EQ(c.mask->alpha(), 0) << "the dream is not hidden behind the mask";

    // One button press, the message it must bring up and the height where the page must come to
    // rest.
    struct Step {
        void (game::Story07Controller::*press)(engine::GameObject&);
        size_t message;
        float endsAt;
    };
    // With the heights set above, the page rests at 300, 500, 600 and 900 in turn. The second
    // press passes over the stop at 400, and the last one passes over 700 and 800. Message 3 has
    // no button in this list.
    const Step steps[] = {
        {&game::Story07Controller::OnMsg1ButtonClicked, 1, c.page->Y_02_02},
        {&game::Story07Controller::OnMsg2ButtonClicked, 2, c.page->Y_02_04},
        {&game::Story07Controller::OnMsg4ButtonClicked, 4, c.page->Y_02_05},
        {&game::Story07Controller::OnMsg5ButtonClicked, 5, c.page->Y_03},
    };
    // Button 0 was used by the first transition, so the four steps take buttons 1 to 4.
    int button = 1;
    for (const Step& step : steps) {
        (c.page->*step.press)(*c.buttons[size_t(button++)]);
        c.game->stepSeconds(4);
        EXPECT_FLOAT_EQ(c.page->msg[step.message]->alpha(), 1) << "message " << step.message;
        EXPECT_FLOAT_EQ(c.page->pageY(), step.endsAt) << "after message " << step.message;
        // A height equal to its own rounding has no fraction left over from the movement.
        EXPECT_EQ(c.page->pageY(), std::round(c.page->pageY())) << "page moves snap to whole units";
    }
    // Extra time after the last step for "disappear" to finish its 0.8 s and hand over to the
    // looping "eye".
    c.game->stepSeconds(2);
    EXPECT_EQ(c.girl->currentAnimationName(), "eye") << "she fades away, and 小樱 opens her eyes";
    EXPECT_TRUE(c.girl->current().loop());
    EXPECT_TRUE(c.game->errors().empty());
}

// A missing figure must not stall the chapter: with no animation to wait for, the page still has
// to reach its next stop at 200.
TEST(Chapter7, AFigureWithoutItsAnimationsStillLetsTheChapterGoOn) {
    Chapter7 c;
    // Cleared before the press, so the whole transition runs without the figure.
    c.page->sg0 = nullptr;
    c.page->OnTrasition1Clicked(*c.buttons[0]);
    c.game->stepSeconds(5);
    EXPECT_FLOAT_EQ(c.page->pageY(), c.page->Y_02_01);
}

// Plays the real scene by its script. The chapter does not stop on its last page, so the active
// scene must be the house when the script ends.
TEST(Chapter7, PlayedToTheEndItLeadsBackToTheHouse) {
    std::string script = story_test::readText(story_test::sourceDir() / "docs/scripts/story-chapter07.txt");
    auto game = story_test::gameOn();
    game->load(std::string(game::kStory07SceneName));
    engine::ScriptOutcome outcome = game->runScript(script);
    ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");
    EXPECT_EQ(story_test::activeName(*game), "mainScene");
    EXPECT_TRUE(game->errors().empty());
}

} // namespace
