// A curve through points, for paths that objects follow. Catmull-Rom curves pass through
// every point; Bezier curves pass through every third point (anchor, out-handle, in-handle,
// anchor, ...; points past the last whole segment are ignored); Linear joins the points
// with straight segments.
//
// Two ways to address a point on the curve:
//   parameter t in 0..1  every segment gets an equal share of t, whatever its length;
//   distance in 0..length()  constant speed along the curve (what path animation uses).
// Lengths come from a table of samples (kSamplesPerSegment a segment) rebuilt after a change.
#pragma once

#include "engine/base/Math.h"

#include <cstddef>
#include <vector>

namespace engine {

enum class SplineKind { Linear, CatmullRom, Bezier };

class Spline {
public:
    // Enough for lengths within a fraction of a percent on the gentle curves of paths.
    static constexpr int kSamplesPerSegment = 32;

    Spline() = default;
    explicit Spline(std::vector<Vec3> points, SplineKind kind = SplineKind::CatmullRom, bool closed = false);

    const std::vector<Vec3>& points() const { return points_; }
    void setPoints(std::vector<Vec3> points);
    SplineKind kind() const { return kind_; }
    void setKind(SplineKind kind);
    // A closed curve also runs from the last point back to the first (not for Bezier).
    bool closed() const { return closed_; }
    void setClosed(bool closed);

    size_t segmentCount() const;
    bool empty() const { return points_.empty(); }

    Vec3 evaluate(float t) const;
    // Unit direction of travel at t (zero on a curve without length).
    Vec3 tangent(float t) const;
    float length() const;
    Vec3 evaluateAtDistance(float distance) const;
    Vec3 tangentAtDistance(float distance) const;
    float parameterAtDistance(float distance) const;
    // `count` points (at least 2) evenly spaced by distance from start to end.
    std::vector<Vec3> sample(int count) const;

private:
    Vec3 segmentPoint(size_t segment, float u) const;
    Vec3 segmentDerivative(size_t segment, float u) const;
    void locate(float t, size_t& segment, float& u) const;
    const Vec3& point(long index) const; // with wrap-around for closed curves, clamped otherwise
    void controlPoints(size_t segment, Vec3& p0, Vec3& p1, Vec3& p2, Vec3& p3) const;
    void buildTable() const;
    Vec3 endPoint() const;

    std::vector<Vec3> points_;
    SplineKind kind_ = SplineKind::CatmullRom;
    bool closed_ = false;
    mutable std::vector<float> table_; // cumulative length at each sample, first 0
    mutable bool dirty_ = true;
};

} // namespace engine
