/*
 * Checks colliders by asking the physics world which object lies at a point, with an empty name
 * meaning that nothing was hit. Most lookups come straight after a change of transform or outline,
 * with no frame in between, so the change has to be visible to the very next query. Outlines and
 * transforms that physics cannot use are checked through the log as well.
 */
#include "PhysicsFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::physics;

TEST(PolygonCollider, ConcaveOutlineAnswersInsideAndOutside) {
    test::PhysicsScene w;
    // An L: the notch at the top right is outside.
    GameObject* go = w.object("ell", {10, 0, 0});
    go->addComponent<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    struct Probe {
        Vec2 local;
        bool inside;
    };
    const Probe probes[] = {
        {{0.5f, 0.5f}, true},  {{1.5f, 0.5f}, true}, {{0.5f, 1.5f}, true},    {{1.5f, 1.5f}, false},
        {{2.5f, 0.5f}, false}, {{-0.1f, 1}, false},  {{1.05f, 1.05f}, false}, {{0.95f, 1.9f}, true},
    };
    // Probes are local to the object at x 10, so {1.5, 1.5} is asked at world (11.5, 1.5), inside
    // the notch.
    for (const Probe& p : probes)
        EXPECT_EQ(w.nameAt(Vec2{10, 0} + p.local), p.inside ? "ell" : "") << p.local.x << ", " << p.local.y;
    EXPECT_EQ(w.namesAt({10.5f, 0.5f}).size(), 1u) << "a collider made of pieces is reported once";

    // The same outline mirrored and rotated follows its transform too.
    go->transform().setLocalScale({-1, 1, 1});
    // With x scaled by -1, world x is 10 minus local x: 8.5 maps to local (1.5, 1.5) in the notch,
    // 9.5 to (0.5, 1.5) in the upright arm.
    EXPECT_EQ(w.nameAt({8.5f, 1.5f}), "");
    EXPECT_EQ(w.nameAt({9.5f, 1.5f}), "ell");
}

TEST(PolygonCollider, ManyCornersOffsetAndNewPoints) {
    test::PhysicsScene w;
    std::vector<Vec2> round;
    // Sixteen corners are more than the eight a Box2D polygon holds by default, so the outline
    // needs several pieces.
    for (int i = 0; i < 16; ++i) {
        float a = 2 * kPi * float(i) / 16;
        round.push_back({std::cos(a), std::sin(a)});
    }
    auto* poly = w.object("round")->addComponent<PolygonCollider2D>(round, Vec2{0, 5});
    EXPECT_EQ(w.nameAt({0.9f, 5}), "round");
    EXPECT_EQ(w.nameAt({0, 0}), "");
    poly->setPoints({{-3, -3}, {3, -3}, {0, 3}});
    // The offset of 5 still applies to the new points. World (0, 3) is local (0, -2), inside the
    // triangle; (2, 6) is local (2, 1), where the triangle reaches only 1 to either side.
    EXPECT_EQ(w.nameAt({0, 3}), "round");
    EXPECT_EQ(w.nameAt({2, 6}), "");
}

TEST(PolygonCollider, UnusableOutlineIsLoggedAndNeverHit) {
    test::PhysicsScene w;
    w.object("flat")->addComponent<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {1, 0}, {2, 0}});
    EXPECT_TRUE(w.engine.log().contains(LogLevel::Warning, "PolygonCollider2D on 'flat'"));
    EXPECT_EQ(w.nameAt({1, 0}), "");
    w.frames(2);

    w.object("bowtie", {5, 0, 0})
        ->addComponent<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {2, 2}, {2, 0}, {0, 2}});
    EXPECT_TRUE(w.engine.log().contains(LogLevel::Warning, "crosses itself"));
    // World (6, 1.8) is local (1, 1.8), in the gap between the bowtie's two wings, so only the
    // hull can cover it.
    EXPECT_EQ(w.nameAt({6, 1.8f}), "bowtie") << "the convex hull stands in";
}

TEST(PolygonCollider, ScaledToNothingIsSilentlyAbsentAndComesBack) {
    test::PhysicsScene w;
    GameObject* go = w.object("pop");
    go->addComponent<BoxCollider2D>();
    // Forget earlier messages, so that the last check judges the rescaling alone.
    w.engine.log().clearHistory();
    go->transform().setLocalScale({0, 0, 1});
    w.frames(1);
    EXPECT_EQ(w.nameAt({0, 0}), "");
    go->transform().setLocalScale({1e-4f, 1e-4f, 1});
    EXPECT_EQ(w.nameAt({0, 0}), "") << "too small for Box2D: left out, not aborted";
    go->transform().setLocalScale({1, 1, 1});
    EXPECT_EQ(w.nameAt({0.4f, 0}), "pop");
    EXPECT_FALSE(w.engine.log().contains(LogLevel::Warning, "pop"));
}

TEST(PolygonCollider, ATransformThatIsNotANumberIsLeftOutUntilItIsSoundAgain) {
    test::PhysicsScene w;
    GameObject* go = w.object("broken");
    go->addComponent<BoxCollider2D>();
    go->transform().setLocalPosition({NAN, 0, 0});
    EXPECT_EQ(w.nameAt({0, 0}), "");
    w.frames(1);
    EXPECT_TRUE(w.engine.log().contains(LogLevel::Warning, "'broken' is left out of physics"));
    go->transform().setLocalPosition({2, 0, 0});
    EXPECT_EQ(w.nameAt({2, 0}), "broken");
}
