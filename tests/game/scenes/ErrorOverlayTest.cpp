// The error overlay as the game builds it: what reaches the list, its bounds and order, its
// buttons pressed as a player would, its stack traces, and one overlay for the whole run.
#include "game/scenes/ErrorOverlay.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/StorageModule.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Text.h"
#include "game/overlays/ErrorDisplay.h"

#include <gtest/gtest.h>
#include <string>

using game::ErrorDisplay;

namespace {

// Starts a test game with the error overlay in an otherwise bare scene and gives the tests short
// ways to log, to read the shown text and to ask which part is visible. The tests log through the
// engine or press the overlay's buttons, then compare two views of the same state: the queue of
// entries and the text built from it. The setting is read when the overlay starts, so it has to be
// written before the scene loads. One step after loading lets the overlay wake before anything is
// checked.
struct Overlay {
    engine::TestGame game;
    ErrorDisplay* display = nullptr;

    // With the default of -1 the setting is left unwritten; 0 and 1 are stored as they are.
    explicit Overlay(int startsOn = -1) {
        if (startsOn >= 0) game.storage().settings().setInt(ErrorDisplay::kSetting, startsOn);
        game.load([&](engine::Scene& s) { display = &game::addErrorOverlay(s); });
        game.step();
    }
    engine::Log& log() { return game.engine().log(); }
    std::string shown() const { return display->errorText->text(); }
    bool panelShown() const { return display->panel->activeInHierarchy(); }
    bool reopenShown() const { return display->reopenButton->activeInHierarchy(); }
    size_t count(const std::string& what) const {
        size_t n = 0;
        // The search resumes one character after each hit, so overlapping matches count too. A
        // pattern that ends in a newline can match only once per line.
        for (size_t at = shown().find(what); at != std::string::npos; at = shown().find(what, at + 1))
            ++n;
        return n;
    }
};

} // namespace

namespace error_overlay_test {
// Logged from an exported function of its own, so the trace has a named frame to find.
__attribute__((noinline)) void reportBrokenSave(engine::Log& log) {
    // The call sits in a named namespace and is not inlined, since an inlined or file-local
    // function could be absent from the trace by name.
    log.error("save file is broken");
}
} // namespace error_overlay_test
using error_overlay_test::reportBrokenSave;

TEST(ErrorOverlay, KeepsTheNewestTwentyErrorsAndExceptionsNewestAtTheBottom) {
    Overlay o(1);
    EXPECT_FALSE(o.panelShown()) << "nothing logged: nothing on screen";
    // 24 errors and one exception make 25 entries that count; with room for 20, errors 1 to 5 fall
    // out and error 6 is the oldest left. The warning and the plain line take no place.
    for (int i = 1; i <= 24; ++i)
        o.log().error("error " + std::to_string(i) + ";");
    o.log().warning("a warning;");
    o.log().info("a plain line;");
    o.log().exception("exception 25;");
    EXPECT_TRUE(o.panelShown());
    EXPECT_EQ(o.display->errorQueue.size(), 20u);
    EXPECT_EQ(o.shown().find("error 5;"), std::string::npos) << "the oldest five are dropped";
    EXPECT_NE(o.shown().find("error 6;"), std::string::npos);
    EXPECT_EQ(o.shown().find("warning"), std::string::npos);
    EXPECT_EQ(o.shown().find("plain"), std::string::npos);
    EXPECT_LT(o.shown().find("error 24;"), o.shown().find("exception 25;"));
    // Each entry is followed by one rule of twenty line characters and a newline, so the number of
    // rules gives the number of entries in the text, independently of the queue's size.
    EXPECT_EQ(o.count("\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500"
                      "\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\u2500\n"),
              20u);
    // Tests the start of the newest entry only, because a stack trace may follow the closing tag.
    EXPECT_EQ(o.display->errorQueue.back().rfind("<color=red>[12:00:00] exception 25;</color>", 0), 0u)
        << o.display->errorQueue.back();
}

TEST(ErrorOverlay, ItsButtonsSwitchItOffAndOnClearItAndSwitchStackTraces) {
    Overlay o(1);
    o.log().error("first");
    ASSERT_TRUE(o.game.click("ErrorOverlay/Panel/CloseButton"));
    EXPECT_FALSE(o.panelShown());
    EXPECT_TRUE(o.reopenShown());
    o.log().error("while off");
    ASSERT_TRUE(o.game.click("ErrorOverlay/ReopenButton"));
    EXPECT_TRUE(o.panelShown());
    EXPECT_FALSE(o.reopenShown());
    // Reopening does not catch up: the line logged in between is absent from the text even though
    // the panel is visible again.
    EXPECT_EQ(o.shown().find("while off"), std::string::npos) << "an error logged while off is never shown";

    ASSERT_TRUE(o.game.click("ErrorOverlay/Panel/StackTraceButton"));
    EXPECT_EQ(o.display->stackTraceLabel->text(), "堆栈：关");
    reportBrokenSave(o.log());
    // An entry is one line until a trace is added after a newline, so having no newline proves
    // that no trace was attached.
    EXPECT_EQ(o.display->errorQueue.back().find('\n'), std::string::npos) << "no trace once they are off";

    ASSERT_TRUE(o.game.click("ErrorOverlay/Panel/ClearButton"));
    EXPECT_TRUE(o.display->errorQueue.empty());
    EXPECT_EQ(o.shown(), "");
    EXPECT_FALSE(o.panelShown()) << "an empty list leaves the screen to the game";
}

TEST(ErrorOverlay, AnErrorCarriesTheStackOfItsCallerWithoutTheLogsOwnFrames) {
    Overlay o(1);
    reportBrokenSave(o.log());
    const std::string& entry = o.display->errorQueue.back();
    // The trace part opens with a newline and its own colour tag. Both searches below start from
    // here, so the message itself cannot satisfy or spoil them.
    size_t trace = entry.find("\n<color=#ff6666>");
    ASSERT_NE(trace, std::string::npos) << entry;
    EXPECT_NE(entry.find("reportBrokenSave", trace), std::string::npos) << entry;
    EXPECT_EQ(entry.find("engine::Log::", trace), std::string::npos) << entry;
}

TEST(ErrorOverlay, CleaningATraceKeepsTheCallersNamedFramesInShort) {
    // Seven frames go in and three come out. The capture function and the two log frames go, as
    // does the bare module offset; "(at <unknown>:0)" is cut from the loader's line; and the long
    // parameter list shrinks to an ellipsis while the trailing const stays.
    EXPECT_EQ(ErrorDisplay::GetCleanStackTrace(
                  "engine::captureStackTrace[abi:cxx11](int)\n"
                  "engine::Log::write(engine::LogLevel, std::basic_string_view<char>)\n"
                  "engine::Log::error(std::basic_string_view<char>)\n"
                  "game::Loader::read() (at <unknown>:0)\n"
                  "cathouse+0x60132e8\n"
                  "game::FileDataHandler::logError(std::__cxx11::basic_string<char, std::char_traits<char>> "
                  "const&) const\n"
                  "main"),
              "game::Loader::read()\ngame::FileDataHandler::logError(\u2026) const\nmain");
    std::string deep;
    for (int i = 0; i < 10; ++i)
        deep += "f" + std::to_string(i) + "()\n";
    // Of ten usable frames the first six, nearest to the caller, are kept, and no newline is left
    // at the end.
    EXPECT_EQ(ErrorDisplay::GetCleanStackTrace(deep), "f0()\nf1()\nf2()\nf3()\nf4()\nf5()");
    EXPECT_EQ(ErrorDisplay::GetCleanStackTrace(""), "");
}

TEST(ErrorOverlay, AnErrorWithoutATraceGetsNoSecondLineAndTagsInAMessageAreDefused) {
    Overlay o(1);
    // Calls the handler directly to pass an empty trace. Each "<" in the message becomes U+2039,
    // so the text renderer sees no tag in it, while the overlay's own red tags around it keep
    // working.
    o.display->HandleError("name <color=green>猫</color>", "", engine::LogLevel::Error);
    EXPECT_EQ(o.display->errorQueue.back(),
              "<color=red>[12:00:00] name \u2039color=green>猫\u2039/color></color>");
}

TEST(ErrorOverlay, TheSettingDecidesHowItStartsAndABadValueFallsBackToTheBuild) {
    Overlay off(0);
    off.log().error("unseen");
    EXPECT_FALSE(off.panelShown());
    EXPECT_TRUE(off.reopenShown());
    EXPECT_TRUE(off.display->errorQueue.empty());

    // A separate log receives the complaint about the bad value, so the check on it cannot be met
    // by lines from the game above.
    engine::Log log;
    log.setStderr(false);
    engine::TestGame settingsHolder;
    auto& settings = settingsHolder.storage().settings();
    settings.setInt(ErrorDisplay::kSetting, 7);
    // Without settings the answer is the build's own default. It is asked for instead of written
    // down, so the test holds for builds that start on and builds that start off.
    bool byBuild = ErrorDisplay::startsOn(nullptr, log);
    EXPECT_EQ(ErrorDisplay::startsOn(&settings, log), byBuild);
    EXPECT_TRUE(log.contains("is neither 0 nor 1"));
}

TEST(ErrorOverlay, ALaterScenesOverlayRemovesItselfAndTheFirstKeepsItsList) {
    Overlay o(1);
    o.log().error("before the scene change");
    ErrorDisplay* first = ErrorDisplay::Instance();
    o.game.load([](engine::Scene& s) { game::addErrorOverlay(s); }, "Next");
    // Steps give the second overlay time to wake, find the first one and remove itself.
    o.game.step(2);
    EXPECT_EQ(ErrorDisplay::Instance(), first);
    EXPECT_EQ(first->errorQueue.size(), 1u);
    o.log().error("after");
    // The count goes from 1 to 2; a second listener feeding the same list would have made it 3.
    EXPECT_EQ(first->errorQueue.size(), 2u) << "one overlay hears each line once";
}

TEST(ErrorOverlay, ErrorsLoggedBeforeItWokeAreShownToo) {
    engine::TestGame game;
    game.storage().settings().setInt(ErrorDisplay::kSetting, 1);
    // Both lines are logged before the overlay exists, so it can only get them from what the log
    // has kept. The same filter applies to them: the warning is left out and one entry remains.
    game.engine().log().error("the save would not load");
    game.engine().log().warning("a warning before");
    ErrorDisplay* display = nullptr;
    game.load([&](engine::Scene& s) { display = &game::addErrorOverlay(s); });
    game.step();
    ASSERT_EQ(display->errorQueue.size(), 1u);
    EXPECT_NE(display->errorQueue.front().find("the save would not load"), std::string::npos);
}
