// Easing curves for tweens and path animation. Each maps linear progress t in 0..1 to eased
// progress; 0 maps to 0 and 1 to 1 exactly, so a tween always ends on its end value. Back and
// Elastic overshoot in between (values outside 0..1).
#pragma once

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

// The easing a tween gets when it sets none: quadratic ease-out, which starts briskly and
// settles softly, the way interface panels and pages in this game move. Sequences and path
// animators default to Linear instead, since they already carry their own timing.
constexpr Ease kDefaultEase = Ease::OutQuad;

float evaluateEase(Ease ease, float t);

// "OutQuad", "outQuad" and "out_quad" all name Ease::OutQuad (data files use either form).
std::optional<Ease> parseEase(std::string_view name);
const char* toString(Ease ease);

} // namespace engine
