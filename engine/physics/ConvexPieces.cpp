/*
 * Cuts an outline into convex, counter-clockwise pieces of limited size. splitIntoConvexPieces
 * rejects unusable input, cleans the points, looks for crossings, then uses the signed area to
 * make the outline counter-clockwise. Convex outlines go on to fanSplit and concave ones to
 * earClip; the convex hull stands in when the outline crosses itself or earClip gives up. The
 * helpers share no state but depend on that order, since isConvex and earClip read a left turn as
 * an outward corner.
 */
#include "engine/physics/ConvexPieces.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

namespace {

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
// Positive when o, a, b turn left, negative when they turn right, 0 when in line: (0,0), (1,0),
// (1,1) gives 1.
float cross(Vec2 o, Vec2 a, Vec2 b) {
    return cross(a - o, b - o);
}

// Shoelace formula: positive for counter-clockwise, negative for clockwise. The square (0,0),
// (1,0), (1,1), (0,1) sums 0 + 1 + 1 + 0 = 2, so its area is 1.
float signedArea(const std::vector<Vec2>& p) {
    double sum = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i)
        sum += double(cross(p[i], p[(i + 1) % n]));
    return float(sum / 2);
}

// Drops repeated points, corners that do not turn (their neighbours are in line) and spikes
// that go straight back, until none is left. `extent` sets what counts as the same point.
std::vector<Vec2> cleaned(std::span<const Vec2> outline, float extent) {
    std::vector<Vec2> p(outline.begin(), outline.end());
    const float samePoint = extent * 1e-6f;
    size_t i = 0, sinceChange = 0;
    while (p.size() >= 3 && sinceChange < p.size()) {
        size_t n = p.size();
        i %= n;
        Vec2 a = p[i] - p[(i + n - 1) % n], b = p[(i + 1) % n] - p[i];
        bool repeated = a.length() <= samePoint;
        // The cross product is the sine of the turn times both lengths, so this limit is on the
        // angle and works at any scale. The sine is also 0 for a turn of 180 degrees, which is how
        // spikes are caught.
        bool inLine = std::abs(cross(a, b)) <= 1e-6f * a.length() * b.length();
        if (repeated || inLine) {
            p.erase(p.begin() + long(i));
            // A removal gives both neighbours a new corner to judge, so a full lap without
            // removals is needed to finish. `i` stays put because the next point has moved into
            // its place.
            sinceChange = 0;
        } else {
            ++i;
            ++sinceChange;
        }
    }
    return p;
}

// Tests only that each corner turns left. A five-pointed star drawn in one stroke passes too, so
// crossings must be ruled out first.
bool isConvex(const std::vector<Vec2>& ccw) {
    for (size_t i = 0, n = ccw.size(); i < n; ++i)
        if (cross(ccw[i], ccw[(i + 1) % n], ccw[(i + 2) % n]) <= 0) return false;
    return true;
}

// Counts only proper crossings, where each segment has its ends strictly on both sides of the
// other. Touching or overlapping in line gives a zero and is not a crossing.
bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool isSimple(const std::vector<Vec2>& p) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue; // neighbours share a corner
            if (segmentsCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) return false;
        }
    return true;
}

// Monotone chain: after sorting by x, then y, one pass builds the lower edge from left to right
// and a second the upper edge back, dropping points that do not turn left. The result is
// counter-clockwise.
std::vector<Vec2> convexHull(std::vector<Vec2> p) {
    std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    if (p.size() < 3) return p;
    std::vector<Vec2> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0)
            --k;
        h[k++] = p[i];
    }
    // Starts at the last point but one, as the last is already in `h`; `t` stops this pass from
    // removing points of the lower edge.
    for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i]) <= 0)
            --k;
        h[k++] = p[i];
    }
    // The second pass ends on the starting point again, so the repeated entry is cut off.
    h.resize(k - 1);
    return h;
}

// A convex, counter-clockwise outline cut into fans that share corner 0.
void fanSplit(const std::vector<Vec2>& ccw, size_t maxCorners, std::vector<std::vector<Vec2>>& out) {
    if (ccw.size() <= maxCorners) {
        out.push_back(ccw);
        return;
    }
    // Each fan starts at the corner where the previous one ended, so they share an edge and leave
    // no gap. With 10 corners and a limit of 8, the pieces are 0,1..7 and 0,7,8,9.
    for (size_t start = 1; start + 1 < ccw.size(); start += maxCorners - 2) {
        std::vector<Vec2> piece{ccw[0]};
        for (size_t i = start; i < ccw.size() && piece.size() < maxCorners; ++i)
            piece.push_back(ccw[i]);
        if (piece.size() >= 3) out.push_back(std::move(piece));
    }
}

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Ear clipping of a simple counter-clockwise outline. Returns false if no ear could be found
// (only when rounding makes a nearly degenerate outline look self-touching).
bool earClip(std::vector<Vec2> p, std::vector<std::vector<Vec2>>& out) {
    while (p.size() > 3) {
        size_t n = p.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
            if (cross(a, b, c) <= 0) continue; // reflex corner
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                // Cleaning removes only neighbouring repeats, so a distant corner may sit exactly
                // on a triangle corner. It would count as inside and block the ear.
                if (p[j] == a || p[j] == b || p[j] == c) continue;
                if (insideTriangle(p[j], a, b, c)) empty = false;
            }
            if (!empty) continue;
            out.push_back({a, b, c});
            p.erase(p.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped) return false;
    }
    if (cross(p[0], p[1], p[2]) > 0) out.push_back(p);
    return true;
}

} // namespace

ConvexPieces splitIntoConvexPieces(std::span<const Vec2> outline, size_t maxCorners) {
    ConvexPieces result;
    // Below 3, fanSplit's stride of maxCorners - 2 would be zero or wrap around.
    maxCorners = std::max<size_t>(maxCorners, 3);
    if (outline.size() < 3) {
        result.problem = OutlineProblem::TooFewPoints;
        return result;
    }
    float extent = 0;
    for (Vec2 v : outline) {
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
            result.problem = OutlineProblem::NoArea;
            return result;
        }
        extent = std::max({extent, std::abs(v.x), std::abs(v.y)});
    }
    std::vector<Vec2> p = cleaned(outline, std::max(extent, 1e-6f));
    // Grows with the square of the size, as areas do: an extent of 100 gives a limit of 1e-5.
    const float noArea = extent * extent * 1e-9f;
    if (p.size() < 3) {
        result.problem = OutlineProblem::NoArea;
        return result;
    }
    // A crossing outline's signed area can cancel out (a bow tie has none), so crossings
    // are looked for first.
    if (!isSimple(p)) {
        std::vector<Vec2> hull = convexHull(p);
        if (hull.size() < 3 || std::abs(signedArea(hull)) <= noArea) {
            result.problem = OutlineProblem::NoArea;
            return result;
        }
        result.problem = OutlineProblem::CrossesItself;
        fanSplit(hull, maxCorners, result.pieces);
        return result;
    }
    float area = signedArea(p);
    if (std::abs(area) <= noArea) {
        result.problem = OutlineProblem::NoArea;
        return result;
    }
    if (area < 0) std::reverse(p.begin(), p.end());

    if (isConvex(p)) {
        fanSplit(p, maxCorners, result.pieces);
        return result;
    }
    // earClip appends triangles as it goes, so after a failure `pieces` may hold part of the
    // outline and has to be emptied before the hull goes in.
    if (earClip(p, result.pieces)) return result;

    // Rounding made a nearly degenerate outline look self-touching: its hull stands in.
    result.pieces.clear();
    result.problem = OutlineProblem::CrossesItself;
    fanSplit(convexHull(p), maxCorners, result.pieces);
    return result;
}

const char* describe(OutlineProblem problem) {
    switch (problem) {
    case OutlineProblem::None:
        return "fine";
    case OutlineProblem::TooFewPoints:
        return "fewer than 3 points";
    case OutlineProblem::NoArea:
        return "the points enclose no area";
    case OutlineProblem::CrossesItself:
        return "the outline crosses itself; its convex hull is used";
    }
    return "?";
}

} // namespace engine::physics
