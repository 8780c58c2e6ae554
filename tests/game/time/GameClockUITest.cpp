// The running clock label: where its time comes from, and that it runs on real time.
#include "game/time/GameClockUI.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/time/NetworkTimeSource.h"

#include <gtest/gtest.h>
#include <map>

using engine::DateTime;
using engine::TestGame;
namespace ui = engine::ui;

namespace {

// A network clock as the label sees it: notifies when told to.
class FakeNetworkClock final : public engine::Component, public game::NetworkTimeSource {
    ENGINE_COMPONENT(FakeNetworkClock)
public:
    // Empty until notify is called, unless ClockLabel fills it in beforehand.
    std::optional<DateTime> known;
    ListenerId subscribeNetworkTime(Listener l) override {
        // Ids are counted up from 1 and not used again, so a late unsubscribe cannot remove
        // someone else's listener. Erasing an id that is already gone does nothing.
        listeners_[++last_] = std::move(l);
        return last_;
    }
    void unsubscribeNetworkTime(ListenerId id) override { listeners_.erase(id); }
    std::optional<DateTime> networkTime() const override { return known; }
    void notify(const DateTime& t) {
        // Stored before the listeners run, so a listener that asks networkTime() gets the new
        // time.
        known = t;
        // Calls go through a copy because a listener may subscribe or unsubscribe while it runs,
        // which could otherwise erase the entry the loop stands on.
        auto copy = listeners_;
        for (auto& [id, l] : copy)
            l(t);
    }
    size_t listenerCount() const { return listeners_.size(); }

private:
    std::map<ListenerId, Listener> listeners_;
    ListenerId last_ = 0;
};

// The result is dereferenced unchecked, so the text must be a valid date and time; use it with
// literals only.
DateTime at(const char* text) {
    return *DateTime::parseLocal(text, 0);
}

struct ClockLabel {
    TestGame game;
    game::GameClockUI* clock = nullptr;
    ui::Text* label = nullptr;
    FakeNetworkClock* network = nullptr;

    // The label is never handed the network clock: it has to find it in the scene by itself, or
    // fall back to the device clock. That is why the source is created here, before the label and
    // before the first step.
    explicit ClockLabel(bool withNetwork, std::optional<DateTime> alreadyKnown = std::nullopt) {
        game.load([&](engine::Scene& s) {
            if (withNetwork) {
                network = s.createGameObject("TimeManager")->addComponent<FakeNetworkClock>();
                network->known = alreadyKnown;
            }
            auto* canvas = ui::createUiObject(s, "Canvas");
            canvas->addComponent<ui::Canvas>();
            auto* go = ui::createUiObject(s, "Clock", canvas);
            label = go->addComponent<ui::Text>();
            clock = go->addComponent<game::GameClockUI>();
            clock->timeText = label;
        });
    }
};

} // namespace

// The second case guards the leading zeros: the year 2000 must read 00, not 0.
TEST(GameClockUI, FormatsTwoDigitYearDateAndTime) {
    EXPECT_EQ(game::GameClockUI::format(at("2025-03-07T14:05:09")), "25-03-07 14:05:09");
    EXPECT_EQ(game::GameClockUI::format(at("2000-01-01T00:00:00")), "00-01-01 00:00:00");
}

TEST(GameClockUI, WithoutANetworkClockItShowsTheDeviceClockAtOnce) {
    ClockLabel c(/*withNetwork=*/false);
    c.game.step();
    EXPECT_TRUE(c.clock->usesDeviceClock());
    // The fixture sets no time, so this is the moment at which the test game's device clock
    // starts.
    EXPECT_EQ(c.label->text(), "24-05-01 12:00:00");
    c.game.stepSeconds(2);
    EXPECT_EQ(c.label->text(), "24-05-01 12:00:02");
}

TEST(GameClockUI, WaitsInChineseForTheNetworkTimeThenRunsFromIt) {
    ClockLabel c(/*withNetwork=*/true);
    c.game.stepSeconds(3);
    // Although the device clock is available, it is not shown in the meantime: a source that
    // exists but has no time yet means waiting.
    EXPECT_EQ(c.label->text(), "正在获取时间…");
    EXPECT_FALSE(c.clock->usesDeviceClock());

    c.network->notify(at("2025-03-07T14:05:09"));
    // No step in between: the notification itself must write the label.
    EXPECT_EQ(c.label->text(), "25-03-07 14:05:09");
    // Counted from the notification, not from the scene's start three seconds earlier.
    c.game.stepSeconds(2);
    EXPECT_EQ(c.label->text(), "25-03-07 14:05:11");
}

TEST(GameClockUI, ANewNotificationReplacesTheBase) {
    ClockLabel c(/*withNetwork=*/true);
    c.game.step();
    c.network->notify(at("2025-03-07T14:05:09"));
    c.game.stepSeconds(1);
    // The new time is six hours earlier than the one shown. It must be taken as it is, and the
    // seconds counted since the first notification must not be added to it.
    c.network->notify(at("2025-03-07T08:00:00"));
    EXPECT_EQ(c.label->text(), "25-03-07 08:00:00");
    c.game.stepSeconds(3);
    EXPECT_EQ(c.label->text(), "25-03-07 08:00:03");
}

// No notification is ever sent here, so the label must ask the source for its time when it starts
// instead of only waiting to be told.
TEST(GameClockUI, AClockMadeAfterTheFetchShowsTheKnownTimeAtOnce) {
    ClockLabel c(/*withNetwork=*/true, at("2025-03-07T14:05:09"));
    c.game.step();
    EXPECT_EQ(c.label->text(), "25-03-07 14:05:09");
}

TEST(GameClockUI, RunsUnderTimeScaleZero) {
    ClockLabel c(/*withNetwork=*/false);
    c.game.step();
    // With the scale at zero, only real time can move the label on by three seconds.
    c.game.engine().time().timeScale = 0;
    c.game.stepSeconds(3);
    EXPECT_EQ(c.label->text(), "24-05-01 12:00:03");
}

TEST(GameClockUI, UnsubscribesWhenDestroyedAndSurvivesALostSource) {
    ClockLabel c(/*withNetwork=*/true);
    c.game.step();
    // Exactly one subscription after the first step; the zero further down then shows that the
    // same one was given back.
    EXPECT_EQ(c.network->listenerCount(), 1u);
    engine::Destroy(&c.clock->gameObject());
    c.game.step();
    EXPECT_EQ(c.network->listenerCount(), 0u);

    // The opposite order: the source goes first, and the label is destroyed a frame later with
    // nothing left to unsubscribe from.
    ClockLabel lost(/*withNetwork=*/true);
    lost.game.step();
    engine::Destroy(&lost.network->gameObject());
    lost.game.step();
    engine::Destroy(&lost.clock->gameObject());
    lost.game.step(); // the label's OnDestroy finds its source gone and does nothing
    EXPECT_TRUE(lost.game.errors().empty());
}

TEST(GameClockUI, HiddenAndShownAgainItResumesRunning) {
    ClockLabel c(/*withNetwork=*/false);
    c.game.step();
    c.clock->gameObject().SetActive(false);
    c.game.stepSeconds(2);
    c.clock->gameObject().SetActive(true);
    // The two hidden seconds count, and the label is right as soon as it is shown, before another
    // frame runs. The next second then moves it on by one, so the running has resumed.
    EXPECT_EQ(c.label->text(), "24-05-01 12:00:02");
    c.game.stepSeconds(1);
    EXPECT_EQ(c.label->text(), "24-05-01 12:00:03");
}
