// The tail game: the tail follows the finger within its range, only a press on the tail wags
// it, and filling the bar leads through the butterfly's leaving and the grandmother's shadow
// back to the house.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestGame.h"
#include "game/cats/tail/CatTailAndButterfly.h"
#include "game/cats/tail/TailController.h"
#include "game/cats/tail/TailUIController.h"
#include "game/scenes/SceneRegistry.h"
#include "game/scenes/tail/TailScene.h"
#include "game/widgets/ProgressBarController.h"

#include <gtest/gtest.h>

namespace {

using game::CatTailAndButterfly;
using game::TailController;
using Step = CatTailAndButterfly::Step;

struct TailRun {
    engine::TestGame game{[] {
        engine::TestGameConfig config;
        config.registerScenes = [](engine::SceneManager& scenes, const engine::LaunchOptions& options) {
            game::registerScenes(scenes, options);
        };
        return config;
    }()};
    game::TailSceneParts parts;
    TailRun() {
        game.load([this](engine::Scene& s) { parts = game::buildTailSceneParts(s); }, "tailScene");
    }
    // Until the overlay has come in and the tail can be wagged.
    void untilWagging() {
        game.stepSeconds(6.2);
        ASSERT_EQ(parts.director->step(), Step::Wagging);
    }
    // A drag that starts by the tail's base, where it sits at any turn.
    void wag() { game.drag({740, 520}, {520, 1180}, 0.6); }
};

TEST(TailGame, TheTailTurnsWithThePointerWithinItsRange) {
    struct Case {
        engine::Vec2 pointer;
        float degrees;
    };
    // Straight up: 90 - 50; below to the right: limited to 0; level to the left: 180 - 50, limited.
    for (Case c : {Case{{0, 1}, 40}, Case{{1, -1}, 0}, Case{{-1, 0}, 100}, Case{{1, 1}, 0}})
        EXPECT_NEAR(TailController::wagAngle(c.pointer, {0, 0}), c.degrees, 1e-3)
            << c.pointer.x << "," << c.pointer.y;
}

TEST(TailGame, APressThatDoesNotStartOnTheTailDoesNotWagIt) {
    TailRun run;
    run.untilWagging();
    run.game.drag({200, 1500}, {700, 500}, 0.6);
    run.game.drag({200, 300}, {900, 1400}, 0.6);
    EXPECT_FLOAT_EQ(run.parts.tail->distanceTravelled, 0);
    EXPECT_FLOAT_EQ(run.parts.tail->transform().rotation(), 0);
    EXPECT_FLOAT_EQ(run.parts.bar->current, 0);
}

TEST(TailGame, NoWaggingBeforeTheButterflyHasArrived) {
    TailRun run;
    run.game.step(10);
    run.wag();
    EXPECT_EQ(run.parts.director->step(), Step::FlyingIn);
    EXPECT_FLOAT_EQ(run.parts.tail->distanceTravelled, 0);
}

TEST(TailGame, AFullBarSendsTheButterflyAwayThenTheShadowThenHome) {
    TailRun run;
    run.parts.bar->maximum = 1000;
    run.untilWagging();
    run.wag(); // about 720 pixels of travel
    EXPECT_GT(run.parts.tail->transform().rotation(), 30);
    EXPECT_FALSE(run.parts.overlay->fadedOut());
    run.wag(); // the jump back to the base and this drag pass 1000
    run.game.step();
    EXPECT_TRUE(run.parts.overlay->fadedOut());
    run.game.stepSeconds(1.2); // the overlay's fade
    EXPECT_EQ(run.parts.director->step(), Step::FlyingOut);
    run.game.stepSeconds(5.1);
    EXPECT_EQ(run.parts.director->step(), Step::Shadow);
    EXPECT_TRUE(run.game.scene().findByName("GrandmaShadow", true)->activeSelf());
    run.game.stepSeconds(4.2);
    EXPECT_EQ(run.game.engine().scenes().activeScene()->name(), "mainScene");
}

} // namespace
