// The count-down label and fill, second by second, and the text of the game's timer labels.
#include "game/time/countdown.h"

#include "SettableNetworkClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/time/CountdownText.h"
#include "game/time/NetworkTimeSource.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using engine::TestGame;
namespace ui = engine::ui;

namespace {

// The game comes first because the pointers below it refer to objects in its scene, and it owns
// them.
struct Countdown {
    TestGame game;
    game::countdown* timer = nullptr;
    ui::Text* label = nullptr;
    ui::Image* fill = nullptr;

    // With `withLabel` false the label still exists in the scene, but the timer is not given it.
    explicit Countdown(float seconds, float maxTime = 120, bool withLabel = true) {
        game.load([&](engine::Scene& s) {
            auto* canvas = ui::createUiObject(s, "Canvas");
            canvas->addComponent<ui::Canvas>();
            auto* go = ui::createUiObject(s, "Countdown", canvas);
            label = go->addComponent<ui::Text>();
            fill = ui::createUiObject(s, "Fill", canvas)->addComponent<ui::Image>();
            fill->setType(ui::ImageType::Filled);
            timer = go->addComponent<game::countdown>();
            // The timer is set up while the scene loads, before the first step, because Start
            // already shows a value worked out from these fields.
            timer->countdownTime = seconds;
            timer->maxTime = maxTime;
            if (withLabel) timer->countdownText = label;
            timer->countdownImage = fill;
        });
    }
};

} // namespace

// The fill is the share of maxTime already gone: 0 at 120 seconds left, 1/120 at 119, and 1 at
// zero.
TEST(Countdown, RunsFromTwoMinutesToZeroAndShowsZeroASecondLater) {
    Countdown c(120);
    c.game.step(); // Start shows the first value
    EXPECT_EQ(c.label->text(), "2分0秒");
    EXPECT_FLOAT_EQ(c.fill->fillAmount(), 0);

    c.game.stepSeconds(1);
    EXPECT_EQ(c.label->text(), "1分59秒");
    EXPECT_NEAR(c.fill->fillAmount(), 1.0f / 120, 1e-6);

    // After 120 seconds the label reads zero but the timer has not finished. Zero is shown for a
    // full second, so a length of 120 takes 121 seconds to end.
    c.game.stepSeconds(119);
    EXPECT_EQ(c.label->text(), "0分0秒");
    EXPECT_FLOAT_EQ(c.fill->fillAmount(), 1);
    EXPECT_FALSE(c.timer->finished());

    c.game.stepSeconds(1);
    EXPECT_EQ(c.label->text(), "0");
    EXPECT_TRUE(c.timer->finished());
    // The end is reached when the count passes below zero, which the logged -1 shows; the label
    // then changes from minutes and seconds to a bare 0.
    EXPECT_TRUE(c.game.logged("countdown: -1"));

    c.game.stepSeconds(5); // it does not start again
    EXPECT_EQ(c.label->text(), "0");
}

TEST(Countdown, SixtyOneSecondsStartsAtOneMinuteOneSecond) {
    Countdown c(61);
    c.game.step();
    EXPECT_EQ(c.label->text(), "1分1秒");
}

TEST(Countdown, KeepsCountingUnderTimeScaleZero) {
    Countdown c(10);
    c.game.step();
    // A scale of zero would stop anything counted in scaled time. Three real seconds must still
    // take 10 down to 7.
    c.game.engine().time().timeScale = 0;
    c.game.stepSeconds(3);
    EXPECT_EQ(c.label->text(), "0分7秒");
}

TEST(Countdown, WithoutALabelItNeverStarts) {
    Countdown c(10, 120, /*withLabel=*/false);
    // Twelve seconds are more than the eleven this length would need, so a timer that ran at all
    // would have finished. The untouched countdownTime shows that it did not count in silence
    // either.
    c.game.stepSeconds(12);
    EXPECT_FALSE(c.timer->finished());
    EXPECT_FLOAT_EQ(c.timer->countdownTime, 10);
}

TEST(Countdown, AZeroLengthShowsAFullFillInsteadOfDividingByZero) {
    Countdown c(3, /*maxTime=*/0);
    c.game.step();
    EXPECT_FLOAT_EQ(c.fill->fillAmount(), 1);
}

// Fractions are cut, not rounded (59.9 gives 59), and negative times read as zero. minutesSeconds
// never turns minutes into hours, hoursMinutes does so from 3600, and shortWait gives the same as
// hoursMinutes except under a minute, where it gives seconds.
TEST(CountdownText, LabelsInWholeUnits) {
    namespace text = game::countdown_text;
    struct Case {
        double seconds;
        const char* minutesSeconds;
        const char* hoursMinutes;
        const char* shortWait;
    };
    // For example 7230 seconds are 120 minutes 30 seconds in the first form and 2 hours 0 minutes
    // in the other two, where the 30 seconds are dropped.
    for (Case c :
         {Case{120, "2分0秒", "2分", "2分"}, Case{61, "1分1秒", "1分", "1分"},
          Case{60.5, "1分0秒", "1分", "1分"}, Case{59.9, "0分59秒", "0分", "59秒"},
          Case{42, "0分42秒", "0分", "42秒"}, Case{3599, "59分59秒", "59分", "59分"},
          Case{3600, "60分0秒", "1小时0分", "1小时0分"}, Case{7230, "120分30秒", "2小时0分", "2小时0分"},
          Case{10799, "179分59秒", "2小时59分", "2小时59分"}, Case{-5, "0分0秒", "0分", "0秒"}}) {
        EXPECT_EQ(text::minutesSeconds(c.seconds), c.minutesSeconds) << c.seconds;
        EXPECT_EQ(text::hoursMinutes(c.seconds), c.hoursMinutes) << c.seconds;
        EXPECT_EQ(text::shortWait(c.seconds), c.shortWait) << c.seconds;
    }
}

// The result is the length less the time since the start: 3600 - 3570 = 30 at 12:59:30. An hour
// before the start the elapsed time is -3600, which gives 7200, as the value is not capped at the
// length.
TEST(CountdownText, RemainingSecondsFollowTheDeviceClock) {
    auto start = *engine::DateTime::parseLocal("2024-05-01T12:00:00", 480);
    auto later = *engine::DateTime::parseLocal("2024-05-01T12:59:30", 480);
    auto earlier = *engine::DateTime::parseLocal("2024-05-01T11:00:00", 480);
    EXPECT_DOUBLE_EQ(game::countdown_text::remainingSeconds(later, start, 3600), 30);
    EXPECT_DOUBLE_EQ(game::countdown_text::remainingSeconds(start, start, 3600), 3600);
    // A clock set back gives more than a full timer; the labels still read it sensibly.
    EXPECT_DOUBLE_EQ(game::countdown_text::remainingSeconds(earlier, start, 3600), 7200);
}

namespace {

using testing_support::SettableNetworkClock;

// The clock is attached before the first step, so the count-down starts with its time source in
// place. The callback captures `this`, so an instance must stay where it was built and not be
// copied or moved.
struct NetworkCountdown {
    Countdown c{120};
    SettableNetworkClock* clock = nullptr;
    int finishedCalls = 0;

    NetworkCountdown() {
        clock = c.timer->gameObject().addComponent<SettableNetworkClock>();
        c.timer->timeSource = clock;
        c.timer->onFinished = [this] { ++finishedCalls; };
    }
};

} // namespace

// The step after the time arrives starts the count. The clock then moves 30 seconds while a single
// frame passes, so only a timer that reads the clock can show 90 seconds left.
TEST(Countdown, OnTheNetworkClockItWaitsForTheTimeThenCountsByIt) {
    NetworkCountdown n;
    n.c.game.stepSeconds(5);
    EXPECT_EQ(n.c.label->text(), "2分0秒") << "no network time yet: the full length, waiting";
    n.clock->now = *engine::DateTime::parseLocal("2026-12-25T12:00:00", 0);
    n.c.game.step();
    n.clock->advance(30);
    n.c.game.step();
    EXPECT_EQ(n.c.label->text(), "1分30秒") << "it follows the network clock, not the frames";
}

// A clock set back must not give time back: after 10 seconds 110 are left, and going back an hour
// keeps them, hence 1分50秒. In the last row two jumps of 60 reach zero and one more second ends it.
TEST(Countdown, ItEndsOnceWhateverWayTheClockJumps) {
    struct Case {
        const char* what;
        std::vector<double> jumps; // seconds, one a frame, after the count-down started
        int finished;
        const char* label;
    };
    const Case cases[] = {
        {"a jump past the end", {3600}, 1, "0"},
        {"past the end, then back before it", {3600, -7200}, 1, "0"},
        {"back an hour: the time left stays", {10, -3600}, 0, "1分50秒"},
        {"back, then forward to the old end", {-3600, 3600 + 120}, 1, "0"},
        {"to the end in small steps", {60, 60, 1}, 1, "0"},
    };
    for (const Case& k : cases) {
        // A new count-down for each row, so finishedCalls starts at zero.
        NetworkCountdown n;
        n.clock->now = *engine::DateTime::parseLocal("2026-12-25T12:00:00", 0);
        // This frame starts the count-down at the base time; the jumps are measured from there.
        n.c.game.step();
        for (double jump : k.jumps) {
            n.clock->advance(jump);
            n.c.game.step();
        }
        // Extra frames with the clock standing still, in which a second call of onFinished would
        // show up in the count.
        n.c.game.step(3);
        EXPECT_EQ(n.finishedCalls, k.finished) << k.what;
        EXPECT_EQ(n.c.label->text(), k.label) << k.what;
    }
}
