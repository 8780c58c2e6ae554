// The furniture that stands on the floor grid. Footprint coordinates: `a` along the rows (0 .. A,
// towards the back right), `b` along the columns (0 .. B, towards the front right); the back edges are
// b = 0 (against the left wall) and a = A (against the right wall). Parts are drawn back to front.
#include "FurnitureMotifs.h"

#include <algorithm>
#include <cmath>

namespace artgen::furniture {
namespace {

constexpr float kPi = 3.14159265358979f;
// Inset between the footprint's edge and most furniture bodies, in grid units like `a` and `b`.
// With A = 2 a body runs from 0.14 to 1.86. A footprint side has to be longer than 2 * pad, or the
// near and far edges of the box swap places.
constexpr float pad = 0.14f;
// Lamps carry only a hint of their glow: the game's point lights do the real glowing at night, and a
// lamp that is off should not look lit in daylight.
constexpr float kLampGlow = 0.2f;

// Paints a soft disc that fades to zero alpha at its rim, so no edge of the circle shows. For
// strength 0.2 the alpha runs 0.2 at the centre, 0.09 at 40% of the radius and 0 at the rim. It
// paints at once: called before a lamp's body it is a halo behind it, called after, as in pumpkin,
// it tints what is already there. `centre` and `radius` are drawing units, so callers scale with
// c.px first.
void glow(Ctx& c, Vec centre, float radius, Color col, float strength = 0.55f) {
    c.p.fill(shapes::circle(centre, radius), Paint::radial(centre, radius,
                                                           {{0, col.withAlpha(strength)},
                                                            {0.4f, col.withAlpha(strength * 0.45f)},
                                                            {1, col.withAlpha(0)}}));
}

// Four legs at the inset corners of a0..a1 x b0..b1, back ones first.
void legs(Ctx& c, float a0, float a1, float b0, float b1, float z, float radius, Color col) {
    // The corner (a1, b0) is farthest from the viewer and (a0, b1) nearest, so they come first and
    // last. The two between them stand side by side on screen. The legs rise from the floor to
    // `z`, and the caller must draw its seat or table top afterwards to cover their ends.
    const float pts[4][2] = {{a1, b0}, {a1, b1}, {a0, b0}, {a0, b1}};
    for (auto& q : pts)
        c.cyl(q[0], q[1], radius, 0, z, col);
}

// A soft rounded cushion: a box with generous corners and a lighter top.
void cushion(Ctx& c, float a0, float a1, float b0, float b1, float z0, float z1, Color col) {
    // The corner size is the same whatever the box measures, so a thin blanket and a tall sofa
    // back look equally padded. topLight has to be set after c.style, which builds the whole style
    // from the colour.
    BoxStyle s = c.style(col, c.px(0.12f));
    s.topLight = 0.22f;
    isoBox(c.p, c.f, a0, a1, b0, b1, z0, z1, s);
}

// Drawers or doors on the right face (b = b1) of a box a0..a1, z0..z1.
void frontDrawers(Ctx& c, float a0, float a1, float b1, float z0, float z1, Color col, bool doors) {
    // A row is about 0.5 high: a front from 0.12 to 1.6 gives 1.48 / 0.5 = 2.96, so three drawers.
    // Doors take the full height in one row. The lower clamp of 1 also keeps the divisions by
    // `rows` below from dividing by zero on a very low box.
    int rows = doors ? 1 : std::clamp(int(std::lround((z1 - z0) / 0.5f)), 1, 5);
    // Columns are about 1.2 wide. A body 1.72 long gives 1.43 and so one column, one 2.72 long
    // gives 2.27 and so two. Three is the limit however long the piece is.
    int cols = std::clamp(int(std::lround((a1 - a0) / 1.2f)), 1, 3);
    Color panel = lighten(darken(col, 0.16f), 0.1f);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            // Each panel fills 12% to 88% of its row and 10% to 90% of its column. What is left
            // over shows as the frame between neighbouring panels, so the fractions must stay
            // inside 0 to 1 or panels would overlap.
            float za = z0 + (z1 - z0) * (i + 0.12f) / rows, zb = z0 + (z1 - z0) * (i + 0.88f) / rows;
            float aa = a0 + (a1 - a0) * (j + 0.1f) / cols, ab = a0 + (a1 - a0) * (j + 0.9f) / cols;
            Shape q = shapes::polygon(
                {c.f.at(aa, b1, za), c.f.at(ab, b1, za), c.f.at(ab, b1, zb), c.f.at(aa, b1, zb)}, 1);
            c.p.fill(q, panel);
            c.p.stroke(q, c.inkW * 0.6f, inkFor(col).fade(0.6f));
            // Door knobs sit 0.12 in from one edge: the far edge for even columns, the near edge
            // for odd ones. Columns 0 and 1 therefore have their knobs side by side, like a pair
            // of doors that open from the middle. A drawer has its knob in the centre.
            Vec knob = doors ? c.f.at(j % 2 == 0 ? ab - 0.12f : aa + 0.12f, b1, (za + zb) * 0.5f)
                             : c.f.at((aa + ab) * 0.5f, b1, (za + zb) * 0.5f);
            // The extra 1 is added after scaling, so the knob stays visible when the picture is
            // drawn small.
            c.p.fill(shapes::circle(knob, c.px(0.045f) + 1), palette::gold);
            c.p.stroke(shapes::circle(knob, c.px(0.045f) + 1), c.inkW * 0.5f, palette::ink.fade(0.7f));
        }
}

// Height at which a table-like piece draws its top. It is taken from the game's own
// tableSurfaceRise, so the painted top and the game's figure for that tableHeight agree.
// `fallback` serves items for which that function gives zero or less.
float surface(const Ctx& c, float fallback) {
    float rise = game::iso::tableSurfaceRise(c.r.tableHeight);
    return rise > 0 ? rise : fallback;
}

// -- beds, seats, tables ---------------------------------------------------------------------------

void bed(Ctx& c) {
    // The bed is built from the headboard at the back towards the foot: headboard, frame,
    // mattress, pillows, blanket, turned-down strip, hearts. Every later part lies on or in front
    // of the ones before it, so the order can't be changed freely.
    float A = c.A(), B = c.B();
    // The frame and all the bedding are placed relative to this height. The minimum of 0.45 keeps
    // a frame of at least 0.2 under the mattress, since the frame takes 45% of it.
    float mattressTop = std::max(surface(c, 0.7f), 0.45f);
    c.shadow();
    c.box(pad, A - pad, pad, pad + 0.28f, 0, c.top - 0.05f, c.wood, c.px(0.1f)); // headboard
    // A heart cut into the headboard.
    c.p.fill(shapes::heart(c.rightFace((A)*0.5f, pad + 0.28f, c.top * 0.72f), c.px(0.45f)),
             lighten(c.main, 0.2f));
    // The frame begins 0.03 behind the headboard's front face, at pad + 0.25 against pad + 0.28.
    // This small overlap leaves no gap between the two boxes.
    c.box(pad, A - pad, pad + 0.25f, B - pad, 0, mattressTop * 0.45f, c.wood);
    cushion(c, pad + 0.05f, A - pad - 0.05f, pad + 0.3f, B - pad - 0.05f, mattressTop * 0.45f, mattressTop,
            palette::paper);
    // A bed four cells wide or more is a double. The loop runs downwards because the pillow with
    // the larger `a` is farther back. For A = 4 each pillow has a span of (4 - 0.28 - 0.2) / 2 =
    // 1.76, less 0.06 at both ends.
    int pillows = A >= 4 ? 2 : 1;
    for (int i = pillows - 1; i >= 0; --i) {
        float span = (A - 2 * pad - 0.2f) / pillows;
        float a0 = pad + 0.1f + span * i;
        cushion(c, a0 + 0.06f, a0 + span - 0.06f, pad + 0.4f, pad + 0.4f + std::min(0.9f, B * 0.22f),
                mattressTop, mattressTop + 0.16f, lighten(c.accent, 0.45f));
    }
    // The blanket begins 0.1 in front of the pillows. The first terms repeat the pillows' front
    // edge from the loop above, so both must be changed together. With B = 4 the pillows are 0.88
    // deep and the fold lies at 0.14 + 0.4 + 0.88 + 0.1 = 1.52.
    float fold = pad + 0.4f + std::min(0.9f, B * 0.22f) + 0.1f;
    cushion(c, pad + 0.02f, A - pad - 0.02f, fold, B - pad - 0.02f, mattressTop - 0.02f, mattressTop + 0.1f,
            c.main);
    // The turned-down strip reaches 0.13 above the mattress and the blanket only 0.1, so it reads
    // as a second layer. It has to follow the blanket, which starts at the same `b`.
    cushion(c, pad + 0.02f, A - pad - 0.02f, fold, fold + 0.35f, mattressTop + 0.02f, mattressTop + 0.13f,
            lighten(c.main, 0.3f));
    // Little hearts on the blanket.
    for (int i = 0; i < int(A); ++i) {
        // Spreads int(A) hearts evenly from 0.5 inside one edge to 0.5 inside the other. For A = 4
        // the step is 2.72 / 3, about 0.91, which gives 0.64, 1.55, 2.45 and 3.36. The std::max
        // avoids a division by zero when A is 1.
        float a = pad + 0.5f + i * ((A - 2 * pad - 1.0f) / std::max(1.0f, A - 1));
        // Hearts keep 0.6 away from the fold and from the foot of the bed. On a short bed the
        // inner std::max turns the random span into zero instead of a negative one, and the hearts
        // line up at fold + 0.6.
        float b = fold + 0.6f + c.rng.range(0.0f, std::max(0.0f, B - fold - 1.2f));
        c.p.fill(shapes::heart(c.f.at(a, b, mattressTop + 0.1f), c.px(0.2f)), lighten(c.main, 0.35f));
    }
}

// Draws the back, the far arm, the base, the seats, the loose cushions and last the near arm. The
// arm at a = pad stands in front of the seats as the viewer sees them, so it must overlap them,
// while the far arm must be overlapped.
void sofa(Ctx& c) {
    float A = c.A(), B = c.B();
    // An arm takes 16% of the length but never more than 0.55: A = 2 gives 0.32, A = 4 would give
    // 0.64 and is capped. The seats share what the arms leave, so a short sofa keeps room to sit.
    float seat = 0.5f, armW = std::min(0.55f, A * 0.16f);
    c.shadow();
    cushion(c, pad, A - pad, pad, pad + 0.55f, 0, c.top, c.main); // back
    cushion(c, A - pad - armW, A - pad, pad + 0.4f, B - pad, 0, seat + 0.3f,
            darken(c.main, 0.04f)); // far arm
    c.box(pad + armW, A - pad - armW, pad + 0.45f, B - pad, 0, seat * 0.6f, darken(c.main, 0.1f),
          c.px(0.08f));
    // One seat for about every 1.3 of length, and at least one, which also protects the division
    // below. For A = 4 that is (4 - 1.1) / 1.3 = 2.23, so two seats, each with a span of (4 - 0.28
    // - 1.1) / 2 = 1.31.
    int n = std::max(1, int(std::lround((A - 2 * armW) / 1.3f)));
    float span = (A - 2 * pad - 2 * armW) / n;
    for (int i = n - 1; i >= 0; --i) {
        float a0 = pad + armW + span * i;
        cushion(c, a0 + 0.03f, a0 + span - 0.03f, pad + 0.5f, B - pad - 0.05f, seat * 0.6f, seat,
                lighten(c.main, 0.12f));
    }
    // A loop of its own, run after all the seats are down. If each loose cushion were drawn
    // together with its seat, the next seat towards the viewer could paint over it.
    for (int i = n - 1; i >= 0; --i) {
        float a0 = pad + armW + span * i;
        cushion(c, a0 + 0.15f, a0 + span - 0.15f, pad + 0.55f, pad + 0.85f, seat, seat + 0.55f,
                mix(palette::paper, c.accent, 0.35f));
    }
    cushion(c, pad, pad + armW, pad + 0.4f, B - pad, 0, seat + 0.3f, darken(c.main, 0.04f)); // near arm
}

// Unlike the box-built pieces this one is a flat outline around the projected middle of the
// footprint. Offsets are screen offsets, where a negative y goes up, and all of them are multiples
// of `r`, so the shape scales as a whole. For a 2 x 2 footprint `r` is 0.72 grid units.
void beanbag(Ctx& c) {
    c.shadow(0.25f);
    Vec base = c.f.at(c.A() * 0.5f, c.B() * 0.5f, 0);
    float r = c.px(std::min(c.A(), c.B()) * 0.36f);
    // A wide lower lump and a smaller upper one, moved slightly to the left, are melted together
    // over a blend of 0.3 r. A plain union would leave a crease where the two ellipses meet.
    Shape s = shapes::smoothUnite(shapes::ellipse(base + Vec{0, -r * 0.35f}, {r * 1.05f, r * 0.7f}),
                                  shapes::ellipse(base + Vec{-r * 0.2f, -r * 0.95f}, {r * 0.65f, r * 0.6f}),
                                  r * 0.3f);
    c.sticker(s, c.main, 0.35f);
    c.p.fill(shapes::curve(base + Vec{-r * 0.6f, -r * 0.5f}, base + Vec{0, -r * 0.25f},
                           base + Vec{r * 0.6f, -r * 0.55f}, c.inkW * 0.8f),
             darken(c.main, 0.25f));
}

// The legs come first, then the backrest at the rear edge, and the seat board last among the
// wooden parts, so that it covers the leg tops and the foot of the backrest. Both sides of the
// footprint must be well over 0.6, because 0.3 is taken off at each end.
void chair(Ctx& c) {
    float A = c.A(), B = c.B();
    float seat = 0.62f;
    c.shadow(0.2f);
    float a0 = 0.3f, a1 = A - 0.3f, b0 = 0.3f, b1 = B - 0.3f;
    legs(c, a0 + 0.08f, a1 - 0.08f, b0 + 0.08f, b1 - 0.08f, seat, 0.05f, darken(c.wood, 0.1f));
    c.box(a0, a1, b0, b0 + 0.14f, seat, c.top - 0.05f, c.main, c.px(0.08f)); // backrest
    // The factor 0.55 puts the heart a little above the middle of the backrest. With a seat at
    // 0.62 and c.top at 1.6 the middle is 1.11 and the heart sits at 1.22.
    Vec mid = c.rightFace((a0 + a1) * 0.5f, b0 + 0.14f, (seat + c.top) * 0.55f);
    c.p.fill(shapes::heart(mid, c.px(0.3f)), lighten(c.main, 0.35f));
    c.box(a0, a1, b0, b1, seat, seat + 0.1f, c.wood);
    cushion(c, a0 + 0.08f, a1 - 0.08f, b0 + 0.2f, b1 - 0.08f, seat + 0.1f, seat + 0.2f,
            lighten(c.main, 0.15f));
}

// Three legs, then the round seat, then its cushion. The seat disc hides the upper ends of the
// legs, which all stand closer to the centre than its edge.
void stool(Ctx& c) {
    float A = c.A(), B = c.B();
    float seat = c.top - 0.15f;
    c.shadow(0.25f);
    float rad = std::min(A, B) * 0.32f;
    const float d = rad * 0.6f;
    float ma = A * 0.5f, mb = B * 0.5f;
    // Nearness to the viewer grows with b - a. Relative to the centre the three legs have -1.2 d,
    // -0.8 d and +1.4 d, so they are already in back to front order. Keep that order if a leg is
    // moved.
    c.cyl(ma + d, mb - d * 0.2f, 0.05f, 0, seat, darken(c.wood, 0.1f));
    c.cyl(ma - d * 0.2f, mb - d, 0.05f, 0, seat, darken(c.wood, 0.1f));
    c.cyl(ma - d * 0.7f, mb + d * 0.7f, 0.05f, 0, seat, darken(c.wood, 0.1f));
    c.cyl(ma, mb, rad, seat, seat + 0.1f, c.wood);
    c.cyl(ma, mb, rad * 0.85f, seat + 0.1f, seat + 0.16f, c.main);
}

// Legs, slab, cloth and ornament are stacked upwards from the floor. `top` is the height of the
// bare slab. The cloth rises 0.02 above it, and the ornament is drawn last so the cloth can't hide
// it.
void table(Ctx& c) {
    float A = c.A(), B = c.B();
    float top = surface(c, 0.85f);
    c.shadow();
    // The random draw happens only when neither keyword settles the matter. A table decided by its
    // keyword therefore uses one number less from c.rng, which shifts the later draw for the
    // ornament.
    bool cloth = c.has("桌布") || (!c.has("无桌布") && c.rng.chance(0.35f));
    legs(c, pad + 0.15f, A - pad - 0.15f, pad + 0.15f, B - pad - 0.15f, top, 0.07f, darken(c.wood, 0.08f));
    c.box(pad, A - pad, pad, B - pad, top - 0.1f, top, c.has("木") || !cloth ? c.wood : c.main);
    if (cloth) {
        // A cloth that hangs over the front edges with a scalloped hem.
        Color cl = lighten(c.main, 0.2f);
        // The cloth is a box 0.02 larger than the slab on every side and 0.02 higher, so it hides
        // the slab completely. Its lower edge hangs 0.3 below the table top.
        c.box(pad - 0.02f, A - pad + 0.02f, pad - 0.02f, B - pad + 0.02f, top - 0.3f, top + 0.02f, cl,
              c.px(0.05f));
        // Circles every 0.3 along the hem, with their centres on the cloth's lower edge, so their
        // lower halves make the scallops. For A = 2 they sit at 0.29, 0.59 and so on up to 1.79,
        // which is six. They take the cloth's colour and so merge with it.
        for (float a = pad + 0.15f; a < A - pad; a += 0.3f)
            c.p.fill(shapes::circle(c.f.at(a, B - pad + 0.02f, top - 0.3f), c.px(0.08f)), cl);
    }
    if (c.rng.chance(0.5f)) { // a little something on top
        float a = A * 0.6f, b = B * 0.4f;
        c.cyl(a, b, 0.12f, top, top + 0.12f, palette::paper);
        c.p.fill(shapes::circle(c.f.at(a, b, top + 0.2f), c.px(0.09f)), c.accent);
    }
}

// The radius is half the shorter side less the usual inset, so the table stays round on an oblong
// footprint: 2 x 3 gives 0.86.
void roundTable(Ctx& c) {
    float A = c.A(), B = c.B();
    float top = surface(c, 0.8f);
    float r = std::min(A, B) * 0.5f - pad;
    c.shadow(0.2f);
    bool stump = c.has("树桩");
    if (stump) {
        c.cyl(A * 0.5f, B * 0.5f, r, 0, top, palette::darkWood);
        // Rings of the stump on its top.
        for (int i = 1; i < 4; ++i)
            c.p.stroke(isoEllipse(c.f, A * 0.5f, B * 0.5f, r * i / 4.0f, top), c.inkW * 0.6f,
                       darken(palette::lightWood, 0.15f));
        // This half transparent disc is laid over the rings on purpose: it gives the cut its pale
        // wood colour while the rings still show through. Drawn before them it would leave the
        // rings at full strength.
        c.p.fill(isoEllipse(c.f, A * 0.5f, B * 0.5f, r * 0.9f, top), palette::lightWood.withAlpha(0.5f));
        return;
    }
    c.cyl(A * 0.5f, B * 0.5f, r * 0.5f, 0, 0.08f, darken(c.wood, 0.1f));
    // The stem starts inside the foot and ends inside the slab, 0.05 against the foot's top of
    // 0.08 and top - 0.08 against the slab's underside at top - 0.1. The overlaps hide the joints.
    c.cyl(A * 0.5f, B * 0.5f, 0.09f, 0.05f, top - 0.08f, darken(c.wood, 0.1f));
    c.cyl(A * 0.5f, B * 0.5f, r, top - 0.1f, top, c.main);
    if (c.has("蛋糕")) {
        c.cyl(A * 0.5f, B * 0.5f, r * 0.45f, top, top + 0.35f, palette::paper);
        // The icing is slightly wider than the cake and begins 0.05 below the cake's upper edge,
        // so it looks as if it runs over the side.
        c.cyl(A * 0.5f, B * 0.5f, r * 0.46f, top + 0.3f, top + 0.38f, palette::pink);
        c.p.fill(shapes::circle(c.f.at(A * 0.5f, B * 0.5f, top + 0.5f), c.px(0.08f)), palette::red);
    }
}

// The quilt nearly fills the footprint and the board is laid on it. Plaid lines are drawn only on
// the face at b = B, and before the board.
void kotatsu(Ctx& c) {
    float A = c.A(), B = c.B();
    float top = surface(c, 0.7f);
    c.shadow(0.02f);
    cushion(c, 0.05f, A - 0.05f, 0.05f, B - 0.05f, 0, top - 0.05f, c.main);
    // Plaid lines on the quilt.
    for (float a = 0.6f; a < A - 0.3f; a += 0.8f)
        c.p.fill(shapes::line(c.f.at(a, B - 0.05f, 0.05f), c.f.at(a, B - 0.05f, top - 0.1f), c.inkW),
                 darken(c.main, 0.15f));
    // The board spans 0.05 below to 0.05 above `top`. Whatever stands on it has to start at top +
    // 0.05, as the hot pot does below.
    c.box(pad + 0.1f, A - pad - 0.1f, pad + 0.1f, B - pad - 0.1f, top - 0.05f, top + 0.05f, c.wood);
    if (c.has("火锅") || c.has("围炉")) {
        float a = A * 0.5f, b = B * 0.5f;
        c.cyl(a, b, 0.45f, top + 0.05f, top + 0.35f, palette::charcoal);
        c.p.fill(isoEllipse(c.f, a, b, 0.38f, top + 0.35f), palette::red);
        // Three wisps of steam. Their ends lie at -0.15, 0 and 0.15 from the middle, while the
        // points that bend them lie at 0.2, 0.05 and -0.1. The outer two therefore bow inwards
        // across each other instead of rising as parallel lines.
        for (int i = 0; i < 3; ++i)
            c.p.fill(shapes::curve(c.f.at(a, b, top + 0.45f) + Vec{c.px(-0.15f + 0.15f * i), 0},
                                   c.f.at(a, b, top + 0.65f) + Vec{c.px(0.05f - 0.15f * i + 0.15f), 0},
                                   c.f.at(a, b, top + 0.85f) + Vec{c.px(-0.15f + 0.15f * i), 0}, c.inkW),
                     Color::white(0.6f));
    }
}

void suitcase(Ctx& c) {
    float A = c.A(), B = c.B();
    // The body stops 0.15 below c.top to leave room for the handle, whose middle point is placed
    // above the lid. The case fills the middle 40% of the depth, and its straps and star lie on
    // the front face at 0.7 B.
    float h = c.top - 0.15f;
    c.shadow(0.2f);
    c.box(0.35f, A - 0.35f, B * 0.3f, B * 0.7f, 0, h, c.main, c.px(0.1f));
    for (float a : {0.35f + (A - 0.7f) * 0.3f, 0.35f + (A - 0.7f) * 0.7f})
        c.p.fill(shapes::line(c.f.at(a, B * 0.7f, 0.02f), c.f.at(a, B * 0.7f, h - 0.02f), c.inkW * 1.6f),
                 palette::honey);
    c.p.fill(shapes::curve(c.f.at(A * 0.4f, B * 0.5f, h), c.f.at(A * 0.5f, B * 0.5f, h + 0.3f),
                           c.f.at(A * 0.6f, B * 0.5f, h), c.inkW * 1.8f),
             palette::charcoal);
    c.p.fill(shapes::star(c.rightFace(A * 0.5f, B * 0.7f, h * 0.5f), c.px(0.2f), c.px(0.09f), 5, 1),
             palette::lemon);
}

// -- cabinets and appliances -----------------------------------------------------------------------

void cabinet(Ctx& c) {
    float A = c.A(), B = c.B();
    float h = c.top - 0.08f;
    c.shadow(0.06f);
    // The cabinet stands against the left wall and uses 80% of the depth, but at least 0.8, and
    // never passes the front inset. B = 2 gives min(1.86, 1.74) = 1.74, and B = 1 gives min(0.86,
    // 0.94) = 0.86.
    float b1 = std::min(B - pad, pad + std::max(0.8f, B * 0.8f));
    c.box(pad, A - pad, pad, b1, 0.08f, h, c.main);
    // The top board juts out 0.04 all round and comes after the body to cover its upper edge. It
    // is 0.08 thick, which is why `h` was taken 0.08 below c.top.
    c.box(pad - 0.04f, A - pad + 0.04f, pad - 0.04f, b1 + 0.04f, h, h + 0.08f, lighten(c.main, 0.1f));
    // The last argument picks doors in about four of ten cases and drawers otherwise. The fronts
    // are limited to 0.12 up to h - 0.05, so they don't run into the top board.
    frontDrawers(c, pad, A - pad, b1, 0.12f, h - 0.05f, c.main, c.rng.chance(0.4f));
    // A plant or a lamp on top of some.
    if (c.rng.chance(0.45f)) {
        // The pot stands on the top board at h + 0.08, in the middle of the cabinet's real depth
        // and not of the footprint's, so it doesn't hover in front of a shallow cabinet.
        float a = A * 0.65f, b = (pad + b1) * 0.5f;
        c.cyl(a, b, 0.14f, h + 0.08f, h + 0.3f, palette::apricot);
        c.p.fill(shapes::circle(c.f.at(a, b, h + 0.45f), c.px(0.2f)), palette::leaf);
        c.p.stroke(shapes::circle(c.f.at(a, b, h + 0.45f), c.px(0.2f)), c.inkW, inkFor(palette::leaf));
    }
}

// The shelf openings are not hollow: they are dark shapes painted on the flat front face at `b1`,
// and the books are shapes in front of them. All points of a shelf must use the same `b1`, or the
// contents would drift off the front.
void bookshelf(Ctx& c) {
    float A = c.A(), B = c.B();
    float h = c.top - 0.08f;
    float b1 = std::min(B - pad, pad + std::max(0.6f, B * 0.6f));
    c.shadow(0.06f);
    c.box(pad, A - pad, pad, b1, 0, h, c.main);
    // Shelves are about 0.55 apart, rounded down and held between 2 and 6. A case with h = 1.92
    // gives 3.49 and so three shelves.
    int shelves = std::clamp(int(h / 0.55f), 2, 6);
    bool flowers = c.has("鲜花") || c.has("甜点");
    Color inside = darken(c.main, 0.35f);
    for (int s = 0; s < shelves; ++s) {
        // The openings share the height from 0.1 to h - 0.1, and each loses 0.06 at its top, which
        // stays visible as the board above it. With h = 1.92 and three shelves the first one runs
        // from 0.1 to about 0.61.
        float z0 = 0.1f + (h - 0.2f) * s / shelves, z1 = 0.1f + (h - 0.2f) * (s + 1) / shelves - 0.06f;
        Shape hole = shapes::polygon({c.f.at(pad + 0.08f, b1, z0), c.f.at(A - pad - 0.08f, b1, z0),
                                      c.f.at(A - pad - 0.08f, b1, z1), c.f.at(pad + 0.08f, b1, z1)});
        c.p.fill(hole, inside);
        // Books (or flowers, or cakes) standing on the shelf.
        float a = pad + 0.14f;
        // Fills one shelf from the near end. Every pass moves `a` on by at least 0.12, so the loop
        // ends. A book starts before A - pad - 0.2 and is at most 0.2 wide, so it can't stick out
        // past the end of the case.
        while (a < A - pad - 0.2f) {
            float wdt = c.rng.range(0.1f, 0.2f);
            float top = z0 + (z1 - z0) * c.rng.range(0.55f, 0.92f);
            // The index is safe only as long as the integer form of range leaves out its upper
            // bound, because the size itself is one past the last colour.
            Color bc = palette::accents()[size_t(c.rng.range(0, int(palette::accents().size())))];
            // The width, height and colour were drawn before this test, so both branches use up
            // the same three random numbers. A flower needs only the colour and moves on by a
            // fixed 0.28.
            if (flowers) {
                Vec centre = c.f.at(a + 0.1f, b1, z0 + (z1 - z0) * 0.45f);
                c.p.fill(shapes::circle(centre, c.px(0.1f)), bc);
                c.p.fill(shapes::circle(centre, c.px(0.04f)), palette::lemon);
                a += 0.28f;
                continue;
            }
            Shape book = shapes::polygon(
                {c.f.at(a, b1, z0), c.f.at(a + wdt, b1, z0), c.f.at(a + wdt, b1, top), c.f.at(a, b1, top)});
            c.p.fill(book, bc);
            c.p.stroke(book, c.inkW * 0.5f, inkFor(bc).fade(0.7f));
            a += wdt + 0.02f;
            // An occasional gap of 0.2, so the row of books doesn't look machine-packed. The loop
            // condition is tested again afterwards, so the gap may also end the shelf.
            if (c.rng.chance(0.15f)) a += 0.2f;
        }
    }
    c.box(pad - 0.03f, A - pad + 0.03f, pad - 0.03f, b1 + 0.03f, h, h + 0.07f, lighten(c.main, 0.1f));
}

void fridge(Ctx& c) {
    float A = c.A(), B = c.B();
    float h = c.top - 0.05f;
    // Uses 75% of the depth, with 0.9 as the minimum and the front inset as the limit: 1.64 for B
    // = 2, and 0.86 for B = 1, where the inset wins.
    float b1 = std::min(B - pad, pad + std::max(0.9f, B * 0.75f));
    c.shadow(0.06f);
    c.box(pad, A - pad, pad, b1, 0.05f, h, c.main, c.px(0.1f));
    // Divides the front into a lower door of 62% and an upper one of 38%. For h = 2 the line is at
    // 1.24 and the two handles are centred at 1.62 and 0.62. A handle is 0.4 long, so the upper
    // door holds it only if `h` is above about 1.05.
    float split = h * 0.62f;
    c.p.fill(shapes::line(c.f.at(pad, b1, split), c.f.at(A - pad, b1, split), c.inkW), inkFor(c.main));
    for (float z : {split + (h - split) * 0.5f, split * 0.5f})
        c.p.fill(
            shapes::line(c.f.at(pad + 0.2f, b1, z - 0.2f), c.f.at(pad + 0.2f, b1, z + 0.2f), c.inkW * 2.4f),
            palette::steel);
    c.p.fill(shapes::star(c.f.at(A * 0.55f, b1, h * 0.82f), c.px(0.16f), c.px(0.07f), 5, 1), palette::lemon);
    c.p.fill(shapes::heart(c.f.at(A * 0.4f, b1, h * 0.78f), c.px(0.2f)), palette::rose);
}

void stove(Ctx& c) {
    float A = c.A(), B = c.B();
    float h = c.top - 0.2f;
    float b1 = B - pad;
    c.shadow(0.06f);
    c.box(pad, A - pad, pad, b1, 0, h, c.main);
    // One hotplate for each whole cell of length, but at least two. They sit in the middle of
    // equal shares of the top: for A = 2 at 0.14 + 1.72 * 0.25 = 0.57 and at 1.43.
    int n = std::max(2, int(A));
    for (int i = 0; i < n; ++i) {
        float a = pad + (A - 2 * pad) * (i + 0.5f) / n, b = (pad + b1) * 0.5f;
        c.p.fill(isoEllipse(c.f, a, b, 0.28f, h), palette::charcoal);
        c.p.stroke(isoEllipse(c.f, a, b, 0.18f, h), c.inkW, palette::coral);
    }
    // The oven window runs from 0.25 to h - 0.3, so `h` must be more than 0.55 for its corners to
    // stay in order. The strip above it is kept free for the steel handle at h - 0.15.
    Shape win = shapes::polygon({c.f.at(pad + 0.3f, b1, 0.25f), c.f.at(A - pad - 0.3f, b1, 0.25f),
                                 c.f.at(A - pad - 0.3f, b1, h - 0.3f), c.f.at(pad + 0.3f, b1, h - 0.3f)},
                                2);
    c.p.fill(win, palette::charcoal);
    c.p.fill(
        shapes::line(c.f.at(pad + 0.3f, b1, h - 0.15f), c.f.at(A - pad - 0.3f, b1, h - 0.15f), c.inkW * 2),
        palette::steel);
}

void dishwasher(Ctx& c) {
    float A = c.A(), B = c.B();
    float h = c.top - 0.2f;
    float b1 = B - pad;
    c.shadow(0.06f);
    c.box(pad, A - pad, pad, b1, 0, h, c.main);
    // The window stops 0.35 below the top. The strip above it holds the three control lights, the
    // first of them green.
    Shape win = shapes::polygon({c.f.at(pad + 0.25f, b1, 0.2f), c.f.at(A - pad - 0.25f, b1, 0.2f),
                                 c.f.at(A - pad - 0.25f, b1, h - 0.35f), c.f.at(pad + 0.25f, b1, h - 0.35f)},
                                2);
    c.p.fill(win, palette::glass);
    for (int i = 0; i < 3; ++i)
        c.p.fill(shapes::circle(c.f.at(pad + 0.3f + 0.2f * i, b1, h - 0.17f), c.px(0.05f)),
                 i == 0 ? palette::leaf : palette::paper);
    for (int i = 0; i < 3; ++i)
        c.p.fill(shapes::circle(c.f.at(A * (0.3f + 0.2f * i), b1, h * 0.35f), c.px(0.07f)),
                 Color::white(0.8f));
}

void sink(Ctx& c) {
    float A = c.A(), B = c.B();
    // The worktop follows the game's table height like the tables do, but the body stops 0.05
    // lower. Basin, tap and doors are all measured from this lowered value.
    float h = surface(c, 1.0f) - 0.05f;
    c.shadow(0.06f);
    c.box(pad, A - pad, pad, B - pad, 0, h, c.main);
    frontDrawers(c, pad, A - pad, B - pad, 0.1f, h - 0.1f, c.main, true);
    float a = A * 0.5f, b = B * 0.5f;
    // Two nested diamonds make the basin: the larger and darker one stays visible as a rim of 5%
    // of each side around the lighter one. The order matters, since the larger would hide the
    // smaller.
    c.p.fill(isoDiamond(c.f, a - A * 0.3f, a + A * 0.3f, b - B * 0.25f, b + B * 0.25f, h, 4),
             darken(palette::glass, 0.15f));
    c.p.fill(isoDiamond(c.f, a - A * 0.25f, a + A * 0.25f, b - B * 0.2f, b + B * 0.2f, h, 4), palette::glass);
    // The tap is fixed behind the basin and its curve ends just short of the basin's middle. It
    // goes on last because it reaches forward over the basin.
    Vec tap0 = c.f.at(a, pad + 0.15f, h), tap1 = c.f.at(a, pad + 0.15f, h + 0.45f),
        tap2 = c.f.at(a, b - 0.1f, h + 0.35f);
    c.p.fill(shapes::curve(tap0, tap1, tap2, c.inkW * 2.5f), palette::steel);
}

// The wall starts 0.08 inside the footprint and the water 0.3, which leaves a rim 0.22 wide. The
// water is painted on the upper face at height `h`, so the pool looks full to the brim.
void pool(Ctx& c) {
    float A = c.A(), B = c.B();
    float h = c.top - 0.1f;
    c.shadow(0.0f);
    c.box(0.08f, A - 0.08f, 0.08f, B - 0.08f, 0, h, c.has("温泉") ? palette::stone : palette::paper,
          c.px(0.15f));
    Shape water = isoDiamond(c.f, 0.3f, A - 0.3f, 0.3f, B - 0.3f, h, c.px(0.1f));
    Color wc = c.has("温泉") ? palette::teal : palette::sky;
    // The gradient runs from the back corner (A, 0) to the front corner (0, B), lighter at the
    // back, which makes the flat surface seem to recede.
    c.p.fill(water, Paint::linear(c.f.at(A, 0, h), lighten(wc, 0.3f), c.f.at(0, B, h), wc));
    // Five short ripples at random places at least 0.6 from the edges. A footprint side has to be
    // more than 1.2 for that range to stay in order.
    for (int i = 0; i < 5; ++i) {
        Vec q = c.f.at(c.rng.range(0.6f, A - 0.6f), c.rng.range(0.6f, B - 0.6f), h);
        c.p.fill(
            shapes::curve(q - Vec{c.px(0.2f), 0}, q + Vec{0, -c.px(0.06f)}, q + Vec{c.px(0.2f), 0}, c.inkW),
            Color::white(0.7f));
    }
    if (c.has("温泉"))
        for (int i = 0; i < 3; ++i) {
            Vec q = c.f.at(A * (0.3f + 0.2f * i), B * 0.5f, h + 0.2f);
            c.p.fill(
                shapes::curve(q, q + Vec{c.px(0.12f), -c.px(0.3f)}, q + Vec{0, -c.px(0.6f)}, c.inkW * 1.4f),
                Color::white(0.55f));
        }
}

// Goes from the tray to the pole in the far corner, the head, the falling drops and at last the
// curtain at the front edge, which has to cover part of everything behind it.
void shower(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.06f);
    c.box(pad, A - pad, pad, B - pad, 0, 0.2f, palette::paper);
    c.p.fill(isoDiamond(c.f, pad + 0.1f, A - pad - 0.1f, pad + 0.1f, B - pad - 0.1f, 0.2f, 3),
             palette::glass);
    float a = A - pad - 0.2f, b = pad + 0.2f;
    c.cyl(a, b, 0.05f, 0.2f, c.top - 0.1f, palette::steel);
    // The head hangs out from the pole towards the viewer, 0.5 along `a` and 0.4 along `b`, so the
    // water falls over the tray and not into the corner.
    Vec head = c.f.at(a - 0.5f, b + 0.4f, c.top - 0.35f);
    c.p.fill(shapes::curve(c.f.at(a, b, c.top - 0.1f), c.f.at(a - 0.3f, b + 0.1f, c.top), head, c.inkW * 2),
             palette::steel);
    c.p.fill(shapes::ellipse(head, {c.px(0.2f), c.px(0.08f)}), palette::steel);
    // The drops are spread in screen space, 0.2 to 1.6 units straight below the head, and take no
    // account of the tray's height. A much lower c.top would let some of them fall past it.
    for (int i = 0; i < 7; ++i) {
        Vec d = head + Vec{c.px(c.rng.range(-0.15f, 0.15f)), c.px(c.rng.range(0.2f, 1.6f))};
        c.p.fill(shapes::line(d, d + Vec{0, c.px(0.15f)}, c.inkW), palette::sky.withAlpha(0.8f));
    }
    // A striped curtain on the front edge.
    Shape curtain =
        shapes::polygon({c.f.at(pad + 0.1f, B - pad, 0.3f), c.f.at(A * 0.45f, B - pad, 0.35f),
                         c.f.at(A * 0.45f, B - pad, c.top - 0.4f), c.f.at(pad + 0.1f, B - pad, c.top - 0.4f)},
                        2);
    c.sticker(curtain, c.main, 0.2f);
}

void car(Ctx& c) {
    float A = c.A(), B = c.B();
    // Two wheels are drawn at the far side here, before the body, so that the body covers most of
    // them. The near pair follows after the body. Both loops use 0.22 A and 0.78 A and must keep
    // the same places to look like axles.
    c.shadow(0.1f);
    float b0 = B * 0.25f, b1 = B * 0.75f;
    for (float a : {A * 0.22f, A * 0.78f})
        c.cyl(a, b0 + 0.05f, 0.22f, 0, 0.1f, palette::charcoal);
    c.box(pad, A - pad, b0, b1, 0.2f, 0.8f, c.main, c.px(0.15f));
    c.box(A * 0.3f, A * 0.75f, b0 + 0.1f, b1 - 0.1f, 0.8f, 1.4f, lighten(c.main, 0.08f), c.px(0.15f));
    Shape window = shapes::polygon({c.f.at(A * 0.34f, b1 - 0.1f, 0.88f), c.f.at(A * 0.71f, b1 - 0.1f, 0.88f),
                                    c.f.at(A * 0.71f, b1 - 0.1f, 1.32f), c.f.at(A * 0.34f, b1 - 0.1f, 1.32f)},
                                   2);
    c.p.fill(window, palette::glass);
    // The near wheels lie flat on the front side at `b1`, so they are plain circles on screen and
    // not cylinders.
    for (float a : {A * 0.22f, A * 0.78f}) {
        Vec w = c.f.at(a, b1, 0.22f);
        c.p.fill(shapes::circle(w, c.px(0.22f)), palette::charcoal);
        c.p.fill(shapes::circle(w, c.px(0.09f)), palette::steel);
    }
    // The headlight is on the end at a = pad, so the car faces the viewer's left.
    c.p.fill(shapes::circle(c.f.at(pad + 0.05f, (b0 + b1) * 0.5f, 0.55f), c.px(0.08f)), palette::lemon);
}

// -- screens, umbrellas and boards -----------------------------------------------------------------

void screen(Ctx& c) {
    float A = c.A(), B = c.B();
    // About one and a half panels for each cell, at least two: A = 2 gives three. They are drawn
    // from the far end down to index 0, so each panel overlaps the one behind it.
    int panels = std::max(2, int(std::lround(A * 1.5f)));
    float h = c.top - 0.1f;
    c.shadow(0.1f);
    for (int i = panels - 1; i >= 0; --i) {
        float a0 = 0.1f + (A - 0.2f) * i / panels, a1 = 0.1f + (A - 0.2f) * (i + 1) / panels;
        // Even panels stand 0.12 behind the centre line and odd ones 0.12 in front of it. The
        // panels themselves aren't turned; this step back and forth alone suggests the folds.
        float b = B * 0.5f + (i % 2 == 0 ? -0.12f : 0.12f);
        c.box(a0, a1, b - 0.05f, b + 0.05f, 0.05f, h, c.wood, 1.5f);
        Shape inner = shapes::polygon(
            {c.f.at(a0 + 0.06f, b + 0.05f, 0.2f), c.f.at(a1 - 0.06f, b + 0.05f, 0.2f),
             c.f.at(a1 - 0.06f, b + 0.05f, h - 0.12f), c.f.at(a0 + 0.06f, b + 0.05f, h - 0.12f)});
        c.p.fill(inner, Paint::linear(c.f.at(a0, b, h), lighten(c.main, 0.3f), c.f.at(a0, b, 0), c.main));
        // The flowers sit at 40% of the height on even panels and 60% on odd ones. Each has five
        // petals 72 degrees apart around a centre dot, which is drawn last to cover where they
        // meet.
        Vec flower = c.f.at((a0 + a1) * 0.5f, b + 0.05f, h * (0.4f + 0.2f * (i % 2)));
        for (int k = 0; k < 5; ++k) {
            float ang = k * kPi * 2 / 5;
            c.p.fill(shapes::circle(flower + Vec{std::cos(ang), std::sin(ang)} * c.px(0.07f), c.px(0.05f)),
                     Color::white(0.85f));
        }
        c.p.fill(shapes::circle(flower, c.px(0.04f)), palette::lemon);
    }
}

// The foot and the pole come first and the canopy covers the upper end of the pole. The canopy is
// a flat outline in screen space, built from the tip and a curved rim.
void umbrella(Ctx& c) {
    float A = c.A(), B = c.B();
    float a = A * 0.5f, b = B * 0.5f;
    c.shadow(0.3f);
    c.cyl(a, b, 0.25f, 0, 0.1f, palette::stone);
    c.cyl(a, b, 0.035f, 0.1f, c.top - 0.5f, palette::paper);
    Vec tip = c.f.at(a, b, c.top - 0.1f);
    // The canopy reaches 0.4 past half the shorter side, so it spreads wider than its own
    // footprint, as a sunshade does. The rim is flattened to 35% of its width to suggest a view
    // from above.
    float rx = c.px(std::min(A, B) * 0.5f + 0.4f), ry = rx * 0.35f;
    Vec rim = c.f.at(a, b, c.top - 0.75f);
    std::vector<Vec> pts{tip};
    const int n = 6;
    // Walks the front half of the rim from left to right in 25 points and, together with the tip,
    // closes the canopy. The angle covers only 0 to 180 degrees, where the sine is not negative,
    // so each point lies on or below the rim's centre line.
    for (int i = 0; i <= n * 4; ++i) {
        float t = float(i) / (n * 4);
        float ang = kPi * t;
        Vec q = rim + Vec{-std::cos(ang) * rx, std::sin(ang) * ry};
        // |sin| has a zero at every sixth of the rim, so the edge drops in six small arcs between
        // the ribs. With four steps to an arc the deepest point, at half an arc, is always among
        // the sampled points.
        float scallop = std::fabs(std::sin(t * n * kPi)) * c.px(0.08f);
        pts.push_back(q + Vec{0, scallop});
    }
    Shape canopy = shapes::polygon(pts, 1);
    c.p.fill(canopy, c.main);
    // Every second segment, 0, 2 and 4, is painted white. The wedges share `n` with the scallops,
    // so the stripes end exactly between two arcs. They reach 0.2 below the rim and are then
    // clipped to the canopy, which gives them its curved edge.
    for (int i = 0; i < n; i += 2) {
        float t0 = float(i) / n, t1 = float(i + 1) / n;
        Vec q0 = rim + Vec{-std::cos(kPi * t0) * rx, std::sin(kPi * t0) * ry};
        Vec q1 = rim + Vec{-std::cos(kPi * t1) * rx, std::sin(kPi * t1) * ry};
        c.p.fill(shapes::intersect(shapes::polygon({tip, q0 + Vec{0, c.px(0.2f)}, q1 + Vec{0, c.px(0.2f)}}),
                                   canopy),
                 palette::paper);
    }
    c.p.stroke(shapes::inflate(canopy, c.inkW * 0.5f), c.inkW, inkFor(c.main));
}

void skateboard(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.2f);
    // The board stands on its end and leans back: its foot is in the middle of the footprint, its
    // upper end at 0.2 B, towards the left wall. Stripe and wheels are placed along this same
    // line, so they tilt with it.
    Vec bottom = c.f.at(A * 0.5f, B * 0.5f, 0.1f), top = c.f.at(A * 0.5f, B * 0.2f, c.top - 0.1f);
    Shape board = shapes::line(bottom, top, c.px(0.5f));
    c.sticker(board, c.main, 0.3f);
    c.p.fill(shapes::line(lerp(bottom, top, 0.2f), lerp(bottom, top, 0.8f), c.px(0.12f)),
             lighten(c.main, 0.3f));
    for (float t : {0.12f, 0.88f})
        for (float s : {-1.0f, 1.0f}) {
            Vec w = lerp(bottom, top, t) + Vec{s * c.px(0.2f), 0};
            c.p.fill(shapes::circle(w, c.px(0.07f)), palette::lemon);
            c.p.stroke(shapes::circle(w, c.px(0.07f)), c.inkW * 0.8f, palette::ink);
        }
}

// -- plants ----------------------------------------------------------------------------------------

void foliage(Ctx& c, Vec centre, float radius, Color leaf, int blobs, bool flowers) {
    // Builds a leafy crown as one united shape: a core of 0.6 radius and a ring of `blobs` smaller
    // circles around it. One shape means one gradient and one outline, with no lines between the
    // lumps. Six blobs are 60 degrees apart, and the random 0.3 radians makes the ring uneven. The
    // crown stays within about 1.02 radius of its centre.
    Shape crown = shapes::circle(centre, radius * 0.6f);
    for (int i = 0; i < blobs; ++i) {
        float ang = kPi * 2 * i / blobs + c.rng.range(-0.3f, 0.3f);
        Vec q = centre + Vec{std::cos(ang) * radius * 0.5f, std::sin(ang) * radius * 0.42f};
        crown = shapes::unite(crown, shapes::circle(q, radius * c.rng.range(0.38f, 0.52f)));
    }
    // The light comes from the upper left: the gradient's centre is moved that way and its radius
    // is 1.6 times the crown's, so the darkest tone appears only at the lower right.
    c.p.fill(crown, Paint::radial(centre + Vec{-radius * 0.3f, -radius * 0.4f}, radius * 1.6f,
                                  {{0, lighten(leaf, 0.25f)}, {0.6f, leaf}, {1, darken(leaf, 0.22f)}}));
    // Leaf strokes and highlights.
    for (int i = 0; i < blobs; ++i) {
        Vec q = centre + Vec{c.rng.range(-0.5f, 0.5f) * radius, c.rng.range(-0.5f, 0.3f) * radius};
        c.p.fill(shapes::curve(q, q + Vec{radius * 0.12f, -radius * 0.12f}, q + Vec{radius * 0.25f, 0},
                               c.inkW * 0.7f),
                 lighten(leaf, 0.35f));
    }
    if (flowers) {
        // Two flowers more than blobs, so six blobs give eight flowers. They are lemon and pink in
        // turn, or all lemon when the keyword asks for lemons, which lets the same loop hang fruit
        // in a tree.
        for (int i = 0; i < blobs + 2; ++i) {
            Vec q = centre + Vec{c.rng.range(-0.7f, 0.7f) * radius, c.rng.range(-0.6f, 0.5f) * radius};
            Color fc = i % 2 ? palette::pink : palette::lemon;
            if (c.has("柠檬")) fc = palette::lemon;
            c.p.fill(shapes::circle(q, radius * 0.1f), fc);
            c.p.stroke(shapes::circle(q, radius * 0.1f), c.inkW * 0.6f, inkFor(fc));
        }
    }
    // The outline is drawn last so that strokes and flowers near the edge don't break it.
    c.p.stroke(shapes::inflate(crown, c.inkW * 0.5f), c.inkW, inkFor(leaf));
}

void pot(Ctx& c, float a, float b, float r, float h, Color col) {
    // The body is only 0.8 r wide, while the collar over the top fifth has the full `r`. The soil
    // disc has to follow the collar, or the collar's upper face would hide it. Callers let their
    // plant grow from height `h`.
    c.cyl(a, b, r * 0.8f, 0, h, col);
    c.cyl(a, b, r, h * 0.8f, h, lighten(col, 0.08f));
    c.p.fill(isoEllipse(c.f, a, b, r * 0.82f, h), palette::cocoa);
}

// Picks the pot and leaf colours first, draws the pot, then one kind of plant. Each special kind
// returns when it is done; the leafy bush at the end serves all the others.
void plant(Ctx& c) {
    float A = c.A(), B = c.B(), a = A * 0.5f, b = B * 0.5f;
    float size = std::min(A, B);
    // Pot and crown both follow the shorter side, so a plant doesn't spread on an oblong
    // footprint. One cell gives a pot radius of 0.3, two cells 0.54.
    float r = size * 0.24f + 0.06f;
    float potH = std::min(0.55f, c.top * 0.32f);
    c.shadow(size <= 1 ? 0.25f : 0.3f);
    // The keywords are tried from the outside in, and the random choice between two pot colours is
    // made only when none of them matches. The next line may still replace the result with the
    // item's main colour.
    Color potCol = c.has("水杯") ? palette::glass
                                 : (c.has("瓶") ? palette::sky
                                                : (c.rng.chance(0.5f) ? palette::apricot : palette::paper));
    if (c.has("色") && !c.has("绿色") && !c.has("白")) potCol = c.main;
    Color leaf = palette::leaf;
    // These three tests are not exclusive: each can overwrite the one before, so the last match
    // decides the leaf colour.
    if (c.has("白绿")) leaf = Color::rgb(0x9ED9A0);
    if (c.has("黄绿")) leaf = Color::rgb(0xB5D65A);
    if (c.has("绿粉")) leaf = Color::rgb(0x8FCF8A);
    pot(c, a, b, r, potH, potCol);
    Vec base = c.f.at(a, b, potH);
    // The crown is limited by whichever is smaller, the height left above the pot or 75% of the
    // footprint. With c.top = 1.5 and one cell the pot is 0.48 high, 1.02 is left, 0.75 is
    // smaller, and the radius becomes 0.36.
    float crownR = c.px(std::min(c.top - potH, size * 0.75f) * 0.48f);
    if (c.has("向日葵")) {
        c.p.fill(shapes::line(base, base - Vec{0, crownR * 1.4f}, c.inkW * 2), palette::grass);
        Vec flower = base - Vec{0, crownR * 1.4f};
        c.p.fill(shapes::star(flower, crownR * 0.6f, crownR * 0.42f, 12, 2), palette::honey);
        c.p.fill(shapes::circle(flower, crownR * 0.3f), palette::cocoa);
        c.p.stroke(shapes::star(flower, crownR * 0.6f, crownR * 0.42f, 12, 2), c.inkW,
                   inkFor(palette::honey));
        return;
    }
    if (c.has("龟背竹")) {
        // Five leaves open like a fan, from 27 to 153 degrees above the horizontal. The angles are
        // negative because up is negative on screen. Each stalk stops at 60% of the way and comes
        // before its leaf, so the leaf hides its end.
        for (int i = 0; i < 5; ++i) {
            float ang = -kPi * (0.15f + 0.7f * i / 4.0f);
            Vec tipv = base + Vec{std::cos(ang), std::sin(ang)} * crownR * 1.3f;
            c.p.fill(shapes::line(base, lerp(base, tipv, 0.6f), c.inkW), palette::grass);
            Shape leafS = shapes::subtract(shapes::ellipse(tipv, {crownR * 0.45f, crownR * 0.32f}, ang),
                                           shapes::circle(tipv + Vec{crownR * 0.2f, 0}, crownR * 0.08f));
            c.sticker(leafS, leaf, 0.2f);
        }
        return;
    }
    if (c.has("蘑菇")) {
        // Three mushrooms, the middle one taller: 0.4, 0.7 and 0.4 of the crown radius. A cap is
        // an ellipse cut at the height of its centre, so only the upper half is left and it sits
        // flat on the stalk.
        for (int i = 0; i < 3; ++i) {
            Vec q = base + Vec{c.px(-0.25f + 0.25f * i), -crownR * (0.4f + 0.3f * (i % 2))};
            c.p.fill(shapes::line(base + Vec{c.px(-0.1f + 0.1f * i), 0}, q, c.inkW * 3), palette::paper);
            Shape cap = shapes::intersect(shapes::ellipse(q, {crownR * 0.45f, crownR * 0.4f}),
                                          shapes::rect({q.x - crownR, q.y - crownR, crownR * 2, crownR}));
            c.sticker(cap, palette::red, 0.25f);
            c.p.fill(shapes::circle(q + Vec{-crownR * 0.15f, -crownR * 0.2f}, crownR * 0.07f),
                     palette::paper);
        }
        return;
    }
    // The stalk ends at 0.6 of the crown radius. The crown's centre is at 0.95 and its core
    // reaches down to 0.35, so the end of the stalk is hidden among the leaves.
    c.p.fill(shapes::line(base, base - Vec{0, crownR * 0.6f}, c.inkW * 1.5f), palette::grass);
    foliage(c, base - Vec{0, crownR * 0.95f}, crownR, leaf, 6, c.has("花"));
}

void tree(Ctx& c) {
    float A = c.A(), B = c.B(), a = A * 0.5f, b = B * 0.5f;
    float size = std::min(A, B);
    c.shadow(0.2f);
    bool conifer = c.has("松");
    Color leaf = palette::leaf;
    // Later lines win here: gold replaces the autumn colour, and a conifer gets its dark green
    // whatever the season keywords say.
    if (c.has("枫") || c.has("秋")) leaf = palette::apricot;
    if (c.has("金")) leaf = palette::honey;
    if (conifer) leaf = Color::rgb(0x4FA872);
    float trunkTop = c.top * (conifer ? 0.25f : 0.45f);
    pot(c, a, b, size * 0.22f, 0.35f, palette::apricot);
    // The trunk starts inside the pot and goes 0.2 beyond trunkTop, so that its upper end
    // disappears in the crown or the lowest tier.
    c.cyl(a, b, 0.08f + size * 0.02f, 0.3f, trunkTop + 0.2f, palette::darkWood);
    if (conifer) {
        float w = c.px(size * 0.62f);
        // Three tiers, drawn from the bottom up so that each covers the tip of the one below.
        // Their half widths are 100%, 75% and 50%. A tier rises through 55% of the height above
        // the trunk while the next one starts after only 31%, hence the overlap.
        for (int i = 0; i < 3; ++i) {
            float z0 = trunkTop + (c.top - trunkTop) * i / 3.2f;
            Vec bottom = c.f.at(a, b, z0);
            float lw = w * (1.0f - i * 0.25f);
            Vec apex = c.f.at(a, b, z0 + (c.top - trunkTop) * 0.55f);
            Shape tier = shapes::polygon({bottom + Vec{-lw, 0}, apex, bottom + Vec{lw, 0}}, c.px(0.05f));
            c.sticker(tier, leaf, 0.2f);
            // The snow is a strip 0.2 deep from the tip downwards, clipped to the tier, so it ends
            // up as a small white triangle that always fits the slope.
            if (c.has("雪"))
                c.p.fill(shapes::intersect(tier, shapes::rect({apex.x - lw, apex.y - 2, lw * 2, c.px(0.2f)})),
                         palette::snow);
        }
        return;
    }
    float crownR = c.px(std::min(c.top - trunkTop, size * 1.2f) * 0.5f);
    // The crown hangs from c.top: its centre is 1.05 radii below, and since the leaves reach less
    // than one radius upwards, the tree stays under its stated height.
    foliage(c, c.f.at(a, b, c.top) + Vec{0, crownR * 1.05f}, crownR, leaf, 7, c.has("柠檬"));
}

void palmTree(Ctx& c) {
    float A = c.A(), B = c.B(), a = A * 0.5f, b = B * 0.5f;
    c.shadow(0.3f);
    pot(c, a, b, 0.4f, 0.35f, c.main);
    // The crown is moved 0.2 to the right of the pot on screen, so the trunk leans. The trunk
    // segments, fronds and coconuts all have to fit this shift.
    Vec base = c.f.at(a, b, 0.3f), crown = c.f.at(a, b, c.top - 0.5f) + Vec{c.px(0.2f), 0};
    // Seven overlapping ovals make the ringed trunk, with a slight sine wobble and two browns in
    // turn. The last one is at 6/7 of the way, and the start of the fronds covers the rest.
    for (int i = 0; i < 7; ++i) {
        Vec q = lerp(base, crown, i / 7.0f) + Vec{std::sin(i * 0.8f) * c.px(0.04f), 0};
        c.p.fill(shapes::ellipse(q, {c.px(0.11f), c.px(0.09f)}), i % 2 ? palette::caramel : palette::wood);
    }
    // Six fronds fan out from 9 to 171 degrees above the horizontal. The end points get 0.3 added
    // downwards while the bending points are raised by 0.1, so each frond first rises and then
    // droops, and the outermost hang lowest.
    for (int i = 0; i < 6; ++i) {
        float ang = -kPi * (0.05f + 0.9f * i / 5.0f);
        Vec end = crown + Vec{std::cos(ang) * c.px(0.9f), std::sin(ang) * c.px(0.5f) + c.px(0.3f)};
        Vec ctrl = crown + Vec{std::cos(ang) * c.px(0.5f), std::sin(ang) * c.px(0.6f) - c.px(0.1f)};
        c.p.fill(shapes::curve(crown, ctrl, end, c.px(0.14f)), palette::leaf);
        c.p.stroke(shapes::curve(crown, ctrl, end, c.px(0.14f)), c.inkW * 0.6f, inkFor(palette::leaf));
    }
    for (int i = 0; i < 3; ++i)
        c.ball(a - 0.1f + 0.1f * i, b, c.top - 0.85f, 0.1f, palette::cocoa);
}

void flowerBed(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.1f);
    bool basket = c.has("花篮");
    bool stand = c.has("花架");
    // The stand is a separate drawing: legs up to 80% of the height, then one shelf at 35% or two
    // at 35% and 75%. The lower shelf comes first, so the upper one and its pots may overlap the
    // plants below.
    if (stand) {
        int tiers = c.has("双层") ? 2 : 1;
        legs(c, pad, A - pad, B * 0.3f, B * 0.7f, c.top * 0.8f, 0.05f, c.wood);
        for (int t = 0; t < tiers; ++t) {
            float z = c.top * (t == 0 ? 0.35f : 0.75f);
            c.box(pad, A - pad, B * 0.3f, B * 0.7f, z - 0.06f, z, c.wood);
            for (float a = pad + 0.3f; a < A - pad - 0.1f; a += 0.6f) {
                c.cyl(a, B * 0.5f, 0.14f, z, z + 0.2f, palette::apricot);
                foliage(c, c.f.at(a, B * 0.5f, z + 0.38f), c.px(0.22f), palette::leaf, 4, true);
            }
        }
        return;
    }
    float h = basket ? 0.45f : 0.35f;
    c.box(pad, A - pad, pad, B - pad, 0, h, basket ? palette::caramel : c.wood, c.px(0.1f));
    if (basket)
        c.p.fill(shapes::curve(c.f.at(pad, B * 0.5f, h), c.f.at(A * 0.5f, B * 0.5f, c.top + 0.3f),
                               c.f.at(A - pad, B * 0.5f, h), c.inkW * 2),
                 palette::caramel);
    // Flowers are planted from the far end to the near one and, in each row, from the back to the
    // front, so nearer clumps cover farther ones. A 2 x 2 bed gets four rows at 1.56, 1.11, 0.66
    // and 0.21 with three clumps each, which is twelve.
    for (float a = A - pad - 0.3f; a > pad; a -= 0.45f)
        for (float b = pad + 0.3f; b < B - pad; b += 0.5f)
            foliage(c, c.f.at(a, b, h + 0.25f), c.px(0.25f), palette::leaf, 4, true);
}

// -- lamps -----------------------------------------------------------------------------------------

void floorLamp(Ctx& c) {
    // From the floor up: foot, pole, halo, shade. The pole ends at h - 0.6, which is 0.1 above the
    // lower edge of the shade, so the shade hides its end.
    float A = c.A(), B = c.B(), a = A * 0.5f, b = B * 0.5f;
    c.shadow(0.3f);
    float h = c.top;
    c.cyl(a, b, 0.22f * std::min(A, B) * 0.6f + 0.1f, 0, 0.08f, darken(c.main, 0.2f));
    c.cyl(a, b, 0.035f, 0.08f, h - 0.6f, palette::steel);
    Vec shadeBottom = c.f.at(a, b, h - 0.7f), shadeTop = c.f.at(a, b, h - 0.1f);
    float wBottom = c.px(0.42f), wTop = c.px(0.26f);
    // The halo goes before the shade so that it shows only around it. After the shade it would
    // wash out the lampshade's own colour.
    glow(c, shadeBottom, c.px(1.0f), c.light, kLampGlow);
    Shape shade = shapes::polygon({shadeTop + Vec{-wTop, 0}, shadeTop + Vec{wTop, 0},
                                   shadeBottom + Vec{wBottom, 0}, shadeBottom + Vec{-wBottom, 0}},
                                  2);
    // Both ends of the gradient have the same y, so the shade runs from light on the left to dark
    // on the right like a round body, and not from top to bottom.
    c.p.fill(shade, Paint::linear(shadeTop + Vec{-wBottom, 0}, lighten(c.main, 0.3f),
                                  shadeTop + Vec{wBottom, 0}, darken(c.main, 0.08f)));
    // The bright ellipse is the opening seen from below. Drawn over the lower edge of the shade,
    // it makes the flat outline look round.
    c.p.fill(shapes::ellipse(shadeBottom, {wBottom, c.px(0.08f)}), lighten(c.light, 0.4f));
    c.p.stroke(shapes::inflate(shade, c.inkW * 0.5f), c.inkW, inkFor(c.main));
    c.p.fill(shapes::line(shadeBottom + Vec{-wBottom * 0.8f, -c.px(0.12f)},
                          shadeBottom + Vec{wBottom * 0.8f, -c.px(0.12f)}, c.inkW * 1.5f),
             lighten(c.main, 0.35f));
}

void tableLamp(Ctx& c) {
    float A = c.A(), B = c.B(), a = A * 0.5f, b = B * 0.5f;
    // A lamp on a single cell is drawn at 60% width. Only widths use `s` here; the height follows
    // c.top in either case.
    float s = std::min(A, B) <= 1 ? 0.6f : 1.0f;
    c.shadow(0.3f);
    float h = c.top;
    Vec bulb = c.f.at(a, b, h * 0.62f);
    // This halo belongs to all the lamp shapes below, which is why it comes before the choice.
    // Each shape then paints over the middle of it and returns.
    glow(c, bulb, c.px(0.9f * s + 0.2f), c.light, kLampGlow);
    if (c.has("铅笔")) {
        c.cyl(a, b, 0.16f * s, 0, h * 0.7f, palette::honey);
        Vec tipv = c.f.at(a, b, h);
        Vec l = c.f.at(a, b, h * 0.7f);
        Shape cone = shapes::polygon({l + Vec{-c.px(0.23f * s), 0}, l + Vec{c.px(0.23f * s), 0}, tipv}, 1);
        c.sticker(cone, palette::lightWood, 0);
        c.p.fill(shapes::circle(tipv + Vec{0, c.px(0.08f)}, c.px(0.06f)), c.light);
        return;
    }
    // Both keywords share the smooth jelly body; the cat version adds two mirrored ears and turns
    // it gold. The ears join the shape before it is painted, so outline and shading run around the
    // whole figure.
    if (c.has("果冻") || c.has("金喵")) {
        Vec centre = c.f.at(a, b, h * 0.45f);
        Shape jelly =
            shapes::smoothUnite(shapes::ellipse(centre, {c.px(0.4f * s), c.px(0.35f * s)}),
                                shapes::circle(centre - Vec{0, c.px(0.3f * s)}, c.px(0.25f * s)), c.px(0.1f));
        if (c.has("金喵")) {
            jelly = shapes::unite(jelly, shapes::polygon({centre + Vec{-c.px(0.3f * s), -c.px(0.4f * s)},
                                                          centre + Vec{-c.px(0.22f * s), -c.px(0.75f * s)},
                                                          centre + Vec{-c.px(0.05f * s), -c.px(0.5f * s)}},
                                                         2));
            jelly = shapes::unite(jelly, shapes::polygon({centre + Vec{c.px(0.3f * s), -c.px(0.4f * s)},
                                                          centre + Vec{c.px(0.22f * s), -c.px(0.75f * s)},
                                                          centre + Vec{c.px(0.05f * s), -c.px(0.5f * s)}},
                                                         2));
        }
        c.sticker(jelly, c.has("金喵") ? palette::gold : c.main, 0.5f);
        return;
    }
    if (c.has("枯树")) {
        Vec base = c.f.at(a, b, 0.1f);
        c.p.fill(
            shapes::polyline({base, base - Vec{0, c.px(h * 0.5f)}, base - Vec{c.px(0.3f), c.px(h * 0.8f)}},
                             c.inkW * 2.5f),
            palette::darkWood);
        c.p.fill(shapes::polyline({base - Vec{0, c.px(h * 0.5f)}, base - Vec{-c.px(0.35f), c.px(h * 0.75f)}},
                                  c.inkW * 2),
                 palette::darkWood);
        // Five small, strong glows stand in for blossoms of light. They use 0.9 instead of the
        // faint lamp value because here the dots themselves are what should be seen.
        for (int i = 0; i < 5; ++i)
            glow(c, base - Vec{c.px(c.rng.range(-0.4f, 0.4f)), c.px(h * c.rng.range(0.5f, 0.9f))},
                 c.px(0.12f), c.light, 0.9f);
        return;
    }
    if (c.has("海星")) {
        for (int i = 0; i < 2; ++i) {
            Vec q = c.f.at(a + (i ? 0.4f : -0.4f), b, h * (0.4f + 0.15f * i));
            c.sticker(shapes::star(q, c.px(0.35f), c.px(0.16f), 5, 3), c.main, 0.3f);
        }
        return;
    }
    // The classic: a round foot, a neck and a drum shade.
    c.cyl(a, b, 0.2f * s + 0.05f, 0, 0.07f, darken(c.main, 0.2f));
    // The neck ends at 55% of the height and the shade begins at 50%, so the joint is covered.
    c.cyl(a, b, 0.03f, 0.07f, h * 0.55f, palette::steel);
    Vec sb = c.f.at(a, b, h * 0.5f), st = c.f.at(a, b, h - 0.05f);
    float wb = c.px(0.32f * s + 0.05f), wt = c.px(0.2f * s + 0.04f);
    Shape shade = shapes::polygon({st + Vec{-wt, 0}, st + Vec{wt, 0}, sb + Vec{wb, 0}, sb + Vec{-wb, 0}}, 2);
    c.p.fill(shade,
             Paint::linear(st + Vec{-wb, 0}, lighten(c.main, 0.3f), st + Vec{wb, 0}, darken(c.main, 0.05f)));
    c.p.fill(shapes::ellipse(sb, {wb, c.px(0.06f)}), lighten(c.light, 0.4f));
    c.p.stroke(shapes::inflate(shade, c.inkW * 0.5f), c.inkW, inkFor(c.main));
}

void flame(Ctx& c, Vec at, float size) {
    // `at` is the centre of the round lower part; the tip reaches 2.6 sizes above it and the halo
    // 4 sizes around it. A bright core goes on last, inside two nested flame shapes. `size` is in
    // drawing units. The glow is stronger than kLampGlow, since a flame that is drawn is always
    // burning.
    glow(c, at, size * 4.0f, c.light, 0.55f);
    Shape outer =
        shapes::smoothUnite(shapes::circle(at, size),
                            shapes::polygon({at + Vec{-size * 0.8f, -size * 0.3f}, at + Vec{0, -size * 2.6f},
                                             at + Vec{size * 0.8f, -size * 0.3f}}),
                            size * 0.4f);
    c.p.fill(outer, palette::honey);
    c.p.fill(shapes::inflate(outer, -size * 0.4f), palette::lemon);
    c.p.fill(shapes::circle(at, size * 0.35f), palette::paper);
}

void candle(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.3f);
    // A group of three from two cells in both directions, otherwise a single candle in the middle.
    int n = std::min(A, B) >= 2 ? 3 : 1;
    Color wax = c.has("紫") ? palette::lavender : (c.has("色") ? c.main : palette::paper);
    for (int i = 0; i < n; ++i) {
        // The comparisons count as 0 or 1: the three candles stand at (0.35, 0.35), (0.65, 0.35)
        // and (0.35, 0.65) of the footprint. Their heights are 55%, 75% and 95% of c.top - 0.3,
        // and the 0.3 that is left makes room for wick and flame.
        float a = n == 1 ? A * 0.5f : A * (0.35f + 0.3f * (i == 1)),
              b = n == 1 ? B * 0.5f : B * (0.35f + 0.3f * (i == 2));
        float h = (c.top - 0.3f) * (n == 1 ? 1.0f : 0.55f + 0.2f * i);
        c.cyl(a, b, n == 1 ? 0.16f : 0.22f, 0, h, wax);
        c.p.fill(shapes::line(c.f.at(a, b, h), c.f.at(a, b, h + 0.06f), c.inkW), palette::ink);
        flame(c, c.f.at(a, b, h + 0.1f), c.px(0.06f));
    }
}

void pumpkin(Ctx& c) {
    float A = c.A(), B = c.B(), a = A * 0.5f, b = B * 0.5f;
    c.shadow(0.25f);
    float r = c.px(std::min(A, B) * 0.34f);
    // The centre is raised by 0.75 r and the tallest lobe reaches 0.72 r below it, so the pumpkin
    // just about touches the floor.
    Vec centre = c.f.at(a, b, 0) - Vec{0, r * 0.75f};
    Shape body = shapes::ellipse(centre, {r * 0.55f, r * 0.72f});
    body = shapes::unite(body, shapes::ellipse(centre + Vec{-r * 0.42f, 0}, {r * 0.5f, r * 0.66f}));
    body = shapes::unite(body, shapes::ellipse(centre + Vec{r * 0.42f, 0}, {r * 0.5f, r * 0.66f}));
    c.sticker(body, c.main, 0.3f);
    for (float dx : {-0.3f, 0.3f})
        c.p.fill(shapes::curve(centre + Vec{r * dx, -r * 0.6f}, centre + Vec{r * dx * 1.5f, 0},
                               centre + Vec{r * dx, r * 0.6f}, c.inkW),
                 darken(c.main, 0.2f));
    c.p.fill(shapes::roundRect({centre.x - r * 0.08f, centre.y - r * 0.95f, r * 0.16f, r * 0.3f}, 3),
             palette::grass);
    // A friendly carved face, lit from inside.
    Color lit = lighten(c.light, 0.3f);
    c.p.fill(shapes::polygon({centre + Vec{-r * 0.4f, -r * 0.1f}, centre + Vec{-r * 0.22f, -r * 0.38f},
                              centre + Vec{-r * 0.08f, -r * 0.1f}}),
             lit);
    c.p.fill(shapes::polygon({centre + Vec{r * 0.4f, -r * 0.1f}, centre + Vec{r * 0.22f, -r * 0.38f},
                              centre + Vec{r * 0.08f, -r * 0.1f}}),
             lit);
    // Only the part of the ellipse below its own centre line is kept, which turns it into a smile
    // with a straight upper edge.
    c.p.fill(shapes::intersect(shapes::ellipse(centre + Vec{0, r * 0.15f}, {r * 0.42f, r * 0.28f}),
                               shapes::rect({centre.x - r, centre.y + r * 0.15f, r * 2, r})),
             lit);
    // Painted after everything else, unlike the halos of the lamps: the weak glow has to lie over
    // the skin and the face so that they look lit from within.
    glow(c, centre, r * 1.6f, c.light, 0.25f);
}

void fireplace(Ctx& c) {
    float A = c.A(), B = c.B();
    float h = c.top - 0.15f;
    c.shadow(0.06f);
    // The chimney piece stays against the left wall and is at most 1.2 deep, however deep the
    // footprint is. Arch, fire and mantel are all placed from this front face.
    float b1 = std::min(B - pad, pad + 1.2f);
    Color brick = c.has("冰") ? palette::glass : Color::rgb(0xD9785F);
    c.box(pad, A - pad, pad, b1, 0, h, brick);
    // Bricks on the front face.
    for (float z = 0.2f; z < h - 0.1f; z += 0.28f)
        c.p.fill(shapes::line(c.f.at(pad, b1, z), c.f.at(A - pad, b1, z), c.inkW * 0.5f),
                 darken(brick, 0.2f));
    float a0 = A * 0.28f, a1 = A * 0.72f, zTop = h * 0.6f;
    // The outline begins with the two lower corners, left to right. The arch that follows
    // therefore has to run back from `a1` to `a0`, or the polygon would cross itself.
    std::vector<Vec> arch{c.f.at(a0, b1, 0.08f), c.f.at(a1, b1, 0.08f)};
    for (int i = 0; i <= 12; ++i) {
        float t = float(i) / 12;
        float aa = a1 + (a0 - a1) * t;
        // The sides of the arch end at 75% of zTop and the sine lifts its middle to the full
        // value. For h = 2 zTop is 1.2, so the opening goes from 0.9 at the sides to 1.2 in the
        // middle.
        arch.push_back(c.f.at(aa, b1, zTop * 0.75f + std::sin(t * kPi) * zTop * 0.25f));
    }
    Shape mouth = shapes::polygon(arch, 1);
    c.p.fill(mouth, palette::charcoal);
    Vec fireAt = c.f.at((a0 + a1) * 0.5f, b1, 0.15f);
    // Three flames side by side; the comparison adds 0.03 to the middle one only, which makes it
    // 0.12 against 0.09.
    for (int i = -1; i <= 1; ++i)
        flame(c, fireAt + Vec{i * c.px(0.25f), 0}, c.px(0.09f + 0.03f * (i == 0)));
    c.box(pad - 0.05f, A - pad + 0.05f, pad - 0.05f, b1 + 0.08f, h, h + 0.12f, c.wood);
    // Stockings hang every 0.8 along the mantel's front edge. They come after the mantel and start
    // 2 drawing units below its lower edge, so they seem to be pinned under it.
    if (c.has("圣诞"))
        for (float a = pad + 0.4f; a < A - pad; a += 0.8f)
            c.p.fill(shapes::roundRect({c.f.at(a, b1 + 0.08f, h).x - c.px(0.1f),
                                        c.f.at(a, b1 + 0.08f, h).y + 2, c.px(0.2f), c.px(0.3f)},
                                       4),
                     palette::red);
}

void xmasTree(Ctx& c) {
    float A = c.A(), B = c.B(), a = A * 0.5f, b = B * 0.5f;
    c.shadow(0.2f);
    c.box(a - 0.4f, a + 0.4f, b - 0.4f, b + 0.4f, 0, 0.4f, palette::red);
    c.cyl(a, b, 0.12f, 0.3f, 0.8f, palette::darkWood);
    Color leaf = Color::rgb(0x4FA872);
    float w = c.px(std::min(A, B) * 0.6f);
    // Tiers grow from the bottom up, each one narrower by a quarter of the first. For c.top = 3
    // they start at 0.6, 1.27 and 1.93 and are 1.1 high, so each one covers the tip of the tier
    // beneath, and its baubles are drawn before the next tier.
    for (int i = 0; i < 3; ++i) {
        float z0 = 0.6f + (c.top - 1.0f) * i / 3.0f;
        Vec bottom = c.f.at(a, b, z0);
        float lw = w * (1.0f - i * 0.25f);
        Vec apex = c.f.at(a, b, z0 + (c.top - 0.8f) * 0.5f);
        c.sticker(shapes::polygon({bottom + Vec{-lw, 0}, apex, bottom + Vec{lw, 0}}, c.px(0.06f)), leaf,
                  0.15f);
        for (int k = 0; k < 4; ++k) {
            // Four baubles in a row at k / 3 of the way, from -0.7 to 0.7 of the tier's half
            // width. They stay off the tier's sharp corners, and red and lemon take turns.
            Vec q =
                lerp(bottom + Vec{-lw * 0.7f, -c.px(0.05f)}, bottom + Vec{lw * 0.7f, -c.px(0.05f)}, k / 3.0f);
            Color oc = k % 2 ? palette::lemon : palette::red;
            c.p.fill(shapes::circle(q, c.px(0.07f)), oc);
            c.p.stroke(shapes::circle(q, c.px(0.07f)), c.inkW * 0.6f, inkFor(oc));
        }
    }
    Vec top = c.f.at(a, b, c.top - 0.15f);
    // The halo has to come before the star here, so that it shines around the star and over the
    // topmost branches.
    glow(c, top, c.px(0.6f), c.light, 0.5f);
    c.sticker(shapes::star(top, c.px(0.22f), c.px(0.1f), 5, 1), palette::lemon, 0.3f);
}

void crystalBall(Ctx& c) {
    float A = c.A(), B = c.B(), a = A * 0.5f, b = B * 0.5f;
    float s = std::min(A, B) <= 1 ? 0.6f : 1.0f;
    c.shadow(0.3f);
    c.cyl(a, b, 0.25f * s, 0, 0.15f * s, palette::cocoa);
    // The centre lies one ball radius above the foot: 0.15 s for the foot plus 0.35 s. Change the
    // radius below and this height together, or the ball will float or sink.
    Vec centre = c.f.at(a, b, 0.15f * s + 0.35f * s);
    float r = c.px(0.35f * s);
    glow(c, centre, r * 2.5f, c.light, 0.45f);
    Shape orb = shapes::circle(centre, r);
    // The outer part of the ball is only 75% opaque, so the halo painted before it shines through
    // the glass.
    c.p.fill(orb, Paint::radial(centre + Vec{-r * 0.3f, -r * 0.3f}, r * 1.4f, lighten(c.main, 0.5f),
                                c.main.withAlpha(0.75f)));
    c.p.fill(shapes::star(centre, r * 0.35f, r * 0.15f, 4, 1), Color::white(0.8f));
    c.p.fill(shapes::ellipse(centre + Vec{-r * 0.35f, -r * 0.45f}, {r * 0.25f, r * 0.12f}, -0.6f),
             Color::white(0.7f));
    c.p.stroke(shapes::inflate(orb, c.inkW * 0.5f), c.inkW, inkFor(c.main));
}

void jellyLamp(Ctx& c) {
    float A = c.A(), B = c.B(), a = A * 0.5f, b = B * 0.5f;
    c.shadow(0.3f);
    c.cyl(a, b, 0.3f, 0, 0.1f, palette::steel);
    c.cyl(a, b, 0.03f, 0.1f, c.top * 0.6f, palette::steel);
    Vec centre = c.f.at(a, b, c.top * 0.7f);
    float r = c.px(0.4f);
    glow(c, centre, r * 2.6f, c.light, 0.4f);
    bool fish = c.has("鱼");
    // The fish version replaces the jellyfish but keeps stand and halo. Three fish hang 0.35
    // apart, the middle one 0.3 lower than its neighbours, and each gets an outline right after
    // its fill.
    if (fish) {
        for (int i = 0; i < 3; ++i) {
            Vec q = centre + Vec{c.px(-0.35f + 0.35f * i), c.px((i % 2) * 0.3f - 0.15f)};
            Rect fr{q.x - r * 0.4f, q.y - r * 0.25f, r * 0.8f, r * 0.5f};
            c.p.fill(fishShape(fr), c.main);
            c.p.stroke(shapes::inflate(fishShape(fr), c.inkW * 0.5f), c.inkW, inkFor(c.main));
        }
        return;
    }
    // The ellipse is cut 0.1 r below its centre, which leaves a bell with a flat lower edge.
    Shape dome = shapes::intersect(shapes::ellipse(centre, {r, r * 0.85f}),
                                   shapes::rect({centre.x - r, centre.y - r, 2 * r, r * 1.1f}));
    // The tentacles come before the bell and start 0.05 r below its centre, just above the cut, so
    // the bell covers their roots.
    for (int i = 0; i < 4; ++i) {
        Vec s0 = centre + Vec{-r * 0.6f + r * 0.4f * i, r * 0.05f};
        c.p.fill(shapes::curve(s0, s0 + Vec{r * 0.2f, r * 0.5f}, s0 + Vec{0, r}, c.inkW * 1.4f),
                 lighten(c.main, 0.2f));
    }
    c.p.fill(dome, Paint::linear(centre - Vec{0, r}, lighten(c.main, 0.4f), centre, c.main.withAlpha(0.85f)));
    c.p.stroke(shapes::inflate(dome, c.inkW * 0.5f), c.inkW, inkFor(c.main));
}

// Base, shaft, capital and orb, from the floor up. The shaft ends at c.top - 0.5, in the middle of
// the capital's thickness, so no gap can show between them.
void pillar(Ctx& c) {
    float A = c.A(), B = c.B(), a = A * 0.5f, b = B * 0.5f;
    c.shadow(0.25f);
    c.box(a - 0.4f, a + 0.4f, b - 0.4f, b + 0.4f, 0, 0.15f, lighten(c.main, 0.1f));
    c.cyl(a, b, 0.22f, 0.15f, c.top - 0.5f, c.main);
    c.box(a - 0.38f, a + 0.38f, b - 0.38f, b + 0.38f, c.top - 0.55f, c.top - 0.45f, lighten(c.main, 0.1f));
    Vec orb = c.f.at(a, b, c.top - 0.25f);
    glow(c, orb, c.px(0.7f), c.light, 0.5f);
    c.p.fill(shapes::circle(orb, c.px(0.18f)), lighten(c.light, 0.5f));
    c.p.stroke(shapes::circle(orb, c.px(0.18f)), c.inkW, inkFor(c.light));
}

void ballMotif(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.3f);
    // The same `r` gives the height of the centre and the size of the ball, so the ball touches
    // the floor and the stripes fit it. The halo is put down first and remains visible only around
    // it.
    float r = std::min(A, B) * 0.3f;
    Vec centre = c.f.at(A * 0.5f, B * 0.5f, r);
    glow(c, centre, c.px(r * 2.2f), c.light, 0.35f);
    c.ball(A * 0.5f, B * 0.5f, 0, r, palette::paper);
    // Three curved stripes start at the centre, 120 degrees apart, each bent to the same side by
    // an offset at right angles to its direction. They are clipped to a circle one unit smaller
    // than the ball, so its outline stays clear.
    for (int i = 0; i < 3; ++i) {
        float ang = i * kPi * 2 / 3;
        Vec d{std::cos(ang), std::sin(ang)};
        c.p.fill(shapes::intersect(
                     shapes::curve(centre, centre + d * c.px(r * 0.6f) + Vec{d.y, -d.x} * c.px(r * 0.3f),
                                   centre + d * c.px(r), c.px(r * 0.35f)),
                     shapes::circle(centre, c.px(r) - 1)),
                 i == 0 ? c.main : (i == 1 ? palette::sky : palette::lemon));
    }
}

// -- litter boxes ----------------------------------------------------------------------------------

void litterBox(Ctx& c) {
    float A = c.A(), B = c.B();
    const float wall = 0.42f, rim = 0.12f;
    bool covered = c.has("复合") || c.has("金尊") || c.has("十字架");
    Color col = c.has("纸") ? palette::caramel : c.main;
    // The box can be delivered as two pictures, so that something can be shown between the tray
    // and its front rims. c.whole() makes both tests true and puts everything into one picture;
    // otherwise r.layer selects the half to draw.
    bool lower = c.r.layer == FurnitureLayer::Lower || c.whole();
    bool upper = c.r.layer == FurnitureLayer::Upper || c.whole();
    if (lower) {
        c.shadow(0.05f);
        c.box(pad, A - pad, pad, B - pad, 0, wall, col, c.px(0.1f));
        Shape sand =
            isoDiamond(c.f, pad + rim, A - pad - rim, pad + rim, B - pad - rim, wall - 0.06f, c.px(0.05f));
        c.p.fill(sand, Color::rgb(0xEBD9B4));
        // The grains are scattered at least 0.2 inside the rims. Only this lower part uses random
        // numbers, so the upper picture fits it no matter what was drawn here.
        for (int i = 0; i < 18; ++i) {
            Vec q = c.f.at(c.rng.range(pad + rim + 0.2f, A - pad - rim - 0.2f),
                           c.rng.range(pad + rim + 0.2f, B - pad - rim - 0.2f), wall - 0.06f);
            c.p.fill(shapes::circle(q, c.px(0.025f) + 0.6f), darken(Color::rgb(0xEBD9B4), 0.15f));
        }
    }
    if (upper) {
        // The front rims, drawn again over the sand and whatever sits in the box.
        c.box(pad, pad + rim, pad, B - pad, 0, wall, col, c.px(0.05f));
        c.box(pad, A - pad, B - pad - rim, B - pad, 0, wall, col, c.px(0.05f));
        if (covered) {
            // A dome over the whole tray with a round door at the front: every covered box is a little cat
            // house.
            Vec base = c.f.at(A * 0.5f, B * 0.5f, wall);
            // A circle of radius `r` on the floor becomes an ellipse on screen. Its half width is
            // r * kStepX * sqrt(2), because a + b, which sets the position across, is at most r *
            // sqrt(2) on the circle. The ratio kStepY / kStepX then gives its half height.
            float rx = c.px((std::min(A, B) * 0.5f - pad) * game::iso::kStepX * std::sqrt(2.0f));
            float ryBase = rx * (game::iso::kStepY / game::iso::kStepX);
            float dome = c.px(c.top - wall) * 0.92f;
            Shape above = shapes::rect({base.x - rx - 2, base.y - dome - 2, 2 * rx + 4, dome + 2});
            // The hood is the flat floor ellipse joined with the upper half of a tall one of the
            // same width. The lower half of the floor ellipse gives it a rounded foot, where a
            // bare half ellipse would end in a straight line.
            Shape hood = shapes::unite(shapes::ellipse(base, {rx, ryBase}),
                                       shapes::intersect(shapes::ellipse(base, {rx, dome}), above));
            Color hc = lighten(col, 0.08f);
            c.sticker(hood, hc, 0.3f);
            Vec doorAt = base + Vec{rx * 0.22f, ryBase * 0.55f};
            // The door is an arch: an ellipse cut off at its centre line. It is moved to the right
            // and down from the middle, so it lies on the side of the dome that faces the viewer.
            Shape door = shapes::intersect(shapes::ellipse(doorAt, {rx * 0.3f, dome * 0.62f}),
                                           shapes::rect({doorAt.x - rx, doorAt.y - dome, 2 * rx, dome}));
            c.p.fill(door, darken(col, 0.45f));
            c.p.stroke(door, c.inkW * 0.8f, inkFor(col));
            // `sd` mirrors the ears. Their lower corners reach into the dome and they follow it,
            // so they seem to grow out of it.
            for (float sd : {-1.0f, 1.0f}) {
                Vec e = base + Vec{sd * rx * 0.42f, -dome * 0.86f};
                Shape ear =
                    shapes::polygon({e + Vec{-rx * 0.16f, rx * 0.08f}, e + Vec{sd * rx * 0.05f, -rx * 0.22f},
                                     e + Vec{rx * 0.16f, rx * 0.08f}},
                                    2);
                c.sticker(ear, hc, 0);
            }
        }
        c.p.fill(pawShape({c.f.at(pad + 0.1f, B * 0.5f, wall * 0.5f).x - c.px(0.14f),
                           c.f.at(pad, B * 0.5f, wall * 0.5f).y - c.px(0.14f), c.px(0.28f), c.px(0.28f)}),
                 lighten(col, 0.35f));
    }
}

// -- toys and dolls --------------------------------------------------------------------------------

void catBed(Ctx& c) {
    // A plush ring bed: a puffy round bolster around a cushion that sits lower inside it.
    float A = c.A(), B = c.B(), a = A * 0.5f, b = B * 0.5f;
    // All measures come from the outer radius: the thickness of the bolster is 24% of the half
    // width, and the ring, the cushion and the paw print are fractions of these.
    float r = std::min(A, B) * 0.5f - 0.12f;
    c.shadow(0.12f);
    bool shell = c.has("海螺");
    Color rimC = shell ? Color::rgb(0xF7D6C6) : c.main;
    // The same floor circle to screen ellipse conversion as for the hood of the litter box. The
    // bed keeps the same proportions on screen whatever the footprint.
    float rx = c.px(r * game::iso::kStepX * std::sqrt(2.0f)),
          ry = rx * (game::iso::kStepY / game::iso::kStepX);
    float bolster = rx * 0.24f;
    Vec ringC = c.f.at(a, b, 0) - Vec{0, bolster * 0.9f};
    // The tube is laid around a centre line, so that line is drawn in by the tube's own radius;
    // otherwise the bed would stick out beyond `rx`.
    float ringX = rx - bolster, ringY = ry - bolster * 0.45f;
    // The bolster is a tube around an elliptical centre line; the base fills the ring's foot.
    Shape line = shapes::ellipse(ringC, {ringX, ringY});
    // Turns the ellipse into a tube: the distance to its line, without the sign, less the radius,
    // is negative inside the tube. The bounds are those of the tube before the shift, grown by
    // both parts of the shift and 2 more, so a moved tube still fits. `line` is captured by copy,
    // so the shape doesn't depend on this function's locals.
    auto tube = [&](Vec shift, float radius) {
        return Shape([line, shift, radius](Vec p) { return std::fabs(line.distance(p - shift)) - radius; },
                     Bounds{ringC.x - ringX - radius, ringC.y - ringY - radius, ringC.x + ringX + radius,
                            ringC.y + ringY + radius}
                         .grown(std::fabs(shift.x) + std::fabs(shift.y) + 2));
    };
    Shape rim = tube({0, 0}, bolster);
    // The bolster's side, seen below its top: the same tube swept down a little, in shade.
    float side = bolster * 0.85f;
    // Two copies of the tube, moved down by the full and the half amount, join into an unbroken
    // side wall. The filled ellipse closes the hole in the middle, which would otherwise let the
    // floor show.
    Shape sideBand = shapes::unite(shapes::unite(tube({0, side}, bolster), tube({0, side * 0.5f}, bolster)),
                                   shapes::ellipse(ringC + Vec{0, side}, {ringX, ringY}));
    Shape all = shapes::unite(rim, sideBand);
    c.p.fill(
        sideBand,
        Paint::linear({ringC.x - rx, 0}, {ringC.x + rx, 0},
                      {{0, darken(rimC, 0.05f)}, {0.5f, darken(rimC, 0.12f)}, {1, darken(rimC, 0.25f)}}));
    // This colour hides the inset constant `pad`, and the Shape `cushion` on the next line hides
    // the helper function of that name. Neither can be used in the rest of this function.
    Color pad = mix(palette::paper, c.accent, 0.25f);
    Shape cushion = shapes::ellipse(ringC + Vec{0, bolster * 0.2f}, {ringX * 0.98f, ringY * 0.95f});
    c.p.fill(cushion,
             Paint::radial(ringC + Vec{-ringX * 0.2f, -ringY * 0.1f}, ringX, lighten(pad, 0.45f), pad));
    c.p.fill(pawShape({ringC.x - ringX * 0.22f, ringC.y - ringY * 0.2f, ringX * 0.44f, ringY * 0.65f}),
             darken(pad, 0.07f));
    // The bolster's top comes after the cushion and its paw print and covers the cushion's edge.
    // That overlap alone makes the cushion look sunk into the ring.
    c.p.fill(rim, Paint::linear({0, ringC.y - ringY - bolster}, lighten(rimC, 0.18f),
                                {0, ringC.y + ringY + bolster}, rimC));
    c.p.innerRim(rim, bolster * 0.7f, darken(rimC, 0.16f).withAlpha(0.8f));
    c.p.fill(tube({-bolster * 0.22f, -bolster * 0.3f}, bolster * 0.28f), Color::white(0.35f));
    // The weave is 24 short lines, 15 degrees apart, that cross the bolster. `d` follows the
    // direction at right angles to the ellipse, where sine and cosine are weighted with the other
    // axis. The lines are longer than the bolster is thick and get clipped to it.
    if (c.has("编织"))
        for (int i = 0; i < 24; ++i) {
            float ang = 2 * kPi * i / 24;
            Vec q = ringC + Vec{std::cos(ang) * ringX, std::sin(ang) * ringY};
            Vec d = Vec{std::cos(ang) * ringY, std::sin(ang) * ringX} /
                    std::max(1.0f, Vec{ringY, ringX}.length());
            c.p.fill(
                shapes::intersect(rim, shapes::line(q - d * bolster * 1.2f, q + d * bolster * 1.2f, c.inkW)),
                darken(rimC, 0.12f));
        }
    if (shell)
        for (int i = 0; i < 12; ++i) {
            float ang = 2 * kPi * i / 12;
            c.p.fill(
                shapes::circle(ringC + Vec{std::cos(ang) * ringX, std::sin(ang) * ringY}, bolster * 0.25f),
                lighten(rimC, 0.3f));
        }
    // The outline goes round the union of the top and the side. Outlining the two parts separately
    // would draw a hard line between them.
    c.p.stroke(shapes::inflate(all, c.inkW * 0.5f), c.inkW, inkFor(rimC));
}

void catTunnel(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.1f);
    float r = std::min(1.0f, B * 0.4f);
    // The tunnel is two tubes that meet at the middle of `a`. The far half comes first in a
    // lighter shade, and the near half then covers the joint.
    for (int i = 0; i < 2; ++i) {
        float a0 = i == 0 ? A * 0.5f : 0.2f, a1 = i == 0 ? A - 0.2f : A * 0.5f;
        Vec e0 = c.f.at(a0, B * 0.5f, r * 0.5f), e1 = c.f.at(a1, B * 0.5f, r * 0.5f);
        Shape tube = shapes::line(e1, e0, c.px(r));
        c.sticker(tube, i ? c.main : lighten(c.main, 0.08f), 0.25f);
    }
    Vec mouth = c.f.at(0.2f, B * 0.5f, r * 0.5f);
    c.p.fill(shapes::ellipse(mouth, {c.px(r * 0.3f), c.px(r * 0.42f)}, -0.5f), darken(c.main, 0.5f));
    // The hoops are spaced by a 3.5th of the length, so the fourth stops at 6/7 and leaves the far
    // end free. For A = 4 they stand at 0.4, 1.31, 2.23 and 3.14.
    for (int i = 0; i < 4; ++i) {
        Vec q = c.f.at(0.4f + (A - 0.8f) * i / 3.5f, B * 0.5f, r * 0.5f);
        c.p.fill(shapes::ellipse(q, {c.px(0.06f), c.px(r * 0.48f)}, -0.5f), lighten(c.main, 0.3f));
    }
}

void train(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.1f);
    // One car for each full 2.2 of length, at least one: A = 4 gives one, A = 5 two. The cars
    // share the length evenly, and 0.08 taken off at both ends of each leaves a gap of 0.16
    // between neighbours.
    int cars = std::max(1, int(A / 2.2f));
    float len = (A - 0.3f) / cars;
    // Runs from the rear car to the engine, which is index 0 at the near end. Only the engine has
    // the item's own colour, the greater height and a chimney.
    for (int i = cars - 1; i >= 0; --i) {
        float a0 = 0.15f + len * i + 0.08f, a1 = 0.15f + len * (i + 1) - 0.08f;
        Color cc = i == 0 ? c.main : palette::accents()[size_t(i) % palette::accents().size()];
        c.box(a0, a1, B * 0.25f, B * 0.75f, 0.15f, i == 0 ? 0.9f : 0.7f, cc, c.px(0.08f));
        for (float a : {a0 + 0.25f, a1 - 0.25f}) {
            Vec w = c.f.at(a, B * 0.75f, 0.15f);
            c.p.fill(shapes::circle(w, c.px(0.14f)), palette::charcoal);
            c.p.fill(shapes::circle(w, c.px(0.05f)), palette::lemon);
        }
        if (i == 0) c.cyl(a0 + 0.35f, B * 0.5f, 0.1f, 0.9f, c.top - 0.1f, palette::charcoal);
    }
}

void swimRing(Ctx& c) {
    float A = c.A(), B = c.B(), a = A * 0.5f, b = B * 0.5f;
    float r = std::min(A, B) * 0.5f - 0.15f;
    c.shadow(0.2f);
    // Both ellipses lie at height 0.15, so the subtraction leaves an even ring. The stripes below
    // are clipped to this same shape and can't spill into the hole.
    Shape outer = isoEllipse(c.f, a, b, r, 0.15f), inner = isoEllipse(c.f, a, b, r * 0.45f, 0.15f);
    Shape ring = shapes::subtract(outer, inner);
    c.sticker(ring, c.main, 0.35f);
    Vec centre = c.f.at(a, b, 0.15f);
    // Four wedges from the centre, 0.5 radians wide and 90 degrees apart. They are twice as long
    // as the radius, so they always pass the outer edge before clipping. The factor 0.56 flattens
    // them roughly like the ring itself.
    for (int i = 0; i < 4; i += 1) {
        float ang = i * kPi / 2 + 0.4f;
        c.p.fill(
            shapes::intersect(
                ring, shapes::polygon(
                          {centre, centre + Vec{std::cos(ang), std::sin(ang) * 0.56f} * c.px(r * 2),
                           centre + Vec{std::cos(ang + 0.5f), std::sin(ang + 0.5f) * 0.56f} * c.px(r * 2)})),
            palette::paper);
    }
}

// One frame for three pieces: a blackboard, an easel and a plain sign with a paw. The legs come
// first, and the panel then covers their upper ends. Only the easel has a third leg, which stands
// farther back.
void standSign(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.2f);
    bool board = c.has("黑板");
    bool easel = c.has("画架");
    float h = c.top - 0.1f;
    Vec fl = c.f.at(A * 0.25f, B * 0.5f, 0), fr = c.f.at(A * 0.75f, B * 0.5f, 0);
    c.p.fill(shapes::line(fl, c.f.at(A * 0.35f, B * 0.5f, h * 0.9f), c.inkW * 2.5f), c.wood);
    c.p.fill(shapes::line(fr, c.f.at(A * 0.65f, B * 0.5f, h * 0.9f), c.inkW * 2.5f), c.wood);
    if (easel)
        c.p.fill(shapes::line(c.f.at(A * 0.5f, B * 0.2f, 0), c.f.at(A * 0.5f, B * 0.5f, h), c.inkW * 2.5f),
                 darken(c.wood, 0.2f));
    float z0 = h * (easel ? 0.35f : 0.3f), z1 = h;
    Shape panel = shapes::polygon({c.f.at(A * 0.15f, B * 0.5f, z0), c.f.at(A * 0.85f, B * 0.5f, z0),
                                   c.f.at(A * 0.85f, B * 0.5f, z1), c.f.at(A * 0.15f, B * 0.5f, z1)},
                                  c.px(0.05f));
    c.sticker(panel, board ? Color::rgb(0x4E7A5E) : (easel ? palette::paper : c.wood), 0.15f);
    // The panel shrunk by 0.08 on all sides. The sign fills it as a field inside the wooden frame,
    // while the easel uses it to clip the painted blob, so the picture can't run over the edge.
    Shape inner = shapes::inflate(panel, -c.px(0.08f));
    Vec mid = c.f.at(A * 0.5f, B * 0.5f, (z0 + z1) * 0.5f);
    if (board) {
        c.p.fill(shapes::curve(mid + Vec{-c.px(0.4f), 0}, mid + Vec{0, -c.px(0.3f)}, mid + Vec{c.px(0.4f), 0},
                               c.inkW),
                 Color::white(0.8f));
        c.p.fill(shapes::heart(mid + Vec{0, c.px(0.2f)}, c.px(0.25f)), palette::pink);
    } else if (easel) {
        c.p.fill(shapes::intersect(inner, shapes::circle(mid + Vec{c.px(0.2f), c.px(0.2f)}, c.px(0.35f))),
                 palette::mint);
        c.p.fill(shapes::circle(mid + Vec{-c.px(0.15f), -c.px(0.1f)}, c.px(0.12f)), palette::honey);
    } else {
        c.p.fill(inner, lighten(c.main, 0.2f));
        c.p.fill(pawShape({mid.x - c.px(0.25f), mid.y - c.px(0.25f), c.px(0.5f), c.px(0.5f)}), c.main);
        if (c.has("打卡"))
            c.p.fill(shapes::star(mid + Vec{c.px(0.35f), -c.px(0.25f)}, c.px(0.12f), c.px(0.05f), 5, 1),
                     palette::lemon);
    }
}

void fruit(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.3f);
    float s = std::min(A, B) <= 1 ? 0.55f : 1.0f;
    Color col = c.main;
    // Each match overwrites the one before. This colour counts only for a single fruit; a bowl of
    // three takes its colours from the palette.
    if (c.has("苹果")) col = palette::red;
    if (c.has("梨")) col = Color::rgb(0xD8E06A);
    if (c.has("椰子")) col = palette::cocoa;
    int n = c.has("水果") ? 3 : 1;
    for (int i = 0; i < n; ++i) {
        // Three fruits stand in a shallow triangle at 0.35, 0.5 and 0.65 of the length, with the
        // middle one farther forward. A single one is centred.
        float a = A * (n == 1 ? 0.5f : 0.35f + 0.15f * i), b = B * (n == 1 ? 0.5f : 0.4f + 0.15f * (i % 2));
        // The fixed 0.1 keeps tiny fruit visible. One fruit on one cell gets 0.42 * 0.55 * 0.6 +
        // 0.1, about 0.24, and on 2 x 2 cells about 0.6.
        float r = (n == 1 ? 0.42f : 0.26f) * s * std::min(A, B) * 0.6f + 0.1f;
        Color fc = n == 1 ? col : palette::accents()[size_t(i * 3 + c.r.variant) % palette::accents().size()];
        // The board is drawn only on the first pass, before any fruit, and is 0.08 thick. That is
        // also the height the three fruits start from.
        if (n > 1 && i == 0)
            c.box(A * 0.2f, A * 0.8f, B * 0.25f, B * 0.75f, 0, 0.08f, palette::paper, c.px(0.1f));
        c.ball(a, b, n > 1 ? 0.08f : 0, r, fc);
        // The highest point of the ball: its resting height plus the diameter. Stalk, leaf and
        // straw start here.
        Vec topv = c.f.at(a, b, (n > 1 ? 0.08f : 0) + 2 * r);
        if (c.has("椰子")) {
            c.p.fill(shapes::circle(topv + Vec{0, c.px(r * 0.5f)}, c.px(r * 0.4f)), palette::paper);
            c.p.fill(shapes::line(topv, topv + Vec{c.px(0.1f), -c.px(0.35f)}, c.inkW * 1.5f), palette::pink);
        } else {
            c.p.fill(shapes::line(topv + Vec{0, 2}, topv + Vec{c.px(0.03f), -c.px(0.1f)}, c.inkW * 1.3f),
                     palette::cocoa);
            c.p.fill(shapes::ellipse(topv + Vec{c.px(0.1f), -c.px(0.06f)}, {c.px(0.09f), c.px(0.04f)}, -0.4f),
                     palette::leaf);
        }
    }
}

// Eyes, highlights, cheeks and a mouth or beak, all in proportion to `size`, which is in drawing
// units. Both highlights are moved to the right of their eye, so the light seems to come from one
// side. It is painted onto what exists, so callers must finish the head first.
void face(Ctx& c, Vec centre, float size, bool beak = false) {
    c.p.fill(shapes::circle(centre + Vec{-size * 0.32f, 0}, size * 0.09f), palette::ink);
    c.p.fill(shapes::circle(centre + Vec{size * 0.32f, 0}, size * 0.09f), palette::ink);
    c.p.fill(shapes::circle(centre + Vec{-size * 0.29f, -size * 0.03f}, size * 0.03f), palette::snow);
    c.p.fill(shapes::circle(centre + Vec{size * 0.35f, -size * 0.03f}, size * 0.03f), palette::snow);
    c.p.fill(shapes::ellipse(centre + Vec{-size * 0.5f, size * 0.2f}, {size * 0.12f, size * 0.07f}),
             palette::pink.withAlpha(0.7f));
    c.p.fill(shapes::ellipse(centre + Vec{size * 0.5f, size * 0.2f}, {size * 0.12f, size * 0.07f}),
             palette::pink.withAlpha(0.7f));
    if (beak)
        c.p.fill(shapes::ellipse(centre + Vec{0, size * 0.15f}, {size * 0.2f, size * 0.09f}),
                 palette::apricot);
    else
        c.p.fill(shapes::curve(centre + Vec{-size * 0.1f, size * 0.12f}, centre + Vec{0, size * 0.22f},
                               centre + Vec{size * 0.1f, size * 0.12f}, std::max(1.0f, size * 0.04f)),
                 palette::ink);
}

void doll(Ctx& c) {
    float A = c.A(), B = c.B(), a = A * 0.5f, b = B * 0.5f;
    c.shadow(0.25f);
    // Every measure of the doll is a multiple of `s` upwards from the floor point. The body spans
    // 0.05 to 1.75 and the head 1.3 to 2.9, so they overlap enough to read as one figure.
    float s = c.px(std::min(A, B) * 0.3f);
    Vec base = c.f.at(a, b, 0);
    Color col = c.main;
    bool dog = c.has("小狗");
    if (c.has("猫爪")) {
        Shape arm = shapes::line(base, base - Vec{0, c.px(c.top * 0.6f)}, s * 0.8f);
        c.sticker(arm, palette::snow, 0.3f);
        c.p.fill(pawShape({base.x - s * 0.5f, base.y - c.px(c.top * 0.6f) - s * 0.7f, s, s}), palette::pink);
        return;
    }
    if (c.has("栗子三宝")) {
        for (int i = 2; i >= 0; --i)
            c.ball(A * 0.5f, 0.6f + (B - 1.2f) * i / 2.0f, 0, 0.35f, palette::cocoa);
        return;
    }
    Shape body = shapes::ellipse(base - Vec{0, s * 0.9f}, {s * 0.85f, s * 0.85f});
    Shape head = shapes::circle(base - Vec{0, s * 2.1f}, s * 0.8f);
    Shape ears = shapes::unite(shapes::circle(base + Vec{-s * 0.6f, -s * 2.7f}, s * 0.3f),
                               shapes::circle(base + Vec{s * 0.6f, -s * 2.7f}, s * 0.3f));
    // A dog gets long ears that hang at the sides of the head, tilted opposite ways, in place of
    // the round ones on top. They replace the shape before the union, so the outline follows them.
    if (dog)
        ears = shapes::unite(shapes::ellipse(base + Vec{-s * 0.8f, -s * 2.0f}, {s * 0.25f, s * 0.5f}, 0.3f),
                             shapes::ellipse(base + Vec{s * 0.8f, -s * 2.0f}, {s * 0.25f, s * 0.5f}, -0.3f));
    Shape all = shapes::unite(shapes::unite(body, head), ears);
    c.sticker(all, col, 0.3f);
    // The light muzzle has to come before the face, whose mouth lies on it. The belly patch and
    // the book come later because they are in front of the body.
    c.p.fill(shapes::ellipse(base - Vec{0, s * 1.85f}, {s * 0.35f, s * 0.25f}), lighten(col, 0.45f));
    face(c, base - Vec{0, s * 2.15f}, s);
    c.p.fill(shapes::ellipse(base - Vec{0, s * 0.8f}, {s * 0.45f, s * 0.5f}), lighten(col, 0.35f));
    if (c.has("书本")) {
        Shape book = shapes::roundRect({base.x - s * 0.6f, base.y - s * 1.2f, s * 1.2f, s * 0.7f}, 3);
        c.sticker(book, c.accent, 0.2f);
    }
}

void snowman(Ctx& c) {
    float A = c.A(), B = c.B(), a = A * 0.5f, b = B * 0.5f;
    c.shadow(0.25f);
    // The head has 72% of the body's radius. It starts at 1.8 of the body's radius, while the body
    // reaches 2, so it is sunk in a little instead of balancing on a point.
    float r1 = std::min(A, B) * 0.28f, r2 = r1 * 0.72f;
    c.ball(a, b, 0, r1, palette::snow);
    c.ball(a, b, r1 * 1.8f, r2, palette::snow);
    Vec head = c.f.at(a, b, r1 * 1.8f + r2);
    float s = c.px(r2);
    face(c, head, s * 0.9f);
    // The carrot is a triangle that points to the right. It follows the face, because it crosses
    // the place of the mouth.
    c.p.fill(shapes::polygon({head + Vec{-s * 0.05f, s * 0.1f}, head + Vec{s * 0.6f, s * 0.2f},
                              head + Vec{-s * 0.05f, s * 0.3f}}),
             palette::apricot);
    Color scarf = c.has("围巾") ? palette::red : c.main;
    c.p.fill(shapes::roundRect({head.x - s * 0.9f, head.y + s * 0.75f, s * 1.8f, s * 0.3f}, s * 0.15f),
             scarf);
    // The hat is missing only when a scarf is asked for and a hat is not. With neither keyword the
    // snowman has the hat and a scarf in the item's main colour.
    if (c.has("帽子") || !c.has("围巾")) {
        c.p.fill(shapes::roundRect({head.x - s * 0.75f, head.y - s * 0.95f, s * 1.5f, s * 0.2f}, 3),
                 palette::charcoal);
        c.p.fill(shapes::roundRect({head.x - s * 0.45f, head.y - s * 1.6f, s * 0.9f, s * 0.7f}, 3),
                 palette::charcoal);
        c.p.fill(shapes::rect({head.x - s * 0.45f, head.y - s * 1.1f, s * 0.9f, s * 0.12f}), palette::red);
    }
}

void ghost(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.3f);
    Vec base = c.f.at(A * 0.5f, B * 0.5f, 0.15f);
    float s = c.px(std::min(A, B) * 0.32f);
    std::vector<Vec> pts;
    // The outline starts at the left side, goes over the top and ends at the right side. The hem
    // below then has to run from right to left to close it without crossing.
    for (int i = 0; i <= 20; ++i) {
        float ang = kPi + kPi * i / 20.0f;
        pts.push_back(base - Vec{0, s * 1.4f} + Vec{std::cos(ang) * s, std::sin(ang) * s});
    }
    for (int i = 0; i <= 8; ++i) {
        float t = float(i) / 8;
        // Odd points are raised by 0.2 s. Nine points along the hem thus give four notches and the
        // typical wavy edge.
        pts.push_back(base + Vec{s - 2 * s * t, (i % 2 ? -s * 0.2f : 0.0f)});
    }
    Shape g = shapes::polygon(pts, c.px(0.03f));
    c.sticker(g, palette::snow, 0.4f);
    face(c, base - Vec{0, s * 1.35f}, s * 0.9f);
}

void duck(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.25f);
    Vec base = c.f.at(A * 0.5f, B * 0.5f, 0);
    float s = c.px(std::min(A, B) * 0.3f);
    Shape body = shapes::ellipse(base - Vec{0, s * 0.7f}, {s * 1.1f, s * 0.75f});
    // The head is moved to the left and the tail points to the right, so the duck looks left. Face
    // and rabbit ears use the same shift of 0.3 s and must move along with the head.
    Shape head = shapes::circle(base - Vec{s * 0.3f, s * 1.75f}, s * 0.62f);
    Shape tail = shapes::polygon(
        {base + Vec{s * 0.7f, -s * 1.1f}, base + Vec{s * 1.35f, -s * 1.5f}, base + Vec{s * 1.1f, -s * 0.6f}},
        3);
    Color col = c.has("兔") ? palette::paper : palette::lemon;
    // Body, head and tail are joined first, so the outline has no lines inside. Face and wing then
    // go on top.
    c.sticker(shapes::unite(shapes::unite(body, head), tail), col, 0.35f);
    face(c, base - Vec{s * 0.3f, s * 1.8f}, s * 0.8f, true);
    c.p.fill(shapes::ellipse(base - Vec{-s * 0.2f, s * 0.75f}, {s * 0.5f, s * 0.3f}, 0.3f),
             darken(col, 0.1f));
    // The ears are centred 0.25 s to the left and 0.2 s to the right of the head's middle, and
    // come last so that they stand in front of it.
    if (c.has("兔")) {
        for (float dx : {-0.25f, 0.2f})
            c.sticker(shapes::ellipse(base - Vec{s * (0.3f - dx), s * 2.6f}, {s * 0.14f, s * 0.42f}),
                      palette::paper, 0);
    }
}

void yarnBall(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.3f);
    float r = std::min(A, B) * 0.3f;
    c.ball(A * 0.5f, B * 0.5f, 0, r, c.main);
    // The ball rests on the floor, so its centre is one radius up. The strands are drawn around
    // this point and must match the ball.
    Vec centre = c.f.at(A * 0.5f, B * 0.5f, r);
    float rp = c.px(r);
    // Four strands, 0.8 radians apart, run from edge to edge and are bent sideways by 0.4 of the
    // radius. Clipping them one unit inside the ball keeps its outline whole.
    for (int i = 0; i < 4; ++i) {
        float ang = i * 0.8f;
        Vec d{std::cos(ang), std::sin(ang)};
        c.p.fill(shapes::intersect(shapes::curve(centre - d * rp, centre + Vec{-d.y, d.x} * rp * 0.4f,
                                                 centre + d * rp, c.inkW),
                                   shapes::circle(centre, rp - 1)),
                 darken(c.main, 0.2f));
    }
    Vec end = centre + Vec{rp, rp * 0.8f};
    c.p.fill(shapes::curve(centre + Vec{rp * 0.7f, rp * 0.6f}, end + Vec{rp * 0.3f, -rp * 0.3f},
                           end + Vec{rp * 0.8f, rp * 0.1f}, c.inkW),
             c.main);
}

// -- small things ----------------------------------------------------------------------------------

void books(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.2f);
    int n = 2 + c.rng.range(0, 3);
    // `z` is the top of the pile so far. Each book begins there and adds its own thickness, so
    // books of different thickness still lie flush.
    float z = 0;
    for (int i = 0; i < n; ++i) {
        float th = c.rng.range(0.1f, 0.16f);
        // Each book is pushed up to 0.08 in both directions, so the pile looks untidy. The same
        // offsets must be used for the line of pages, which belongs to this book's front.
        float da = c.rng.range(-0.08f, 0.08f), db = c.rng.range(-0.08f, 0.08f);
        Color bc =
            i == 0 ? c.main : palette::accents()[size_t(c.rng.range(0, int(palette::accents().size())))];
        c.box(A * 0.22f + da, A * 0.78f + da, B * 0.2f + db, B * 0.8f + db, z, z + th, bc, 1.5f);
        c.p.fill(shapes::line(c.f.at(A * 0.22f + da, B * 0.8f + db - 0.04f, z + th * 0.3f),
                              c.f.at(A * 0.78f + da, B * 0.8f + db - 0.04f, z + th * 0.3f), c.inkW * 0.7f),
                 palette::paper);
        z += th;
    }
}

void balloon(Ctx& c) {
    float A = c.A(), B = c.B(), a = A * 0.5f, b = B * 0.5f;
    c.shadow(0.3f);
    c.box(a - 0.15f, a + 0.15f, b - 0.15f, b + 0.15f, 0, 0.15f, palette::steel);
    // Three balloons for a bunch, otherwise one. The condition binds more tightly than the
    // question mark, so either keyword is enough.
    int n = c.has("彩色") || c.has("金辉") ? 3 : 1;
    for (int i = 0; i < n; ++i) {
        Vec anchor = c.f.at(a, b, 0.15f);
        // The offsets are centred on the middle balloon: for three they are -0.45, 0 and 0.45, and
        // the outer ones hang 0.2 lower. For a single balloon both terms are zero.
        Vec centre = c.f.at(a, b, c.top - 0.55f) +
                     Vec{c.px((i - (n - 1) * 0.5f) * 0.45f), c.px(std::fabs(i - (n - 1) * 0.5f) * 0.2f)};
        c.p.fill(shapes::curve(anchor, lerp(anchor, centre, 0.5f) + Vec{c.px(0.15f), 0},
                               centre + Vec{0, c.px(0.45f)}, c.inkW * 0.6f),
                 palette::ink.fade(0.7f));
        Color bc = n == 1 ? (c.has("金") ? palette::gold : c.main)
                          : palette::accents()[size_t(i * 2) % palette::accents().size()];
        Shape bs = shapes::unite(
            shapes::ellipse(centre, {c.px(0.36f), c.px(0.44f)}),
            shapes::polygon({centre + Vec{-c.px(0.06f), c.px(0.5f)}, centre + Vec{0, c.px(0.4f)},
                             centre + Vec{c.px(0.06f), c.px(0.5f)}}));
        c.sticker(bs, bc, 0.5f);
        if (c.has("yaya")) face(c, centre, c.px(0.3f), true);
    }
}

void cart(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.1f);
    // The basket hangs between 0.35 and 72% of the height, and the push handle uses the rest.
    // Wheels come before the basket, so it covers the far ones.
    float z0 = 0.35f, z1 = c.top * 0.72f;
    for (float a : {0.3f, A - 0.3f})
        for (float b : {0.35f, B - 0.35f})
            c.cyl(a, b, 0.08f, 0, 0.14f, palette::charcoal);
    Color col = c.has("冰晶") ? palette::glass : c.main;
    c.box(0.2f, A - 0.2f, 0.25f, B - 0.25f, z0, z1, col, 2);
    for (float a = 0.45f; a < A - 0.3f; a += 0.3f)
        c.p.fill(
            shapes::line(c.f.at(a, B - 0.25f, z0 + 0.05f), c.f.at(a, B - 0.25f, z1 - 0.05f), c.inkW * 0.6f),
            darken(col, 0.25f));
    // The handle rises from the far end and reaches 0.1 beyond the footprint at A.
    c.p.fill(shapes::polyline({c.f.at(A - 0.2f, 0.25f, z1), c.f.at(A + 0.1f, 0.2f, c.top - 0.05f),
                               c.f.at(A + 0.1f, B - 0.2f, c.top - 0.05f)},
                              c.inkW * 1.8f),
             palette::steel);
    // The goods stick out over the rim because they start only 0.1 below it and are painted after
    // the basket. The colours are entries 2 to 4 of the palette, which therefore needs at least
    // five.
    for (int i = 0; i < 3; ++i)
        c.ball(A * (0.35f + 0.15f * i), B * 0.5f, z1 - 0.1f, 0.13f, palette::accents()[size_t(i + 2)]);
}

void trashCan(Ctx& c) {
    float A = c.A(), B = c.B(), a = A * 0.5f, b = B * 0.5f;
    c.shadow(0.25f);
    float r = std::min(A, B) * 0.3f;
    c.cyl(a, b, r, 0, c.top - 0.3f, c.main);
    // The lid is 8% wider than the bin and starts 0.02 below its upper edge, so no line of
    // background shows between them.
    c.cyl(a, b, r * 1.08f, c.top - 0.32f, c.top - 0.2f, lighten(c.main, 0.15f));
    // The ears stand on the lid's upper surface and take its colour. Their lower corners are 2
    // drawing units down, inside the lid.
    if (c.has("猫耳"))
        for (float s : {-1.0f, 1.0f}) {
            Vec e = c.f.at(a, b, c.top - 0.2f) + Vec{s * c.px(r * 0.6f), 0};
            c.sticker(shapes::polygon(
                          {e + Vec{-c.px(0.15f), 2}, e + Vec{0, -c.px(0.22f)}, e + Vec{c.px(0.15f), 2}}, 2),
                      lighten(c.main, 0.15f), 0);
        }
    c.p.fill(pawShape({c.f.at(a, b, 0).x - c.px(0.15f), c.f.at(a, b, 0).y - c.px(c.top * 0.45f), c.px(0.3f),
                       c.px(0.3f)}),
             lighten(c.main, 0.35f));
}

void gift(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.15f);
    float h = c.top * 0.65f;
    c.box(0.3f, A - 0.3f, 0.3f, B - 0.3f, 0, h, c.main);
    Color rb = palette::lemon;
    // Four strips make the ribbon: one on each visible side and two crossing on the lid. They
    // share A * 0.5 and B * 0.5, so the strips meet at the edges of the box, and the bow sits
    // where they cross.
    c.p.fill(shapes::line(c.f.at(A * 0.5f, B - 0.3f, 0), c.f.at(A * 0.5f, B - 0.3f, h), c.px(0.12f)), rb);
    c.p.fill(shapes::line(c.f.at(0.3f, B * 0.5f, 0), c.f.at(0.3f, B * 0.5f, h), c.px(0.12f)), rb);
    c.p.fill(shapes::line(c.f.at(A * 0.5f, 0.3f, h), c.f.at(A * 0.5f, B - 0.3f, h), c.px(0.1f)), rb);
    c.p.fill(shapes::line(c.f.at(0.3f, B * 0.5f, h), c.f.at(A - 0.3f, B * 0.5f, h), c.px(0.1f)), rb);
    Vec bow = c.f.at(A * 0.5f, B * 0.5f, h);
    for (float s : {-1.0f, 1.0f})
        c.sticker(
            shapes::ellipse(bow + Vec{s * c.px(0.22f), -c.px(0.15f)}, {c.px(0.22f), c.px(0.14f)}, s * 0.5f),
            rb, 0.3f);
}

void bust(Ctx& c) {
    float A = c.A(), B = c.B(), a = A * 0.5f, b = B * 0.5f;
    c.shadow(0.2f);
    bool stone = c.has("石碑");
    // The stone tablet has nothing in common with the bust but the shadow, so it is drawn here and
    // the function ends.
    if (stone) {
        c.box(a - 0.6f, a + 0.6f, b - 0.25f, b + 0.25f, 0, c.top - 0.2f, palette::stone, c.px(0.2f));
        c.p.fill(pawShape({c.f.at(a, b + 0.25f, 0).x - c.px(0.2f),
                           c.f.at(a, b + 0.25f, c.top * 0.55f).y - c.px(0.2f), c.px(0.4f), c.px(0.4f)}),
                 darken(palette::stone, 0.2f));
        return;
    }
    c.box(a - 0.35f, a + 0.35f, b - 0.35f, b + 0.35f, 0, c.top * 0.4f, palette::paper);
    Vec base = c.f.at(a, b, c.top * 0.4f);
    float s = c.px(0.32f);
    // Shoulders and head flow into each other through the smooth blend, but the ears are added
    // with a plain union, which keeps their tips sharp.
    Shape head =
        shapes::smoothUnite(shapes::ellipse(base - Vec{0, s * 0.5f}, {s * 1.0f, s * 0.55f}),
                            shapes::ellipse(base - Vec{0, s * 1.6f}, {s * 0.7f, s * 0.85f}), s * 0.3f);
    for (float side : {-1.0f, 1.0f})
        head = shapes::unite(head, shapes::polygon({base + Vec{side * s * 0.65f, -s * 2.0f},
                                                    base + Vec{side * s * 0.55f, -s * 2.7f},
                                                    base + Vec{side * s * 0.15f, -s * 2.3f}},
                                                   2));
    c.sticker(head, palette::snow, 0.3f);
    // The middle of each eye's curve is 0.1 s lower than its ends, which gives a closed, contented
    // eye. The second eye mirrors the first.
    c.p.fill(shapes::curve(base + Vec{-s * 0.35f, -s * 1.6f}, base + Vec{-s * 0.25f, -s * 1.5f},
                           base + Vec{-s * 0.15f, -s * 1.6f}, c.inkW),
             palette::stone);
    c.p.fill(shapes::curve(base + Vec{s * 0.15f, -s * 1.6f}, base + Vec{s * 0.25f, -s * 1.5f},
                           base + Vec{s * 0.35f, -s * 1.6f}, c.inkW),
             palette::stone);
}

void bottle(Ctx& c) {
    float A = c.A(), B = c.B(), a = A * 0.5f, b = B * 0.5f;
    c.shadow(0.3f);
    float s = std::min(A, B) <= 1 ? 0.7f : 1.0f;
    bool potion = c.has("药水") || c.has("墨水");
    if (potion) {
        Vec centre = c.f.at(a, b, 0.3f * s);
        float r = c.px(0.3f * s);
        Shape flask =
            shapes::unite(shapes::circle(centre, r),
                          shapes::roundRect({centre.x - r * 0.35f, centre.y - r * 1.8f, r * 0.7f, r}, 3));
        c.p.fill(flask, Paint::linear(centre - Vec{r, 0}, lighten(palette::glass, 0.3f), centre + Vec{r, 0},
                                      palette::glass));
        // The liquid is a circle 2 units smaller than the flask, cut at 0.2 r above the centre.
        // The margin shows as glass, and the cut as a level surface.
        Shape liquid = shapes::intersect(shapes::circle(centre, r - 2),
                                         shapes::rect({centre.x - r, centre.y - r * 0.2f, 2 * r, 2 * r}));
        c.p.fill(liquid, c.has("墨水") ? palette::charcoal : c.main);
        c.p.fill(shapes::roundRect({centre.x - r * 0.45f, centre.y - r * 2.0f, r * 0.9f, r * 0.3f}, 2),
                 palette::cocoa);
        c.p.stroke(shapes::inflate(flask, c.inkW * 0.5f), c.inkW, palette::ink.fade(0.8f));
        c.p.fill(shapes::ellipse(centre + Vec{-r * 0.4f, -r * 0.3f}, {r * 0.15f, r * 0.3f}),
                 Color::white(0.7f));
        return;
    }
    float r = 0.17f * s + (c.has("洗手液") ? 0.05f : 0);
    float h = c.top * 0.62f;
    c.cyl(a, b, r, 0, h, c.main);
    // Body, neck and cap are stacked without gaps: each starts at the height where the one below
    // ends, at h and then at h + 0.2 s.
    c.cyl(a, b, r * 0.45f, h, h + 0.2f * s, lighten(c.main, 0.1f));
    c.cyl(a, b, r * 0.5f, h + 0.2f * s, h + 0.3f * s, c.has("洗手液") ? palette::paper : palette::cocoa);
    // The label spans from 35% to 65% of the body's height and is slightly narrower than the body.
    // The heart at 50% is therefore in its middle.
    Shape label = shapes::rect(
        {c.f.at(a, b, 0).x - c.px(r * 0.9f), c.f.at(a, b, h * 0.65f).y, c.px(r * 1.8f), c.px(h * 0.3f)});
    c.p.fill(label, palette::paper.withAlpha(0.9f));
    c.p.fill(shapes::heart(c.f.at(a, b, h * 0.5f), c.px(r * 0.8f)), c.accent);
}

void bathtub(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.05f);
    // The height is fixed and doesn't follow c.top. Water, foam and duck are measured from it.
    float h = 0.8f;
    for (float a : {0.35f, A - 0.35f})
        for (float b : {0.35f, B - 0.35f})
            c.cyl(a, b, 0.07f, 0, 0.2f, palette::gold);
    c.box(0.2f, A - 0.2f, 0.2f, B - 0.2f, 0.15f, h, c.main, c.px(0.25f));
    // Two nested diamonds again: the white one leaves a rim inside the tub and the water lies
    // another 0.1 further in and 0.02 lower. The water lets some of the white show through.
    c.p.fill(isoDiamond(c.f, 0.4f, A - 0.4f, 0.4f, B - 0.4f, h, c.px(0.2f)), palette::paper);
    c.p.fill(isoDiamond(c.f, 0.5f, A - 0.5f, 0.5f, B - 0.5f, h - 0.02f, c.px(0.2f)),
             palette::sky.withAlpha(0.85f));
    // The foam keeps 0.7 away from the outer edges, 0.2 inside the water, so both sides of the
    // footprint must be longer than 1.4.
    for (int i = 0; i < 6; ++i) {
        Vec q = c.f.at(c.rng.range(0.7f, A - 0.7f), c.rng.range(0.7f, B - 0.7f), h + 0.05f);
        float r = c.px(c.rng.range(0.08f, 0.16f));
        c.p.fill(shapes::circle(q, r), Color::white(0.9f));
        c.p.stroke(shapes::circle(q, r), c.inkW * 0.5f, palette::sky);
    }
    // The rubber duck every bath needs.
    Vec d = c.f.at(A * 0.4f, B * 0.6f, h + 0.05f);
    float s = c.px(0.15f);
    c.sticker(shapes::unite(shapes::ellipse(d, {s * 1.2f, s * 0.7f}),
                            shapes::circle(d + Vec{-s * 0.5f, -s * 0.8f}, s * 0.55f)),
              palette::lemon, 0.3f);
    c.p.fill(shapes::ellipse(d + Vec{-s * 1.1f, -s * 0.7f}, {s * 0.3f, s * 0.15f}), palette::apricot);
}

void broom(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.3f);
    // The broom leans towards the left wall. The lowest quarter of this line belongs to the
    // bristles and the stick takes the rest, so the two meet at the same point at 25%.
    Vec foot = c.f.at(A * 0.5f, B * 0.55f, 0), topv = c.f.at(A * 0.5f, B * 0.2f, c.top - 0.1f);
    c.p.fill(shapes::line(lerp(foot, topv, 0.25f), topv, c.inkW * 2.5f), palette::darkWood);
    Vec head = lerp(foot, topv, 0.25f);
    Shape bristles = shapes::polygon({head + Vec{-c.px(0.12f), 0}, head + Vec{c.px(0.12f), 0},
                                      foot + Vec{c.px(0.3f), 0}, foot + Vec{-c.px(0.3f), 0}},
                                     2);
    c.sticker(bristles, palette::honey, 0.2f);
    c.p.fill(
        shapes::line(head + Vec{-c.px(0.14f), c.px(0.1f)}, head + Vec{c.px(0.14f), c.px(0.1f)}, c.inkW * 2),
        palette::red);
}

void slippers(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.25f);
    for (int i = 0; i < 2; ++i) {
        float a = A * (i ? 0.62f : 0.38f), b = B * 0.5f;
        // Sole and strap are tilted by the same angle, so they stay aligned. The strap lies a
        // little higher and farther forward than the sole, and is drawn after it.
        Shape sole = shapes::ellipse(c.f.at(a, b, 0.04f),
                                     {c.px(0.18f * std::min(A, B)), c.px(0.1f * std::min(A, B))}, -0.45f);
        c.sticker(sole, lighten(c.main, 0.2f), 0.2f);
        Shape strap = shapes::ellipse(c.f.at(a - 0.05f, b + 0.08f, 0.1f),
                                      {c.px(0.1f * std::min(A, B)), c.px(0.07f * std::min(A, B))}, -0.45f);
        c.sticker(strap, c.main, 0.3f);
    }
}

void hat(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.25f);
    Vec base = c.f.at(A * 0.5f, B * 0.5f, 0.08f);
    float w = c.px(std::min(A, B) * 0.42f);
    Color col = c.has("魔法") ? palette::grape : c.main;
    c.sticker(shapes::ellipse(base, {w, w * 0.4f}), darken(col, 0.05f), 0.2f);
    // The tip is moved 0.35 w to the right of the middle, so the hat looks crooked. Its height
    // follows c.top, while brim, band and star are measured by the width.
    Shape cone = shapes::polygon({base + Vec{-w * 0.55f, -w * 0.1f}, base + Vec{w * 0.55f, -w * 0.1f},
                                  base + Vec{w * 0.35f, -c.px(c.top - 0.1f)}},
                                 3);
    c.sticker(cone, col, 0.25f);
    c.p.fill(shapes::line(base + Vec{-w * 0.5f, -w * 0.25f}, base + Vec{w * 0.5f, -w * 0.25f}, w * 0.15f),
             palette::lemon);
    c.p.fill(shapes::star(base + Vec{w * 0.05f, -w * 0.7f}, w * 0.14f, w * 0.06f, 5, 1), palette::lemon);
}

void cloth(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.2f);
    // Three folded layers, each 0.1 thick and starting where the last one ended. Each is 0.04
    // shorter at both ends than the one below, so the lower edges stay visible.
    float z = 0;
    for (int i = 0; i < 3; ++i) {
        Color cc = i % 2 ? lighten(c.main, 0.25f) : c.main;
        cushion(c, 0.3f + 0.04f * i, A - 0.3f - 0.04f * i, 0.3f, B - 0.3f, z, z + 0.1f, cc);
        z += 0.1f;
    }
}

void teapot(Ctx& c) {
    float A = c.A(), B = c.B(), a = A * 0.5f, b = B * 0.5f;
    c.shadow(0.3f);
    float r = std::min(A, B) * 0.24f;
    Vec centre = c.f.at(a, b, r);
    float rp = c.px(r);
    // Handle and spout come before the body, which then covers the places where they are joined.
    // Lid, knob and heart lie in front and so follow it.
    c.p.fill(shapes::ring(centre + Vec{rp * 1.05f, 0}, rp * 0.42f, rp * 0.16f), darken(c.main, 0.1f));
    c.p.fill(shapes::curve(centre + Vec{-rp * 0.7f, rp * 0.2f}, centre + Vec{-rp * 1.4f, rp * 0.1f},
                           centre + Vec{-rp * 1.55f, -rp * 0.55f}, rp * 0.22f),
             c.main);
    c.ball(a, b, 0, r, c.main);
    c.p.fill(shapes::ellipse(centre - Vec{0, rp * 0.85f}, {rp * 0.5f, rp * 0.16f}), lighten(c.main, 0.15f));
    c.p.fill(shapes::circle(centre - Vec{0, rp * 1.05f}, rp * 0.14f), lighten(c.main, 0.2f));
    c.p.fill(shapes::heart(centre + Vec{0, rp * 0.1f}, rp * 0.6f), palette::paper.withAlpha(0.8f));
}

void iceCream(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.3f);
    float s = std::min(A, B) <= 1 ? 0.6f : 1.0f;
    Vec tipv = c.f.at(A * 0.5f, B * 0.5f, 0.05f);
    float w = c.px(0.22f * s), h = c.px((c.top - 0.1f) * 0.55f);
    // The cone stands on its tip, and its upper edge lies `h` above it. The scoops are stacked
    // from that edge, so the ice cream grows with the cone.
    Shape cone = shapes::polygon({tipv, tipv + Vec{-w, -h}, tipv + Vec{w, -h}}, 2);
    c.sticker(cone, palette::caramel, 0);
    for (int i = 0; i < 3; ++i)
        c.p.fill(shapes::line(tipv + Vec{-w * 0.8f + w * 0.5f * i, -h * 0.9f},
                              tipv + Vec{-w * 0.2f + w * 0.5f * i, -h * 0.3f}, c.inkW * 0.6f),
                 darken(palette::caramel, 0.2f));
    Color scoops[] = {c.main, palette::pink, palette::mint};
    int n = c.has("爪zs") ? 1 : 2;
    for (int i = 0; i < n; ++i) {
        // Scoops are 1.1 w apart with a radius of 1.05 w, so each overlaps the one below. The
        // cherry's height repeats this formula for the last scoop and adds w; for two scoops that
        // is h + 2.7 w above the tip.
        Vec q = tipv + Vec{0, -h - w * 0.6f - i * w * 1.1f};
        c.sticker(shapes::circle(q, w * 1.05f), scoops[i % 3], 0.4f);
    }
    c.p.fill(shapes::circle(tipv + Vec{0, -h - w * 0.6f - (n - 1) * w * 1.1f - w * 1.0f}, w * 0.22f),
             palette::red);
}

void potMotif(Ctx& c) {
    float A = c.A(), B = c.B(), a = A * 0.5f, b = B * 0.5f;
    c.shadow(0.25f);
    float r = std::min(A, B) * 0.3f;
    bool witch = c.has("魔女") || c.has("药锅");
    Color potC = witch ? palette::charcoal : palette::steel;
    c.cyl(a, b, r, 0.05f, c.top * 0.6f, potC);
    c.p.fill(isoEllipse(c.f, a, b, r * 0.85f, c.top * 0.6f), witch ? c.main : palette::apricot);
    // The bubbles get larger as they rise: 0.12, 0.24 and 0.36 above the brew with radii of 0.06,
    // 0.08 and 0.1. Only their sideways position is random, and it stays within half the pot's
    // radius.
    for (int i = 0; i < 3; ++i) {
        Vec q =
            c.f.at(a + c.rng.range(-r * 0.5f, r * 0.5f), b, c.top * 0.6f) - Vec{0, c.px(0.12f + 0.12f * i)};
        c.p.stroke(shapes::circle(q, c.px(0.06f + 0.02f * i)), c.inkW * 0.7f,
                   lighten(witch ? c.main : palette::paper, 0.3f));
    }
}

void bread(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.25f);
    float h = c.top * 0.7f;
    c.box(A * 0.5f - 0.25f, A * 0.5f + 0.25f, B * 0.25f, B * 0.75f, 0, 0.05f, c.main, 2);
    Vec centre = c.f.at(A * 0.5f, B * 0.5f, 0.05f);
    float w = c.px(std::min(A, B) * 0.35f);
    // Keeps the upper half of the ellipse, so the loaf has a flat underside that rests on the
    // board at 0.05.
    Shape loaf = shapes::intersect(shapes::ellipse(centre, {w, c.px(h)}),
                                   shapes::rect({centre.x - w, centre.y - c.px(h), 2 * w, c.px(h)}));
    c.sticker(loaf, palette::honey, 0.35f);
    for (int i = 0; i < 3; ++i)
        c.p.fill(shapes::line(centre + Vec{-w * 0.5f + w * 0.45f * i, -c.px(h * 0.55f)},
                              centre + Vec{-w * 0.3f + w * 0.45f * i, -c.px(h * 0.8f)}, c.inkW * 1.2f),
                 lighten(palette::honey, 0.4f));
}

void cup(Ctx& c) {
    float A = c.A(), B = c.B(), a = A * 0.5f, b = B * 0.5f;
    c.shadow(0.3f);
    // The radius is fixed, so a cup keeps its size on a larger footprint. The handle is drawn
    // before the body, which hides where it is attached.
    float r = 0.18f;
    Vec mid = c.f.at(a, b, c.top * 0.4f);
    c.p.fill(shapes::ring(mid + Vec{c.px(r * 1.4f), 0}, c.px(0.1f), c.px(0.05f)), c.main);
    c.cyl(a, b, r, 0, c.top * 0.75f, c.main);
    c.p.fill(isoEllipse(c.f, a, b, r * 0.8f, c.top * 0.75f), palette::cocoa);
    c.p.fill(shapes::heart(mid, c.px(0.14f)), palette::paper);
}

void plate(Ctx& c) {
    float A = c.A(), B = c.B(), a = A * 0.5f, b = B * 0.5f;
    c.shadow(0.3f);
    float r = std::min(A, B) * 0.4f;
    c.cyl(a, b, r, 0, 0.05f, c.main);
    c.p.fill(isoEllipse(c.f, a, b, r * 0.72f, 0.05f), palette::paper);
    // Three small treats side by side, the middle one a little nearer to the viewer. The variant
    // shifts their colours through the palette, and the written-out 12 means that it must hold at
    // least twelve entries.
    for (int i = 0; i < 3; ++i)
        c.ball(a - r * 0.2f + r * 0.2f * i, b + (i % 2 ? 0.05f : -0.05f), 0.05f, r * 0.18f,
               palette::accents()[size_t(i + c.r.variant) % 12]);
}

void castle(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.1f);
    Color sand = Color::rgb(0xEFD39A);
    c.box(0.3f, A - 0.3f, 0.3f, B - 0.3f, 0, c.top * 0.4f, sand, c.px(0.08f));
    // The far tower is listed first, because the near one may overlap it. Both stand at the back
    // edge and rise from the floor to 75% of the height, well above the sand block.
    for (float a : {A - 0.45f, 0.45f}) {
        c.cyl(a, 0.45f, 0.22f, 0, c.top * 0.75f, sand);
        Vec t = c.f.at(a, 0.45f, c.top * 0.75f);
        c.p.fill(
            shapes::polygon({t + Vec{-c.px(0.25f), 0}, t + Vec{0, -c.px(0.3f)}, t + Vec{c.px(0.25f), 0}}, 1),
            palette::red);
    }
    // The middle tower stands on the block, not on the floor, and nearer to the viewer than the
    // other two. It therefore has to follow them.
    c.cyl(A * 0.5f, B * 0.6f, 0.25f, c.top * 0.4f, c.top * 0.85f, sand);
    Vec flagBase = c.f.at(A * 0.5f, B * 0.6f, c.top * 0.85f);
    c.p.fill(shapes::line(flagBase, flagBase - Vec{0, c.px(0.3f)}, c.inkW), palette::ink);
    c.p.fill(shapes::polygon({flagBase - Vec{0, c.px(0.3f)}, flagBase - Vec{-c.px(0.22f), c.px(0.24f)},
                              flagBase - Vec{0, c.px(0.16f)}}),
             palette::sky);
}

void chime(Ctx& c) {
    float A = c.A(), B = c.B(), a = A * 0.5f, b = B * 0.5f;
    c.shadow(0.3f);
    c.cyl(a, b, 0.25f, 0, 0.06f, c.wood);
    c.cyl(a, b, 0.03f, 0.06f, c.top - 0.15f, c.wood);
    Vec hook = c.f.at(a, b, c.top - 0.15f);
    c.p.fill(shapes::line(hook, hook + Vec{c.px(0.45f), 0}, c.inkW * 1.5f), c.wood);
    Vec bell = hook + Vec{c.px(0.4f), c.px(0.15f)};
    c.p.fill(shapes::line(hook + Vec{c.px(0.4f), 0}, bell, c.inkW * 0.6f), palette::ink);
    // The glass bell is the upper half of a circle, as the rectangle ends at the circle's centre.
    // The 50 units to each side are no real measure; they only have to be larger than the bell's
    // radius.
    c.sticker(shapes::intersect(shapes::circle(bell + Vec{0, c.px(0.15f)}, c.px(0.17f)),
                                shapes::rect({bell.x - 50, bell.y - 50, 100, 50 + c.px(0.15f)})),
              palette::glass, 0.5f);
    c.p.fill(shapes::rect({bell.x - c.px(0.05f), bell.y + c.px(0.2f), c.px(0.1f), c.px(0.3f)}), c.main);
}

void goldThing(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.25f);
    Vec base = c.f.at(A * 0.5f, B * 0.5f, 0.05f);
    float s = c.px(std::min(A, B) * 0.38f);
    // One keyword gives a golden paw. Everything else is an ingot made of two blended lumps, with
    // a face at the height of the upper one. The sparkle at the upper right is common to both.
    if (c.has("猫爪")) {
        c.sticker(pawShape({base.x - s, base.y - s * 1.9f, 2 * s, 2 * s}), palette::gold, 0.5f);
    } else {
        Shape ingot =
            shapes::smoothUnite(shapes::ellipse(base - Vec{0, s * 0.4f}, {s, s * 0.42f}),
                                shapes::ellipse(base - Vec{0, s * 0.8f}, {s * 0.5f, s * 0.45f}), s * 0.2f);
        c.sticker(ingot, palette::gold, 0.5f);
        face(c, base - Vec{0, s * 0.75f}, s * 0.5f);
    }
    c.p.fill(shapes::star(base + Vec{s * 0.9f, -s * 1.6f}, s * 0.2f, s * 0.07f, 4, 0), palette::paper);
}

void genericBox(Ctx& c) {
    float A = c.A(), B = c.B();
    c.shadow(0.15f);
    float h = c.top * 0.7f;
    c.box(0.25f, A - 0.25f, 0.25f, B - 0.25f, 0, h, c.main, c.px(0.08f));
    c.p.fill(pawShape({c.f.at(A * 0.5f, B - 0.25f, 0).x - c.px(0.2f),
                       c.f.at(A * 0.5f, B - 0.25f, h * 0.7f).y - c.px(0.2f), c.px(0.4f), c.px(0.4f)}),
             lighten(c.main, 0.35f));
}

} // namespace

// The only function here that other code can call; all the drawings are private to this source. It
// picks one by c.motif, and that drawing reads size, colours and keywords from the context itself.
// A motif without a case falls to genericBox, so a new enum value shows up as a box with a paw
// until it gets a case here.
void drawFloorMotif(Ctx& c) {
    switch (c.motif) {
    case Motif::Bed:
        bed(c);
        break;
    case Motif::Sofa:
        sofa(c);
        break;
    case Motif::Beanbag:
        beanbag(c);
        break;
    case Motif::Chair:
        chair(c);
        break;
    case Motif::Stool:
        stool(c);
        break;
    case Motif::Table:
        table(c);
        break;
    case Motif::RoundTable:
        roundTable(c);
        break;
    case Motif::Kotatsu:
        kotatsu(c);
        break;
    case Motif::Suitcase:
        suitcase(c);
        break;
    case Motif::Cabinet:
        cabinet(c);
        break;
    case Motif::Bookshelf:
        bookshelf(c);
        break;
    case Motif::Fridge:
        fridge(c);
        break;
    case Motif::Stove:
        stove(c);
        break;
    case Motif::Dishwasher:
        dishwasher(c);
        break;
    case Motif::Sink:
        sink(c);
        break;
    case Motif::Pool:
        pool(c);
        break;
    case Motif::Shower:
        shower(c);
        break;
    case Motif::Car:
        car(c);
        break;
    case Motif::Screen:
        screen(c);
        break;
    case Motif::Umbrella:
        umbrella(c);
        break;
    case Motif::Skateboard:
        skateboard(c);
        break;
    case Motif::Plant:
        plant(c);
        break;
    case Motif::Tree:
        tree(c);
        break;
    case Motif::PalmTree:
        palmTree(c);
        break;
    case Motif::FlowerBed:
        flowerBed(c);
        break;
    case Motif::FloorLamp:
        floorLamp(c);
        break;
    case Motif::TableLamp:
        tableLamp(c);
        break;
    case Motif::Candle:
        candle(c);
        break;
    case Motif::Pumpkin:
        pumpkin(c);
        break;
    case Motif::Fireplace:
        fireplace(c);
        break;
    case Motif::XmasTree:
        xmasTree(c);
        break;
    case Motif::CrystalBall:
        crystalBall(c);
        break;
    case Motif::JellyLamp:
        jellyLamp(c);
        break;
    case Motif::Pillar:
        pillar(c);
        break;
    case Motif::Ball:
        ballMotif(c);
        break;
    case Motif::LitterBox:
        litterBox(c);
        break;
    case Motif::CatBed:
        catBed(c);
        break;
    case Motif::CatTunnel:
        catTunnel(c);
        break;
    case Motif::Train:
        train(c);
        break;
    case Motif::SwimRing:
        swimRing(c);
        break;
    case Motif::StandSign:
        standSign(c);
        break;
    case Motif::Fruit:
        fruit(c);
        break;
    case Motif::Doll:
        doll(c);
        break;
    case Motif::Snowman:
        snowman(c);
        break;
    case Motif::Ghost:
        ghost(c);
        break;
    case Motif::Duck:
        duck(c);
        break;
    case Motif::YarnBall:
        yarnBall(c);
        break;
    case Motif::Books:
        books(c);
        break;
    case Motif::Balloon:
        balloon(c);
        break;
    case Motif::Cart:
        cart(c);
        break;
    case Motif::TrashCan:
        trashCan(c);
        break;
    case Motif::Gift:
        gift(c);
        break;
    case Motif::Bust:
        bust(c);
        break;
    case Motif::Bottle:
        bottle(c);
        break;
    case Motif::Bathtub:
        bathtub(c);
        break;
    case Motif::Broom:
        broom(c);
        break;
    case Motif::Slippers:
        slippers(c);
        break;
    case Motif::Hat:
        hat(c);
        break;
    case Motif::Cloth:
        cloth(c);
        break;
    case Motif::Teapot:
        teapot(c);
        break;
    case Motif::IceCream:
        iceCream(c);
        break;
    case Motif::Pot:
        potMotif(c);
        break;
    case Motif::Bread:
        bread(c);
        break;
    case Motif::Cup:
        cup(c);
        break;
    case Motif::Plate:
        plate(c);
        break;
    case Motif::Castle:
        castle(c);
        break;
    case Motif::Chime:
        chime(c);
        break;
    case Motif::GoldThing:
        goldThing(c);
        break;
    case Motif::Cushion:
        // A floor cushion needs no function of its own: the shared helper draws it directly, 0.2
        // inside the footprint and up to 60% of c.top.
        cushion(c, 0.2f, c.A() - 0.2f, 0.2f, c.B() - 0.2f, 0, c.top * 0.6f, c.main);
        break;
    default:
        genericBox(c);
        break;
    }
}

} // namespace artgen::furniture
