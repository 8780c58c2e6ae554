// The introductory story as a player meets it: the page holds at each checkpoint until its little
// game is done, the messages and grandpa's chat behave as in the comic, the transitions play by
// themselves, and the script of the whole story ends in the house with the opening finished.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/scenes/SceneRegistry.h"
#include "game/story/intro/IntroSotryController.h"
#include "game/widgets/ProgressBarController.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

using game::IntroSotryController;

// The environment variable wins only when it is set and not empty. The pointer is tested before
// `*dir` reads its first character, so an unset variable is never dereferenced. In both other
// cases the path compiled in as the default is used.
std::filesystem::path sourceDir() {
    if (const char* dir = std::getenv("CATHOUSE_SOURCE_DIR"); dir && *dir) return dir;
    return CATHOUSE_SOURCE_DIR_DEFAULT;
}

std::string readText(const std::filesystem::path& file) {
    // Binary mode hands the text over with its line ends untouched. A file that cannot be opened
    // raises nothing here: the stream has no characters to give and the result is an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets its own freshly loaded game. `game` owns everything; `story` merely points into
// the loaded scene, so it must not be used after a test has moved on to another scene.
struct Intro : ::testing::Test {
    std::unique_ptr<engine::TestGame> game;
    IntroSotryController* story = nullptr;

    void SetUp() override {
        engine::TestGameConfig config;
        config.registerScenes = game::registerScenes;
        game = std::make_unique<engine::TestGame>(std::move(config));
        game->load(std::string("SampleScene"));
        game->step(3);
        engine::GameObject* page = game->scene().find("Canvas/Page");
        // A fatal failure in SetUp makes GoogleTest skip the test body, which is why the tests use
        // `story` without checking it again.
        ASSERT_NE(page, nullptr);
        story = page->getComponent<IntroSotryController>();
        ASSERT_NE(story, nullptr);
    }
    void dragUp(float pixels) { game->drag({540, 300}, {540, 300 + pixels}, 0.5); }
    bool click(const std::string& path) { return game->click("Canvas/Page/" + path); }
    engine::GameObject* find(const std::string& path) { return game->scene().find("Canvas/Page/" + path); }
    // Puts the page just below `y` with every earlier game done, as if read so far.
    void readUpTo(float y) {
        // The flags are set directly instead of playing the games, so a test depends only on the
        // stop it is about.
        story->buildingLightingsClosedComplete = story->viewRecruitmentComplete = story->stretchComplete =
            true;
        story->openRefrigeratorComplete = story->eatDumplingsComplete = true;
        // The comparison is strict on purpose: readUpTo(Y_08) leaves messageComplete alone, so the
        // stop under test still has its game to play. The same holds for Y_09 and
        // sleepAndMessageComplete on the next line.
        if (y > story->Y_08) story->messageComplete = true;
        if (y > story->Y_09) story->sleepAndMessageComplete = true;
        // Starts 300 short of the stop. The 700-pixel drags that follow are longer than that gap,
        // so they carry the page over the stop and let it be pulled back.
        story->setPageY(y - 300);
    }
};

TEST_F(Intro, DraggingBeforeTheLightsAreOffPullsThePageBack) {
    game->drag({540, 300}, {540, 1100}, 0.4); // to about -6000: not yet at the tower's stop
    game->stepSeconds(1.2);
    // Shows that the first drag alone falls short, so the hold checked next is the work of the
    // second drag.
    EXPECT_LT(story->pageY(), story->Y_02);
    dragUp(1200);
    // The pull back takes time. The exact comparison below holds only once the page has come to
    // rest.
    game->stepSeconds(1.2);
    EXPECT_FLOAT_EQ(story->pageY(), story->Y_02) << "held at the office lights";
    dragUp(1200);
    game->stepSeconds(1.2);
    EXPECT_FLOAT_EQ(story->pageY(), story->Y_02) << "still held: no light is off";
}

TEST_F(Intro, TwoLightsKeepThePageThreeReleaseItAtExactlyOneHundred) {
    dragUp(1300);
    game->stepSeconds(1.2);
    ASSERT_TRUE(click("Lights/Window1"));
    ASSERT_TRUE(click("Lights/Window2"));
    // The same 0.6 seconds are allowed after two lights as after three, so the negative check
    // cannot pass merely because the bar had no time to fill.
    game->stepSeconds(0.6);
    EXPECT_FALSE(story->buildingLightingsClosedComplete);
    ASSERT_TRUE(click("Lights/Window3"));
    game->stepSeconds(0.6);
    // Compared exactly, not approximately: a sum of rounded thirds that ended at 99.99999 would
    // fail here.
    EXPECT_EQ(story->buildingWindowLightingsProgressBar->current, 100.0f);
    EXPECT_TRUE(story->buildingLightingsClosedComplete);
    EXPECT_FALSE(find("Lights/Window3")->activeSelf());
}

TEST_F(Intro, MumsMessagesTakeExactlyThreeStickers) {
    readUpTo(story->Y_08);
    dragUp(700);
    game->stepSeconds(1.6);
    ASSERT_TRUE(find("Phone/Screen/Notification0")->activeSelf()) << "mum's first message rings at the stop";
    // The clicks are asserted one by one, so each notification has to be there to be clicked
    // within a second of the one before it.
    for (const char* n : {"Notification0", "Notification1", "Notification2"}) {
        ASSERT_TRUE(click(std::string("Phone/Screen/") + n));
        game->stepSeconds(1);
    }
    ASSERT_TRUE(find("Phone/Screen/Input")->activeSelf());
    ASSERT_TRUE(click("Phone/Screen/Input/Sticker_sun"));
    ASSERT_TRUE(click("Phone/Screen/Input/Sticker_star"));
    ASSERT_TRUE(click("Phone/Screen/Input/SendButton"));
    game->stepSeconds(0.5);
    EXPECT_FALSE(find("Phone/Screen/Chat/Answer1")->activeSelf()) << "two stickers are not sent";
    ASSERT_TRUE(click("Phone/Screen/Input/Sticker_moon"));
    // The click itself still succeeds, because it reports that the sticker was hit, not that it
    // was accepted. The refusal shows in the toggle being off and in the selection staying at
    // three.
    ASSERT_TRUE(click("Phone/Screen/Input/Sticker_heart"));
    EXPECT_FALSE(find("Phone/Screen/Input/Sticker_heart")->getComponent<engine::ui::Toggle>()->isOn())
        << "a fourth sticker switches straight back off";
    EXPECT_EQ(story->selectedMessages.size(), 3u);
    ASSERT_TRUE(click("Phone/Screen/Input/SendButton"));
    game->stepSeconds(0.5);
    EXPECT_TRUE(find("Phone/Screen/Chat/Answer1")->activeSelf());
    // Half a second after sending, the answer is visible but the game is not yet done; the page
    // must not be released before the later reply.
    EXPECT_FALSE(story->messageComplete);
    game->stepSeconds(2);
    EXPECT_TRUE(story->messageComplete) << "mum's second answer comes two seconds later";
    // The order of choice was sun, star, moon, and heart was refused, so the third sent sticker
    // must carry the moon's sprite.
    auto* sent = find("Phone/Screen/Chat/Answer1/Sent/Sticker3")->getComponent<engine::ui::Image>();
    auto* chosen = find("Phone/Screen/Input/Sticker_moon/Sticker")->getComponent<engine::ui::Image>();
    EXPECT_EQ(sent->sprite(), chosen->sprite()) << "the stickers go out in the order chosen";
}

TEST_F(Intro, GrandpasNoRunsAwayAndOnlyYesGoesOn) {
    readUpTo(story->Y_09);
    dragUp(700);
    game->stepSeconds(1.2);
    ASSERT_TRUE(click("Night/Phone"));
    game->stepSeconds(0.5);
    ASSERT_TRUE(click("Night/GrandpaChat/NoButton"));
    // Three seconds let the runner finish, so its x can be compared with the resting value -480.
    // The flag checked first shows that No, even given this time, does not complete the stop.
    game->stepSeconds(3);
    EXPECT_FALSE(story->sleepAndMessageComplete);
    EXPECT_FLOAT_EQ(find("Night/GrandpaChat/NoRunner")->transform().localPosition().x, -480);
    ASSERT_TRUE(click("Night/GrandpaChat/YesButton"));
    // Checked without another step: Yes must have completed the stop by the time the click
    // returns.
    EXPECT_TRUE(story->sleepAndMessageComplete);
}

TEST_F(Intro, TheNightFallsAndThePageRidesOnByItself) {
    readUpTo(story->Y_10);
    story->bgHex = "not a colour"; // a broken colour leaves the page as it was; the ride goes on
    dragUp(700);
    // The two parts of the wait are kept apart: 1.2 seconds for the page to settle at the stop, as
    // in the other tests, then 3.2 for the transition.
    game->stepSeconds(1.2 + 3.2);
    EXPECT_TRUE(story->transitionComplete_10);
    EXPECT_FLOAT_EQ(story->pageY(), story->Y_11) << "transition 10 ends one panel on";
    dragUp(800); // ignored or pulled back while the night plays
    game->stepSeconds(9);
    EXPECT_TRUE(story->transitionComplete_11);
    EXPECT_FALSE(game->scene().find("Canvas/NightMask")->activeSelf())
        << "the mask leaves the page to the fingers";
    dragUp(1200);
    game->stepSeconds(4.5);
    EXPECT_TRUE(story->transitionComplete_12);
}

TEST_F(Intro, TheWholeStoryPlaysFromTheScriptIntoTheHouse) {
    // A missing script arrives as empty text, so the scene name checked below also guards against
    // a run that did nothing.
    engine::ScriptOutcome outcome = game->runScript(readText(sourceDir() / "docs/scripts/story-intro.txt"));
    // The message is read only if there is an error, since a failed outcome need not carry one.
    ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");
    EXPECT_EQ(game->scene().name(), "mainScene");
    EXPECT_TRUE(game->errors().empty());
}

} // namespace
