// The day/night clock as a scene sees it: the device clock runs on with the frames, and a
// listener hears each change once, in the frame of the change.
#include "engine/core/Scene.h"
#include "engine/testing/TestGame.h"
#include "game/time/DayRule.h"
#include "game/time/timeManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <vector>

using engine::TestGame;

namespace {

// A scene with one day/night clock and the values its event has raised, in order. The listener
// keeps a pointer to this struct, so it must not be copied or moved while the game runs.
struct Clock {
    TestGame game;
    game::timeManager* clock = nullptr;
    std::vector<bool> heard;

    explicit Clock(const char* start, bool isDay = true) {
        game.setClock(start);
        game.load([&](engine::Scene& s) {
            clock = s.createGameObject("Clock")->addComponent<game::timeManager>();
            clock->IsDay = isDay;
            // Added during the load, before any frame, so a switch in the very first frame is
            // heard too.
            clock->OnTimeChanged.addListener([this](bool day) { heard.push_back(day); });
        });
    }
};

} // namespace

TEST(DayRule, DayIsSixToSeventeen) {
    struct Case {
        int hour;
        bool day;
    };
    // The hours on both sides of each edge are here: 5 and 6 in the morning, 17 and 18 in the
    // evening. Hour 17 still counts as day, so night begins at 18:00 and not at 17:00.
    for (Case c : {Case{0, false}, Case{5, false}, Case{6, true}, Case{12, true}, Case{17, true},
                   Case{18, false}, Case{23, false}})
        EXPECT_EQ(game::isDayHour(c.hour), c.day) << c.hour << ":00";
}

TEST(TimeOfDay, SwitchesToNightAtSixInTheEveningAndBackAtSixInTheMorning) {
    Clock c("2024-05-01T17:59:59");
    c.game.step(30); // half a second: still 17:59:59
    EXPECT_TRUE(c.clock->IsDay);
    EXPECT_THAT(c.heard, testing::IsEmpty());

    c.game.stepSeconds(1); // 18:00:00 passes
    EXPECT_FALSE(c.clock->IsDay);
    EXPECT_THAT(c.heard, testing::ElementsAre(false));
    EXPECT_TRUE(c.game.logged("时间切换: 夜晚"));

    c.game.stepSeconds(5); // no second event while it stays night
    EXPECT_THAT(c.heard, testing::ElementsAre(false));

    // Jumps to the next morning, one second before six. It is still night there, so half a second
    // of frames adds nothing; the full second after it reaches 06:00:00 and raises the second
    // event.
    c.game.setClock("2024-05-02T05:59:59");
    c.game.step(30);
    EXPECT_THAT(c.heard, testing::ElementsAre(false));
    c.game.stepSeconds(1);
    EXPECT_TRUE(c.clock->IsDay);
    EXPECT_THAT(c.heard, testing::ElementsAre(false, true));
    EXPECT_TRUE(c.game.logged("时间切换: 白天"));
}

TEST(TimeOfDay, AGameStartedAtNightSwitchesInItsFirstFrame) {
    Clock c("2024-05-01T21:30:00");
    EXPECT_TRUE(c.clock->IsDay); // before any frame, as the scene set it
    c.game.step();
    EXPECT_FALSE(c.clock->IsDay);
    EXPECT_THAT(c.heard, testing::ElementsAre(false));
}

TEST(TimeOfDay, ASceneThatStartsAsNightAtNightSaysNothing) {
    Clock c("2024-05-01T02:00:00", /*isDay=*/false);
    // Two in the morning is night and the flag already says so, so the first frame finds no change
    // to report.
    c.game.step(10);
    EXPECT_THAT(c.heard, testing::IsEmpty());
}

TEST(TimeOfDay, ToggleFlipsAtOnceAndTheClockSetsItBackNextFrame) {
    Clock c("2024-05-01T12:00:00");
    c.game.step();
    c.clock->ToggleTimeOfDay();
    EXPECT_FALSE(c.clock->IsDay);
    EXPECT_THAT(c.heard, testing::ElementsAre(false));
    // The toggle raises the event itself but writes no log line; that line belongs to the switches
    // the clock makes from the hour.
    EXPECT_FALSE(c.game.logged("时间切换"));

    // Noon is day, so the next frame's check overrules the toggle and listeners hear true. A
    // toggle against the hour thus lasts until the next frame.
    c.game.step();
    EXPECT_TRUE(c.clock->IsDay);
    EXPECT_THAT(c.heard, testing::ElementsAre(false, true));
}

TEST(TimeOfDay, SetTimeOfDayRaisesOnlyOnAChange) {
    Clock c("2024-05-01T12:00:00");
    c.game.step();
    c.clock->SetTimeOfDay(true);
    EXPECT_THAT(c.heard, testing::IsEmpty());
    c.clock->SetTimeOfDay(false);
    EXPECT_FALSE(c.clock->IsDay);
    // The remembered value moves together with IsDay, so the two do not disagree after a change
    // made by hand.
    EXPECT_FALSE(c.clock->_lastIsDay);
    EXPECT_THAT(c.heard, testing::ElementsAre(false));
}
