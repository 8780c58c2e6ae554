/*
 * Projects the corners of boxes, cylinders and panels through the floor's or wall's `at`, joins
 * them into polygons or ellipses and paints these with shades derived from one base colour. The
 * functions that return a Shape draw nothing, so callers can reuse them for masks and outlines;
 * the others paint straight onto the Painter. Nothing is remembered between calls, so what covers
 * what depends on the order in which callers draw.
 */
#include "Iso.h"

#include <algorithm>
#include <cmath>

namespace artgen {
namespace {

// A polygon with softened corners that keeps its size: the corners are pulled in before rounding.
Shape softPolygon(std::vector<Vec> pts, float round) {
    // Sharp polygons leave here, so the averaging below needs at least one point only when `round`
    // is above zero.
    if (round <= 0) return shapes::polygon(std::move(pts));
    Vec c{0, 0};
    for (auto& p : pts)
        c = c + p;
    c = c / float(pts.size());
    for (auto& p : pts) {
        Vec d = p - c;
        float len = d.length();
        // Corners close to the centre stay put, so a small face cannot fold through itself; a
        // moved one still keeps at least 0.8 of `round` from the centre. With round 2, a corner 50
        // pixels out moves in by 2.4 to 47.6.
        if (len > round * 2) p = p - d / len * (round * 1.2f);
    }
    return shapes::polygon(std::move(pts), round);
}

void face(Painter& p, std::vector<Vec> pts, const Paint& paint, float round) {
    // Faces overlap by half a pixel so that neighbouring faces leave no seam of background.
    p.fill(shapes::inflate(softPolygon(std::move(pts), round), 0.5f), paint);
}

} // namespace

Shape isoBoxShape(const IsoFloor& f, float a0, float a1, float b0, float b1, float z0, float z1) {
    // Six of the eight corners make the outline, in order round it. The front top corner (a0, b1,
    // z1) falls inside and the back floor corner is hidden, so both are left out.
    return shapes::polygon({f.at(a0, b0, z1), f.at(a1, b0, z1), f.at(a1, b1, z1), f.at(a1, b1, z0),
                            f.at(a0, b1, z0), f.at(a0, b0, z0)});
}

Shape isoDiamond(const IsoFloor& f, float a0, float a1, float b0, float b1, float z, float round) {
    return softPolygon({f.at(a0, b0, z), f.at(a1, b0, z), f.at(a1, b1, z), f.at(a0, b1, z)}, round);
}

void isoBox(Painter& p, const IsoFloor& f, float a0, float a1, float b0, float b1, float z0, float z1,
            const BoxStyle& s) {
    // L, T, R and B are the left, top, right and bottom corners of the footprint diamond, with 0
    // at z0 and 1 at z1. T0 is missing because the box hides it.
    Vec L0 = f.at(a0, b0, z0), B0 = f.at(a0, b1, z0), R0 = f.at(a1, b1, z0);
    Vec L1 = f.at(a0, b0, z1), T1 = f.at(a1, b0, z1), B1 = f.at(a0, b1, z1), R1 = f.at(a1, b1, z1);
    Color left = s.color, right = darken(s.color, s.rightShade), top = lighten(s.color, s.topLight);
    // At least one pixel, so the side gradients keep a length when z0 equals z1.
    float hpx = std::max(1.0f, B0.y - B1.y);
    face(p, {L0, B0, B1, L1},
         Paint::linear({0, B1.y}, lighten(left, 0.04f), {0, B1.y + hpx}, darken(left, 0.05f)), s.round);
    face(p, {B0, R0, R1, B1}, Paint::linear({0, B1.y}, right, {0, B1.y + hpx}, darken(right, 0.06f)),
         s.round);
    face(p, {L1, T1, R1, B1}, Paint::linear(T1, lighten(top, 0.08f), B1, top), s.round);
    if (s.highlight) {
        Color hl = lighten(top, 0.55f).withAlpha(0.75f);
        // Pulls the highlight inside the top face, by less on low boxes: 2 pixels at a height of
        // 10, and 3 from a height of 15 upwards.
        float inset = std::min(3.0f, hpx * 0.2f);
        p.fill(shapes::polyline({L1 + Vec{inset * 1.5f, 0}, B1 + Vec{0, -inset}, R1 + Vec{-inset * 1.5f, 0}},
                                std::max(1.0f, s.inkWidth * 0.7f)),
               hl);
    }
    if (s.inkWidth > 0) {
        Shape sil = softPolygon({L1, T1, R1, R0, B0, L0}, s.round);
        // Growing the outline by half the ink width moves the ink outwards, so it covers less of
        // the faces.
        p.stroke(shapes::inflate(sil, s.inkWidth * 0.5f), s.inkWidth, s.ink);
        // The two inner edges, thinner, so the solid reads as a box.
        p.fill(shapes::polyline({L1, B1, R1}, s.inkWidth * 0.45f), s.ink.fade(0.55f));
        p.fill(shapes::line(B1, B0, s.inkWidth * 0.45f), s.ink.fade(0.45f));
    }
}

Shape isoEllipse(const IsoFloor& f, float a, float b, float radius, float z) {
    // On a unit circle a + b peaks at the root of two, which sets the widest reach. isoCylinder
    // repeats both formulas, so change them together or its rims stop matching this ellipse.
    float rx = radius * game::iso::kStepX * std::sqrt(2.0f) * f.view.ppu;
    float ry = radius * game::iso::kStepY * std::sqrt(2.0f) * f.view.ppu;
    return shapes::ellipse(f.at(a, b, z), {rx, ry});
}

void isoCylinder(Painter& p, const IsoFloor& f, float a, float b, float radius, float z0, float z1,
                 Color color, Color ink, float inkWidth) {
    float rx = radius * game::iso::kStepX * std::sqrt(2.0f) * f.view.ppu;
    float ry = radius * game::iso::kStepY * std::sqrt(2.0f) * f.view.ppu;
    Vec c0 = f.at(a, b, z0), c1 = f.at(a, b, z1);
    Shape bottom = shapes::ellipse(c0, {rx, ry});
    Shape topE = shapes::ellipse(c1, {rx, ry});
    // The rectangle joins the two ellipse centres and has a flat upper edge; the top ellipse,
    // painted after the body, hides it. A z1 below z0 gives a height of zero, not a negative one.
    Shape body = shapes::unite(shapes::rect({c1.x - rx, c1.y, 2 * rx, std::max(0.0f, c0.y - c1.y)}), bottom);
    Shape sil = shapes::unite(body, topE);
    p.fill(body, Paint::linear({c1.x - rx, 0}, {c1.x + rx, 0},
                               {{0, lighten(color, 0.1f)}, {0.35f, color}, {1, darken(color, 0.22f)}}));
    p.fill(topE, Paint::linear({c1.x - rx, c1.y - ry}, lighten(color, 0.28f), {c1.x + rx, c1.y + ry},
                               lighten(color, 0.12f)));
    if (inkWidth > 0) {
        p.stroke(shapes::inflate(sil, inkWidth * 0.5f), inkWidth, ink);
        p.stroke(topE, inkWidth * 0.45f, ink.fade(0.5f));
    }
}

void isoFloorShadow(Painter& p, const IsoFloor& f, float a0, float a1, float b0, float b1, float strength) {
    Shape d = isoDiamond(f, a0, a1, b0, b1, 0.0f, 6.0f);
    // At 100 pixels per unit the blur is 18, so the diamond shrinks by 5.4 and shifts by 4.5 right
    // and 2.7 down. Shrinking first keeps the blurred edge from spreading far past the footprint.
    float blur = std::clamp(f.view.pixels(0.18f), 6.0f, 22.0f);
    p.softShadow(shapes::inflate(d, -blur * 0.3f), {blur * 0.25f, blur * 0.15f}, blur,
                 palette::shadow.fade(strength));
}

Shape wallQuad(const IsoWall& w, float u0, float u1, float v0, float v1, float depth, float round) {
    return softPolygon({w.at(u0, v0, depth), w.at(u1, v0, depth), w.at(u1, v1, depth), w.at(u0, v1, depth)},
                       round);
}

void wallPanel(Painter& p, const IsoWall& w, float u0, float u1, float v0, float v1, float depth,
               const BoxStyle& s) {
    // A soft shadow on the wall, as if the room's light came from the top left.
    Shape back = wallQuad(w, u0, u1, v0, v1, 0.0f, s.round);
    float blur = std::clamp(w.view.pixels(0.08f), 4.0f, 12.0f);
    p.softShadow(back, {w.view.pixels(depth * 0.72f) + blur * 0.4f, blur * 0.8f}, blur, palette::shadow);
    // A, B, C and D run clockwise from the top left, with 0 on the wall and 1 at the front. C0 is
    // hidden behind the panel, so the outline skips it too.
    Vec A0 = w.at(u0, v0, 0), B0 = w.at(u1, v0, 0), D0 = w.at(u0, v1, 0);
    Vec A1 = w.at(u0, v0, depth), B1 = w.at(u1, v0, depth), C1 = w.at(u1, v1, depth),
        D1 = w.at(u0, v1, depth);
    Color front = s.color, top = lighten(s.color, s.topLight), side = darken(s.color, s.rightShade);
    // At depth 0 the top and side collapse to lines, so they are skipped, and the outline below
    // uses the four front corners without doubled points.
    if (depth > 0) {
        face(p, {A0, B0, B1, A1}, top, s.round * 0.5f);
        face(p, {A0, A1, D1, D0}, side, s.round * 0.5f);
    }
    float hpx = std::max(1.0f, D1.y - A1.y);
    face(p, {A1, B1, C1, D1},
         Paint::linear({0, A1.y}, lighten(front, 0.05f), {0, A1.y + hpx}, darken(front, 0.04f)), s.round);
    if (s.inkWidth > 0) {
        Shape sil = depth > 0 ? softPolygon({A0, B0, B1, C1, D1, D0}, s.round)
                              : softPolygon({A1, B1, C1, D1}, s.round);
        p.stroke(shapes::inflate(sil, s.inkWidth * 0.5f), s.inkWidth, s.ink);
        if (depth > 0) p.fill(shapes::polyline({B1, A1, D1}, s.inkWidth * 0.45f), s.ink.fade(0.5f));
    }
}

} // namespace artgen
