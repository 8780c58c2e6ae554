// What a fill puts down: one colour, or a linear or radial gradient between colour stops.
#pragma once

#include "Color.h"
#include "Vec.h"

#include <vector>

namespace artgen {

// Reduces any point to a single position along a list of colour stops. The factories are the way
// to a gradient, since the constructor that sets kind, points, radius and stops together is
// private; at() then works out the position and sample() turns it into a colour.
class Paint {
public:
    struct Stop {
        float at;
        Color color;
    };

    // Left implicit so that a plain colour can be passed wherever a paint is expected.
    Paint(Color c = Color::white())
        : stops_{{0, c}} {} // NOLINT: a colour is a paint

    static Paint linear(Vec from, Color a, Vec to, Color b) {
        return Paint(Kind::Linear, from, to, 0, {{0, a}, {1, b}});
    }
    static Paint linear(Vec from, Vec to, std::vector<Stop> stops) {
        return Paint(Kind::Linear, from, to, 0, std::move(stops));
    }
    static Paint radial(Vec center, float radius, Color inner, Color outer) {
        return Paint(Kind::Radial, center, center, radius, {{0, inner}, {1, outer}});
    }
    static Paint radial(Vec center, float radius, std::vector<Stop> stops) {
        return Paint(Kind::Radial, center, center, radius, std::move(stops));
    }

    Color at(Vec p) const;

private:
    enum class Kind { Solid, Linear, Radial };
    Paint(Kind kind, Vec a, Vec b, float radius, std::vector<Stop> stops)
        : kind_(kind)
        , a_(a)
        , b_(b)
        , radius_(radius)
        , stops_(std::move(stops)) {}
    Color sample(float t) const;

    Kind kind_ = Kind::Solid;
    Vec a_, b_;
    float radius_ = 0;
    // Must hold at least one stop, in ascending order of at: sample() reads both ends and scans
    // forward.
    std::vector<Stop> stops_;
};

} // namespace artgen
