// Shapes as signed distance functions in pixels (negative inside), which gives every edge exact
// anti-aliasing, strokes of any width and soft shadows from the same description. Shapes combine by
// union, intersection and difference; the bounds limit the pixels a fill has to visit.
#pragma once

#include "Vec.h"

#include <functional>
#include <vector>

namespace artgen {

struct Bounds {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Bounds grown(float d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
    Bounds united(const Bounds& o) const;
    Bounds intersected(const Bounds& o) const;
};

class Shape {
public:
    using Distance = std::function<float(Vec)>;

    Shape() = default;
    Shape(Distance distance, Bounds bounds)
        : distance_(std::move(distance))
        , bounds_(bounds) {}

    float distance(Vec p) const { return distance_ ? distance_(p) : 1e9f; }
    const Bounds& bounds() const { return bounds_; }
    bool valid() const { return bool(distance_); }

private:
    Distance distance_;
    Bounds bounds_;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    Vec center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    Rect inset(float d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
    Rect inset(float dx, float dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    Rect offset(float dx, float dy) const { return {x + dx, y + dy, w, h}; }
    float right() const { return x + w; }
    float bottom() const { return y + h; }
    // A point given in fractions of the rectangle (0, 0 top-left; 1, 1 bottom-right).
    Vec at(float fx, float fy) const { return {x + w * fx, y + h * fy}; }
    // A sub-rectangle given in fractions.
    Rect sub(float fx, float fy, float fw, float fh) const {
        return {x + w * fx, y + h * fy, w * fw, h * fh};
    }
};

namespace shapes {

Shape roundRect(Rect r, float radius);
Shape rect(Rect r);
Shape circle(Vec c, float radius);
Shape ellipse(Vec c, Vec radii, float angleRadians = 0.0f);
// A closed polygon (any winding, even-odd fill); `round` rounds its corners and grows it by that much.
Shape polygon(std::vector<Vec> points, float round = 0.0f);
// A line of the given width with round caps.
Shape line(Vec a, Vec b, float width);
// A polyline of the given width with round joins and caps.
Shape polyline(const std::vector<Vec>& points, float width);
Shape ring(Vec c, float radius, float thickness);
// A quadratic curve as a thick line, sampled finely enough to look smooth.
Shape curve(Vec a, Vec control, Vec b, float width);
// A five-point star (or `points` points) centred on c.
Shape star(Vec c, float outer, float inner, int points = 5, float round = 0.0f, float rotation = 0.0f);
// A heart centred on c, `size` wide.
Shape heart(Vec c, float size);

Shape unite(const Shape& a, const Shape& b);
Shape intersect(const Shape& a, const Shape& b);
Shape subtract(const Shape& a, const Shape& b);
// Union with a smooth fillet of radius k where the shapes meet (blobby, soft joins).
Shape smoothUnite(const Shape& a, const Shape& b, float k);
// Grows (d > 0) or shrinks (d < 0) a shape.
Shape inflate(const Shape& s, float d);
Shape translate(const Shape& s, Vec d);

} // namespace shapes
} // namespace artgen
