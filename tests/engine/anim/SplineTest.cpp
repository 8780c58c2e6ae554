/*
 * Checks curve geometry first and then motion along it. The Spline tests compare positions,
 * tangents and lengths, either by parameter t, which gives each segment an equal share, or by
 * distance, which follows real length. The PathAnimator tests use PathScene, where an animator
 * carries one object along the path held by another, and check position, playing state and
 * completion as time advances. Restart and setNormalizedTime also place the object without a
 * frame.
 */
#include "engine/anim/Spline.h"

#include "AnimTestScene.h"
#include "engine/anim/PathAnimator.h"
#include "engine/anim/SplinePath.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

using namespace engine;
using anim_test::TestScene;

namespace {

void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

const std::vector<Vec3> kZigzag{{0, 0, 0}, {2, 3, 0}, {5, -1, 0}, {7, 4, 0}, {9, 0, 0}};

TEST(Spline, CatmullRomPassesThroughEveryPoint) {
    for (bool closed : {false, true}) {
        // Closing adds a segment from the last point back to the first, so five points give 5
        // segments instead of 4. Point i then sits at t = i / segments, for example 4/5 for the
        // last one when closed.
        Spline s(kZigzag, SplineKind::CatmullRom, closed);
        size_t segments = s.segmentCount();
        EXPECT_EQ(segments, closed ? 5u : 4u);
        for (size_t i = 0; i < kZigzag.size(); ++i)
            expectNear(s.evaluate(static_cast<float>(i) / static_cast<float>(segments)), kZigzag[i]);
        EXPECT_EQ(s.evaluate(1), closed ? kZigzag.front() : kZigzag.back());
        // The curve bends, so it is longer than the straight lines between its points.
        float chords = 0;
        for (size_t i = 1; i < kZigzag.size(); ++i)
            chords += Vec3::distance(kZigzag[i - 1], kZigzag[i]);
        // chords leaves out the closing line, so the comparison is made only for the open curve.
        if (!closed) {
            EXPECT_GT(s.length(), chords);
        }
    }
}

TEST(Spline, LinearPathsHaveExactLengthsAndConstantSpeedByDistance) {
    Spline s({{0, 0, 0}, {10, 0, 0}, {10, 30, 0}}, SplineKind::Linear);
    EXPECT_NEAR(s.length(), 40, 1e-3f);
    expectNear(s.evaluate(0.5f), {10, 0, 0}); // half of t is the middle point, whatever the lengths
    // The first leg uses up 10 of the 20 units, leaving 10 of the 30 upwards.
    expectNear(s.evaluateAtDistance(20), {10, 10, 0}, 1e-3f);
    expectNear(s.tangentAtDistance(5), {1, 0, 0});
    expectNear(s.tangentAtDistance(25), {0, 1, 0});
    expectNear(s.evaluateAtDistance(-3), {0, 0, 0});
    expectNear(s.evaluateAtDistance(99), {10, 30, 0});
}

TEST(Spline, BezierGoesThroughItsAnchorsAndFollowsItsHandles) {
    Spline s({{0, 0, 0}, {0, 2, 0}, {4, 2, 0}, {4, 0, 0}, {99, 99, 0}}, SplineKind::Bezier);
    EXPECT_EQ(s.segmentCount(), 1u) << "points past the last whole segment are ignored";
    expectNear(s.evaluate(0), {0, 0, 0});
    expectNear(s.evaluate(1), {4, 0, 0});
    // The cubic's midpoint is (p0 + 3 p1 + 3 p2 + p3) / 8: x = (12 + 4) / 8 = 2 and y = (6 + 6) /
    // 8 = 1.5.
    expectNear(s.evaluate(0.5f), {2, 1.5f, 0});
    expectNear(s.tangent(0), {0, 1, 0});
}

TEST(Spline, SamplesAreEvenlySpacedAlongTheCurve) {
    // Points far apart on a half circle: uneven parameter steps, even distance steps.
    std::vector<Vec3> arc;
    for (float deg : {0.0f, 20.0f, 100.0f, 120.0f, 180.0f})
        arc.push_back({10 * std::cos(deg * kDegToRad), 10 * std::sin(deg * kDegToRad), 0});
    Spline s(arc);
    auto points = s.sample(21);
    ASSERT_EQ(points.size(), 21u);
    expectNear(points.front(), arc.front());
    expectNear(points.back(), arc.back());
    float step = s.length() / 20;
    // 21 samples leave 20 gaps. These are straight distances, a little shorter than the curve
    // between samples, which the 5% margin allows for.
    for (size_t i = 1; i < points.size(); ++i)
        EXPECT_NEAR(Vec3::distance(points[i - 1], points[i]), step, step * 0.05f) << i;
}

TEST(Spline, DegenerateSplinesAreHarmless) {
    Spline empty;
    EXPECT_EQ(empty.length(), 0);
    EXPECT_EQ(empty.evaluate(0.5f), Vec3{});
    Spline one({{3, 4, 0}});
    EXPECT_EQ(one.evaluate(0.7f), (Vec3{3, 4, 0}));
    EXPECT_EQ(one.evaluateAtDistance(5), (Vec3{3, 4, 0}));
    EXPECT_EQ(one.tangent(0.5f), Vec3{});
}

struct PathScene : TestScene {
    GameObject* pathObject = make("path");
    // The two legs are 4 units each, so with a duration of 2 s the corner is reached after 1 s.
    SplinePath* path =
        pathObject->addComponent<SplinePath>(Spline({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}, SplineKind::Linear));
    GameObject* mover = make("butterfly");
    PathAnimator* animator = mover->addComponent<PathAnimator>();

    PathScene() {
        animator->setPath(path);
        animator->setDuration(2);
    }
};

TEST(PathAnimator, EndsAtThePathsEndAndReportsItOnce) {
    PathScene s;
    int completions = 0;
    s.animator->onComplete([&] { ++completions; });
    s.animator->Restart();
    s.seconds(1);
    expectNear(s.mover->transform().position(), {4, 0, 0}, 0.1f);
    s.seconds(1.5);
    EXPECT_EQ(s.mover->transform().position(), (Vec3{4, 4, 0}));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(s.animator->isPlaying());
    EXPECT_EQ(s.animator->normalizedTime(), 1);
}

TEST(PathAnimator, LoopsPingPongsAndFollowsTheMovedPath) {
    PathScene s;
    s.animator->setLoopMode(PathLoopMode::PingPong);
    s.animator->Restart();
    s.seconds(3); // there and half way back
    expectNear(s.mover->transform().position(), {4, 0, 0}, 0.1f);
    s.animator->setLoopMode(PathLoopMode::Loop);
    s.animator->Restart();
    // Half a second into the second pass is a quarter of the 8 units: 2 along the first leg.
    s.seconds(2.5);
    expectNear(s.mover->transform().position(), {2, 0, 0}, 0.1f);

    // Path points are relative to their object, so the corner moves to y = 10, and
    // setNormalizedTime applies that without a frame.
    s.pathObject->transform().setPosition({0, 10, 0});
    s.animator->setNormalizedTime(0.5f);
    expectNear(s.mover->transform().position(), {4, 10, 0}, 0.01f);
}

TEST(PathAnimator, RestartAfterTheEndAndTimeScaleZero) {
    PathScene s;
    s.animator->Restart();
    s.seconds(2.5);
    // Passing false rewinds and places the mover at the start at once, but leaves it stopped until
    // Play.
    s.animator->Restart(false);
    EXPECT_EQ(s.mover->transform().position(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(s.animator->isPlaying());
    s.animator->Play();
    s.engine.time().timeScale = 0;
    s.seconds(1);
    EXPECT_EQ(s.mover->transform().position(), (Vec3{0, 0, 0}));
    s.animator->setUnscaledTime(true);
    s.seconds(1);
    expectNear(s.mover->transform().position(), {4, 0, 0}, 0.1f);
}

TEST(PathAnimator, ADestroyedPathStopsItWithAWarning) {
    PathScene s;
    s.animator->Restart();
    s.frames(2);
    // The animator has to notice in a later frame that its path is gone, then stop instead of
    // reading it.
    Destroy(s.pathObject);
    s.frames(3);
    EXPECT_FALSE(s.animator->isPlaying());
    EXPECT_TRUE(s.engine.log().contains(LogLevel::Warning, "has no path"));
}

} // namespace
