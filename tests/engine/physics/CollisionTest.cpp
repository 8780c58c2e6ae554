/*
 * Checks which contact callbacks arrive, on which side and in which frame, by letting bodies fall
 * under physics and reading a text journal. ContactLog components turn each callback into a line,
 * and their onEnter hook lets a test destroy, disable or throw in the middle of a callback. Most
 * tests start from Drop, run enough frames for the ball to land, clear the journal and then change
 * one thing. Enter and exit must stay paired for objects that remain alive and active.
 */
#include "PhysicsFixture.h"
#include "engine/physics/CollisionListener.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace engine;
using namespace engine::physics;
using Journal = std::vector<std::string>;

namespace {

// Writes "<tag>: <event> <other object>" for each callback.
class ContactLog : public Component, public CollisionListener {
    ENGINE_COMPONENT(ContactLog)
public:
    // With a null journal the component still keeps the last collision and runs its hook, but
    // writes nothing.
    ContactLog(Journal* journal = nullptr, std::string tag = "")
        : journal_(journal)
        , tag_(std::move(tag)) {}

    void OnCollisionEnter2D(const Collision2D& c) override {
        // The hook runs last because it may throw or destroy the other object; by then the
        // collision is stored and the line written. The stored pointers do not keep their objects
        // alive, so read them only while both objects exist.
        last = c;
        note("enter " + c.gameObject->name());
        if (onEnter) onEnter(c);
    }
    void OnCollisionExit2D(const Collision2D& c) override { note("exit " + c.collider->gameObject().name()); }
    void OnTriggerEnter2D(Collider2D* other) override { note("trigger enter " + other->gameObject().name()); }
    void OnTriggerExit2D(Collider2D* other) override { note("trigger exit " + other->gameObject().name()); }

    std::function<void(const Collision2D&)> onEnter;
    Collision2D last;

private:
    void note(const std::string& what) {
        if (journal_) journal_->push_back(tag_ + ": " + what);
    }
    Journal* journal_;
    std::string tag_;
};

size_t count(const Journal& j, const std::string& line) {
    return size_t(std::count(j.begin(), j.end(), line));
}

// The ground's top lies at y = 0 (centre -0.5, height 1), so the ball of radius 0.5 falls from 3
// and rests with its centre near 0.5.
struct Drop {
    test::PhysicsScene w;
    Journal journal;
    GameObject* ground;
    GameObject* ball;
    ContactLog* groundLog;
    ContactLog* ballLog;

    Drop() {
        ground = w.object("ground", {0, -0.5f, 0});
        ground->addComponent<BoxCollider2D>(Vec2{20, 1});
        groundLog = ground->addComponent<ContactLog>(&journal, "ground");
        ball = w.object("ball", {0, 3, 0});
        ball->addComponent<CircleCollider2D>(0.5f);
        ball->addComponent<Rigidbody2D>();
        ballLog = ball->addComponent<ContactLog>(&journal, "ball");
    }
};

} // namespace

TEST(Collision, EnterAndExitArriveOnceEachOnBothSides) {
    Drop d;
    // 120 frames are two seconds, long enough to land and then rest for a while.
    d.w.frames(120);
    EXPECT_EQ(count(d.journal, "ball: enter ground"), 1u);
    EXPECT_EQ(count(d.journal, "ground: enter ball"), 1u);
    EXPECT_EQ(d.journal.size(), 2u) << "a resting ball keeps touching: no more calls";

    const Collision2D& hit = d.ballLog->last;
    // The "other" fields name the listener's own side, while collider and rigidbody name the
    // object it met. The ground's copy therefore has the two swapped and its normal reversed.
    EXPECT_EQ(hit.otherCollider, d.ball->getComponent<CircleCollider2D>());
    EXPECT_EQ(hit.collider, d.ground->getComponent<BoxCollider2D>());
    EXPECT_EQ(hit.rigidbody, nullptr) << "the ground is static";
    EXPECT_EQ(hit.otherRigidbody, d.ball->getComponent<Rigidbody2D>());
    EXPECT_GE(hit.contactCount, 1);
    EXPECT_NEAR(hit.normal.y, 1, 1e-3) << "pointing from the ground towards the ball";
    EXPECT_NEAR(hit.point.y, 0, 0.05f);
    EXPECT_GT(hit.relativeVelocity.y, 1) << "the ground comes at the ball from below";
    EXPECT_EQ(d.groundLog->last.rigidbody, d.ball->getComponent<Rigidbody2D>());
    EXPECT_NEAR(d.groundLog->last.normal.y, -1, 1e-3);

    d.journal.clear();
    d.ball->transform().setPosition({0, 10, 0});
    d.w.frames(1);
    EXPECT_EQ(count(d.journal, "ball: exit ground"), 1u);
    EXPECT_EQ(count(d.journal, "ground: exit ball"), 1u);
    // Half a second is too short to fall back from y = 10, so the two exits remain the only
    // entries.
    d.w.frames(30);
    EXPECT_EQ(d.journal.size(), 2u);
}

TEST(Collision, TheRigidbodysObjectHearsAboutItsChildColliders) {
    test::PhysicsScene w;
    Journal j;
    w.box("floor", {0, -0.5f, 0}, {20, 1});
    GameObject* body = w.object("body", {0, 2, 0});
    body->addComponent<Rigidbody2D>();
    body->addComponent<ContactLog>(&j, "body");
    GameObject* foot = w.object("foot", {0, 2, 0}, body);
    foot->addComponent<BoxCollider2D>();
    foot->addComponent<ContactLog>(&j, "foot");
    w.frames(90);
    // The foot has the collider but no body of its own, so the contact also goes to the object
    // with the Rigidbody2D. The collider's object hears first.
    EXPECT_EQ(j, (Journal{"foot: enter floor", "body: enter floor"}));
}

TEST(Collision, TriggersReportTriggerCallsOnlyAndLetBodiesThrough) {
    test::PhysicsScene w;
    Journal j;
    GameObject* zone = w.object("zone", {0, 0, 0});
    zone->addComponent<BoxCollider2D>(Vec2{4, 1})->setIsTrigger(true);
    zone->addComponent<ContactLog>(&j, "zone");
    GameObject* ball = w.object("ball", {0, 3, 0});
    ball->addComponent<CircleCollider2D>(0.5f);
    ball->addComponent<Rigidbody2D>();
    ball->addComponent<ContactLog>(&j, "ball");
    w.frames(80);
    // The zone reaches down to y = -0.5, so the ball has left it once its centre is below -1. At
    // -1.5 the exit must already have been sent.
    EXPECT_LT(ball->transform().position().y, -1.5f) << "fell through the trigger";
    EXPECT_EQ(count(j, "zone: trigger enter ball"), 1u);
    EXPECT_EQ(count(j, "ball: trigger enter zone"), 1u);
    EXPECT_EQ(count(j, "zone: trigger exit ball"), 1u);
    EXPECT_EQ(count(j, "ball: trigger exit zone"), 1u);
    EXPECT_EQ(j.size(), 4u);
}

TEST(Collision, DestroyingTheOtherObjectInACallbackIsSafe) {
    Drop d;
    // In the ground's callback c.gameObject is the ball, so it is destroyed while its own contact
    // is still being reported.
    d.groundLog->onEnter = [](const Collision2D& c) { Destroy(c.gameObject); };
    d.w.frames(120);
    EXPECT_EQ(count(d.journal, "ground: enter ball"), 1u);
    EXPECT_EQ(count(d.journal, "ground: exit ball"), 1u)
        << "the ground hears the ball leave when it is freed";
    // Whether the ball hears the enter depends on which side is told first, so zero and one are
    // both accepted.
    EXPECT_LE(count(d.journal, "ball: enter ground"), 1u);
    EXPECT_EQ(count(d.journal, "ball: exit ground"), 0u) << "a destroyed object is told nothing more";
    EXPECT_EQ(d.w.physics.colliderCount(), 1u);
    EXPECT_EQ(d.w.physics.bodyCount(), 0u);
}

TEST(Collision, DisablingAColliderInACallbackEndsTheContactAtOnce) {
    Drop d;
    // Both objects stay alive here, so unlike after a Destroy both sides get their exit.
    d.ballLog->onEnter = [](const Collision2D& c) { c.collider->setEnabled(false); };
    d.w.frames(120);
    EXPECT_EQ(count(d.journal, "ground: exit ball"), 1u);
    EXPECT_EQ(count(d.journal, "ball: exit ground"), 1u);
    EXPECT_LT(d.ball->transform().position().y, -2) << "the ground is gone, the ball falls on";
}

TEST(Collision, ReshapingTouchingCollidersDoesNotFlicker) {
    Drop d;
    d.w.frames(120);
    d.journal.clear();
    // The top stays at y = 0 because only the width changes, so the ball should notice nothing.
    // The same holds for the x scale below.
    d.ground->getComponent<BoxCollider2D>()->setSize({24, 1});
    d.w.frames(2);
    d.ground->transform().setLocalScale({1.5f, 1, 1});
    d.ball->transform().setLocalScale({1, 1, 1}); // same scale: nothing to rebuild
    d.w.frames(2);
    d.ball->getComponent<Rigidbody2D>()->setFreezeRotation(true);
    d.w.frames(2);
    EXPECT_EQ(d.journal, Journal{}) << "still touching after every rebuild";

    // A height of 0.2 around the centre -0.5 puts the top at -0.4, which leaves a gap under the
    // resting ball.
    d.ground->getComponent<BoxCollider2D>()->setSize({24, 0.2f}); // shrinks away from the ball
    d.w.frames(1);
    EXPECT_EQ(count(d.journal, "ball: exit ground"), 1u);
}

TEST(Collision, DeactivatingAnObjectSendsTheExitToTheOtherSide) {
    Drop d;
    d.w.frames(120);
    d.journal.clear();
    d.ball->SetActive(false);
    EXPECT_EQ(d.journal, (Journal{"ground: exit ball"})) << "at once, and the inactive ball hears nothing";
    d.ball->SetActive(true);
    // The ball is still where it rested, so coming back counts as a new contact and gives a fresh
    // enter.
    d.w.frames(1);
    EXPECT_EQ(count(d.journal, "ground: enter ball"), 1u);
}

TEST(Collision, UnloadingASceneTellsOnlyTheSurvivors) {
    Drop d;
    // The ball must be moved out of the scene before the load, or it would be unloaded together
    // with the ground.
    d.w.engine.scenes().DontDestroyOnLoad(*d.ball);
    d.w.frames(120);
    d.journal.clear();
    d.w.engine.scenes().LoadScene("other");
    d.w.frames(1);
    EXPECT_EQ(d.journal, (Journal{"ball: exit ground"}));
    EXPECT_EQ(d.w.physics.colliderCount(), 1u);
    EXPECT_EQ(d.w.physics.bodyCount(), 1u);
    d.w.frames(30);
    EXPECT_LT(d.ball->transform().position().y, 0) << "the ground went with its scene";
}

TEST(Collision, AThrowingCallbackIsLoggedAndOthersStillHear) {
    Drop d;
    d.ballLog->onEnter = [](const Collision2D&) { throw std::runtime_error("clumsy"); };
    d.w.frames(120);
    EXPECT_TRUE(d.w.engine.log().contains(LogLevel::Exception, "OnCollisionEnter2D: clumsy"));
    EXPECT_EQ(count(d.journal, "ground: enter ball"), 1u);
}
