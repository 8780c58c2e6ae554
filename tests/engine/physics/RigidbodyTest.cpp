/*
 * Runs bodies at sixty steps per second and compares where they end up with results worked out by
 * hand. Tests combine colliders and rigid bodies, advance some frames, then read the outcome from
 * the transform and often from point queries too, so that both must tell the same story. Later
 * tests change the hierarchy, the body type or the set of components while the world is live, and
 * check that colliders end up attached to the right body or to none.
 */
#include "PhysicsFixture.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::physics;

namespace {
// Box2D integrates velocity first, then position: after n steps of dt from rest the drop is
// g dt^2 n (n + 1) / 2.
float expectedDrop(float g, int steps) {
    // dt is 1/60, hence 1/3600. With g 9.81 and 60 steps this gives 9.81 / 3600 * 1830, about
    // 4.987, a little more than the 4.905 of the continuous formula, which would miss the
    // tolerance.
    return g * (1.0f / 3600.0f) * float(steps * (steps + 1)) / 2;
}
} // namespace

TEST(Rigidbody, FallsUnderGravityScaleOneAndFloatsUnderZero) {
    test::PhysicsScene w;
    GameObject* falling = w.object("falling", {0, 10, 3});
    falling->addComponent<CircleCollider2D>(0.25f);
    falling->addComponent<Rigidbody2D>();
    GameObject* floating = w.object("floating", {5, 10, 0});
    floating->addComponent<CircleCollider2D>(0.25f);
    floating->addComponent<Rigidbody2D>()->setGravityScale(0);

    w.frames(60);
    EXPECT_NEAR(falling->transform().position().y, 10 - expectedDrop(9.81f, 60), 1e-3);
    EXPECT_EQ(falling->transform().position().z, 3) << "depth is the game's, physics leaves it";
    // Sixty steps of g / 60 add up to g.
    EXPECT_NEAR(falling->getComponent<Rigidbody2D>()->velocity().y, -9.81f, 1e-3);
    EXPECT_EQ(floating->transform().position().y, 10);
    EXPECT_EQ(w.nameAt({0, 10 - expectedDrop(9.81f, 60)}), "falling")
        << "queries find the body where it fell to";
}

TEST(Rigidbody, GravityScaleAndWorldGravityMultiply) {
    test::PhysicsScene w;
    w.physics.setGravity({0, -2});
    GameObject* go = w.object("feather", {0, 0, 0});
    go->addComponent<Rigidbody2D>()->setGravityScale(0.5f);
    w.frames(30);
    // Gravity -2 at scale 0.5 acts as 1, so 30 steps drop the body 465 / 3600, about 0.129.
    EXPECT_NEAR(go->transform().position().y, -expectedDrop(1, 30), 1e-4)
        << "a body without colliders falls too";
}

TEST(Rigidbody, TimeScaleZeroFreezesAndOneResumes) {
    test::PhysicsScene w;
    GameObject* go = w.object("grain", {0, 0, 0});
    go->addComponent<Rigidbody2D>();
    w.frames(10);
    float y = go->transform().position().y;
    w.engine.time().timeScale = 0;
    w.frames(30);
    // Exact equality holds only if no step moves the body at all while time stands still.
    EXPECT_EQ(go->transform().position().y, y);
    w.engine.time().timeScale = 1;
    w.frames(1);
    EXPECT_LT(go->transform().position().y, y);
}

TEST(Rigidbody, KinematicMovesByItsVelocityOnly) {
    test::PhysicsScene w;
    GameObject* go = w.object("cart", {0, 0, 0});
    auto* rb = go->addComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    rb->setVelocity({3, 0});
    w.frames(60);
    // Sixty steps make one second, so a speed of 3 covers 3 units; y staying at 0 shows that
    // gravity is not applied.
    EXPECT_NEAR(go->transform().position().x, 3, 1e-3);
    EXPECT_NEAR(go->transform().position().y, 0, 1e-6);
}

TEST(Rigidbody, NotSimulatedNeitherMovesNorIsFound) {
    test::PhysicsScene w;
    GameObject* go = w.object("parked", {0, 0, 0});
    go->addComponent<BoxCollider2D>();
    auto* rb = go->addComponent<Rigidbody2D>();
    rb->setSimulated(false);
    w.frames(20);
    EXPECT_EQ(go->transform().position().y, 0);
    EXPECT_EQ(w.nameAt({0, 0}), "");
    rb->setSimulated(true);
    // Switching simulation back on has to make the collider findable at once, without a frame.
    EXPECT_EQ(w.nameAt({0, 0}), "parked");
}

TEST(Rigidbody, LandsOnAStaticColliderAndRests) {
    test::PhysicsScene w;
    w.box("ground", {0, -0.5f, 0}, {20, 1});
    GameObject* crate = w.object("crate", {0, 3, 0});
    crate->addComponent<BoxCollider2D>();
    crate->addComponent<Rigidbody2D>();
    w.frames(180);
    // The top of the ground is at y 0, so a crate of height 1 rests with its centre at 0.5. The
    // fall of 2.5 units takes about 0.7 s of the 3 s simulated, which leaves time to settle; the
    // tolerance allows for the solver's small contact error.
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(crate->transform().rotation(), 0, 0.1f);
}

TEST(Rigidbody, ChildCollidersMoveWithTheBodyAndMovingTheTransformTeleports) {
    test::PhysicsScene w;
    GameObject* clump = w.object("clump", {0, 0, 0});
    auto* rb = clump->addComponent<Rigidbody2D>();
    rb->setGravityScale(0);
    // Drag would slow the spin, and the quarter turn expected after one second would fall short.
    rb->setAngularDrag(0);
    // Two grains either side, so that the body turns about its origin.
    GameObject* grain = w.object("grain", {0, 0, 0}, clump);
    grain->transform().setLocalPosition({2, 0, 0});
    auto* collider = grain->addComponent<CircleCollider2D>(0.3f);
    GameObject* other = w.object("other", {0, 0, 0}, clump);
    other->transform().setLocalPosition({-2, 0, 0});
    other->addComponent<CircleCollider2D>(0.3f);
    EXPECT_EQ(collider->attachedRigidbody(), rb);

    // 90 degrees per second for 60 frames is a quarter turn, taking the grain from (2, 0) to (0,
    // 2) and the other from (-2, 0) to (0, -2).
    rb->setAngularVelocity(90);
    w.frames(60);
    EXPECT_NEAR(clump->transform().rotation(), 90, 0.5f);
    EXPECT_EQ(w.nameAt({0, 2}), "grain") << "the child turned with the body";
    EXPECT_EQ(w.nameAt({0, -2}), "other");

    clump->transform().setPosition({-10, 0, 0});
    EXPECT_EQ(w.nameAt({-10, 2}), "grain");
    rb->setAngularVelocity(0);
    // A step must not write the body's old position back over the transform that was just set.
    w.frames(1);
    EXPECT_NEAR(clump->transform().position().x, -10, 1e-4) << "the body went where the transform was put";

    // Out of the body's subtree, the grain is a static collider of its own.
    grain->setParent(nullptr, true);
    // Leaving the hierarchy detaches the collider immediately, yet it stays where it was in the
    // world.
    EXPECT_EQ(collider->attachedRigidbody(), nullptr);
    EXPECT_EQ(w.nameAt({-10, 2}), "grain");
    Destroy(rb);
    w.frames(1);
    // The count is read after a frame, once the destruction has gone through. Both colliders are
    // still found below, so static colliders are not counted as bodies.
    EXPECT_EQ(w.physics.bodyCount(), 0u);
    EXPECT_EQ(w.nameAt({-10, 2}), "grain");
    EXPECT_EQ(w.nameAt({-10, -2}), "other") << "left behind as a static collider";
}

TEST(Rigidbody, RigidbodyAddedLaterTakesItsCollidersAlong) {
    test::PhysicsScene w;
    GameObject* go = w.object("shed", {0, 5, 0});
    go->addComponent<BoxCollider2D>();
    w.frames(5);
    EXPECT_EQ(go->transform().position().y, 5);
    auto* rb = go->addComponent<Rigidbody2D>();
    rb->addForce({0, 100}, ForceMode2D::Impulse);
    w.frames(1);
    EXPECT_GT(go->transform().position().y, 5) << "an impulse of 100 lifts a body of mass 1";
    // An impulse of 100 on mass 1 gives a speed of 100, from which one step of gravity takes 9.81
    // / 60, about 0.16.
    EXPECT_NEAR(rb->velocity().y, 100 - 9.81f / 60, 1e-2);
    // The body is still rising at nearly 100 units per second here, so becoming static has to stop
    // it outright.
    rb->setBodyType(RigidbodyType2D::Static);
    float y = go->transform().position().y;
    w.frames(5);
    EXPECT_EQ(go->transform().position().y, y);
}

TEST(Rigidbody, MirroredBodyTurnsWithItsCollider) {
    test::PhysicsScene w;
    GameObject* bar = w.object("bar", {0, 0, 0});
    bar->transform().setLocalScale({-1, 1, 1});
    bar->addComponent<BoxCollider2D>(Vec2{2, 0.2f});
    auto* rb = bar->addComponent<Rigidbody2D>();
    rb->setGravityScale(0);
    rb->setAngularDrag(0);
    rb->setAngularVelocity(90);
    w.frames(60);
    EXPECT_NEAR(bar->transform().rotation(), 90, 0.5f);
    EXPECT_EQ(bar->transform().localScale().x, -1) << "physics never touches the scale";
    // After the quarter turn the 2 by 0.2 bar stands upright, reaching 1 unit up but only 0.1
    // sideways. Had the collider stayed flat, both answers would be swapped.
    EXPECT_EQ(w.nameAt({0, 0.9f}), "bar");
    EXPECT_EQ(w.nameAt({0.9f, 0}), "");
}
