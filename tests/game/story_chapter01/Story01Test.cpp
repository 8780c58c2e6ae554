// Chapter 1 as a player meets it: the butterfly's ear game counts only taps on the ear it sits on
// and none while the bar moves, the eyes close again when let go too early, a flower dropped far
// from the basket goes away and a second one on the same place replaces the first, and the
// script of the whole chapter ends back in the house.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestGame.h"
#include "game/scenes/SceneRegistry.h"
#include "game/story/chapter01/Story01Controller.h"
#include "game/widgets/ProgressBarController.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using game::Story01Controller;

// The tests play the chapter's scene with simulated drags, taps and holds, let game time pass for
// the animations, and read the controller's public state. The fixture loads a new game for each
// test. Tests of later panels set the completion flags of the earlier ones, place the page a
// little short of the stop and drag the last stretch, so that they still arrive as a player does.
// The last test plays an input script from the source tree, which `sourceDir` finds through a
// non-empty CATHOUSE_SOURCE_DIR or else the path set at build time.
std::filesystem::path sourceDir() {
    if (const char* dir = std::getenv("CATHOUSE_SOURCE_DIR"); dir && *dir) return dir;
    return CATHOUSE_SOURCE_DIR_DEFAULT;
}

struct Chapter1 : ::testing::Test {
    std::unique_ptr<engine::TestGame> game;
    // Borrowed from the loaded scene, so it must not be used after the game has moved on to
    // another one.
    Story01Controller* story = nullptr;

    void SetUp() override {
        engine::TestGameConfig config;
        config.registerScenes = game::registerScenes;
        game = std::make_unique<engine::TestGame>(std::move(config));
        game->load(std::string("Story_01"));
        game->step(3);
        story = game->scene().find("Canvas/Page")->getComponent<Story01Controller>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use `story`
        // without checking it.
        ASSERT_NE(story, nullptr);
    }
    // A drag of 1400 units, longer than the 100 or 200 the tests leave before a stop, so the page
    // is halted by the stop and not by the end of the drag. The wait lets it come to rest before
    // its position is read.
    void dragUp() {
        game->drag({540, 250}, {540, 1650}, 0.6);
        game->stepSeconds(1.2);
    }
    // Gives null when nothing has that path, which the flower test uses to show that an object is
    // gone.
    engine::GameObject* find(const std::string& path) { return game->scene().find("Canvas/Page/" + path); }
    float earBar() { return story->earsProgressBar->current; }
};

TEST_F(Chapter1, TheEarGameCountsTheButterflysEarOnly) {
    dragUp();
    EXPECT_FLOAT_EQ(story->pageY(), story->EARS_CUTSCENE_Y);
    game->stepSeconds(1.2); // the butterfly lands on the left ear
    ASSERT_TRUE(story->isButterflyLandOnLeft);
    ASSERT_TRUE(game->click("Canvas/Page/Ears/Right"));
    game->stepSeconds(1.2);
    EXPECT_EQ(earBar(), 0) << "the other ear only twitches";
    ASSERT_TRUE(game->click("Canvas/Page/Ears/Left"));
    // `click` is true because the tap reaches the ear; that it is not counted shows only in the
    // bar, which stands at 20 and not 40 afterwards.
    ASSERT_TRUE(game->click("Canvas/Page/Ears/Left")) << "a tap while the bar moves";
    game->stepSeconds(1.2);
    EXPECT_EQ(earBar(), 20) << "the second tap came while the bar was moving";
    // Each tap gets its own wait so that the bar is at rest for the next one: 20 + 2 * 20 = 60,
    // half of the 120 that fills it.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(game->click("Canvas/Page/Ears/Left"));
        game->stepSeconds(1.2);
    }
    EXPECT_EQ(earBar(), 60);
    // The flight to the other ear takes longer than a tap's animation, and the taps on the right
    // ear count only once the butterfly has landed there.
    game->stepSeconds(3.2);
    EXPECT_FALSE(story->isButterflyLandOnLeft) << "at half the bar the butterfly moves to the right ear";
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(game->click("Canvas/Page/Ears/Right"));
        game->stepSeconds(1.2);
    }
    EXPECT_EQ(earBar(), 120);
    // A full bar is not yet the end: the panel is complete only after the butterfly's last flight,
    // for which the next step waits.
    EXPECT_FALSE(story->earsCutsceneComplete);
    game->stepSeconds(3.2);
    EXPECT_TRUE(story->earsCutsceneComplete) << "the butterfly flies away";
}

TEST_F(Chapter1, EyesLetGoTooSoonCloseAgain) {
    // With the earlier panels marked as done, their stops do not hold the page on its way here.
    story->earsCutsceneComplete = story->eyesCutsceneComplete = true;
    story->setPageY(story->OPEN_EYE_CUTSCENE_Y - 200);
    dragUp();
    game->hold({540, 620}, 0.6);
    // Copied before time goes on, because the controller lowers its own value as soon as the
    // finger is up.
    float held = story->holdOpenEyesTime;
    EXPECT_NEAR(held, 0.6f, 0.05f);
    game->stepSeconds(0.3);
    EXPECT_NEAR(story->holdOpenEyesTime, held - 0.3f, 0.05f) << "closing at the rate they opened";
    // About 0.3 s was left, so a whole second would go below zero if the closing did not stop
    // there.
    game->stepSeconds(1);
    EXPECT_EQ(story->holdOpenEyesTime, 0);
    EXPECT_FALSE(story->openEyeCutsceneComplete);
    // The count starts from zero again, so these 1.1 s have to be enough alone; the earlier 0.6 s
    // were not.
    game->hold({540, 620}, 1.1);
    EXPECT_TRUE(story->openEyeCutsceneComplete);
    EXPECT_FALSE(find("View/HoldButton")->activeSelf());
}

TEST_F(Chapter1, FlowersGoIntoTheBasketOrAway) {
    story->earsCutsceneComplete = story->eyesCutsceneComplete = story->openEyeCutsceneComplete = true;
    story->setPageY(story->PICK_FLOWERS_CUTSCENE_Y - 200);
    dragUp();
    ASSERT_FLOAT_EQ(story->pageY(), story->PICK_FLOWERS_CUTSCENE_Y);
    game->drag({160, 900}, {540, 700}, 0.5); // dropped on the grass, far from the basket
    // The frames let the removal of the dropped copy take effect before the scene is searched.
    game->step(2);
    EXPECT_EQ(find("Meadow/Place1")->childCount(), 0u);
    EXPECT_EQ(find("DraggedFlower"), nullptr) << "the dropped copy is gone";
    game->drag({160, 900}, {710, 920}, 0.5); // pink into place 1
    game->drag({320, 810}, {710, 920}, 0.5); // yellow replaces it
    game->step(2);
    // Exactly one child: the yellow flower takes the pink one's place and is not added beside it.
    ASSERT_EQ(find("Meadow/Place1")->childCount(), 1u);
    EXPECT_EQ(find("Final/Hat/HatPlace1")->childCount(), 1u) << "the hat shows the same flower";
    // Two flowers were dropped, but on the same place, so only one place is filled. The next two
    // drags fill the others, and only then is the panel complete.
    EXPECT_FALSE(story->pickFlowersCutsceneComplete);
    game->drag({140, 660}, {815, 930}, 0.5);
    game->drag({300, 620}, {920, 920}, 0.5);
    game->step(2);
    EXPECT_TRUE(story->pickFlowersCutsceneComplete);
    EXPECT_TRUE(game->errors().empty());
}

TEST_F(Chapter1, TheFinalPanelIsTheEndOfThePage) {
    story->earsCutsceneComplete = story->eyesCutsceneComplete = story->openEyeCutsceneComplete = true;
    story->pickFlowersCutsceneComplete = true;
    story->setPageY(story->FINAL_CUTSCENE_Y - 100);
    // The first drag already covers the 100 units that are left; the other two push against the
    // end, and the page must not pass it.
    for (int i = 0; i < 3; ++i)
        dragUp();
    EXPECT_FLOAT_EQ(story->pageY(), story->FINAL_CUTSCENE_Y);
}

TEST_F(Chapter1, TheWholeChapterPlaysFromTheScriptBackToTheHouse) {
    std::ifstream in(sourceDir() / "docs/scripts/story-chapter01.txt", std::ios::binary);
    // The braces keep this from being parsed as a function declaration. If the file could not be
    // opened the text would be empty, the game would stay in the chapter, and the check of the
    // scene's name would fail.
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    engine::ScriptOutcome outcome = game->runScript(text);
    ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");
    EXPECT_EQ(game->scene().name(), "mainScene");
    EXPECT_TRUE(game->errors().empty());
}

} // namespace
