/*
 * Steps tweens and sequences by fixed amounts of time and checks the values they write and the
 * callbacks they raise. Clock drives a bare TweenManager for plain values, while tests that need
 * transforms, components or destruction use TestScene and its manager. A tween reads its start
 * value through a getter when it begins, writes through a setter, and by default leaves the
 * manager once it finishes. Tween and Sequence are handles that may outlive what they refer to.
 * The lambdas capture locals by reference, so those must live as long as their tweens are updated.
 */
#include "AnimTestScene.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using anim_test::kFrame;
using anim_test::TestScene;

namespace {

// A standalone manager stepped in fixed frames, for tweens of plain values.
struct Clock {
    TweenManager tweens;
    // Rounds to the nearest whole number of frames. Truncation would drop one when the division
    // falls just short: 0.3 / 0.1f gives about 2.99999996, which must count as 3.
    void run(double seconds, float frame = kFrame) {
        int n = static_cast<int>(std::lround(seconds / frame));
        for (int i = 0; i < n; ++i)
            tweens.update(frame, frame);
    }
};

TEST(Tween, EndsExactlyOnTheEndValueWhateverTheEase) {
    // Back and elastic overshoot the end and bounce falls back from it, so the last write has to
    // be the end value itself, not a result of the curve. The comparison is exact for that reason.
    for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InOutQuad, Ease::OutQuint, Ease::OutBack,
                      Ease::OutElastic, Ease::OutBounce, Ease::InExpo}) {
        Clock c;
        float v = 0.1f;
        bool done = false;
        c.tweens.to<float>([&] { return v; }, [&](float x) { v = x; }, 3.7f, 0.5f)
            .setEase(ease)
            .onComplete([&] { done = true; });
        c.run(0.55);
        EXPECT_EQ(v, 3.7f) << toString(ease);
        EXPECT_TRUE(done) << toString(ease);
        EXPECT_EQ(c.tweens.activeCount(), 0u);
    }
}

TEST(Tween, DefaultEaseIsOutQuadAndLinearIsLinear) {
    Clock c;
    float eased = 0, linear = 0;
    c.tweens.to<float>([&] { return eased; }, [&](float x) { eased = x; }, 100, 1);
    c.tweens.to<float>([&] { return linear; }, [&](float x) { linear = x; }, 100, 1).setEase(Ease::Linear);
    // At half time OutQuad gives 1 - (1 - 0.5)^2 = 0.75, hence 75 against the linear 50.
    c.tweens.update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(eased, 75);
    EXPECT_FLOAT_EQ(linear, 50);
}

TEST(Tween, VectorAndColourValues) {
    Clock c;
    Vec2 a{0, 0};
    Vec3 b{1, 1, 1};
    Color col = Color::black();
    c.tweens.to<Vec2>([&] { return a; }, [&](Vec2 v) { a = v; }, Vec2{10, -10}, 1).setEase(Ease::Linear);
    c.tweens.to<Vec3>([&] { return b; }, [&](Vec3 v) { b = v; }, Vec3{3, 5, 7}, 1).setEase(Ease::Linear);
    c.tweens.to<Color>([&] { return col; }, [&](Color v) { col = v; }, Color::white(), 1)
        .setEase(Ease::Linear);
    c.tweens.update(0.5f, 0.5f);
    EXPECT_EQ(a, (Vec2{5, -5}));
    EXPECT_EQ(b, (Vec3{2, 3, 4}));
    EXPECT_FLOAT_EQ(col.r, 0.5f);
    c.tweens.update(0.5f, 0.5f);
    EXPECT_EQ(a, (Vec2{10, -10}));
    EXPECT_EQ(b, (Vec3{3, 5, 7}));
    EXPECT_EQ(col, Color::white());
}

TEST(Tween, SnappingWritesWholeNumbersOnly) {
    Clock c;
    float v = 0;
    std::vector<float> seen;
    c.tweens
        .to<float>([&] { return v; },
                   [&](float x) {
                       v = x;
                       seen.push_back(x);
                   },
                   -460, 5)
        .setEase(Ease::InOutQuad)
        .setSnapping(true);
    c.run(5.1);
    ASSERT_FALSE(seen.empty());
    // Rounding applies to the writes on the way, not just to the last, so the setter's whole
    // history is checked.
    for (float x : seen)
        EXPECT_EQ(x, std::round(x));
    EXPECT_EQ(v, -460);
}

TEST(Tween, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    Clock c;
    float v = 0;
    bool started = false;
    c.tweens.to<float>([&] { return v; }, [&](float x) { v = x; }, 10, 1)
        .setEase(Ease::Linear)
        .setDelay(1)
        .onStart([&] { started = true; });
    c.tweens.update(0.5f, 0.5f);
    EXPECT_FALSE(started);
    v = 6; // something else moved it while the tween waited
    // The delay ends in this update and 6 is taken as the start. Half way later the value is 6 +
    // (10 - 6) / 2 = 8; a start read at creation would have given 5.
    c.tweens.update(0.5f, 0.5f);
    EXPECT_TRUE(started);
    EXPECT_EQ(v, 6);
    c.tweens.update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(v, 8);
}

TEST(Tween, RelativeEndIsAnOffset) {
    Clock c;
    float v = 5;
    c.tweens.to<float>([&] { return v; }, [&](float x) { v = x; }, 2, 1).setRelative();
    c.run(1.1);
    EXPECT_EQ(v, 7);
}

// One row of the loop table: the tween's loop settings, how many seconds to run it, and the value,
// finished passes and completion expected at that moment.
struct LoopCase {
    LoopType type;
    int loops;
    double run;
    float expected;
    int steps;
    bool complete;
};

TEST(Tween, LoopsRestartYoyoAndIncrement) {
    // Each pass lasts 1 s. Restart after 2.5 s is half way through its third pass at 5, with 2
    // steps done; two Yoyo passes finish back at 0; three Incremental passes add up to 30. A count
    // of -1 never completes: after 10.5 s ten passes are done and the eleventh, going forward
    // again, is at 5.
    const LoopCase cases[] = {
        {LoopType::Restart, 3, 2.5, 5, 2, false},     {LoopType::Restart, 3, 3.2, 10, 3, true},
        {LoopType::Yoyo, 2, 1.5, 5, 1, false},        {LoopType::Yoyo, 2, 2.2, 0, 2, true},
        {LoopType::Incremental, 3, 3.2, 30, 3, true}, {LoopType::Yoyo, -1, 10.5, 5, 10, false},
    };
    for (const auto& lc : cases) {
        Clock c;
        float v = 0;
        int steps = 0;
        bool complete = false;
        c.tweens.to<float>([&] { return v; }, [&](float x) { v = x; }, 10, 1)
            .setEase(Ease::Linear)
            .setLoops(lc.loops, lc.type)
            .onStepComplete([&] { ++steps; })
            .onComplete([&] { complete = true; });
        c.run(lc.run, 0.1f);
        EXPECT_NEAR(v, lc.expected, 1e-4f)
            << static_cast<int>(lc.type) << " x" << lc.loops << " at " << lc.run;
        EXPECT_EQ(steps, lc.steps) << static_cast<int>(lc.type) << " x" << lc.loops;
        EXPECT_EQ(complete, lc.complete) << static_cast<int>(lc.type) << " x" << lc.loops;
    }
}

TEST(Tween, TimeScaleZeroFreezesScaledTweensButNotUnscaledOnes) {
    TestScene s;
    GameObject* scaled = s.make("scaled");
    GameObject* unscaled = s.make("unscaled");
    s.tweens().localMoveX(scaled->transform(), 100, 1).setEase(Ease::Linear);
    // setUpdate(true) puts this tween on unscaled time, so the engine's scale of 0 doesn't reach
    // it.
    s.tweens().localMoveX(unscaled->transform(), 100, 1).setEase(Ease::Linear).setUpdate(true);
    s.engine.time().timeScale = 0;
    s.seconds(0.5);
    EXPECT_EQ(scaled->transform().localPosition().x, 0);
    EXPECT_NEAR(unscaled->transform().localPosition().x, 50, 1e-3f);
    s.seconds(0.6);
    EXPECT_EQ(unscaled->transform().localPosition().x, 100);
    s.engine.time().timeScale = 1;
    s.seconds(1.1);
    EXPECT_EQ(scaled->transform().localPosition().x, 100);
}

TEST(Tween, TransformTweensMoveScaleAndRotate) {
    TestScene s;
    GameObject* parent = s.make("parent");
    parent->transform().setLocalPosition({10, 0, 0});
    GameObject* child = s.scene->createGameObject("child", parent);
    auto& tw = s.tweens();
    // move works in world space: with the parent at x = 10, a world x of 4 is a local x of -6.
    tw.move(child->transform(), {4, 5, 0}, 0.5f);
    tw.scale(child->transform(), 2.0f, 0.5f);
    tw.rotate(child->transform(), 90, 0.5f);
    s.seconds(0.6);
    EXPECT_EQ(child->transform().position(), (Vec3{4, 5, 0}));
    EXPECT_EQ(child->transform().localPosition(), (Vec3{-6, 5, 0}));
    EXPECT_EQ(child->transform().localScale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(child->transform().localRotation(), 90);

    // Both tweens run together. Moving the parent carries the child along without touching its
    // local x, which stays -6.
    tw.localMoveY(child->transform(), -3, 0.5f);
    tw.moveX(parent->transform(), 0, 0.5f);
    s.seconds(0.6);
    EXPECT_EQ(child->transform().localPosition(), (Vec3{-6, -3, 0}));
    EXPECT_EQ(parent->transform().position().x, 0);
}

TEST(Tween, PathGoesThroughTheWaypointsAndEndsOnTheLast) {
    TestScene s;
    GameObject* b = s.make("butterfly");
    std::vector<Vec3> seen;
    // No ease is set, yet half the time covers half the path. The OutQuad default of value tweens
    // would be 75% along, at 15 of the 20 units.
    s.tweens().path(b->transform(), {{10, 0, 0}, {10, 10, 0}}, 2).onUpdate([&] {
        seen.push_back(b->transform().position());
    });
    s.seconds(1.0); // half of 20 units of path: the corner
    EXPECT_NEAR(b->transform().position().x, 10, 0.2f);
    EXPECT_NEAR(b->transform().position().y, 0, 0.2f);
    s.seconds(1.1);
    EXPECT_EQ(b->transform().position(), (Vec3{10, 10, 0}));
}

TEST(Tween, SequenceRunsItsPartsInTimelineOrder) {
    Clock c;
    float a = 0, b = 0, j = 0;
    std::vector<std::string> calls;
    auto& tw = c.tweens;
    Sequence seq = tw.sequence();
    // append places a part at the current end, join starts one with the last appended part, and
    // insertCallback takes an absolute time. So a runs from 0 to 1, b from 1.5 to 2.5 and j from
    // 1.5 to 3.5, which makes j set the total length.
    seq.append(tw.to<float>([&] { return a; }, [&](float x) { a = x; }, 1, 1).setEase(Ease::Linear))
        .appendCallback([&] { calls.push_back("after a"); })
        .appendInterval(0.5f)
        .append(tw.to<float>([&] { return b; }, [&](float x) { b = x; }, 1, 1).setEase(Ease::Linear))
        .join(tw.to<float>([&] { return j; }, [&](float x) { j = x; }, 1, 2).setEase(Ease::Linear))
        .insertCallback(0.25f, [&] { calls.push_back("quarter"); })
        .onComplete([&] { calls.push_back("done"); });
    EXPECT_FLOAT_EQ(seq.duration(), 3.5f);

    c.run(1.2, 0.1f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"quarter", "after a"}));
    c.run(0.8, 0.1f); // t = 2.0: b and j half a second in
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_NEAR(j, 0.25f, 1e-4f);
    c.run(1.0, 0.1f); // t = 3.0
    EXPECT_EQ(b, 1);
    EXPECT_NEAR(j, 0.75f, 1e-4f);
    EXPECT_EQ(calls.size(), 2u);
    c.run(0.6, 0.1f);
    EXPECT_EQ(j, 1);
    EXPECT_EQ(calls.back(), "done");
    EXPECT_FALSE(seq.isActive());
}

TEST(Tween, ChainedMovesOfOneValueStartWhereThePreviousEnded) {
    Clock c;
    float x = 0;
    auto& tw = c.tweens;
    auto get = [&] { return x; };
    auto set = [&](float v) { x = v; };
    // prepend puts its part first and shifts the others, so the moves are 0 to -10, -10 to 10 and
    // 10 to 20. They share one getter, and each reads its start when its turn comes; read at
    // creation, all would start from 0.
    tw.sequence()
        .append(tw.to<float>(get, set, 10, 1).setEase(Ease::Linear))
        .append(tw.to<float>(get, set, 20, 1).setEase(Ease::Linear))
        .prepend(tw.to<float>(get, set, -10, 1).setEase(Ease::Linear));
    c.run(1.0, 0.25f);
    EXPECT_EQ(x, -10);
    c.run(1.5, 0.25f);
    EXPECT_NEAR(x, 15, 1e-4f); // half way from 10 to 20
    c.run(1.0, 0.25f);
    EXPECT_EQ(x, 20);
}

TEST(Tween, SequenceLoopsRestartTheirPartsAndYoyoReturns) {
    Clock c;
    float x = 0;
    int calls = 0;
    auto& tw = c.tweens;
    tw.sequence()
        .append(tw.to<float>([&] { return x; }, [&](float v) { x = v; }, 10, 1).setEase(Ease::Linear))
        .appendCallback([&] { ++calls; })
        .setLoops(3, LoopType::Restart);
    // Half way through the second loop x is 5, so the part went back to its first start of 0.
    // Starting again from the 10 it had reached would leave x at 10.
    c.run(1.5, 0.25f);
    EXPECT_NEAR(x, 5, 1e-4f);
    EXPECT_EQ(calls, 1);
    c.run(2.0, 0.25f);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(calls, 3);

    float y = 0;
    Sequence yoyo = tw.sequence();
    yoyo.append(tw.to<float>([&] { return y; }, [&](float v) { y = v; }, 8, 1).setEase(Ease::Linear))
        .setLoops(2, LoopType::Yoyo);
    c.run(1.5, 0.25f);
    EXPECT_NEAR(y, 4, 1e-4f);
    c.run(0.75, 0.25f);
    EXPECT_EQ(y, 0);
    EXPECT_FALSE(yoyo.isActive());
}

TEST(Tween, KillWithAndWithoutCompleting) {
    Clock c;
    float v = 0;
    std::vector<std::string> events;
    auto make = [&] {
        return c.tweens.to<float>([&] { return v; }, [&](float x) { v = x; }, 10, 1)
            .setEase(Ease::Linear)
            .onComplete([&] { events.push_back("complete"); })
            .onKill([&] { events.push_back("kill"); });
    };
    Tween t = make();
    c.tweens.update(0.5f, 0.5f);
    t.kill();
    EXPECT_EQ(v, 5);
    EXPECT_FALSE(t.isActive());
    t.kill();
    c.tweens.update(1, 1);
    EXPECT_EQ(v, 5);
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));

    events.clear();
    Tween u = make();
    c.tweens.update(0.2f, 0.2f);
    // Unlike a plain kill, this jumps to the end value first and raises onComplete before onKill.
    u.kill(true);
    EXPECT_EQ(v, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));

    events.clear();
    Tween w = make();
    w.complete(); // before its first frame
    EXPECT_EQ(v, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
    EXPECT_FALSE(w.isActive());
}

TEST(Tween, PausePlayRestartAndAutoKillOff) {
    Clock c;
    float v = 0;
    Tween t = c.tweens.to<float>([&] { return v; }, [&](float x) { v = x; }, 10, 1)
                  .setEase(Ease::Linear)
                  .setAutoKill(false);
    c.tweens.update(0.5f, 0.5f);
    t.pause();
    EXPECT_FALSE(t.isPlaying());
    c.tweens.update(0.5f, 0.5f);
    EXPECT_EQ(v, 5);
    t.play();
    // Paused time is not counted: progress goes from 0.5 to 1.1 s and is cut off at the end.
    c.tweens.update(0.6f, 0.6f);
    EXPECT_EQ(v, 10);
    EXPECT_TRUE(t.isActive());
    EXPECT_TRUE(t.isComplete());
    // With auto-kill off the finished tween is still held, so it can be rewound. restart writes
    // the start value at once, without waiting for an update.
    t.restart();
    EXPECT_EQ(v, 0);
    c.tweens.update(0.5f, 0.5f);
    EXPECT_EQ(v, 5);
}

TEST(Tween, CallbacksMayKillAndCreateTweens) {
    Clock c;
    float a = 0, b = 0, d = 0;
    Tween other = c.tweens.to<float>([&] { return b; }, [&](float x) { b = x; }, 10, 1).setEase(Ease::Linear);
    c.tweens.to<float>([&] { return a; }, [&](float x) { a = x; }, 1, 0.2f).onComplete([&] {
        // The manager is in the middle of its update here, so its list must survive both removals
        // and an addition. Order matters: the new tween is made after killAll and so isn't caught
        // by it.
        other.kill();
        c.tweens.killAll(); // kills this very tween from inside its own callback
        c.tweens.to<float>([&] { return d; }, [&](float x) { d = x; }, 4, 0.2f);
    });
    c.run(0.2, 0.1f);
    EXPECT_EQ(a, 1);
    EXPECT_FALSE(other.isActive());
    EXPECT_EQ(c.tweens.activeCount(), 1u); // the one created in the callback
    c.run(0.3, 0.1f);
    EXPECT_EQ(d, 4);
    EXPECT_EQ(c.tweens.activeCount(), 0u);
}

TEST(Tween, KillTweensOfATargetPauseAndPlayThem) {
    TestScene s;
    GameObject* a = s.make("a");
    GameObject* b = s.make("b");
    auto& tw = s.tweens();
    tw.localMoveX(a->transform(), 10, 1);
    tw.localMoveY(a->transform(), 10, 1);
    Tween onB = tw.localMoveX(b->transform(), 10, 1);
    EXPECT_TRUE(tw.isTweening(*a));
    EXPECT_EQ(tw.pauseTweensOf(*b), 1);
    s.seconds(0.5);
    EXPECT_EQ(b->transform().localPosition().x, 0);
    EXPECT_EQ(tw.playTweensOf(*b), 1);
    EXPECT_EQ(tw.killTweensOf(a->transform()), 2);
    EXPECT_FALSE(tw.isTweening(*a));
    // Nothing has run since playTweensOf, so the value is still 0 and only the completing kill
    // brings it to 10.
    EXPECT_EQ(tw.killTweensOf(*b, true), 1);
    EXPECT_EQ(b->transform().localPosition().x, 10);
    EXPECT_FALSE(onB.isActive());
}

TEST(Tween, ATweenOfADestroyedObjectDiesQuietly) {
    TestScene s;
    GameObject* obj = s.make("doomed");
    int callbacks = 0;
    Tween t = s.tweens()
                  .localMoveX(obj->transform(), 100, 1)
                  .onUpdate([&] { ++callbacks; })
                  .onComplete([&] { ++callbacks; })
                  .onKill([&] { ++callbacks; });
    Sequence seq = s.tweens().sequence();
    // With its target gone this part is skipped but keeps its length, and the sequence runs out
    // its 1.5 s within the 2 s below.
    seq.append(s.tweens().localMoveY(obj->transform(), 100, 1)).appendInterval(0.5f);
    s.frames(3);
    // onUpdate may have counted already, so the test compares with the count just before
    // destruction. Neither onComplete nor onKill is raised for a lost target.
    int before = callbacks;
    Destroy(obj);
    s.seconds(2);
    EXPECT_EQ(callbacks, before);
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(seq.isActive()); // the sequence finished with its part skipped
    t.kill(true);                 // handles stay safe
    t.setEase(Ease::Linear).onComplete([] {});
    EXPECT_EQ(s.tweens().activeCount(), 0u);
    EXPECT_FALSE(s.engine.log().contains(LogLevel::Error, ""));
}

// Reaches fade through the Fadeable interface, where Group and Sprite further down merely have
// matching methods.
struct Glow : Component, Fadeable {
    ENGINE_COMPONENT(Glow)
public:
    float value = 1;
    float alpha() const override { return value; }
    void setAlpha(float a) override { value = a; }
};

TEST(Tween, FadeDrivesAnythingWithAnAlpha) {
    TestScene s;
    GameObject* obj = s.make("lamp");
    Glow* glow = obj->addComponent<Glow>();
    s.tweens().fade(*glow, 0, 0.5f).setEase(Ease::Linear);
    Color c{0.2f, 0.4f, 0.6f, 1};
    s.tweens().fadeColor([&] { return c; }, [&](Color v) { c = v; }, 0.25f, 0.5f);
    s.seconds(0.25);
    EXPECT_NEAR(glow->value, 0.5f, 0.02f);
    s.seconds(0.3);
    EXPECT_EQ(glow->value, 0);
    EXPECT_EQ(c, (Color{0.2f, 0.4f, 0.6f, 0.25f}));

    s.tweens().fade(*glow, 1, 1);
    // Only the component goes and the object stays, yet the tween must end because the component
    // is its target.
    Destroy(glow);
    s.frames(5);
    EXPECT_EQ(s.tweens().activeCount(), 0u);
}

TEST(Tween, DelayedCallRunsOnceAfterItsTime) {
    Clock c;
    int calls = 0;
    c.tweens.delayedCall(0.5f, [&] { ++calls; });
    c.run(0.4, 0.1f);
    EXPECT_EQ(calls, 0);
    c.run(0.2, 0.1f);
    EXPECT_EQ(calls, 1);
    c.run(1, 0.1f);
    EXPECT_EQ(calls, 1);
}

TEST(Tween, MisuseIsRefusedWithAWarningNotACrash) {
    Clock c;
    float v = 0;
    auto& tw = c.tweens;
    Tween inner = tw.to<float>([&] { return v; }, [&](float x) { v = x; }, 1, 1);
    Sequence seq = tw.sequence();
    // Once appended, a tween belongs to its sequence: its own handle can't kill it and another
    // sequence can't take it. Both refusals log a warning and leave the tween where it was.
    seq.append(inner);
    inner.kill();
    EXPECT_TRUE(inner.isActive());
    EXPECT_TRUE(tw.log().contains(LogLevel::Warning, "inside a sequence"));
    Sequence other = tw.sequence();
    other.append(inner);
    EXPECT_TRUE(tw.log().contains(LogLevel::Warning, "already in a sequence"));
    // One update starts the sequence, and from then on its timeline is closed to new parts.
    tw.update(0.1f, 0.1f);
    seq.append(tw.to<float>([&] { return v; }, [&](float x) { v = x; }, 1, 1));
    EXPECT_TRUE(tw.log().contains(LogLevel::Warning, "after the sequence started"));
    Tween empty;
    empty.kill();
    empty.setLoops(3).onComplete([] {});
    EXPECT_FALSE(empty.isActive());
}

TEST(Tween, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    Clock c;
    float v = 0;
    // The manager catches what the callback throws, logs it and still removes the finished tween,
    // so one bad callback doesn't stop the update.
    c.tweens.to<float>([&] { return v; }, [&](float x) { v = x; }, 1, 0.1f).onComplete([] {
        throw std::runtime_error("boom");
    });
    c.run(0.2, 0.1f);
    EXPECT_EQ(v, 1);
    EXPECT_TRUE(c.tweens.log().contains(LogLevel::Exception, "boom"));
    EXPECT_EQ(c.tweens.activeCount(), 0u);
}

TEST(Tween, HandlesOutliveTheirManager) {
    Tween t;
    {
        TweenManager tw;
        // v dies with the manager at the end of this block, while the lambdas hold references to
        // it. The calls below must therefore not reach the getter or setter, or they would touch a
        // dead variable.
        float v = 0;
        t = tw.to<float>([&] { return v; }, [&](float x) { v = x; }, 1, 1);
    }
    EXPECT_FALSE(t.isActive());
    t.kill(true);
    t.restart();
}

} // namespace

namespace {

TEST(Tween, SequencesNestAndKeepTheirTiming) {
    Clock c;
    float a = 0, b = 0;
    std::vector<std::string> calls;
    auto& tw = c.tweens;
    Sequence inner = tw.sequence();
    inner.append(tw.to<float>([&] { return a; }, [&](float x) { a = x; }, 1, 1).setEase(Ease::Linear))
        .appendCallback([&] { calls.push_back("inner done"); });
    Sequence outer = tw.sequence();
    // The lengths add up as 0.5 + 1 + (0.5 + 1) = 3, since a part's own delay counts towards the
    // timeline. inner therefore runs from 0.5 to 1.5, and b moves from 2.0 to 3.0.
    outer.appendInterval(0.5f)
        .append(inner)
        .append(tw.to<float>([&] { return b; }, [&](float x) { b = x; }, 1, 1)
                    .setEase(Ease::Linear)
                    .setDelay(0.5f))
        .onComplete([&] { calls.push_back("outer done"); });
    EXPECT_FLOAT_EQ(outer.duration(), 3);
    EXPECT_TRUE(inner.isNested());
    c.run(1.0, 0.25f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    c.run(1.0, 0.25f); // 2.0: inner done, b still in its delay
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"inner done"}));
    c.run(0.5, 0.25f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    c.run(0.5, 0.25f);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(calls.back(), "outer done");
}

TEST(Tween, ALongFrameStillRunsEveryPartOfASequence) {
    Clock c;
    float a = 0, b = 0;
    int calls = 0;
    auto& tw = c.tweens;
    tw.sequence()
        .append(tw.to<float>([&] { return a; }, [&](float x) { a = x; }, 5, 1))
        .appendCallback([&] { ++calls; })
        .append(tw.to<float>([&] { return b; }, [&](float x) { b = x; }, 7, 1))
        .setLoops(2);
    // Two loops of 2 s fit into this single step. The callback has to run once per loop, not once
    // per update, and both parts must reach their ends.
    tw.update(10, 10); // a frame far longer than the whole thing
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 7);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(tw.activeCount(), 0u);
}

} // namespace

namespace {

// Stand-ins with the accessors the interface's fading group and the sprite renderer have.
struct Group : Component {
    ENGINE_COMPONENT(Group)
public:
    float alpha() const { return a; }
    void setAlpha(float v) { a = v; }
    float a = 0;
};
// Has a colour but no alpha accessor, so a fade has to go through the colour and keep its other
// channels.
struct Sprite : Component {
    ENGINE_COMPONENT(Sprite)
public:
    const Color& color() const { return c; }
    void setColor(const Color& v) { c = v; }
    Color c{1, 0.5f, 0, 1};
};

TEST(Tween, FadesAndColoursWorkOnAnythingWithTheUsualAccessors) {
    TestScene s;
    GameObject* obj = s.make("panel");
    auto* group = obj->addComponent<Group>();
    auto* sprite = obj->addComponent<Sprite>();
    s.tweens().fade(*group, 1, 0.5f);
    s.tweens().fade(*sprite, 0, 0.5f);
    s.seconds(0.6);
    EXPECT_EQ(group->a, 1);
    EXPECT_EQ(sprite->c, (Color{1, 0.5f, 0, 0}));
    s.tweens().color(*sprite, Color::white(), 0.5f);
    s.seconds(0.6);
    EXPECT_EQ(sprite->c, Color::white());
    Tween t = s.tweens().fade(*group, 0, 1);
    Destroy(group);
    s.frames(2);
    EXPECT_FALSE(t.isActive()) << "the faded component is the fade's target";
}

} // namespace

namespace {

TEST(Tween, ASequenceMayKillItselfFromInsideAndEndlessTweensCompleteOnTheirLoopsEnd) {
    Clock c;
    float a = 0, b = 0;
    int killed = 0;
    auto& tw = c.tweens;
    Sequence seq = tw.sequence();
    // The sequence is killed from a callback of its own part, while it is still being updated. It
    // has to stop there: the 2 s run is long enough for the second part, yet b stays 0.
    seq.append(tw.to<float>([&] { return a; }, [&](float x) { a = x; }, 1, 0.5f)
                   .onComplete([&] { seq.kill(); })
                   .onKill([&] { ++killed; }))
        .append(tw.to<float>([&] { return b; }, [&](float x) { b = x; }, 1, 0.5f))
        .onKill([&] { ++killed; });
    c.run(2, 0.1f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0) << "the second part never ran";
    EXPECT_EQ(killed, 2) << "the sequence and its parts each heard of it once";
    EXPECT_FALSE(seq.isActive());

    float v = 0;
    bool done = false;
    Tween pulse = tw.to<float>([&] { return v; }, [&](float x) { v = x; }, 4, 1)
                      .setLoops(-1, LoopType::Yoyo)
                      .onComplete([&] { done = true; });
    c.run(1.5, 0.1f);
    // An endless tween has no last pass to jump to, so completion uses the end value 4, even
    // though at 1.5 s it is on its way back to 0.
    pulse.kill(true);
    EXPECT_EQ(v, 4);
    EXPECT_TRUE(done);
}

TEST(Tween, DestroyingTheTargetFromItsOwnCallbackIsSafe) {
    TestScene s;
    GameObject* obj = s.make("puff");
    int updates = 0;
    s.tweens().scale(obj->transform(), 2.0f, 1).onUpdate([&] {
        // The target is destroyed inside its own tween's update. No further update may be raised,
        // so the count stays at 3 although 1.2 s would cover the whole tween.
        if (++updates == 3) Destroy(obj);
    });
    s.seconds(1.2);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(s.tweens().activeCount(), 0u);
}

} // namespace
