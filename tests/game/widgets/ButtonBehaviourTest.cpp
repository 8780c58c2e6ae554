// Hover and press looks of buttons, frame by frame, through the pointer as a desktop mouse
// moves it (the headless platform hovers without a press, as a desktop does).
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/widgets/ButtonPressHandler.h"
#include "game/widgets/buttonHover.h"

#include <gtest/gtest.h>
#include <string>

using engine::TestGame;
using engine::Vec2;
namespace ui = engine::ui;

namespace {

// The scene's button animations reduced to what the triggers choose: one state per look.
const char* kButtonLooks = R"({
  "name": "buttonLooks",
  "defaultState": "idle",
  "parameters": [{"name": "in", "type": "trigger"}, {"name": "out", "type": "trigger"},
                 {"name": "buttonup", "type": "trigger"}],
  "states": [{"name": "idle", "duration": 0.2}, {"name": "hover", "duration": 0.2},
             {"name": "left", "duration": 0.2}, {"name": "up", "duration": 0.2}],
  "transitions": [
    {"from": "any", "to": "hover", "conditions": [{"parameter": "in"}]},
    {"from": "any", "to": "left", "conditions": [{"parameter": "out"}]},
    {"from": "any", "to": "up", "conditions": [{"parameter": "buttonup"}]}
  ]
})";

// The centre of the button, which covers x 390 to 690 and y 340 to 460. kAway lies far above it.
constexpr Vec2 kOnButton{540, 400};
constexpr Vec2 kAway{540, 1500};

// Only one of hoverLooks and pressLooks is set, depending on the constructor's argument; the other
// stays null. The pointers refer to objects in the scene, so they are good only as long as the
// game is.
struct Buttons {
    TestGame game;
    engine::Animator* hoverLooks = nullptr;
    ui::Button* button = nullptr;
    engine::Animator* pressLooks = nullptr;

    // One button at (540, 400), 300 x 120, with either behaviour.
    explicit Buttons(bool hover) {
        // If the looks yield no controller, at(0) below throws and the test fails there, not later
        // on a null animator.
        auto controllers = engine::AnimatorController::loadAll(kButtonLooks, "buttonLooks.json", game.log());
        game.load([&](engine::Scene& s) {
            auto* canvas = ui::createUiObject(s, "Canvas");
            canvas->addComponent<ui::Canvas>();
            auto* go = ui::createUiObject(s, "Button", canvas);
            auto& rect = ui::rectTransformOf(*go);
            // Both anchors sit at the same point, the middle of the bottom edge. That makes the
            // size delta the real size and the anchored position an offset from there: 0 sideways
            // and 400 up.
            rect.setAnchors({0.5f, 0}, {0.5f, 0});
            rect.setSizeDelta({300, 120});
            rect.setAnchoredPosition({0, 400});
            go->addComponent<ui::Image>();
            button = go->addComponent<ui::Button>();
            auto* animator = go->addComponent<engine::Animator>(controllers.at(0));
            if (hover) {
                hoverLooks = animator;
                go->addComponent<game::buttonHover>();
            } else {
                pressLooks = animator;
                // The press handler is handed its animator through a field, while buttonHover is
                // added without one.
                go->addComponent<game::ButtonPressHandler>()->buttonANI = animator;
            }
        });
        // The pointer is parked off the button, so the first move onto it in a test counts as
        // entering.
        game.move(kAway);
    }
    // Counts the log lines whose whole message equals the given text, since the game began. A
    // count that stays at 1 therefore means that nothing new was logged.
    size_t count(const std::string& line) const {
        size_t n = 0;
        for (auto& l : game.logLines())
            n += l.message == line;
        return n;
    }
};

} // namespace

TEST(buttonHover, EnterPressReleaseLeaveFrameByFrame) {
    Buttons b(/*hover=*/true);
    EXPECT_EQ(b.hoverLooks->currentStateName(), "idle");

    b.game.move(kOnButton); // frame 0: enters
    EXPECT_EQ(b.hoverLooks->currentStateName(), "hover");
    EXPECT_EQ(b.count("Mouse hover over the button"), 1u);

    b.game.press(kOnButton); // frame 1: pressed, nothing new
    EXPECT_EQ(b.count("Mouse hover over the button"), 1u);
    EXPECT_EQ(b.count("Button Clicked"), 0u);

    // The click is logged on the release, not on the press. It sets no trigger of its own, so the
    // hover look stays.
    b.game.release(kOnButton); // frame 2: the click
    EXPECT_EQ(b.count("Button Clicked"), 1u);
    EXPECT_EQ(b.hoverLooks->currentStateName(), "hover");

    b.game.move(kAway); // frame 3: leaves
    EXPECT_EQ(b.hoverLooks->currentStateName(), "left");
    EXPECT_EQ(b.count("Mouse exit from the button"), 1u);
}

// The pointer enters with the press and leaves before the release, which gives one exit and no
// click.
TEST(buttonHover, AReleaseElsewhereIsNoClick) {
    Buttons b(/*hover=*/true);
    b.game.press(kOnButton);
    b.game.move(kAway);
    b.game.release(kAway);
    EXPECT_EQ(b.count("Button Clicked"), 0u);
    EXPECT_EQ(b.count("Mouse exit from the button"), 1u);
}

TEST(buttonHover, AButtonThatCannotBeUsedLogsNoClick) {
    Buttons b(/*hover=*/true);
    b.button->setInteractable(false);
    // Being unusable blocks the click only; entering is still reported.
    b.game.tap(kOnButton);
    EXPECT_EQ(b.count("Button Clicked"), 0u);
    EXPECT_EQ(b.count("Mouse hover over the button"), 1u); // the look still follows the pointer
}

TEST(ButtonPressHandler, ComesBackUpOnReleaseOnly) {
    Buttons b(/*hover=*/false);
    b.game.press(kOnButton);
    EXPECT_EQ(b.pressLooks->currentStateName(), "idle");
    // Ten frames without a release show that holding alone never fires the trigger, however the
    // press began.
    b.game.step(10); // held
    EXPECT_EQ(b.pressLooks->currentStateName(), "idle");
    b.game.release(kOnButton);
    EXPECT_EQ(b.pressLooks->currentStateName(), "up");
}

TEST(ButtonPressHandler, ComesBackUpWhenTheFingerSlidOff) {
    Buttons b(/*hover=*/false);
    b.game.press(kOnButton);
    b.game.move(kAway);
    EXPECT_EQ(b.pressLooks->currentStateName(), "idle");
    // The release reaches the handler that was pressed even though the pointer is elsewhere. A
    // click would not count here, but the button must still come back up.
    b.game.release(kAway);
    EXPECT_EQ(b.pressLooks->currentStateName(), "up");
}
