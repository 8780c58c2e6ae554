/*
 * Computes eased progress and converts between eases and their names. evaluateEase settles the two
 * ends itself and then picks one closed formula per curve, using the power and bounce helpers for
 * the families that share a shape. parseEase and toString both search the one name table, so a
 * name written by toString can be read back.
 */
#include "engine/anim/Easing.h"

#include "engine/base/Math.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace engine {
namespace {

constexpr float kBack = 1.70158f; // 10% overshoot, the classic Penner constant
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2 * kPi / 3; // three half-waves over the curve
// The formula uses 20 * t, so one full wave takes 4.5 / 20 = 0.225 of the curve.
constexpr float kElasticInOut = 2 * kPi / 4.5f;

// Four parabolas of the same steepness, each shifted to its own low point and raised so that
// neighbours meet at 1. At t = 0.5 the second applies: 0.5 - 1.5 / 2.75 is about -0.0455, and
// 7.5625 times its square plus 0.75 gives 0.765625. The last piece reaches 1 at t = 1.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Whole powers by multiplication: exact for the halves and quarters the tests check, and
// several times cheaper than std::pow with thousands of tweens a frame.
float ipow(float x, int p) {
    // Starts from x itself, so p must be at least 1; 0 would give x, not 1.
    float r = x;
    for (int i = 1; i < p; ++i)
        r *= x;
    return r;
}
float inPow(float t, int p) {
    return ipow(t, p);
}
// The in-curve turned around both ways: t = 0.25 with p = 2 gives 1 - 0.75 * 0.75 = 0.4375.
float outPow(float t, int p) {
    return 1 - ipow(1 - t, p);
}
// The factor 2^(p-1) makes both halves meet at 0.5. With p = 3, t = 0.25 gives 4 * 0.015625 =
// 0.0625 and t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
float inOutPow(float t, int p) {
    return t < 0.5f ? ipow(2.0f, p - 1) * ipow(t, p) : 1 - ipow(-2 * t + 2, p) / 2;
}

struct Named {
    Ease ease;
    const char* name;
};
// Searched by value, so the order is free. A new ease needs an entry here and a larger array size:
// without the entry it can't be parsed and prints as "Linear", and a size larger than the list
// leaves null names that parseEase would read.
constexpr std::array<Named, 31> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
}};

std::string folded(std::string_view s) {
    std::string out;
    // tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
    for (char c : s)
        if (c != '_' && c != '-' && c != ' ')
            out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

} // namespace

float evaluateEase(Ease ease, float t) {
    // These two returns make the ends exact, which the formulas alone don't: InExpo would give
    // 2^-10 at 0, and OutExpo 1 - 2^-10 at 1. They also clamp progress outside 0..1 and keep the
    // square roots below within their domain.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return inPow(t, 2);
    case Ease::OutQuad:
        return outPow(t, 2);
    case Ease::InOutQuad:
        return inOutPow(t, 2);
    case Ease::InCubic:
        return inPow(t, 3);
    case Ease::OutCubic:
        return outPow(t, 3);
    case Ease::InOutCubic:
        return inOutPow(t, 3);
    case Ease::InQuart:
        return inPow(t, 4);
    case Ease::OutQuart:
        return outPow(t, 4);
    case Ease::InOutQuart:
        return inOutPow(t, 4);
    case Ease::InQuint:
        return inPow(t, 5);
    case Ease::OutQuint:
        return outPow(t, 5);
    case Ease::InOutQuint:
        return inOutPow(t, 5);
    case Ease::InSine:
        return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
        return std::sin(t * kPi / 2);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InExpo:
        return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
        return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                        : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    // Dips below 0 before it rises: at t = 0.5 it is about 0.338 - 0.425 = -0.088.
    case Ease::InBack:
        return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
        float u = t - 1;
        return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
        return t < 0.5f ? (4 * t * t * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                        : ((2 * t - 2) * (2 * t - 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
    case Ease::InBounce:
        return 1 - outBounce(1 - t);
    case Ease::OutBounce:
        return outBounce(t);
    // Each half is a bounce at double speed and half height: t = 0.25 gives (1 - outBounce(0.5)) /
    // 2, about 0.117.
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    case Ease::InElastic:
        return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * kElastic);
    case Ease::OutElastic:
        return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * kElastic) + 1;
    case Ease::InOutElastic:
        return t < 0.5f
                   ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2
                   : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * kElasticInOut)) / 2 + 1;
    }
    // Reached only by a value that is not one of the enumerators.
    return t;
}

// Table names are folded like the input, so case, '_', '-' and spaces make no difference:
// "Out-Quad" and "out quad" both become "outquad".
std::optional<Ease> parseEase(std::string_view name) {
    std::string key = folded(name);
    for (const Named& n : kNames)
        if (folded(n.name) == key) return n.ease;
    return std::nullopt;
}

const char* toString(Ease ease) {
    for (const Named& n : kNames)
        if (n.ease == ease) return n.name;
    return "Linear";
}

} // namespace engine
