/*
 * Computes positions, directions and lengths on a curve through stored points. A parameter t goes
 * through locate(), which picks a segment and a fraction u inside it, and then through the formula
 * for the curve's kind. Calls that take a distance first turn it into t with a table of cumulative
 * lengths. The table is built at the first length query and again after a setter marks it dirty,
 * so const calls can write to the cached members.
 */
#include "engine/anim/Spline.h"

#include <algorithm>
#include <cmath>

namespace engine {

Spline::Spline(std::vector<Vec3> points, SplineKind kind, bool closed)
    : points_(std::move(points))
    , kind_(kind)
    , closed_(closed) {}

void Spline::setPoints(std::vector<Vec3> points) {
    points_ = std::move(points);
    dirty_ = true;
}
void Spline::setKind(SplineKind kind) {
    kind_ = kind;
    dirty_ = true;
}
void Spline::setClosed(bool closed) {
    closed_ = closed;
    dirty_ = true;
}

size_t Spline::segmentCount() const {
    size_t n = points_.size();
    // Neighbouring Bezier segments share an anchor: 4 points give 1 segment, 7 give 2, and 8 still
    // give 2.
    if (kind_ == SplineKind::Bezier) return n >= 4 ? (n - 1) / 3 : 0;
    if (n < 2) return 0;
    return closed_ ? n : n - 1;
}

// Needs at least one point. The second modulo brings negative indices into range: with 5 points,
// index -1 becomes 4 on a closed curve and 0 on an open one.
const Vec3& Spline::point(long index) const {
    long n = static_cast<long>(points_.size());
    if (closed_) return points_[static_cast<size_t>(((index % n) + n) % n)];
    return points_[static_cast<size_t>(std::clamp(index, 0L, n - 1))];
}

// The segment runs from p1 to p2, while p0 and p3 only shape it. For an open curve through 0 and
// 10 they become -10 and 20, which gives an even straight line.
void Spline::controlPoints(size_t segment, Vec3& p0, Vec3& p1, Vec3& p2, Vec3& p3) const {
    long i = static_cast<long>(segment);
    long n = static_cast<long>(points_.size());
    p1 = point(i);
    p2 = point(i + 1);
    // Open ends continue the first and last segment straight on, so the curve leaves its
    // first point and reaches its last one without a kink.
    p0 = (closed_ || i > 0) ? point(i - 1) : p1 * 2 - p2;
    p3 = (closed_ || i + 2 < n) ? point(i + 2) : p2 * 2 - p1;
}

Vec3 Spline::segmentPoint(size_t segment, float u) const {
    switch (kind_) {
    case SplineKind::Linear:
        return Vec3::lerp(point(static_cast<long>(segment)), point(static_cast<long>(segment) + 1), u);
    case SplineKind::Bezier: {
        const Vec3* p = &points_[segment * 3];
        float v = 1 - u;
        return p[0] * (v * v * v) + p[1] * (3 * v * v * u) + p[2] * (3 * v * u * u) + p[3] * (u * u * u);
    }
    case SplineKind::CatmullRom: {
        Vec3 p0, p1, p2, p3;
        controlPoints(segment, p0, p1, p2, p3);
        float u2 = u * u, u3 = u2 * u;
        return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
                (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
               0.5f;
    }
    }
    return {};
}

Vec3 Spline::segmentDerivative(size_t segment, float u) const {
    switch (kind_) {
    case SplineKind::Linear:
        return point(static_cast<long>(segment) + 1) - point(static_cast<long>(segment));
    case SplineKind::Bezier: {
        const Vec3* p = &points_[segment * 3];
        float v = 1 - u;
        return (p[1] - p[0]) * (3 * v * v) + (p[2] - p[1]) * (6 * v * u) + (p[3] - p[2]) * (3 * u * u);
    }
    case SplineKind::CatmullRom: {
        Vec3 p0, p1, p2, p3;
        controlPoints(segment, p0, p1, p2, p3);
        return ((p2 - p0) + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * (2 * u) +
                (p1 * 3 - p0 - p2 * 3 + p3) * (3 * u * u)) *
               0.5f;
    }
    }
    return {};
}

// Needs at least one segment, because count - 1 would wrap around; evaluate() and tangent() check
// that first. With 4 segments, t = 0.625 gives s = 2.5, so segment 2 and u = 0.5. At t = 1, min()
// keeps segment 3 and u becomes 1.
void Spline::locate(float t, size_t& segment, float& u) const {
    size_t count = segmentCount();
    float s = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(count);
    segment = std::min(static_cast<size_t>(s), count - 1);
    u = std::clamp(s - static_cast<float>(segment), 0.0f, 1.0f);
}

Vec3 Spline::evaluate(float t) const {
    if (points_.empty()) return {};
    if (segmentCount() == 0 || t <= 0) return points_.front();
    // The ends are the first and last points exactly, so a path ends where it was drawn to.
    if (t >= 1) return closed_ && kind_ != SplineKind::Bezier ? points_.front() : endPoint();
    size_t segment;
    float u;
    locate(t, segment, u);
    return segmentPoint(segment, u);
}

Vec3 Spline::endPoint() const {
    return kind_ == SplineKind::Bezier ? points_[segmentCount() * 3] : points_.back();
}

Vec3 Spline::tangent(float t) const {
    if (segmentCount() == 0) return {};
    size_t segment;
    float u;
    locate(t, segment, u);
    Vec3 d = segmentDerivative(segment, u);
    float l = d.length();
    // Coinciding points can make the derivative zero, which cannot be normalised.
    return l > 1e-6f ? d / l : Vec3{};
}

void Spline::buildTable() const {
    if (!dirty_) return;
    dirty_ = false;
    table_.clear();
    size_t count = segmentCount();
    if (count == 0) return;
    // Samples are evenly spaced in t, so an entry's index divided by samples is its t.
    // parameterAtDistance() relies on this.
    size_t samples = count * kSamplesPerSegment;
    table_.reserve(samples + 1);
    table_.push_back(0);
    Vec3 last = evaluate(0);
    for (size_t i = 1; i <= samples; ++i) {
        Vec3 p = evaluate(static_cast<float>(i) / static_cast<float>(samples));
        table_.push_back(table_.back() + Vec3::distance(last, p));
        last = p;
    }
}

float Spline::length() const {
    buildTable();
    return table_.empty() ? 0.0f : table_.back();
}

// Interpolates between the two samples around the distance. With a table of 0, 2, 6 and distance
// 3, i is 2 and within is 0.25, so t = 1.25 / 2 = 0.625.
float Spline::parameterAtDistance(float distance) const {
    buildTable();
    if (table_.size() < 2 || table_.back() <= 0) return 0;
    if (distance <= 0) return 0;
    if (distance >= table_.back()) return 1;
    auto it = std::upper_bound(table_.begin(), table_.end(), distance);
    size_t i = static_cast<size_t>(it - table_.begin()); // table_[i-1] <= distance < table_[i]
    float a = table_[i - 1], b = table_[i];
    float within = b > a ? (distance - a) / (b - a) : 0;
    return (static_cast<float>(i - 1) + within) / static_cast<float>(table_.size() - 1);
}

Vec3 Spline::evaluateAtDistance(float distance) const {
    return evaluate(parameterAtDistance(distance));
}
Vec3 Spline::tangentAtDistance(float distance) const {
    return tangent(parameterAtDistance(distance));
}

std::vector<Vec3> Spline::sample(int count) const {
    // At least 2 keeps the divisor count - 1 above zero.
    count = std::max(count, 2);
    std::vector<Vec3> out;
    out.reserve(static_cast<size_t>(count));
    float len = length();
    for (int i = 0; i < count; ++i)
        out.push_back(evaluateAtDistance(len * static_cast<float>(i) / static_cast<float>(count - 1)));
    return out;
}

} // namespace engine
