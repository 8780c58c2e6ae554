// The shop's three-hour period on the device clock: its label, a game closed for hours, and a
// clock that goes back.
#include "game/economy/ShoppingTimer.h"

#include "../time/SettableNetworkClock.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// A scene with one timer and its label, counting the new stocks the timer asks for. The callback
// captures this, so the object must stay where it was built.
struct Timer {
    engine::TestGame game;
    game::ShoppingTimer* timer = nullptr;
    engine::ui::Text* label = nullptr;
    int newStocks = 0;

    explicit Timer(std::string_view started) {
        game.load([&](engine::Scene& s) {
            engine::GameObject* canvas = engine::ui::createUiObject(s, "Canvas");
            canvas->addComponent<engine::ui::Canvas>();
            label = engine::ui::createUiObject(s, "Left", canvas)->addComponent<engine::ui::Text>("");
            timer = s.createGameObject("Timer")->addComponent<game::ShoppingTimer>();
            timer->timeText = label;
            // The start time is set while the scene loads, before the first step, so the timer
            // meets it the way it would meet a saved one.
            timer->shopTime = *engine::DateTime::parseLocal(started, 0);
            timer->onNewStock = [this] { ++newStocks; };
        });
        game.step(2);
    }
};

TEST(ShoppingTimer, TheLabelShowsHoursAndMinutesLeft) {
    // The test clock starts at 2024-05-01 12:00:00.
    Timer t("2024-05-01T11:00:29");
    EXPECT_EQ(t.label->text(), "2小时0分") << "2 h 0 min 31 s left";
    // This moves the clock 1 h 59 min on, to about 13:59. The period ends at 14:00:29, so under
    // two minutes are left and the label drops the hours.
    t.game.advanceClock(3600 + 60 * 59);
    t.game.step(1);
    EXPECT_EQ(t.label->text(), "1分");
    EXPECT_EQ(t.newStocks, 0);
}

TEST(ShoppingTimer, AGameClosedForSeveralPeriodsGetsOneNewStock) {
    // 24 hours are eight full periods, yet one stock is drawn and the period restarts at the
    // current time, 12:00 on 1 May.
    Timer t("2024-04-30T12:00:00");
    EXPECT_EQ(t.newStocks, 1);
    EXPECT_EQ(t.timer->shopTime.hour, 12);
    EXPECT_EQ(t.timer->shopTime.day, 1);
    // Further steps show that the restart holds and the stock is not drawn again on each update.
    t.game.step(10);
    EXPECT_EQ(t.newStocks, 1);
    EXPECT_EQ(t.label->text(), "2小时59分");
}

TEST(ShoppingTimer, AClockSetBackStartsThePeriodAgainWithoutANewStock) {
    Timer t("2024-05-01T11:00:00");
    // The clock goes from 12:00 to 06:00, which leaves the 11:00 start in the future. The period
    // restarts at 06:00.
    t.game.advanceClock(-6 * 3600);
    t.game.step(2);
    EXPECT_EQ(t.newStocks, 0);
    EXPECT_EQ(t.label->text(), "2小时59分")
        << "never more than three hours, never negative (whole minutes are cut)";
    EXPECT_TRUE(t.game.logged(engine::LogLevel::Warning, "lies after the device clock"));
    // Three hours after the restart, at about 09:00, the period runs out in the normal way and
    // brings the first new stock.
    t.game.advanceClock(3 * 3600);
    t.game.step(1);
    EXPECT_EQ(t.newStocks, 1);
}

TEST(ShoppingTimer, AStartTimeInTheFutureIsTreatedAsNow) {
    Timer t("2030-01-01T00:00:00");
    EXPECT_EQ(t.newStocks, 0);
    EXPECT_EQ(t.label->text(), "2小时59分");
}

} // namespace

TEST(ShoppingTimer, OnTheNetworkClockItWaitsForItsTimeAndThenFollowsIt) {
    engine::TestGame game;
    game::ShoppingTimer* timer = nullptr;
    testing_support::SettableNetworkClock* network = nullptr;
    int newStocks = 0;
    game.load([&](engine::Scene& s) {
        network = s.createGameObject("TimeManager")->addComponent<testing_support::SettableNetworkClock>();
        timer = s.createGameObject("Timer")->addComponent<game::ShoppingTimer>();
        // Saved by the network clock an hour ago; the device clock (12:00) runs five hours behind.
        timer->shopTime = *engine::DateTime::parseLocal("2024-05-01T16:00:00", 0);
        timer->onNewStock = [&] { ++newStocks; };
    });
    // During these steps the network clock has not been given a time. Judged by the device clock,
    // 16:00 would lie four hours ahead and be pulled back to 12:00.
    game.step(3);
    EXPECT_EQ(newStocks, 0);
    EXPECT_EQ(timer->shopTime.hour, 16)
        << "no network time yet: the device clock does not restart the period";
    // One hour of the period that began at 16:00 has now passed.
    network->now = *engine::DateTime::parseLocal("2024-05-01T17:00:00", 0);
    game.step();
    EXPECT_EQ(timer->hours, 2) << "two hours left by the network clock";
    EXPECT_EQ(newStocks, 0);
    // This reaches 19:00, exactly three hours after the start, so a period ends at the full three
    // hours and not just after.
    network->advance(2 * 3600);
    game.step();
    EXPECT_EQ(newStocks, 1);
    EXPECT_EQ(timer->shopTime.hour, 19);
}
