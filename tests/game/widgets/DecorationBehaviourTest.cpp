// The swaying decoration and the self-removing puff of smoke.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/testing/TestGame.h"
#include "game/widgets/LeafSway.h"
#include "game/widgets/smoke.h"

#include <cmath>
#include <gtest/gtest.h>

using engine::TestGame;

TEST(LeafSway, StartsAtItsRotationAndSwaysTenDegreesEachWay) {
    TestGame game;
    game::LeafSway* leaf = nullptr;
    game.load([&](engine::Scene& s) {
        auto* go = s.createGameObject("Leaf");
        go->transform().setRotation(30);
        leaf = go->addComponent<game::LeafSway>();
    });
    EXPECT_FLOAT_EQ(leaf->startRotation, 30);
    EXPECT_FLOAT_EQ(leaf->transform().rotation(), 30); // time 0

    float highest = -1e9f, lowest = 1e9f;
    // 420 frames at 60 a second make 7 s, and one period takes about 6.28 s, so both turning
    // points are passed.
    for (int frame = 0; frame < 60 * 7; ++frame) { // a little more than one period (2 pi s)
        game.step();
        double t = game.engine().time().time;
        float r = leaf->transform().rotation();
        // At t = pi / 2, for example, the leaf stands at 30 + 10 = 40 degrees.
        ASSERT_NEAR(r, 30 + 10 * std::sin(t), 1e-3) << "at " << t << " s";
        highest = std::max(highest, r);
        lowest = std::min(lowest, r);
    }
    // A frame lies at most 1/120 s from the peak, which costs about 0.0004 degrees, well inside
    // the tolerance.
    EXPECT_NEAR(highest, 40, 0.01);
    EXPECT_NEAR(lowest, 20, 0.01);
}

TEST(smoke, TheAnimationsEndRemovesThePuff) {
    TestGame game;
    auto controllers = engine::AnimatorController::loadAll(R"({
      "name": "puff", "states": [{"name": "puff", "duration": 0.5,
                                  "events": [{"time": 0.9, "function": "disappear"}]}]})",
                                                           "puff.json", game.log());
    // The reference turns false once the object is destroyed, where a plain pointer would dangle.
    engine::Ref<engine::GameObject> puff;
    game.load([&](engine::Scene& s) {
        auto* go = s.createGameObject("Puff");
        go->addComponent<engine::Animator>(controllers.at(0));
        go->addComponent<game::smoke>();
        puff = go;
    });
    // The event time is a share of the state's length: 0.9 of 0.5 s is 0.45 s. The puff is still
    // there at 0.4 s and gone at 0.5 s.
    game.stepSeconds(0.4);
    EXPECT_TRUE(puff);
    game.stepSeconds(0.1);
    EXPECT_FALSE(puff);
    EXPECT_TRUE(game.errors().empty());
}

TEST(smoke, APuffWithoutItsAnimationGoesAfterItsLifetime) {
    TestGame game;
    engine::Ref<engine::GameObject> puff;
    game.load([&](engine::Scene& s) {
        auto* go = s.createGameObject("Puff");
        // Without an animator no event can arrive, so only the lifetime of 1 s removes the puff,
        // between the checks at 0.9 s and 1.1 s.
        go->addComponent<game::smoke>()->maxLifetime = 1;
        puff = go;
    });
    game.engine().time().timeScale = 0; // real time: a modal panel does not keep it
    game.stepSeconds(0.9);
    EXPECT_TRUE(puff);
    game.stepSeconds(0.2);
    EXPECT_FALSE(puff);
}
