// The house's roof: a tiled hat over the highest storey. The game places it at the origin of the
// storey above the top one, so its eaves are drawn where the top storey's walls end: the walls' top
// edges run from (-5.76, -0.41) up to the back corner (0, 2.83) and down to (5.76, -0.41) around that
// point. The roof rises above those edges and leaves the walls themselves (and everything on them)
// in view: the eaves follow the edges, the tiled faces climb to a peak over the back corner, a soft
// shadow falls from the eaves onto the top of the walls. Fish-scale terracotta tiles, cream eaves
// with a lace trim, hip caps, a round attic window, a chimney with a puff of smoke and a weather vane
// with a heart.
#include "Art.h"
#include "Painter.h"
#include "Palette.h"
#include "game/house/placement/IsoGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace artgen {
namespace {

namespace iso = game::iso;

// The storeys' spacing (FloorsManager::kStoreyHeight): the roof object stands this far above the
// top storey's origin.
constexpr float kStoreyHeight = 6.89f;

// The room under the roof, relative to the roof object (world units, y up).
constexpr float kHalfWidth = iso::kRoomCells * iso::kStepX;      // 5.76: the side corners
constexpr float kEaveSlope = iso::kStepY / iso::kStepX;          // 9/16, the walls' top edges
constexpr float kWallTop = iso::kRoomWallRows * 2 * iso::kStepY; // 6.48 above the floor
constexpr float kBackEave = kWallTop + iso::kRoomCells * iso::kStepY - kStoreyHeight; // 2.83
constexpr float kSideEave = kWallTop - kStoreyHeight;                                 // -0.41

// The roof's own measures.
constexpr float kOverhang = 0.42f;    // eaves reach past the side corners, in x
constexpr float kFasciaBelow = 0.07f; // the eave board covers the walls' top edge by this much
constexpr float kFasciaAbove = 0.15f; // and rises this far above it, where the tiles start
constexpr float kPeak = 2.75f;        // the peak stands this far above the back corner's eave
constexpr float kRowHeight = 0.29f;   // one course of tiles, measured straight up
constexpr float kTileWidth = 0.44f;   // one tile, measured across
constexpr float kScallop = 0.10f;     // how far a tile's round bottom hangs below its course line

// The picture's extent around the roof object.
constexpr float kLeft = -(kHalfWidth + kOverhang + 0.26f);
constexpr float kBottom = kSideEave - kOverhang * kEaveSlope - 0.75f;
constexpr float kTop = kBackEave + kPeak + 1.4f;

constexpr float kPpu = iso::kPixelsPerUnit;

const Color kTerracotta = mix(palette::coral, palette::caramel, 0.35f);

struct Frame {
    float ox, oy; // the roof object's pixel
    Vec px(float x, float y) const { return {ox + x * kPpu, oy - y * kPpu}; }
    float unitsX(Vec p) const { return (p.x - ox) / kPpu; }
    float unitsY(Vec p) const { return (oy - p.y) / kPpu; }
};

// Where the walls' top edge is at x, and the line the tiles start from.
float eaveY(float x) {
    return kBackEave - kEaveSlope * std::fabs(x);
}
float tilesBaseY(float x) {
    return eaveY(x) + kFasciaAbove;
}
constexpr float kCornerX = kHalfWidth + kOverhang;
float peakY() {
    return kBackEave + kFasciaAbove + kPeak;
}

float smooth(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// A steady pseudo-random value in -1 .. 1 for one tile, so tiles differ a little in tone.
float tileTone(int side, int row, int column) {
    uint64_t h = 1469598103934665603ull;
    for (int v : {side, row, column}) {
        h ^= uint64_t(uint32_t(v));
        h *= 1099511628211ull;
        h ^= h >> 29;
    }
    return float(h % 2001) / 1000.0f - 1.0f;
}

// The bottom edge of tile course `row` at `s` units from the roof's middle line, above the tiles' base.
float courseBottom(int row, float s) {
    float u = s / kTileWidth + ((row & 1) ? 0.5f : 0.0f);
    u -= std::floor(u);
    float k = 2 * u - 1;
    return row * kRowHeight - kScallop * std::sqrt(std::max(0.0f, 1 - k * k));
}

// The colour of the tiles at picture point p on one face (side -1: left, lit; +1: right, in shade).
Color tileColor(const Frame& f, Vec p, int side) {
    float x = f.unitsX(p), y = f.unitsY(p);
    float s = std::max(0.0f, x * side);
    float t = y - tilesBaseY(x);
    int r0 = int(std::floor(t / kRowHeight));
    int row = r0 - 1;
    if (t >= courseBottom(r0 + 1, s))
        row = r0 + 1;
    else if (t >= courseBottom(r0, s))
        row = r0;
    float fromBottom = t - courseBottom(row, s); // up from this tile's round edge
    float toNext = courseBottom(row + 1, s) - t; // down from the edge of the course above
    float u = s / kTileWidth + ((row & 1) ? 0.5f : 0.0f);
    int column = int(std::floor(u));
    float seam = std::fabs(u - std::round(u)) * kTileWidth; // across to the joint between tiles

    // Light from the top left: the left face is lit, the right one in soft shade; higher is lighter.
    float height = std::clamp((y - eaveY(x)) / (kPeak + 0.8f), 0.0f, 1.0f);
    Color c = side < 0 ? lighten(kTerracotta, 0.05f) : darken(kTerracotta, 0.09f);
    c = lighten(c, 0.07f * height);
    float tone = tileTone(side, row, column);
    c = tone > 0 ? lighten(c, 0.035f * tone) : darken(c, -0.035f * tone);
    // Each tile is rounder in the middle of its scale, lighter just above its edge...
    c = lighten(c, 0.10f * (1 - smooth(0.0f, 0.09f, fromBottom)));
    // ...and in the shadow of the course above along its top.
    c = darken(c, 0.16f * (1 - smooth(0.0f, 0.11f, toNext)));
    // The tiles' edges and joints in a soft ink.
    Color line = inkFor(kTerracotta);
    auto lineCover = [](float units, float widthPx) {
        return std::clamp(widthPx * 0.5f + 0.5f - units * kPpu, 0.0f, 1.0f);
    };
    float edge = std::max(lineCover(fromBottom, 1.8f), lineCover(toNext, 1.8f));
    float joint = lineCover(seam, 1.4f) * smooth(0.0f, 0.03f, fromBottom) * 0.7f;
    c = mix(c, line, 0.55f * std::max(edge, joint));
    return c.withAlpha(1.0f);
}

// Fills a face of the roof with its tiles, anti-aliased at the face's edge.
void tileFace(Canvas& c, const Frame& f, const Shape& face, int side) {
    const Bounds& b = face.bounds();
    int x0 = std::max(0, int(std::floor(b.x0)) - 1), y0 = std::max(0, int(std::floor(b.y0)) - 1);
    int x1 = std::min(c.width(), int(std::ceil(b.x1)) + 1),
        y1 = std::min(c.height(), int(std::ceil(b.y1)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Vec p{x + 0.5f, y + 0.5f};
            float cover = std::clamp(0.5f - face.distance(p), 0.0f, 1.0f);
            if (cover > 0) c.blend(x, y, tileColor(f, p, side), cover);
        }
}

// A row of rounded cap tiles from a to b (drawn from a, so each overlaps the one before).
void capTiles(Painter& p, Vec a, Vec b, float width, Color color, int count) {
    Color ink = inkFor(color);
    Vec step = (b - a) / float(count);
    for (int i = 0; i < count; ++i) {
        Vec s = a + step * float(i), e = a + step * float(i + 1.15f);
        Shape cap = shapes::line(s, e, width);
        p.fill(cap, Paint::linear(s + Vec{-width * 0.5f, -width * 0.5f}, lighten(color, 0.14f),
                                  s + Vec{width * 0.5f, width * 0.5f}, darken(color, 0.06f)));
        p.stroke(shapes::inflate(cap, 0.6f), 1.6f, ink.fade(0.8f));
        p.fill(shapes::line(s + Vec{-width * 0.12f, -width * 0.18f},
                            lerp(s, e, 0.55f) + Vec{-width * 0.12f, -width * 0.18f}, width * 0.16f),
               Color::white(0.35f));
    }
}

// A circle of radius r (in cells) lying in the left wall's plane, as a polygon.
Shape wallCircle(const Frame& f, float cx, float cy, float r) {
    std::vector<Vec> pts;
    const int n = 48;
    for (int i = 0; i < n; ++i) {
        float a = float(i) / n * 6.2831853f;
        float u = std::cos(a) * r, v = std::sin(a) * r;
        pts.push_back(f.px(cx + u * iso::kStepX, cy + u * iso::kStepY + v * 2 * iso::kStepY));
    }
    return shapes::polygon(std::move(pts));
}

void atticWindow(Painter& p, const Frame& f) {
    const float cx = -2.0f, cy = 2.7f, r = 0.58f;
    Color frame = palette::cream, ink = palette::ink;
    Shape outer = wallCircle(f, cx, cy, r);
    Shape glass = wallCircle(f, cx, cy, r * 0.74f);
    p.softShadow(outer, {5, 6}, 10, palette::shadow);
    p.sticker(outer,
              Paint::linear(f.px(cx - 0.4f, cy + 0.5f), palette::paper, f.px(cx + 0.4f, cy - 0.5f),
                            darken(frame, 0.06f)),
              ink, 2.4f);
    p.fill(glass, Paint::linear(f.px(cx, cy + 0.4f), lighten(palette::sky, 0.25f), f.px(cx, cy - 0.4f),
                                lighten(palette::honey, 0.25f)));
    p.innerRim(glass, 6, darken(palette::sky, 0.15f).withAlpha(0.5f));
    p.stroke(glass, 1.6f, ink.fade(0.7f));
    // Mullions along the wall and up it.
    float m = r * 0.74f;
    p.sticker(shapes::line(f.px(cx - m * iso::kStepX, cy - m * iso::kStepY),
                           f.px(cx + m * iso::kStepX, cy + m * iso::kStepY), 5),
              frame, ink.fade(0.7f), 1.4f);
    p.sticker(shapes::line(f.px(cx, cy - m * 2 * iso::kStepY), f.px(cx, cy + m * 2 * iso::kStepY), 5), frame,
              ink.fade(0.7f), 1.4f);
    // A gleam on the glass.
    p.fill(shapes::line(f.px(cx - 0.16f, cy + 0.12f), f.px(cx - 0.06f, cy + 0.3f), 4), Color::white(0.75f));
}

void chimney(Painter& p, const Frame& f) {
    // The chimney rises from the right face: its foot follows a line of the tiles there.
    const float fx = 2.78f, footY = 2.05f, topY = 3.45f;
    const Vec toLeft{-0.36f, 0.36f * kEaveSlope}, toRight{0.3f, 0.3f * kEaveSlope};
    Vec foot{fx, footY};
    auto P = [&](Vec v) { return f.px(v.x, v.y); };
    Vec footLeft = foot + toLeft, footRight = foot + Vec{toRight.x, -toRight.y};
    Vec top{fx, topY}, topLeft = top + toLeft, topRight = top + toRight;
    Color body = palette::cream, ink = palette::ink;
    Shape leftFace = shapes::polygon({P(footLeft), P(foot), P(top), P(topLeft)});
    Shape rightFace = shapes::polygon({P(foot), P(footRight), P(topRight), P(top)});
    Shape all =
        shapes::polygon({P(footLeft), P(foot), P(footRight), P(topRight), P(topRight + toLeft), P(topLeft)});
    p.softShadow(shapes::inflate(rightFace, -2), {12, 6}, 14, palette::shadow);
    p.fill(shapes::inflate(leftFace, 0.5f), Paint::linear(P(topLeft), palette::paper, P(foot), body));
    p.fill(shapes::inflate(rightFace, 0.5f),
           Paint::linear(P(top), darken(body, 0.1f), P(footRight), darken(body, 0.16f)));
    // A few bricks showing through the plaster.
    Color brick = lighten(kTerracotta, 0.12f);
    for (auto [u, v] : {std::pair{0.3f, 0.35f}, {0.62f, 0.62f}, {0.25f, 0.8f}}) {
        Vec a = lerp(lerp(footLeft, foot, u), lerp(topLeft, top, u), v);
        Vec d = toLeft * -0.32f;
        p.fill(shapes::line(P(a), P(a + d), 6), brick.fade(0.55f));
    }
    p.stroke(shapes::inflate(all, 1.2f), 2.4f, ink);
    p.fill(shapes::line(P(foot), P(top), 1.2f), ink.fade(0.5f));
    // The cap: a rose slab a little wider than the stack, with the dark flue in it.
    const float capLow = topY - 0.06f, capHigh = topY + 0.12f;
    Vec cf{fx, capLow - 0.05f}, cl = cf + toLeft * 1.35f + Vec{-0.02f, 0},
                                cr = cf + toRight * 1.4f + Vec{0.02f, 0};
    Vec up{0, capHigh - capLow};
    Shape capFront = shapes::polygon({P(cl), P(cf), P(cr), P(cr + up), P(cf + up), P(cl + up)});
    Vec back = cl + (cr - cf) + up;
    Shape capTop = shapes::polygon({P(cl + up), P(cf + up), P(cr + up), P(back)});
    Color capC = palette::rose;
    p.fill(capFront, Paint::linear(P(cl), darken(capC, 0.02f), P(cr), darken(capC, 0.16f)));
    p.fill(shapes::inflate(capTop, 0.5f), lighten(capC, 0.16f));
    Shape flue = shapes::polygon({lerp(P(cl + up), P(cr + up), 0.5f) + Vec{-0.36f * kPpu * 0.55f, 0},
                                  lerp(P(cf + up), P(back), 0.5f) + Vec{0, 0.2f * kPpu * 0.55f * kEaveSlope},
                                  lerp(P(cl + up), P(cr + up), 0.5f) + Vec{0.3f * kPpu * 0.55f, 0},
                                  lerp(P(cf + up), P(back), 0.5f) - Vec{0, 0.2f * kPpu * 0.55f * kEaveSlope}},
                                 2);
    p.fill(flue, darken(palette::cocoa, 0.2f));
    p.stroke(shapes::inflate(shapes::unite(capFront, capTop), 1.0f), 2.2f, ink);
    p.fill(shapes::polyline({P(cl + up), P(cf + up), P(cr + up)}, 1.2f), ink.fade(0.5f));
    // A little heart on the stack.
    Vec hc = lerp(lerp(footLeft, foot, 0.5f), lerp(topLeft, top, 0.5f), 0.5f);
    p.sticker(shapes::heart(P(hc), 20), palette::pink, inkFor(palette::rose), 1.6f);
    // A puff of smoke drifting away: two soft clouds.
    struct Blob {
        float x, y, r;
    };
    const Blob puffs[2][3] = {{{2.98f, 3.93f, 0.11f}, {3.1f, 4.0f, 0.13f}, {3.2f, 3.92f, 0.09f}},
                              {{3.36f, 4.34f, 0.14f}, {3.54f, 4.44f, 0.17f}, {3.7f, 4.33f, 0.12f}}};
    for (auto& puff : puffs) {
        Shape cloud;
        for (const Blob& q : puff) {
            Shape blob = shapes::circle(P({q.x, q.y}), q.r * kPpu);
            cloud = cloud.valid() ? shapes::smoothUnite(cloud, blob, 6) : blob;
        }
        const Blob& mid = puff[1];
        p.fill(cloud, Paint::linear(P({mid.x - 0.1f, mid.y + 0.15f}), Color::white(0.96f),
                                    P({mid.x + 0.1f, mid.y - 0.15f}),
                                    mix(palette::paper, palette::lavender, 0.25f).withAlpha(0.92f)));
        p.stroke(shapes::inflate(cloud, 0.5f), 1.4f, palette::ink.fade(0.18f));
    }
}

void weatherVane(Painter& p, const Frame& f) {
    const float x = 0, base = peakY() + 0.05f, height = 1.1f;
    Color metal = palette::gold, ink = inkFor(palette::gold);
    auto P = [&](float dx, float dy) { return f.px(x + dx, base + dy); };
    // The compass arms, lying flat on the grid, then the pole through them.
    float arm = 0.4f, armY = 0.48f;
    for (Vec d : {Vec{iso::kStepX, iso::kStepY}, Vec{iso::kStepX, -iso::kStepY}}) {
        Vec a = P(-d.x * arm, armY - d.y * arm), b = P(d.x * arm, armY + d.y * arm);
        p.sticker(shapes::line(a, b, 5), metal, ink, 1.6f);
        p.sticker(shapes::circle(a, 5.5f), metal, ink, 1.6f);
        p.sticker(shapes::circle(b, 5.5f), metal, ink, 1.6f);
    }
    p.sticker(shapes::line(P(0, 0), P(0, height), 6),
              Paint::linear(P(-0.03f, 0), lighten(metal, 0.2f), P(0.03f, 0), metal), ink, 1.6f);
    p.sticker(shapes::circle(P(0, 0.22f), 8.5f), lighten(metal, 0.1f), ink, 1.6f);
    // The arrow with a heart for its feather.
    float arrowY = 0.86f;
    Shape shaft = shapes::line(P(-0.42f, arrowY), P(0.4f, arrowY), 5.5f);
    Shape head =
        shapes::polygon({P(0.58f, arrowY), P(0.36f, arrowY + 0.12f), P(0.36f, arrowY - 0.12f)}, 1.5f);
    p.sticker(shapes::unite(shaft, head), metal, ink, 1.6f);
    Shape heart = shapes::heart(P(-0.48f, arrowY + 0.06f), 40);
    p.sticker(heart,
              Paint::linear(P(-0.62f, arrowY + 0.24f), lighten(palette::rose, 0.2f),
                            P(-0.36f, arrowY - 0.14f), palette::berry),
              inkFor(palette::rose), 1.8f);
    p.fill(shapes::circle(P(-0.54f, arrowY + 0.13f), 3.5f), Color::white(0.8f));
    p.sticker(shapes::circle(P(0, height + 0.02f), 6.5f), lighten(metal, 0.15f), ink, 1.4f);
}

} // namespace

Canvas roofPicture(Pivot* pivot) {
    const int width = int(std::lround(-2 * kLeft * kPpu));
    const int height = int(std::lround((kTop - kBottom) * kPpu));
    Frame f{width * 0.5f, kTop * kPpu};
    if (pivot) *pivot = {0.5f, (height - f.oy) / float(height)};
    Canvas c(width, height);
    Painter p(c);

    // The eaves: a cream board along the walls' top edges, a lace of little scallops under it.
    const Vec L = f.px(-kCornerX, eaveY(kCornerX)), B = f.px(0, kBackEave),
              R = f.px(kCornerX, eaveY(kCornerX));
    const Vec below{0, kFasciaBelow * kPpu}, above{0, -kFasciaAbove * kPpu};
    Shape fasciaLeft = shapes::polygon({L + below, B + below, B + above, L + above});
    Shape fasciaRight = shapes::polygon({B + below, R + below, R + above, B + above});
    const std::vector<Vec> fascia{L + below, B + below, R + below, R + above, B + above, L + above};
    std::vector<Shape> lace;
    for (int side : {-1, 1})
        for (float s = 0.16f; s < kCornerX - 0.1f; s += 0.3f)
            lace.push_back(shapes::circle(f.px(side * s, eaveY(s) - kFasciaBelow), 0.075f * kPpu));

    // Its shadow falls on the top of the walls below.
    p.softShadow(shapes::polygon(fascia, 0.06f * kPpu), {0, 0.12f * kPpu}, 0.34f * kPpu,
                 palette::shadow.withAlpha(0.42f));
    for (const Shape& bump : lace)
        p.sticker(bump, palette::cream, palette::ink.fade(0.85f), 1.6f);

    // The tiled faces, from the eave board up to the peak over the back corner.
    const Vec peak = f.px(0, peakY());
    const Vec cornerL = f.px(-kCornerX, tilesBaseY(kCornerX)), cornerR = f.px(kCornerX, tilesBaseY(kCornerX));
    const Vec mid = f.px(0, tilesBaseY(0));
    Shape leftFace = shapes::polygon({cornerL + Vec{0, 4}, mid + Vec{0, 4}, peak});
    Shape rightFace = shapes::polygon({mid + Vec{0, 4}, cornerR + Vec{0, 4}, peak});
    tileFace(c, f, leftFace, -1);
    tileFace(c, f, rightFace, 1);
    // A soft warm glow over the lit face and a touch of shade along the bottom.
    p.innerRim(leftFace, 0.25f * kPpu, lighten(kTerracotta, 0.4f).withAlpha(0.18f));
    atticWindow(p, f);

    // Cap tiles along the hips and up the middle.
    const float capWidth = 0.19f * kPpu;
    Color capColor = darken(kTerracotta, 0.04f);
    capTiles(p, mid, peak, capWidth, darken(capColor, 0.05f), 8);
    capTiles(p, cornerL + Vec{capWidth * 0.3f, 0}, peak, capWidth, lighten(capColor, 0.05f), 17);
    capTiles(p, cornerR - Vec{capWidth * 0.3f, 0}, peak, capWidth, darken(capColor, 0.08f), 17);
    p.fill(shapes::line(cornerL + Vec{-1, 1}, peak + Vec{0, -1}, 3.0f), palette::ink);
    p.fill(shapes::line(peak + Vec{0, -1}, cornerR + Vec{1, 1}, 3.0f), palette::ink);
    p.sticker(shapes::circle(peak, 0.13f * kPpu),
              Paint::linear(peak + Vec{-10, -10}, lighten(capColor, 0.25f), peak + Vec{10, 10},
                            darken(capColor, 0.1f)),
              palette::ink, 2.4f);

    // The eave board over the tiles' foot.
    p.fill(fasciaLeft, Paint::linear(L, palette::paper, B, palette::cream));
    p.fill(fasciaRight, Paint::linear(B, darken(palette::cream, 0.06f), R, darken(palette::cream, 0.1f)));
    p.fill(shapes::polyline({L + above * 0.35f, B + above * 0.35f, R + above * 0.35f}, 2.0f),
           lighten(palette::rose, 0.15f).fade(0.7f));
    p.stroke(shapes::polygon(fascia, 1.0f), 2.4f, palette::ink);

    chimney(p, f);
    weatherVane(p, f);
    return c;
}

} // namespace artgen
