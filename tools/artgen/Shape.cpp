/*
 * Pairs a distance closure with a bounding box worked out at construction, so nothing is sampled
 * until distance is called. Closures own what they need: plain parameters are copied, point lists
 * sit behind a shared pointer so that copying a shape stays cheap, and combinators hold copies of
 * their operands and call them in turn. Curves, stars and hearts are first sampled into points,
 * then handed to polyline or polygon. A change to a distance formula must keep the box wide enough
 * to contain the shape.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace artgen {

Bounds Bounds::united(const Bounds& o) const {
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}
// Boxes that do not overlap come out inverted, not zeroed: x from 0 to 10 against 20 to 30 gives
// x0 = 20 and x1 = 10.
Bounds Bounds::intersected(const Bounds& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

namespace shapes {
namespace {

constexpr float kTau = 6.28318530717958647692f;

// Clamping the projection h to the segment's ends is what makes line caps round. A zero-length
// segment takes h = 0 and measures from a, avoiding a division by zero.
float segmentDistance(Vec p, Vec a, Vec b) {
    Vec pa = p - a, ba = b - a;
    float len2 = dot(ba, ba);
    float h = len2 > 0 ? std::clamp(dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return (pa - ba * h).length();
}

Bounds pointBounds(const std::vector<Vec>& pts, float grow) {
    // Starts inverted so that the first point replaces all four limits; an empty list stays
    // inverted.
    Bounds b{1e9f, 1e9f, -1e9f, -1e9f};
    for (auto& p : pts)
        b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    return b.grown(grow);
}

} // namespace

Shape roundRect(Rect r, float radius) {
    Vec c = r.center();
    Vec half{r.w * 0.5f, r.h * 0.5f};
    // A radius above half the shorter side is cut back: 30 on a 100 by 40 rectangle becomes 20.
    float rad = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    return Shape(
        [c, half, rad](Vec p) {
            // Offsets from the corner arc's centre. With a 100 by 40 rectangle and radius 10, a
            // point 60 right of centre has qx = 20, qy = -10 and so distance 20 - 10 = 10.
            float qx = std::fabs(p.x - c.x) - half.x + rad, qy = std::fabs(p.y - c.y) - half.y + rad;
            float outside = Vec{std::max(qx, 0.0f), std::max(qy, 0.0f)}.length();
            return outside + std::min(std::max(qx, qy), 0.0f) - rad;
        },
        {r.x, r.y, r.x + r.w, r.y + r.h});
}

Shape rect(Rect r) {
    return roundRect(r, 0.0f);
}

Shape circle(Vec c, float radius) {
    return Shape([c, radius](Vec p) { return (p - c).length() - radius; },
                 {c.x - radius, c.y - radius, c.x + radius, c.y + radius});
}

Shape ellipse(Vec c, Vec radii, float angle) {
    float rx = std::max(radii.x, 0.01f), ry = std::max(radii.y, 0.01f);
    float ext = std::max(rx, ry);
    // A square of the larger radius holds the ellipse at whatever angle; the tighter box fits only
    // the unrotated case.
    Bounds b{c.x - ext, c.y - ext, c.x + ext, c.y + ext};
    if (angle == 0.0f) b = {c.x - rx, c.y - ry, c.x + rx, c.y + ry};
    return Shape(
        [c, rx, ry, angle](Vec p) {
            Vec q = angle == 0.0f ? p - c : rotate(p - c, -angle);
            // An estimate that is zero exactly on the edge, not a true distance everywhere. At the
            // centre k1 reaches zero, hence the early return.
            float k0 = Vec{q.x / rx, q.y / ry}.length();
            float k1 = Vec{q.x / (rx * rx), q.y / (ry * ry)}.length();
            if (k1 < 1e-6f) return -std::min(rx, ry);
            return k0 * (k0 - 1.0f) / k1;
        },
        b);
}

Shape polygon(std::vector<Vec> points, float round) {
    // Must run before the points are moved away below.
    Bounds b = pointBounds(points, round);
    auto pts = std::make_shared<std::vector<Vec>>(std::move(points));
    return Shape(
        [pts, round](Vec p) {
            const auto& v = *pts;
            size_t n = v.size();
            if (n < 3) return 1e9f;
            float d = dot(p - v[0], p - v[0]);
            float s = 1.0f;
            for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
                Vec e = v[j] - v[i], w = p - v[i];
                float len2 = dot(e, e);
                Vec bq = w - e * (len2 > 0 ? std::clamp(dot(w, e) / len2, 0.0f, 1.0f) : 0.0f);
                d = std::min(d, dot(bq, bq));
                // Tests whether a horizontal ray from p crosses this edge; each crossing flips the
                // sign, giving even-odd fill. One end is inclusive and the other exclusive, so a
                // vertex shared by two edges is not counted twice.
                bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
                if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
            }
            return s * std::sqrt(d) - round;
        },
        b);
}

Shape line(Vec a, Vec b, float width) {
    float h = width * 0.5f;
    return Shape(
        [a, b, h](Vec p) { return segmentDistance(p, a, b) - h; },
        Bounds{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.grown(h));
}

Shape polyline(const std::vector<Vec>& points, float width) {
    float h = width * 0.5f;
    auto pts = std::make_shared<std::vector<Vec>>(points);
    return Shape(
        [pts, h](Vec p) {
            const auto& v = *pts;
            float d = 1e9f;
            for (size_t i = 1; i < v.size(); ++i)
                d = std::min(d, segmentDistance(p, v[i - 1], v[i]));
            // A single point has no segments, so it is drawn as a dot of the line's width.
            if (v.size() == 1) d = (p - v[0]).length();
            return d - h;
        },
        pointBounds(points, h));
}

Shape ring(Vec c, float radius, float thickness) {
    float h = thickness * 0.5f;
    return Shape([c, radius, h](Vec p) { return std::fabs((p - c).length() - radius) - h; },
                 {c.x - radius - h, c.y - radius - h, c.x + radius + h, c.y + radius + h});
}

Shape curve(Vec a, Vec control, Vec b, float width) {
    std::vector<Vec> pts;
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        float t = float(i) / steps;
        // Two nested lerps evaluate the quadratic curve; at t = 0.5 the control point weighs one
        // half and each end a quarter.
        pts.push_back(lerp(lerp(a, control, t), lerp(control, b, t), t));
    }
    return polyline(pts, width);
}

Shape star(Vec c, float outer, float inner, int points, float round, float rotation) {
    std::vector<Vec> pts;
    for (int i = 0; i < points * 2; ++i) {
        // The quarter turn back points the first tip upwards, as y grows downwards. Five points
        // give ten vertices 36 degrees apart, alternating outer and inner.
        float ang = rotation - kTau / 4 + kTau * float(i) / float(points * 2);
        float r = (i % 2 == 0) ? outer : inner;
        pts.push_back({c.x + std::cos(ang) * r, c.y + std::sin(ang) * r});
    }
    return polygon(std::move(pts), round);
}

Shape heart(Vec c, float size) {
    std::vector<Vec> pts;
    const int steps = 72;
    float s = size / 34.0f;
    for (int i = 0; i < steps; ++i) {
        float t = kTau * float(i) / steps;
        float st = std::sin(t);
        float x = 16 * st * st * st;
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The raw curve runs from -17 to about 12 in y, so adding 2.5 centres it; the minus turns
        // it upright.
        pts.push_back({c.x + x * s, c.y - (y + 2.5f) * s});
    }
    return polygon(std::move(pts));
}

Shape unite(const Shape& a, const Shape& b) {
    return Shape([a, b](Vec p) { return std::min(a.distance(p), b.distance(p)); },
                 a.bounds().united(b.bounds()));
}
Shape intersect(const Shape& a, const Shape& b) {
    return Shape([a, b](Vec p) { return std::max(a.distance(p), b.distance(p)); },
                 a.bounds().intersected(b.bounds()));
}
Shape subtract(const Shape& a, const Shape& b) {
    // Negating b's distance swaps its inside and outside. Cutting never extends a, so a's box is
    // enough.
    return Shape([a, b](Vec p) { return std::max(a.distance(p), -b.distance(p)); }, a.bounds());
}
Shape smoothUnite(const Shape& a, const Shape& b, float k) {
    return Shape(
        [a, b, k](Vec p) {
            float da = a.distance(p), db = b.distance(p);
            // k must be above zero. Where the distances differ by k or more this is a plain union;
            // where they are equal the surface swells by k / 4, which the grown box allows for.
            float h = std::clamp(0.5f + 0.5f * (db - da) / k, 0.0f, 1.0f);
            return db + (da - db) * h - k * h * (1.0f - h);
        },
        a.bounds().united(b.bounds()).grown(k));
}
Shape inflate(const Shape& s, float d) {
    // Shrinking keeps the old box, which is larger than needed but still contains the shape.
    return Shape([s, d](Vec p) { return s.distance(p) - d; }, s.bounds().grown(std::max(d, 0.0f)));
}
Shape translate(const Shape& s, Vec d) {
    Bounds b = s.bounds();
    return Shape([s, d](Vec p) { return s.distance(p - d); },
                 {b.x0 + d.x, b.y0 + d.y, b.x1 + d.x, b.y1 + d.y});
}

} // namespace shapes
} // namespace artgen
