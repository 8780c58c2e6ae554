// A 2D point or vector in pixels of the picture being drawn (y down, as in the picture).
#pragma once

#include <cmath>

namespace artgen {

struct Vec {
    float x = 0, y = 0;
    constexpr Vec operator+(Vec o) const { return {x + o.x, y + o.y}; }
    constexpr Vec operator-(Vec o) const { return {x - o.x, y - o.y}; }
    constexpr Vec operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec operator-() const { return {-x, -y}; }
    constexpr bool operator==(const Vec&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

constexpr float dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float cross(Vec a, Vec b) {
    return a.x * b.y - a.y * b.x;
}
constexpr Vec lerp(Vec a, Vec b, float t) {
    return a + (b - a) * t;
}
inline Vec rotate(Vec v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

} // namespace artgen
