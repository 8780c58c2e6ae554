// The progress bar as its callers see it: the value it eases to, when its callback runs, its
// level mode, and a drawing that never divides by zero.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/widgets/ProgressBarController.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using game::CatLevelInfo;
using game::ProgressBarController;

// Each test builds its own bar scene, gives the controller a target, steps the game's frames and
// reads the bar's public fields back. Increase only sets the target; current moves toward it as
// frames run, so a test of the eased value must step first. The mask's fill amount is what the
// player sees of current between minimum and maximum.
struct BarScene {
    engine::TestGame game;
    ProgressBarController* bar = nullptr;
    engine::ui::Text* label = nullptr;

    BarScene() {
        game.load([this](engine::Scene& s) {
            engine::GameObject* o = engine::ui::createUiObject(s, "Bar");
            o->addComponent<engine::ui::Image>();
            engine::GameObject* mask = engine::ui::createUiObject(s, "Mask", o);
            mask->addComponent<engine::ui::Image>()->setType(engine::ui::ImageType::Filled);
            engine::ui::createUiObject(s, "Fill", mask)->addComponent<engine::ui::Image>();
            label = engine::ui::createUiObject(s, "Label", o)->addComponent<engine::ui::Text>("");
            // Added last, when the mask, fill and label already exist; nothing here sets bar->mask
            // or bar->fill, though the tests read both.
            bar = o->addComponent<ProgressBarController>();
        });
    }
    float fillAmount() { return bar->mask->fillAmount(); }
};

TEST(ProgressBar, EasesToItsTargetInTheGivenTimeThenCallsBackOnce) {
    BarScene s;
    int calls = 0;
    s.bar->Increase(20, 1).OnIncreaseComplete([&] { ++calls; });
    s.game.step(30);
    EXPECT_GT(s.bar->current, 0);
    EXPECT_LT(s.bar->current, 20);
    s.game.step(31); // the second has passed; the frame after it ends the change
    EXPECT_FLOAT_EQ(s.bar->current, 20);
    s.game.step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(s.bar->isLerping);
    EXPECT_FLOAT_EQ(s.fillAmount(), 0.2f);
}

TEST(ProgressBar, TargetsAddUpAndNeverGoBelowZero) {
    BarScene s;
    s.bar->Increase(10, 1);
    // No frame has run, so current is still 0: the second call must add to the pending target, 10
    // + 10 = 20, where adding to current would give 10.
    s.bar->Increase(10, 1);
    EXPECT_FLOAT_EQ(s.bar->changeTo, 20);

    BarScene t;
    t.bar->current = 30;
    // 30 - 50 would be -20, so the target is held at 0.
    t.bar->Increase(-50, 1);
    EXPECT_FLOAT_EQ(t.bar->changeTo, 0);
}

TEST(ProgressBar, SetCurrentWithoutDurationEndsNextFrameAndLeavesTheValue) {
    BarScene s;
    s.bar->SetCurrent(40);
    s.game.step(2);
    // The value stays 0, not 40: without a duration the call ends the change but does not jump to
    // the target.
    EXPECT_FLOAT_EQ(s.bar->current, 0);
    EXPECT_FALSE(s.bar->isLerping);
}

TEST(ProgressBar, KeepsMovingWhileGameTimeIsStopped) {
    BarScene s;
    // This freezes scaled time, so the bar reaches 50 only if it eases on unscaled time.
    s.game.engine().time().timeScale = 0;
    s.bar->Increase(50, 0.5f);
    s.game.stepSeconds(1);
    EXPECT_FLOAT_EQ(s.bar->current, 50);
}

TEST(ProgressBar, LevelModeMovesTheRangeUpOneStep) {
    BarScene s;
    std::vector<CatLevelInfo> raised;
    s.bar->levelUpEvent.addListener([&](CatLevelInfo l) { raised.push_back(l); });
    // 120 passes the step at 100, so the range becomes 100 to 250. The event carries the entry of
    // the new upper bound, {3, 250}, not the step just passed.
    s.bar->Increase(120, {{1, 0}, {2, 100}, {3, 250}}, 1);
    s.game.stepSeconds(1.2);
    EXPECT_FLOAT_EQ(s.bar->minimum, 100);
    EXPECT_FLOAT_EQ(s.bar->maximum, 250);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], (CatLevelInfo{3, 250}));
}

TEST(ProgressBar, BoundEventsOnlyOutsideLevelMode) {
    BarScene s;
    int atMaximum = 0;
    s.bar->maximumEvent.addListener([&](float) { ++atMaximum; });
    s.bar->Increase(150, 0.1f);
    s.game.stepSeconds(0.5);
    EXPECT_GT(atMaximum, 0);

    BarScene t;
    int levelled = 0;
    t.bar->maximumEvent.addListener([&](float) { ++levelled; });
    t.bar->Increase(150, {{1, 100}, {2, 200}}, 0.1f);
    t.game.stepSeconds(0.5);
    EXPECT_EQ(levelled, 0);
}

TEST(ProgressBar, PastTheLastStepTheBarStaysFullAndFinite) {
    BarScene s;
    s.bar->minimum = 200;
    s.bar->maximum = 300;
    s.bar->current = 290;
    // 290 + 50 = 340 lies beyond the last entry, so both bounds end at 300 and the range has no
    // width.
    s.bar->Increase(50, {{1, 100}, {2, 200}, {3, 300}}, 0.5f);
    s.game.stepSeconds(1);
    EXPECT_FLOAT_EQ(s.bar->minimum, 300);
    EXPECT_FLOAT_EQ(s.bar->maximum, 300);
    EXPECT_FLOAT_EQ(s.fillAmount(), 1);
    struct Range {
        float minimum, maximum, current, fill;
    };
    // An empty or reversed range counts as full: 70 in 100..50 would divide to 0.6 but must give
    // 1. In a proper range, -5 and 250 are clamped to 0 and 1.
    for (Range r : {Range{0, 0, 0, 1}, Range{100, 50, 70, 1}, Range{0, 100, -5, 0}, Range{0, 100, 250, 1}}) {
        s.bar->minimum = r.minimum;
        s.bar->maximum = r.maximum;
        s.bar->current = r.current;
        EXPECT_FLOAT_EQ(s.bar->GetCurrentFill(), r.fill)
            << r.minimum << ".." << r.maximum << " at " << r.current;
    }
}

TEST(ProgressBar, ShowsItsContentAndTints) {
    BarScene s;
    s.bar->SetContent("Lv 2");
    s.bar->fillColor = engine::Color::rgba8(255, 128, 0);
    s.game.step();
    EXPECT_EQ(s.label->text(), "Lv 2");
    EXPECT_EQ(s.bar->fill->color(), engine::Color::rgba8(255, 128, 0));
}

} // namespace
