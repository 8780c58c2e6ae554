/*
 * Checks the easing curves by value, at their ends and by shape, and then the names they are read
 * from and printed as. The curves are pure calls of evaluateEase, so the tests need no engine or
 * scene.
 */
#include "engine/anim/Easing.h"

#include <gtest/gtest.h>

using engine::Ease;
using engine::evaluateEase;

namespace {

struct Midpoint {
    Ease ease;
    float at;
    float expected;
};

TEST(Easing, KnownValuesInTheMiddle) {
    // The values follow from the usual formulas. InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and 0.75
    // mirrors it as 1 - 0.125 = 0.875; InExpo at 0.5 is 2^-5 = 0.03125.
    const Midpoint cases[] = {
        {Ease::Linear, 0.3f, 0.3f},           {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},       {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},      {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},     {Ease::InOutQuint, 0.5f, 0.5f},
        {Ease::InOutQuint, 0.25f, 0.015625f}, {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},   {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InExpo, 0.5f, 0.03125f},       {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.5f, 0.5f},        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(evaluateEase(c.ease, c.at), c.expected, 1e-5f)
            << engine::toString(c.ease) << " at " << c.at;
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    // Relies on InOutElastic being the last enumerator and on values without gaps: a curve added
    // after it would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutElastic); ++i) {
        auto e = static_cast<Ease>(i);
        // Compared exactly, without a tolerance. Input outside 0 to 1 gives the value of the
        // nearer end.
        EXPECT_EQ(evaluateEase(e, 0), 0.0f) << engine::toString(e);
        EXPECT_EQ(evaluateEase(e, 1), 1.0f) << engine::toString(e);
        EXPECT_EQ(evaluateEase(e, -0.5f), 0.0f) << engine::toString(e);
        EXPECT_EQ(evaluateEase(e, 1.5f), 1.0f) << engine::toString(e);
    }
}

TEST(Easing, BackAndElasticOvershootBetweenTheEnds) {
    float maxOutBack = 0, minInBack = 0, maxOutElastic = 0;
    // Samples 0.01 to 0.99, leaving out the ends, where the values are fixed at 0 and 1 and show
    // no overshoot.
    for (int i = 1; i < 100; ++i) {
        float t = i / 100.0f;
        maxOutBack = std::max(maxOutBack, evaluateEase(Ease::OutBack, t));
        minInBack = std::min(minInBack, evaluateEase(Ease::InBack, t));
        maxOutElastic = std::max(maxOutElastic, evaluateEase(Ease::OutElastic, t));
    }
    EXPECT_GT(maxOutBack, 1.05f);
    EXPECT_LT(minInBack, -0.05f);
    EXPECT_GT(maxOutElastic, 1.1f);
}

TEST(Easing, NamesFromDataInEitherSpelling) {
    EXPECT_EQ(engine::parseEase("InOutQuad"), Ease::InOutQuad);
    EXPECT_EQ(engine::parseEase("outQuint"), Ease::OutQuint);
    EXPECT_EQ(engine::parseEase("in_out_sine"), Ease::InOutSine);
    EXPECT_EQ(engine::parseEase("linear"), Ease::Linear);
    // An unknown name gives an empty result and not the default ease, so the caller can tell the
    // two apart.
    EXPECT_FALSE(engine::parseEase("wobbly").has_value());
    EXPECT_STREQ(engine::toString(Ease::OutBounce), "OutBounce");
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

} // namespace
