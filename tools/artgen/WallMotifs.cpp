// The pieces that hang on a wall. Wall coordinates: `u` along the wall (0 .. W, rising to the right),
// `v` down the wall (0 .. H), `d` out of the wall towards the room. Pieces are drawn for the left wall;
// the game mirrors them for the right one.
#include "FurnitureMotifs.h"

#include <algorithm>
#include <cmath>

namespace artgen::furniture {
namespace {

constexpr float kPi = 3.14159265358979f;

// Samples 40 points of an ellipse in wall units and projects each through c.w.at, so the outline
// is slanted with the wall. A circle drawn straight in pixels would face the viewer instead.
Shape wallEllipse(const Ctx& c, float cu, float cv, float ru, float rv, float d) {
    std::vector<Vec> pts;
    for (int i = 0; i < 40; ++i) {
        float t = kPi * 2 * i / 40;
        pts.push_back(c.w.at(cu + std::cos(t) * ru, cv + std::sin(t) * rv, d));
    }
    return shapes::polygon(std::move(pts));
}

Shape wallRect(const Ctx& c, float u0, float u1, float v0, float v1, float d, float round = 0) {
    return wallQuad(c.w, u0, u1, v0, v1, d, round);
}

// The paint reaches zero alpha exactly at the circle's radius, so no edge shows. With the default
// strength the alpha runs from 0.5 at the centre through 0.2 at 45% of the radius to 0.
void glowAt(Ctx& c, Vec at, float radius, float strength = 0.5f) {
    c.p.fill(shapes::circle(at, radius), Paint::radial(at, radius,
                                                       {{0, c.light.withAlpha(strength)},
                                                        {0.45f, c.light.withAlpha(strength * 0.4f)},
                                                        {1, c.light.withAlpha(0)}}));
}

// Window frames, sills, shelves, doors and boards share this helper, so a change to its style
// reaches them together.
void panel(Ctx& c, float u0, float u1, float v0, float v1, float depth, Color col) {
    wallPanel(c.p, c.w, u0, u1, v0, v1, depth, c.style(col, c.px(0.04f)));
}

// -- windows ---------------------------------------------------------------------------------------

enum class Opening { Rect, Arch, Round };

// Builds an opening that fills the box u0..u1, v0..v1. The window calls it with the outer box and
// again with an inset one, which keeps frame and hole the same kind of shape around the same
// centre.
Shape openingShape(const Ctx& c, Opening kind, float u0, float u1, float v0, float v1, float d) {
    if (kind == Opening::Round)
        return wallEllipse(c, (u0 + u1) * 0.5f, (v0 + v1) * 0.5f, (u1 - u0) * 0.5f, (v1 - v0) * 0.5f, d);
    if (kind == Opening::Arch) {
        // The outline starts with the two bottom corners, left to right, and the arc then runs
        // from the right side over the top to the left, so the polygon goes round once without
        // crossing itself.
        std::vector<Vec> pts{c.w.at(u0, v1, d), c.w.at(u1, v1, d)};
        // The arch is a half circle when there is height for it and flatter otherwise: an opening
        // 2 wide and 3 high gets rv = 1, one 2 wide and 1 high gets 0.45.
        float ru = (u1 - u0) * 0.5f, rv = std::min((v1 - v0) * 0.45f, ru);
        for (int i = 0; i <= 20; ++i) {
            float t = kPi * i / 20;
            // The sine is subtracted because v grows downwards; at the middle of the loop the
            // point lies exactly on v0.
            pts.push_back(c.w.at((u0 + u1) * 0.5f + std::cos(t) * ru, v0 + rv - std::sin(t) * rv, d));
        }
        return shapes::polygon(std::move(pts));
    }
    return wallRect(c, u0, u1, v0, v1, d);
}

void window(Ctx& c) {
    // Painting order matters from here on: frame, hole, glass, bars, curtains, snow and sill each
    // cover or cut what came before.
    float W = c.B(), H = c.A();
    // Round (圆) is tested first, so it wins over the arch words when both are present.
    Opening kind = c.has("圆")
                       ? Opening::Round
                       : (c.has("弧") || c.has("圣诞") || c.has("猫灵") ? Opening::Arch : Opening::Rect);
    // Frame thickness is 12% of each side, capped at 0.35: a window of 2 by 3 gets 0.24 at the
    // sides and 0.35 at top and bottom.
    float fu = std::min(0.35f, W * 0.12f), fv = std::min(0.35f, H * 0.12f);
    // The larger gap at the bottom leaves room for the sill, which reaches down to v1 + 0.18, that
    // is H - 0.17.
    float u0 = 0.1f, u1 = W - 0.1f, v0 = 0.1f, v1 = H - 0.35f;
    float depth = 0.12f;
    // The mask layer holds nothing but the opening. Its insets and depth must stay equal to those
    // of the hole erased further down, or mask and picture no longer line up.
    if (c.r.layer == FurnitureLayer::Mask) {
        c.p.fill(openingShape(c, kind, u0 + fu, u1 - fu, v0 + fv, v1 - fv, depth), palette::snow);
        return;
    }
    Color frame = c.has("木") || c.has("秋") ? palette::wood : c.main;
    if (kind == Opening::Rect) {
        panel(c, u0, u1, v0, v1, depth, frame);
    } else {
        // panel takes a plain rectangle, so round and arched frames are drawn as a flat sticker
        // with their own shadow.
        Shape outer = openingShape(c, kind, u0, u1, v0, v1, depth);
        c.p.softShadow(outer, {c.px(0.08f), c.px(0.06f)}, c.px(0.08f), palette::shadow);
        c.sticker(outer, frame, 0.15f);
    }
    Shape open = openingShape(c, kind, u0 + fu, u1 - fu, v0 + fv, v1 - fv, depth);
    // Cuts through the frame painted just above. It has to come before the glass, which is
    // translucent and would otherwise be wiped out with it.
    c.p.erase(open);
    // Glass: a faint sky tint and two shine streaks, so the scene behind still shows.
    c.p.fill(open, Paint::linear(c.w.at(0, v0, depth), palette::glass.withAlpha(0.35f), c.w.at(0, v1, depth),
                                 palette::sky.withAlpha(0.18f)));
    // Each streak leans left by a fifth of the width on its way down: the first runs from 25% at
    // the top to 5% at the bottom. The intersection trims it to the opening.
    for (float s : {0.25f, 0.45f})
        c.p.fill(shapes::intersect(open,
                                   shapes::line(c.w.at(u0 + (u1 - u0) * s, v0, depth),
                                                c.w.at(u0 + (u1 - u0) * (s - 0.2f), v1, depth), c.px(0.12f))),
                 Color::white(0.45f));
    // Glazing bars.
    Color bar = lighten(frame, 0.12f);
    // An arched window has its crossbar a tenth of the height lower than the middle, because the
    // curved top takes up part of the upper half.
    float um = (u0 + u1) * 0.5f, vm = (v0 + v1) * 0.5f + (kind == Opening::Arch ? (v1 - v0) * 0.1f : 0);
    c.p.fill(shapes::intersect(open, wallRect(c, um - 0.05f, um + 0.05f, v0, v1, depth)), bar);
    c.p.fill(shapes::intersect(open, wallRect(c, u0, u1, vm - 0.05f, vm + 0.05f, depth)), bar);
    // Stroked after the bars so that the outline covers their cut ends.
    c.p.stroke(open, c.inkW, inkFor(frame));
    // Curtains, unless the window says it has none.
    bool curtains = !c.has("无窗帘") && (c.has("窗帘") || c.has("帘") || c.rng.chance(0.5f));
    // The coin toss above is reached only when no keyword has settled the matter. Adding a curtain
    // word to a window therefore also shifts its later random draws, such as the snow stars.
    if (curtains) {
        Color cc = c.has("窗帘") || c.has("帘") ? c.main : lighten(c.accent, 0.2f);
        // Curtains in exactly the frame's colour would merge with it, so they switch to a tint of
        // the accent.
        if (frame == cc) cc = lighten(c.accent, 0.15f);
        // Each drape takes 22% of the window's width at its widest, which leaves more than half of
        // the view free.
        float cw = (u1 - u0) * 0.22f;
        for (int side = 0; side < 2; ++side) {
            // Each drape hangs from the top, is tied back at two thirds and flares out again at the sill.
            float outer = side == 0 ? u0 + 0.05f : u1 - 0.05f, dir = side == 0 ? 1.0f : -1.0f;
            // Height of the tie, measured down the wall; both halves of the drape's inner edge
            // meet here.
            float vt = v0 + (v1 - v0) * 0.62f;
            std::vector<Vec> pts;
            // Measures inwards from the drape's own outer edge. Because dir flips the sign, one
            // list of points serves the left and the right curtain.
            auto at = [&](float across, float v) { return c.w.at(outer + dir * across, v, depth + 0.05f); };
            pts.push_back(at(0, v0 + 0.05f));
            // Down to the tie the width shrinks with the square of t, from cw to 0.4 cw, so the
            // cloth hangs nearly straight at first and then pulls in.
            for (int i = 0; i <= 8; ++i) {
                float t = float(i) / 8;
                pts.push_back(at(cw * (1.0f - 0.6f * t * t), v0 + 0.05f + (vt - v0 - 0.05f) * t));
            }
            // Starts at 1 because the tie point was already added by the loop above. The width
            // grows again from 0.4 cw to 0.65 cw at the bottom.
            for (int i = 1; i <= 6; ++i) {
                float t = float(i) / 6;
                pts.push_back(at(cw * (0.4f + 0.25f * t), vt + (v1 - 0.05f - vt) * t));
            }
            // Returns to the outer edge; closing the polygon then draws the straight side back up
            // to the first point.
            pts.push_back(at(0, v1 - 0.05f));
            Shape drape = shapes::polygon(std::move(pts), 1.5f);
            c.sticker(drape, cc, 0.2f);
            // Fold lines narrow towards the tie like the cloth does: the one at 0.6 cw ends at
            // 0.36 cw, just inside the drape's 0.4 cw.
            for (float f : {0.3f, 0.6f})
                c.p.fill(shapes::intersect(drape, shapes::line(at(cw * f, v0 + 0.1f), at(cw * f * 0.6f, vt),
                                                               c.inkW * 0.6f)),
                         darken(cc, 0.12f));
            c.p.fill(shapes::circle(at(cw * 0.42f, vt), c.px(0.06f)), palette::lemon);
        }
        // The straight valance suits only a rectangular top. It is painted after the drapes and a
        // little further out, so it hides their upper ends.
        if (kind == Opening::Rect)
            c.sticker(wallRect(c, u0, u1, v0 - 0.02f, v0 + std::min(0.35f, H * 0.1f), depth + 0.06f, 2), cc,
                      0.2f);
    }
    // Snow (雪) or Christmas (圣诞) windows get six small six-pointed stars, placed by the rng within
    // the box that the frame leaves free.
    if (c.has("雪") || c.has("圣诞"))
        for (int i = 0; i < 6; ++i)
            c.p.fill(shapes::star(c.w.at(c.rng.range(u0 + fu, u1 - fu), c.rng.range(v0 + fv, v1 - fv), depth),
                                  c.px(0.07f), c.px(0.03f), 6, 0),
                     Color::white(0.9f));
    // The sill.
    panel(c, u0 - 0.08f, u1 + 0.08f, v1 - 0.02f, v1 + 0.18f, kWallDepthCells, lighten(frame, 0.05f));
    // A bear (熊) sits near the right end of the sill: one circle for the head and two at 0.4 of
    // its size for the ears, joined first so that a single outline runs round them. The offsets
    // are in pixels, so the head faces the viewer.
    if (c.has("熊")) {
        Vec q = c.w.at(u1 - 0.5f, v1 - 0.25f, 0.25f);
        float s = c.px(0.16f);
        c.sticker(shapes::unite(shapes::circle(q, s),
                                shapes::unite(shapes::circle(q + Vec{-s * 0.8f, -s * 0.8f}, s * 0.4f),
                                              shapes::circle(q + Vec{s * 0.8f, -s * 0.8f}, s * 0.4f))),
                  palette::caramel, 0.2f);
    }
}

// -- lamps -----------------------------------------------------------------------------------------

void wallLamp(Ctx& c) {
    // The keyword branches below each paint a complete lamp and return, so the first match wins
    // and their order is a priority. The sconce at the end is what remains when none matches.
    float W = c.B(), H = c.A();
    float um = W * 0.5f, vm = H * 0.5f;
    Vec centre = c.w.at(um, vm, 0.2f);
    // Pixel size on which the lamp shapes are scaled, taken from the tighter side: with W = 1.5
    // and H = 2 it is c.px(0.3456), the width being the limit.
    float s = c.px(std::min(W * 0.72f, H * 0.81f) * 0.32f);
    glowAt(c, centre, s * 3.0f, 0.2f); // a hint only: the point light glows at night
    // A sign (招牌) or menu (菜单) is a flat lit board, so its face uses wall rectangles that follow
    // the slant instead of pixel shapes.
    if (c.has("招牌") || c.has("菜单")) {
        panel(c, 0.2f, W - 0.2f, 0.25f, H - 0.25f, 0.12f, c.main);
        Shape inner = wallRect(c, 0.45f, W - 0.45f, 0.5f, H - 0.5f, 0.12f, 2);
        c.p.fill(inner, lighten(c.light, 0.35f));
        c.p.fill(shapes::heart(c.w.at(um, vm, 0.12f), s * 0.8f), c.main);
        return;
    }
    if (c.has("海星")) {
        c.sticker(shapes::star(centre, s * 1.2f, s * 0.55f, 5, c.px(0.04f)), c.main, 0.4f);
        return;
    }
    if (c.has("海螺")) {
        // The pointed tip is blended into the round body with a soft joint, so the shell reads as
        // one form.
        Shape shell = shapes::smoothUnite(
            shapes::circle(centre, s),
            shapes::polygon({centre + Vec{s * 0.5f, -s * 0.6f}, centre + Vec{s * 1.6f, -s * 1.2f},
                             centre + Vec{s * 0.8f, s * 0.3f}}),
            s * 0.3f);
        c.sticker(shell, c.main, 0.4f);
        // Two inner circles, at one and two thirds of the radius, suggest the coil of the shell.
        for (int i = 1; i < 3; ++i)
            c.p.stroke(shapes::circle(centre, s * i / 3.0f), c.inkW, darken(c.main, 0.2f));
        return;
    }
    if (c.has("云朵")) {
        Shape cloud = shapes::circle(centre, s * 0.7f);
        // Four puffs at -1.2, -0.4, 0.4 and 1.2 times s, alternately lower and higher, are merged
        // with the core so that no inner outlines appear.
        for (int i = 0; i < 4; ++i)
            cloud = shapes::unite(
                cloud,
                shapes::circle(centre + Vec{(-1.2f + 0.8f * i) * s, (i % 2 ? -0.3f : 0.25f) * s}, s * 0.55f));
        c.sticker(cloud, palette::snow, 0.3f);
        return;
    }
    if (c.has("蜘蛛")) {
        Vec hang = c.w.at(um, 0.2f, 0.15f);
        c.p.fill(shapes::line(hang, centre, c.inkW * 0.6f), palette::ink);
        // Four leg pairs, mirrored by sd, each row 0.35 s lower than the last. The body is painted
        // afterwards and hides the point where they all meet.
        for (int i = 0; i < 4; ++i)
            for (float sd : {-1.0f, 1.0f})
                c.p.fill(shapes::polyline({centre, centre + Vec{sd * s * 0.9f, (-0.5f + 0.35f * i) * s},
                                           centre + Vec{sd * s * 1.2f, (-0.2f + 0.35f * i) * s}},
                                          c.inkW * 0.9f),
                         palette::charcoal);
        c.sticker(shapes::circle(centre, s * 0.6f), c.main, 0.4f);
        return;
    }
    if (c.has("南瓜")) {
        // Three overlapping ellipses give the ribbed silhouette; joined into one shape, they share
        // a single outline.
        Shape body =
            shapes::unite(shapes::ellipse(centre, {s * 0.6f, s * 0.75f}),
                          shapes::unite(shapes::ellipse(centre + Vec{-s * 0.45f, 0}, {s * 0.5f, s * 0.68f}),
                                        shapes::ellipse(centre + Vec{s * 0.45f, 0}, {s * 0.5f, s * 0.68f})));
        c.sticker(body, palette::apricot, 0.3f);
        // The eyes are mirrored triangles in the lamp's own light colour, as if lit from inside.
        c.p.fill(shapes::polygon({centre + Vec{-s * 0.4f, -s * 0.05f}, centre + Vec{-s * 0.2f, -s * 0.35f},
                                  centre + Vec{-s * 0.05f, -s * 0.05f}}),
                 lighten(c.light, 0.3f));
        c.p.fill(shapes::polygon({centre + Vec{s * 0.4f, -s * 0.05f}, centre + Vec{s * 0.2f, -s * 0.35f},
                                  centre + Vec{s * 0.05f, -s * 0.05f}}),
                 lighten(c.light, 0.3f));
        return;
    }
    // A wall sconce: back plate, curved arm and a shade with a glowing bulb.
    Shape plate =
        wallEllipse(c, um - W * 0.15f, vm, std::min(0.25f, W * 0.12f), std::min(0.5f, H * 0.2f), 0.03f);
    // Brass (黄铜) and old-fashioned (老式) lamps get a gold back plate, the others a darker tone of
    // the main colour.
    c.sticker(plate, c.has("黄铜") || c.has("老式") ? palette::gold : darken(c.main, 0.1f), 0.2f);
    Vec armEnd = c.w.at(um + W * 0.1f, vm - H * 0.1f, kWallDepthCells);
    // The middle point lies lower on the wall than both ends, so the arm dips before it rises to
    // the bulb.
    c.p.fill(
        shapes::curve(c.w.at(um - W * 0.15f, vm, 0.03f), c.w.at(um, vm + H * 0.1f, 0.2f), armEnd, c.inkW * 2),
        palette::gold);
    // Bulb and shade are placed from the arm's end, so moving the arm carries them along. The
    // shade is painted later and ends 0.1 s above the bulb's centre, which leaves the lower part
    // of the bulb in view.
    Vec bulb = armEnd + Vec{0, -s * 0.1f};
    c.p.fill(shapes::circle(bulb, s * 0.3f), lighten(c.light, 0.5f));
    Shape shade = shapes::polygon({bulb + Vec{-s * 0.35f, -s * 0.95f}, bulb + Vec{s * 0.35f, -s * 0.95f},
                                   bulb + Vec{s * 0.65f, -s * 0.1f}, bulb + Vec{-s * 0.65f, -s * 0.1f}},
                                  2);
    // Flower lamps (花朵) swap the tapered shade for a disc with five petals, 72 degrees apart,
    // merged into one outline.
    if (c.has("花朵")) {
        shade = shapes::circle(bulb + Vec{0, -s * 0.4f}, s * 0.35f);
        for (int i = 0; i < 5; ++i) {
            float ang = i * kPi * 2 / 5;
            shade = shapes::unite(shade, shapes::circle(bulb + Vec{std::cos(ang) * s * 0.5f,
                                                                   -s * 0.4f + std::sin(ang) * s * 0.5f},
                                                        s * 0.3f));
        }
    }
    c.sticker(shade, c.main, 0.3f);
}

// -- decorations -----------------------------------------------------------------------------------

void picture(Ctx& c, Shape area, float u0, float u1, float v0, float v1, float d) {
    // One draw picks the scene: 0, 1 and 2 have their own branches and any other value gives the
    // night sky. The caller passes both the outline and its bounds; the bounds place things, the
    // outline clips them.
    int kind = c.rng.range(0, 4);
    Vec top = c.w.at(u0, v0, d), bottom = c.w.at(u0, v1, d);
    c.p.fill(area, Paint::linear(top, lighten(palette::sky, 0.3f), bottom, palette::sky));
    Vec mid = c.w.at((u0 + u1) * 0.5f, (v0 + v1) * 0.5f, d);
    // Half of the tighter side in pixels, so the motifs scale with the picture and not with the
    // whole frame.
    float s = c.px(std::min((u1 - u0) * 0.72f, (v1 - v0) * 0.81f) * 0.5f);
    if (kind == 0) { // hills and a sun
        // The centres of both hills lie below the picture's lower edge, so clipping leaves just
        // their rounded tops.
        c.p.fill(shapes::intersect(
                     area, shapes::circle(c.w.at(u0 + (u1 - u0) * 0.3f, v1 + (v1 - v0) * 0.1f, d), s * 1.0f)),
                 palette::leaf);
        c.p.fill(shapes::intersect(
                     area, shapes::circle(c.w.at(u0 + (u1 - u0) * 0.8f, v1 + (v1 - v0) * 0.2f, d), s * 1.0f)),
                 palette::grass);
        c.p.fill(
            shapes::intersect(
                area, shapes::circle(c.w.at(u0 + (u1 - u0) * 0.72f, v0 + (v1 - v0) * 0.3f, d), s * 0.25f)),
            palette::lemon);
    } else if (kind == 1) { // a cat's portrait
        c.p.fill(area, lighten(c.accent, 0.4f));
        // Head and ears are joined before filling, so the face is one patch of colour; the ears
        // mirror each other about mid.
        Shape head = shapes::unite(
            shapes::ellipse(mid + Vec{0, s * 0.15f}, {s * 0.55f, s * 0.45f}),
            shapes::unite(shapes::polygon({mid + Vec{-s * 0.5f, -s * 0.05f}, mid + Vec{-s * 0.4f, -s * 0.6f},
                                           mid + Vec{-s * 0.1f, -s * 0.25f}}),
                          shapes::polygon({mid + Vec{s * 0.5f, -s * 0.05f}, mid + Vec{s * 0.4f, -s * 0.6f},
                                           mid + Vec{s * 0.1f, -s * 0.25f}})));
        c.p.fill(shapes::intersect(area, head), palette::apricot);
        c.p.fill(shapes::circle(mid + Vec{-s * 0.2f, s * 0.1f}, s * 0.06f), palette::ink);
        c.p.fill(shapes::circle(mid + Vec{s * 0.2f, s * 0.1f}, s * 0.06f), palette::ink);
    } else if (kind == 2) { // a big heart
        c.p.fill(area, palette::blush);
        // At 1.1 s the heart may reach the picture's edge, hence the clipping.
        c.p.fill(shapes::intersect(area, shapes::heart(mid, s * 1.1f)), c.main);
    } else { // stars at night
        c.p.fill(area, Color::rgb(0x3D4C7A));
        // Star centres fall anywhere within the bounds, so stars near the edge are cut off by the
        // frame as if the sky went on behind it.
        for (int i = 0; i < 5; ++i)
            c.p.fill(shapes::intersect(area, shapes::star(c.w.at(c.rng.range(u0, u1), c.rng.range(v0, v1), d),
                                                          s * 0.15f, s * 0.06f, 5, 0)),
                     palette::lemon);
    }
}

// Paints a framed picture or a poster. It is also what drawWallMotif falls back to, so it has to
// work for a piece with none of the keywords, which gets a wooden frame.
void frame(Ctx& c) {
    float W = c.B(), H = c.A();
    float u0 = 0.12f, u1 = W - 0.12f, v0 = 0.12f, v1 = H - 0.12f;
    // Posters (海报) and paper pieces (纸张) lie almost flat on the wall, with a narrow margin and a
    // pin in place of a thick frame.
    bool poster = c.has("海报") || c.has("纸张");
    // The order is a priority: a poster stays paper-coloured even if its name has gold (金), and
    // gold wins over the general colour word (色).
    Color fc = poster ? palette::paper : (c.has("金") ? palette::gold : (c.has("色") ? c.main : c.wood));
    panel(c, u0, u1, v0, v1, poster ? 0.02f : 0.1f, fc);
    // Frame width is 15% of the shorter side up to 0.3: a piece with W = 1 gets 0.15, one with W =
    // 2 or more in both directions gets 0.3.
    float m = poster ? 0.12f : std::min(0.3f, std::min(W, H) * 0.15f);
    Shape area = wallRect(c, u0 + m, u1 - m, v0 + m, v1 - m, poster ? 0.02f : 0.1f);
    // The bounds and depth must match those used for area above, or the scene is placed off-centre
    // within its clip.
    picture(c, area, u0 + m, u1 - m, v0 + m, v1 - m, poster ? 0.02f : 0.1f);
    c.p.stroke(area, c.inkW * 0.7f, inkFor(fc).fade(0.7f));
    // The pin sits 0.06 below the top edge, the middle of the poster's 0.12 margin, so it does not
    // touch the picture.
    if (poster)
        c.p.fill(shapes::circle(c.w.at((u0 + u1) * 0.5f, v0 + 0.06f, 0.03f), c.px(0.05f)), palette::red);
}

void clock(Ctx& c) {
    float W = c.B(), H = c.A();
    // The dial fits the narrower direction. On a tall clock, W = 1.5 and H = 3, r is 0.63 and the
    // centre moves up to 0.73, which frees the lower part for the pendulum.
    float r = std::min(W, H * 1.1f) * 0.42f;
    float cu = W * 0.5f, cv = std::min(H * 0.45f, r + 0.1f);
    Shape rim = wallEllipse(c, cu, cv, r, r, 0.1f);
    c.p.softShadow(rim, {c.px(0.07f), c.px(0.06f)}, c.px(0.07f), palette::shadow);
    // In that example the rod runs from 1.36 down to 2.65. It is painted before the rim, so the
    // dial's edge covers the joint.
    if (H > W + 0.5f) { // a pendulum below
        Vec top = c.w.at(cu, cv + r, 0.1f), bob = c.w.at(cu, H - 0.35f, 0.1f);
        c.p.fill(shapes::line(top, bob, c.inkW * 1.5f), palette::gold);
        c.sticker(shapes::circle(bob, c.px(0.18f)), palette::gold, 0.4f);
    }
    c.sticker(rim, c.main, 0.25f);
    Shape face = wallEllipse(c, cu, cv, r * 0.78f, r * 0.78f, 0.1f);
    c.p.fill(face, palette::paper);
    // Twelve marks 30 degrees apart, starting at three o'clock; every third one is larger, which
    // puts the big marks at 3, 6, 9 and 12. The 调色 variant takes one accent colour per mark and so
    // needs twelve of them.
    for (int i = 0; i < 12; ++i) {
        float t = kPi * 2 * i / 12;
        c.p.fill(shapes::circle(c.w.at(cu + std::cos(t) * r * 0.62f, cv + std::sin(t) * r * 0.62f, 0.1f),
                                c.px(i % 3 == 0 ? 0.05f : 0.03f)),
                 c.has("调色") ? palette::accents()[size_t(i)] : palette::ink);
    }
    Vec centre = c.w.at(cu, cv, 0.1f);
    // The hands are fixed: one points straight up with length 0.5 r, the other right and slightly
    // down with about 0.36 r. The red hub comes last and covers where they meet.
    c.p.fill(shapes::line(centre, c.w.at(cu, cv - r * 0.5f, 0.1f), c.inkW * 1.6f), palette::ink);
    c.p.fill(shapes::line(centre, c.w.at(cu + r * 0.35f, cv + r * 0.1f, 0.1f), c.inkW * 1.6f), palette::ink);
    c.p.fill(shapes::circle(centre, c.px(0.05f)), palette::red);
}

void wallShelf(Ctx& c) {
    float W = c.B(), H = c.A();
    // Any of the three cupboard words gives a closed front; everything else is drawn as open
    // boards.
    bool closed = c.has("顶柜") || c.has("储物柜") || c.has("壁柜");
    if (closed) {
        panel(c, 0.1f, W - 0.1f, 0.1f, H - 0.1f, kWallDepthCells, c.main);
        // One door for roughly each 1.1 of width, at least one: W = 3 gives 2.73, rounded to 3.
        int doors = std::max(1, int(std::lround(W / 1.1f)));
        for (int i = 0; i < doors; ++i) {
            // The front is split evenly and each door loses 0.08 on both sides, so neighbours are
            // 0.16 apart. With W = 3 the first of three doors spans 0.18 to about 0.95.
            float u0 = 0.1f + (W - 0.2f) * i / doors + 0.08f,
                  u1 = 0.1f + (W - 0.2f) * (i + 1) / doors - 0.08f;
            Shape door = wallRect(c, u0, u1, 0.25f, H - 0.25f, kWallDepthCells, 2);
            // Only the last door can stand open (开门); a dark fill stands for the inside.
            bool open = c.has("开门") && i == doors - 1;
            c.p.fill(door, open ? darken(c.main, 0.4f) : lighten(c.main, 0.1f));
            c.p.stroke(door, c.inkW * 0.6f, inkFor(c.main).fade(0.6f));
            // An open door shows three coloured things within. Closed ones get a knob, on the
            // right for even doors and on the left for odd ones, so the knobs of a pair sit side
            // by side.
            if (open)
                for (int k = 0; k < 3; ++k)
                    c.p.fill(shapes::circle(
                                 c.w.at(u0 + (u1 - u0) * (0.25f + 0.25f * k), H * 0.55f, kWallDepthCells),
                                 c.px(0.08f)),
                             palette::accents()[size_t(k * 3)]);
            else
                c.p.fill(shapes::circle(c.w.at(i % 2 ? u0 + 0.12f : u1 - 0.12f, H * 0.5f, kWallDepthCells),
                                        c.px(0.045f) + 1),
                         palette::gold);
        }
        return;
    }
    // Open shelves with things on them.
    int boards = std::clamp(int(H / 1.3f), 1, 3);
    // The number of boards is H / 1.3 rounded down and kept within 1 to 3, so H = 3 gives two.
    for (int b = 0; b < boards; ++b) {
        // Boards are spread evenly with the last one at H - 0.1: for H = 3 and two boards they lie
        // at 1.55 and 2.9.
        float v = 0.2f + (H - 0.3f) * (b + 1) / boards;
        float u = 0.35f;
        // Fills the board from left to right. Each branch must move u on by the width it used, or
        // the loop would not end; nothing starts beyond W - 0.4.
        while (u < W - 0.4f) {
            int kind = c.rng.range(0, 3);
            // The colour is drawn even for a plant, which ignores it, so the number of draws
            // before the branch does not depend on the kind.
            Color col = palette::accents()[size_t(c.rng.range(0, 12))];
            if (c.has("书") || kind == 0) {
                // Books are wall rectangles standing on the board, with random width and height
                // and a gap of 0.03. The word 书 turns the whole shelf into books.
                float w = c.rng.range(0.12f, 0.2f), h = c.rng.range(0.45f, 0.7f);
                c.sticker(wallRect(c, u, u + w, v - h, v - 0.02f, 0.18f), col, 0);
                u += w + 0.03f;
            } else if (kind == 1) {
                // Pot and leaves are offset in pixels from a projected base point, so they stay
                // upright and undistorted on the slanted wall.
                Vec base = c.w.at(u + 0.2f, v - 0.02f, 0.18f);
                c.sticker(shapes::roundRect(
                              {base.x - c.px(0.13f), base.y - c.px(0.25f), c.px(0.26f), c.px(0.25f)}, 3),
                          palette::apricot, 0);
                c.sticker(shapes::circle(base - Vec{0, c.px(0.42f)}, c.px(0.2f)), palette::leaf, 0.2f);
                u += 0.5f;
            } else {
                Vec base = c.w.at(u + 0.15f, v - 0.02f, 0.18f);
                c.sticker(shapes::circle(base - Vec{0, c.px(0.16f)}, c.px(0.15f)), col, 0.4f);
                u += 0.38f;
            }
        }
        // The snowman (雪人) stands at the middle of each board, painted after the other things and
        // therefore in front of them.
        if (c.has("雪人")) {
            Vec base = c.w.at(W * 0.5f, v - 0.02f, 0.2f);
            c.sticker(shapes::circle(base - Vec{0, c.px(0.2f)}, c.px(0.2f)), palette::snow, 0.3f);
            c.sticker(shapes::circle(base - Vec{0, c.px(0.5f)}, c.px(0.14f)), palette::snow, 0.3f);
        }
        // The board is painted after its load, so its front lies over the lower edges of whatever
        // stands on it.
        panel(c, 0.1f, W - 0.1f, v, v + 0.12f, kWallDepthCells, c.main);
    }
}

// Draws a sheet of paper with a coloured header, three binding dots and a grid of days. Positions
// are fractions of the sheet's height, H - 0.35, so the layout stretches with the piece.
void calendar(Ctx& c) {
    float W = c.B(), H = c.A();
    panel(c, 0.15f, W - 0.15f, 0.2f, H - 0.15f, 0.03f, palette::paper);
    c.p.fill(wallRect(c, 0.15f, W - 0.15f, 0.2f, 0.2f + (H - 0.35f) * 0.28f, 0.03f), c.main);
    for (int i = 0; i < 3; ++i)
        c.p.fill(shapes::circle(c.w.at(0.4f + (W - 0.8f) * i / 2, 0.2f, 0.04f), c.px(0.04f)),
                 palette::charcoal);
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 4; ++k) {
            // Three rows start at 42%, 60% and 78% of the sheet, below the header's 28%. With W =
            // 2 the columns start at 0.35, about 0.72, 1.09 and 1.46.
            float u = 0.35f + (W - 0.7f) * k / 3.5f, v = 0.2f + (H - 0.35f) * (0.42f + r * 0.18f);
            c.p.fill(wallRect(c, u, u + 0.1f, v, v + 0.1f, 0.03f),
                     (r == 1 && k == 2) ? palette::red : lighten(palette::stone, 0.2f));
        }
    // 14% is half of the header's 28%, so the snowflake is centred in the coloured strip.
    if (c.has("雪花"))
        c.p.fill(
            shapes::star(c.w.at(W * 0.5f, 0.2f + (H - 0.35f) * 0.14f, 0.03f), c.px(0.12f), c.px(0.05f), 6, 0),
            palette::snow);
}

void mirror(Ctx& c) {
    float W = c.B(), H = c.A();
    Shape rim = wallEllipse(c, W * 0.5f, H * 0.5f, W * 0.42f, H * 0.42f, 0.08f);
    c.p.softShadow(rim, {c.px(0.08f), c.px(0.06f)}, c.px(0.08f), palette::shadow);
    Color fc = c.has("向日葵") ? palette::honey : c.main;
    // The sunflower's (向日葵) fourteen petals go under the rim, so only the parts that stick out
    // beyond it remain visible.
    if (c.has("向日葵"))
        c.sticker(shapes::star(c.w.at(W * 0.5f, H * 0.5f, 0.08f), c.px(std::min(W, H) * 0.48f),
                               c.px(std::min(W, H) * 0.36f), 14, 2),
                  fc, 0.2f);
    c.sticker(rim, fc, 0.2f);
    // The glass has radii of 33% against the rim's 42%, and the difference is the visible width of
    // the frame.
    Shape glass = wallEllipse(c, W * 0.5f, H * 0.5f, W * 0.33f, H * 0.33f, 0.08f);
    c.p.fill(glass, Paint::linear(c.w.at(0, 0, 0.08f), lighten(palette::glass, 0.3f), c.w.at(W, H, 0.08f),
                                  palette::sky));
    c.p.fill(shapes::intersect(glass, shapes::line(c.w.at(W * 0.35f, H * 0.2f, 0.08f),
                                                   c.w.at(W * 0.2f, H * 0.6f, 0.08f), c.px(0.12f))),
             Color::white(0.6f));
    // Little bear mirrors (小熊) get two ears near the top, at a quarter and three quarters of the
    // width.
    if (c.has("小熊"))
        for (float su : {0.25f, 0.75f})
            c.sticker(wallEllipse(c, W * su, H * 0.12f, 0.25f, 0.22f, 0.08f), fc, 0.2f);
}

// Draws a door standing on the floor: v1 is the full height H, unlike other pieces, which keep a
// gap at the bottom. Surround, leaf, lower panel, window and knob are painted from back to front.
void door(Ctx& c) {
    float W = c.B(), H = c.A();
    float u0 = 0.2f, u1 = W - 0.2f, v0 = 0.25f, v1 = H;
    // The surround is 0.08 larger at the sides and the top but not below, where the door meets the
    // floor.
    panel(c, u0 - 0.08f, u1 + 0.08f, v0 - 0.08f, v1, 0.06f, lighten(c.wood, 0.1f));
    Color dc = c.has("木") ? c.wood : c.main;
    panel(c, u0, u1, v0, v1, 0.1f, dc);
    c.p.fill(wallRect(c, u0 + 0.2f, u1 - 0.2f, v0 + (v1 - v0) * 0.55f, v1 - 0.25f, 0.1f, 2),
             lighten(dc, 0.1f));
    c.p.stroke(wallRect(c, u0 + 0.2f, u1 - 0.2f, v0 + (v1 - v0) * 0.55f, v1 - 0.25f, 0.1f, 2), c.inkW * 0.6f,
               inkFor(dc).fade(0.6f));
    // Both radii come from the door's width, so the window stays a circle in wall units however
    // tall the door is.
    Shape win =
        wallEllipse(c, (u0 + u1) * 0.5f, v0 + (v1 - v0) * 0.25f, (u1 - u0) * 0.25f, (u1 - u0) * 0.25f, 0.1f);
    c.p.fill(win, palette::glass);
    c.p.stroke(win, c.inkW, inkFor(dc));
    c.sticker(shapes::circle(c.w.at(u1 - 0.22f, v0 + (v1 - v0) * 0.5f, 0.12f), c.px(0.07f)), palette::gold,
              0.4f);
}

void airConditioner(Ctx& c) {
    float W = c.B(), H = c.A();
    // The unit is at most 1.6 deep down the wall: H = 3 leaves the rest of the wall empty, while H
    // = 1.5 ends it at 1.3.
    float v1 = std::min(H - 0.2f, 1.6f);
    panel(c, 0.15f, W - 0.15f, 0.2f, v1, kWallDepthCells, c.has("米") ? c.main : lighten(c.main, 0.55f));
    // Three vent lines, counted upwards from the lower edge, so they stay at the bottom whatever
    // the unit's height.
    for (int i = 0; i < 3; ++i)
        c.p.fill(shapes::line(c.w.at(0.35f, v1 - 0.15f - i * 0.1f, kWallDepthCells),
                              c.w.at(W - 0.35f, v1 - 0.15f - i * 0.1f, kWallDepthCells), c.inkW * 0.7f),
                 darken(c.main, 0.2f));
    c.p.fill(shapes::circle(c.w.at(W - 0.4f, 0.45f, kWallDepthCells), c.px(0.04f)), palette::leaf);
    // pawShape is given a box by its corner, so half of the 0.24 size is taken off the projected
    // point to centre the paw there.
    c.p.fill(pawShape({c.w.at(0.5f, 0.4f, kWallDepthCells).x - c.px(0.12f),
                       c.w.at(0.5f, 0.4f, kWallDepthCells).y - c.px(0.12f), c.px(0.24f), c.px(0.24f)}),
             c.main);
}

void bunting(Ctx& c) {
    float W = c.B(), H = c.A();
    // Tall pieces get several strings of flags, one under the other.
    int strings = std::clamp(int(H / 1.6f), 1, 4);
    // Two flags per unit of width, at least three, so a narrow piece still reads as bunting.
    int n = std::max(3, int(W * 2.0f));
    for (int s = 0; s < strings; ++s) {
        // The strings share the height evenly: H = 4 gives two, starting at 0.3 and 2.0. Their sag
        // is capped at 0.5 and shrinks when they are closer together.
        float v0 = 0.3f + (H - 0.6f) * s / strings;
        float sag = std::min(0.5f, H / strings * 0.3f);
        // Gives the point at fraction t of the string, lowered by drop. String and flags both use
        // it, so the flags stay attached to the curve.
        auto at = [&](float t, float drop) {
            return c.w.at(0.1f + (W - 0.2f) * t, v0 + std::sin(t * kPi) * sag + drop, 0.05f);
        };
        std::vector<Vec> line;
        for (int i = 0; i <= 20; ++i)
            line.push_back(at(float(i) / 20, 0));
        c.p.fill(shapes::polyline(line, c.inkW), palette::ink.fade(0.8f));
        for (int i = 0; i < n; ++i) {
            // Each flag covers the middle 80% of its slot, which leaves a gap of a fifth of a slot
            // between neighbours; tm is the tip's position.
            float t0 = (i + 0.1f) / n, t1 = (i + 0.9f) / n, tm = (i + 0.5f) / n;
            // Every string starts three colours further on, so flags above one another differ, and
            // the variant shifts the whole set.
            Color col = palette::accents()[size_t(i + s * 3 + c.r.variant) % 12];
            // A step of 5 shares no factor with 12, so twelve flags in a row have twelve different
            // entries while neighbours lie far apart in the list.
            if (c.has("五彩")) col = palette::accents()[size_t(i * 5 + s) % 12];
            c.sticker(shapes::polygon({at(t0, 0), at(t1, 0), at(tm, std::min(0.7f, H / strings * 0.45f))}, 1),
                      col, 0);
        }
    }
}

void garland(Ctx& c) {
    float W = c.B(), H = c.A();
    // Persimmons (柿子), dried flowers (干花) and anything taller than wide hang as vertical strands;
    // the rest is one swag across the wall.
    bool hanging = c.has("柿子") || c.has("干花") || H > W;
    if (hanging) {
        // Strands stand in the middle of equal slots: W = 3 gives two, at 0.75 and 2.25.
        int strands = std::max(1, int(W * 0.9f));
        for (int s = 0; s < strands; ++s) {
            float u = W * (s + 0.5f) / strands;
            c.p.fill(shapes::line(c.w.at(u, 0.1f, 0.05f), c.w.at(u, H - 0.3f, 0.05f), c.inkW * 0.8f),
                     palette::cocoa);
            // One fruit or flower every 0.55: for H = 2 they sit at 0.5, 1.05 and 1.6.
            for (float v = 0.5f; v < H - 0.2f; v += 0.55f) {
                Vec q = c.w.at(u, v, 0.1f);
                if (c.has("柿子")) {
                    c.sticker(shapes::circle(q, c.px(0.18f)), palette::apricot, 0.4f);
                    c.p.fill(shapes::star(q - Vec{0, c.px(0.16f)}, c.px(0.08f), c.px(0.03f), 4, 0),
                             palette::grass);
                } else {
                    // Dried flowers share the main colour; otherwise each flower takes its own
                    // random accent, chosen before the petal loop so that its five petals match.
                    Color fc = c.has("干花") ? c.main : palette::accents()[size_t(c.rng.range(0, 12))];
                    for (int k = 0; k < 5; ++k) {
                        float ang = k * kPi * 2 / 5;
                        c.p.fill(
                            shapes::circle(q + Vec{std::cos(ang), std::sin(ang)} * c.px(0.09f), c.px(0.07f)),
                            fc);
                    }
                    c.p.fill(shapes::circle(q, c.px(0.05f)), palette::lemon);
                }
            }
        }
        return;
    }
    std::vector<Vec> line;
    for (int i = 0; i <= 20; ++i) {
        float t = float(i) / 20;
        // Half a sine wave makes the swag: both ends at 0.3 and the lowest point, at the middle,
        // 0.4 H further down.
        line.push_back(c.w.at(0.1f + (W - 0.2f) * t, 0.3f + std::sin(t * kPi) * H * 0.4f, 0.05f));
    }
    c.p.fill(shapes::polyline(line, c.inkW * 1.5f), palette::grass);
    // Takes every second of the 21 points from index 1 to 19, which gives ten ornaments and leaves
    // both ends bare. As i is odd, only the odd accent entries occur.
    for (size_t i = 1; i < line.size(); i += 2) {
        Color fc = c.has("贝") ? palette::blush : palette::accents()[i % 12];
        c.sticker(c.has("贝") ? shapes::star(line[i], c.px(0.12f), c.px(0.08f), 7, 1)
                              : shapes::circle(line[i], c.px(0.1f)),
                  fc, 0.3f);
    }
}

void towel(Ctx& c) {
    float W = c.B(), H = c.A();
    panel(c, 0.15f, W - 0.15f, 0.25f, 0.35f, kWallDepthCells, palette::steel);
    // The cloth starts at 0.3, halfway down the rail, and is painted over it, so it seems to hang
    // from the rail.
    Shape cloth = wallRect(c, 0.35f, W - 0.35f, 0.3f, H - 0.3f, 0.2f, 3);
    c.sticker(cloth, c.main, 0.2f);
    // The stripes span the whole wall width and are trimmed to the cloth, so they follow its
    // rounded outline.
    for (float v : {H * 0.55f, H * 0.65f})
        c.p.fill(shapes::intersect(cloth, wallRect(c, 0, W, v, v + 0.08f, 0.2f)), palette::paper);
    if (c.has("鸭")) c.p.fill(shapes::circle(c.w.at(W * 0.5f, H * 0.4f, 0.2f), c.px(0.15f)), palette::lemon);
}

void record(Ctx& c) {
    float W = c.B(), H = c.A();
    panel(c, 0.2f, W - 0.2f, 0.2f, H - 0.2f, 0.04f, c.main);
    // The disc sits right of the middle, at 58% of the width, as if sliding out of the sleeve
    // behind it.
    Vec centre = c.w.at(W * 0.58f, H * 0.5f, 0.06f);
    float r = c.px(std::min(W * 0.72f, H * 0.81f) * 0.33f);
    c.p.fill(shapes::circle(centre, r), palette::charcoal);
    // Grooves at 0.58, 0.76 and 0.94 of the radius, clear of the label, which ends at 0.3.
    for (int i = 1; i < 4; ++i)
        c.p.stroke(shapes::circle(centre, r * (0.4f + 0.18f * i)), 1.0f, Color::white(0.15f));
    c.p.fill(shapes::circle(centre, r * 0.3f), c.accent);
    c.p.fill(shapes::circle(centre, r * 0.06f), palette::paper);
    c.p.stroke(shapes::circle(centre, r), c.inkW, palette::ink);
}

void web(Ctx& c) {
    float W = c.B(), H = c.A();
    // The web grows from the upper left corner, and both spokes and rings are measured from this
    // point.
    Vec corner = c.w.at(0.1f, 0.1f, 0.02f);
    // Silk a shade darker than white with a faint outline, so it reads on pale and dark walls alike.
    Color silk = Color::rgb(0xE9E4F2);
    // Paints a slightly fattened dark copy first and the silk over it. Spokes, rings and the
    // spider's thread go through here, so they get the same edge.
    auto thread = [&](const Shape& sh) {
        c.p.fill(shapes::inflate(sh, 0.8f), Color::rgb(0x8C80A0).withAlpha(0.6f));
        c.p.fill(sh, silk);
    };
    const int spokes = 6;
    // Seven spokes, since both ends are included: the first runs along the top, the last straight
    // down the left side.
    for (int i = 0; i <= spokes; ++i) {
        float t = float(i) / spokes;
        thread(shapes::line(corner,
                            c.w.at(0.1f + (W - 0.2f) * std::cos(t * kPi / 2),
                                   0.1f + (H - 0.2f) * std::sin(t * kPi / 2), 0.02f),
                            c.inkW));
    }
    // The rings use the same angles as the spokes, so their corners land on them. Dividing by 4.5
    // puts the outermost ring at 89% of the length, and the spokes stick out beyond it.
    for (int r = 1; r <= 4; ++r) {
        std::vector<Vec> ring;
        for (int i = 0; i <= spokes; ++i) {
            float t = float(i) / spokes;
            ring.push_back(c.w.at(0.1f + (W - 0.2f) * std::cos(t * kPi / 2) * r / 4.5f,
                                  0.1f + (H - 0.2f) * std::sin(t * kPi / 2) * r / 4.5f, 0.02f));
        }
        thread(shapes::polyline(ring, c.inkW * 0.8f));
    }
    Vec spider = c.w.at(W * 0.55f, H * 0.6f, 0.05f);
    thread(shapes::line(c.w.at(W * 0.55f, 0.3f, 0.05f), spider, 1.2f));
    float sp = c.px(0.14f);
    // The eight legs start at the spider's centre and are painted before the body, which hides
    // where they join.
    for (int i = 0; i < 4; ++i)
        for (float sd : {-1.0f, 1.0f})
            c.p.fill(shapes::polyline({spider, spider + Vec{sd * sp * 1.4f, (-0.6f + 0.4f * i) * sp},
                                       spider + Vec{sd * sp * 1.9f, (-0.2f + 0.4f * i) * sp}},
                                      c.inkW * 0.8f),
                     palette::charcoal);
    c.sticker(shapes::circle(spider, sp), palette::charcoal, 0.4f);
    c.p.fill(shapes::circle(spider + Vec{-sp * 0.35f, -sp * 0.1f}, sp * 0.22f), palette::snow);
    c.p.fill(shapes::circle(spider + Vec{sp * 0.35f, -sp * 0.1f}, sp * 0.22f), palette::snow);
}

// Draws the chimney breast as one deep panel that runs down to the floor, with a darker line
// across it every 0.35 from 0.4 downwards.
void chimney(Ctx& c) {
    float W = c.B(), H = c.A();
    panel(c, 0.2f, W - 0.2f, 0.1f, H, kWallDepthCells, c.main);
    for (float v = 0.4f; v < H; v += 0.35f)
        c.p.fill(shapes::line(c.w.at(0.2f, v, kWallDepthCells), c.w.at(W - 0.2f, v, kWallDepthCells),
                              c.inkW * 0.5f),
                 darken(c.main, 0.2f));
}

void wallPan(Ctx& c) {
    float W = c.B(), H = c.A();
    panel(c, 0.1f, W - 0.1f, 0.2f, 0.32f, 0.12f, c.wood);
    // At least one pan, otherwise 0.8 per unit of width rounded down: W = 3 gives two, hung in the
    // middle of equal slots.
    int n = std::max(1, int(W * 0.8f));
    for (int i = 0; i < n; ++i) {
        float u = W * (i + 0.5f) / n;
        Vec hook = c.w.at(u, 0.32f, 0.15f);
        float r = c.px(std::min(0.32f, H * 0.25f));
        // The pan's centre is 1.8 radii below its hook, so 0.8 of a radius of handle remains
        // visible above the rim.
        Vec centre = hook + Vec{0, r * 1.8f};
        c.p.fill(shapes::line(hook, centre, c.px(0.08f)), palette::cocoa);
        c.sticker(shapes::circle(centre, r), i % 2 ? c.main : palette::steel, 0.35f);
        c.p.stroke(shapes::circle(centre, r * 0.7f), c.inkW * 0.6f, Color::white(0.4f));
    }
}

void wallHat(Ctx& c) {
    float W = c.B(), H = c.A();
    Vec centre = c.w.at(W * 0.5f, H * 0.5f, 0.1f);
    float s = c.px(std::min(W * 0.72f, H * 0.81f) * 0.42f);
    // The string runs to the hat's centre; brim and crown are painted over its lower end.
    c.p.fill(shapes::line(c.w.at(W * 0.5f, 0.15f, 0.02f), centre, 1.5f), palette::ink.fade(0.6f));
    // Seen from the front, the hat is a flattened brim, a crown of half its size and a ring along
    // the crown's edge as the band.
    c.sticker(shapes::ellipse(centre, {s, s * 0.75f}), palette::honey, 0.25f);
    c.sticker(shapes::circle(centre, s * 0.5f), lighten(palette::honey, 0.1f), 0.25f);
    c.p.fill(shapes::ring(centre, s * 0.5f, s * 0.12f), c.main);
}

void badge(Ctx& c) {
    float W = c.B(), H = c.A();
    Vec centre = c.w.at(W * 0.5f, H * 0.45f, 0.08f);
    float s = c.px(std::min(W * 0.72f, H * 0.81f) * 0.4f);
    // Two mirrored ribbon tails, painted first so that the badge covers their upper ends. The
    // third point is higher than its neighbours and cuts the notch.
    for (float sd : {-1.0f, 1.0f})
        c.sticker(
            shapes::polygon({centre + Vec{sd * s * 0.2f, 0}, centre + Vec{sd * s * 0.6f, s * 1.2f},
                             centre + Vec{sd * s * 0.35f, s * 1.0f}, centre + Vec{sd * s * 0.05f, s * 1.15f}},
                            1),
            c.accent, 0);
    // A star badge (星) has deep points; the other has fourteen shallow ones, 0.9 s against 0.8 s,
    // which gives a crimped round edge.
    Shape b = c.has("星") ? shapes::star(centre, s, s * 0.5f, 5, 2)
                          : shapes::star(centre, s * 0.9f, s * 0.8f, 14, 1);
    c.sticker(b, c.has("金") || c.has("星") ? palette::gold : c.main, 0.4f);
    c.p.fill(pawShape({centre.x - s * 0.35f, centre.y - s * 0.35f, s * 0.7f, s * 0.7f}), Color::white(0.8f));
}

// Draws a flat wall decal, a bat (蝙蝠) or else a heart. This free function is the motif; c.sticker,
// called within it, paints a single shape.
void sticker(Ctx& c) {
    float W = c.B(), H = c.A();
    Vec centre = c.w.at(W * 0.5f, H * 0.5f, 0.02f);
    float s = c.px(std::min(W * 0.72f, H * 0.81f) * 0.4f);
    if (c.has("蝙蝠")) {
        Shape bat = shapes::ellipse(centre, {s * 0.35f, s * 0.4f});
        // Both wings are merged into the body before painting, so the outline follows the
        // silhouette and does not cross it.
        for (float sd : {-1.0f, 1.0f})
            bat = shapes::unite(
                bat, shapes::polygon({centre + Vec{sd * s * 0.2f, -s * 0.2f},
                                      centre + Vec{sd * s * 1.3f, -s * 0.5f}, centre + Vec{sd * s * 1.1f, 0},
                                      centre + Vec{sd * s * 0.8f, s * 0.1f},
                                      centre + Vec{sd * s * 0.3f, s * 0.2f}},
                                     2));
        Color col = c.has("猫") ? palette::grape : palette::charcoal;
        c.sticker(bat, col, 0.2f);
        c.p.fill(shapes::circle(centre + Vec{-s * 0.12f, -s * 0.05f}, s * 0.06f), palette::lemon);
        c.p.fill(shapes::circle(centre + Vec{s * 0.12f, -s * 0.05f}, s * 0.06f), palette::lemon);
        return;
    }
    c.sticker(shapes::heart(centre, s * 1.6f), c.main, 0.35f);
}

} // namespace

// Picks the drawing function for the piece's motif. A motif without a case here is drawn as a
// framed picture, so a new one shows up as a frame until it gets its own case.
void drawWallMotif(Ctx& c) {
    switch (c.motif) {
    case Motif::Window:
        window(c);
        break;
    case Motif::WallLamp:
        wallLamp(c);
        break;
    case Motif::Clock:
        clock(c);
        break;
    case Motif::WallShelf:
        wallShelf(c);
        break;
    case Motif::Calendar:
        calendar(c);
        break;
    case Motif::Mirror:
        mirror(c);
        break;
    case Motif::Door:
        door(c);
        break;
    case Motif::AirConditioner:
        airConditioner(c);
        break;
    case Motif::Bunting:
        bunting(c);
        break;
    case Motif::Garland:
        garland(c);
        break;
    case Motif::Towel:
        towel(c);
        break;
    case Motif::Record:
        record(c);
        break;
    case Motif::Web:
        web(c);
        break;
    case Motif::Chimney:
        chimney(c);
        break;
    case Motif::WallPan:
        wallPan(c);
        break;
    case Motif::WallHat:
        wallHat(c);
        break;
    case Motif::Badge:
        badge(c);
        break;
    case Motif::Sticker:
        sticker(c);
        break;
    default:
        frame(c);
        break;
    }
}

} // namespace artgen::furniture
