// The screens before the house: the menu's sunny street with the cat house and its cats, the title
// board, the loading screen's sleeping cat, the sky, the job-hunting street and clouds, the five
// company cards and the job seeker in a suit. All of Images/story.
#include "Art.h"
#include "Icons.h"
#include "Painter.h"
#include "Palette.h"

#include <array>
#include <cmath>
#include <string>

namespace artgen {
namespace {

using namespace palette;

// Backdrops fill the screen and hold no fine detail: drawn at half the screen's pixels.
constexpr int kBackW = 540, kBackH = 960;

// Fills the complete w by h area, so it has to come before anything else on a canvas. The middle
// stop sits at 60% of the height: on a 960-pixel backdrop the colour reaches its lighter blue at y
// = 576 and fades to cream from there down.
void skyGradient(Painter& p, int w, int h) {
    p.fill(shapes::rect({0, 0, float(w), float(h)}),
           Paint::linear({0, 0}, {0, float(h)},
                         {{0, lighten(sky, 0.12f)}, {0.6f, lighten(sky, 0.45f)}, {1, cream}}));
}

// Everything is a multiple of `s`, so one number resizes the cloud. It reaches about 1.05 s left
// and 1.07 s right of `c`, and from 0.75 s above it to 0.67 s below, shade included. With s = 46
// that makes a cloud about 98 pixels wide.
void cloud(Painter& p, Vec c, float s) {
    Shape puff = shapes::unite(shapes::unite(shapes::circle({c.x - s * 0.6f, c.y + s * 0.1f}, s * 0.45f),
                                             shapes::circle({c.x, c.y - s * 0.15f}, s * 0.6f)),
                               shapes::circle({c.x + s * 0.65f, c.y + s * 0.1f}, s * 0.42f));
    // The bar's corner radius is half its height, so its ends are round. It joins the three
    // circles along a common flat base.
    puff = shapes::unite(puff, shapes::roundRect({c.x - s * 1.0f, c.y, s * 2.0f, s * 0.5f}, s * 0.25f));
    // The shade is the same outline dropped by 0.12 s and painted first. The white puff then
    // covers all but a thin lower rim; swapped round, the shade would tint the cloud itself.
    p.fill(shapes::translate(puff, {0, s * 0.12f}), lighten(sky, 0.2f).withAlpha(0.5f));
    p.fill(puff, snow);
}

// A sitting cat seen from the front, `s` tall, its feet at `feet`.
void sittingCat(Painter& p, Vec feet, float s, Color coat, bool tailRight) {
    // The outline colour is derived from the coat, so a new coat colour needs no matching line
    // colour.
    Color line = inkFor(coat);
    // Body width follows from the height, and all later offsets are fractions of `s` or `w`. The
    // ear tips end 1.04 s above the feet: a cat of 120 standing at y = 900 reaches up to about y =
    // 775.
    float w = s * 0.62f;
    Shape body = shapes::ellipse({feet.x, feet.y - s * 0.3f}, {w * 0.5f, s * 0.32f});
    Vec head{feet.x, feet.y - s * 0.7f};
    // The lower corners of both ears lie inside the face ellipse. This matters for the union
    // below: if the ears moved outward past the ellipse, their bases would show as loose corners.
    Shape ears = shapes::unite(shapes::polygon({{head.x - s * 0.26f, head.y - s * 0.06f},
                                                {head.x - s * 0.2f, head.y - s * 0.34f},
                                                {head.x - s * 0.04f, head.y - s * 0.18f}},
                                               2),
                               shapes::polygon({{head.x + s * 0.26f, head.y - s * 0.06f},
                                                {head.x + s * 0.2f, head.y - s * 0.34f},
                                                {head.x + s * 0.04f, head.y - s * 0.18f}},
                                               2));
    // Face and ears become one shape before they are outlined, so no line runs across the base of
    // the ears.
    Shape face = shapes::unite(shapes::ellipse(head, {s * 0.28f, s * 0.23f}), ears);
    // The sign mirrors each horizontal offset of the tail, while the rest of the cat is the same
    // for both directions.
    float dir = tailRight ? 1.0f : -1.0f;
    // The tail is outlined here and then filled with the same curve, which hides the part of the
    // line inside it. The two curves must stay identical. Both come before the body, because the
    // tail's root lies within the body ellipse and has to vanish behind it.
    p.stroke(shapes::curve({feet.x + dir * w * 0.35f, feet.y - s * 0.08f}, {feet.x + dir * w * 1.05f, feet.y},
                           {feet.x + dir * w * 0.8f, feet.y - s * 0.45f}, s * 0.09f),
             s * 0.03f, line);
    p.fill(shapes::curve({feet.x + dir * w * 0.35f, feet.y - s * 0.08f}, {feet.x + dir * w * 1.05f, feet.y},
                         {feet.x + dir * w * 0.8f, feet.y - s * 0.45f}, s * 0.09f),
           coat);
    p.softShadow(body, {0, s * 0.03f}, s * 0.05f, palette::shadow);
    // Body first, face later: the head's lower edge hangs about 0.15 s below the top of the body,
    // so the face must cover the body's outline to read as being in front.
    p.sticker(body, coat, line, s * 0.025f);
    p.fill(shapes::ellipse({feet.x, feet.y - s * 0.26f}, {w * 0.22f, s * 0.2f}), lighten(coat, 0.35f));
    p.sticker(face, coat, line, s * 0.025f);
    // Multiplying by `side` places the inner ear, eye and cheek on both halves from one set of
    // numbers.
    for (float side : {-1.0f, 1.0f}) {
        p.fill(shapes::polygon({{head.x + side * s * 0.21f, head.y - s * 0.1f},
                                {head.x + side * s * 0.18f, head.y - s * 0.27f},
                                {head.x + side * s * 0.09f, head.y - s * 0.17f}},
                               1),
               pink);
        p.fill(shapes::ellipse({head.x + side * s * 0.1f, head.y - s * 0.01f}, {s * 0.03f, s * 0.045f}), ink);
        p.fill(shapes::circle({head.x + side * s * 0.17f, head.y + s * 0.08f}, s * 0.035f),
               pink.withAlpha(0.8f));
    }
    p.fill(shapes::polygon({{head.x - s * 0.03f, head.y + s * 0.05f},
                            {head.x + s * 0.03f, head.y + s * 0.05f},
                            {head.x, head.y + s * 0.085f}},
                           1),
           rose);
}

// The cat house: peach walls, a coral roof with a paw on the gable, warm windows and a round door.
void catHouse(Painter& p, Rect r) {
    // The walls are fractions of `r`, and 0.42 + 0.58 = 1 puts their base on the lower edge of
    // `r`. For the menu's 280-pixel house they run from y = 717.6 down to 880.
    Rect walls = r.sub(0.08f, 0.42f, 0.84f, 0.58f);
    // The eaves stick out of `r` by 2% on each side, 5.6 pixels at a width of 280. They end at
    // 0.46 while the walls start at 0.42, so the roof, drawn after the walls, covers their top
    // edge.
    Shape roof = shapes::polygon({r.at(-0.02f, 0.46f), r.at(0.5f, 0.02f), r.at(1.02f, 0.46f)}, 10);
    p.softShadow(shapes::rect(walls), {0, 10}, 18, palette::shadow);
    p.sticker(shapes::roundRect(walls, 8), Paint::linear(walls.at(0, 0), peach, walls.at(0, 1), apricot), ink,
              3);
    p.sticker(roof, Paint::linear(r.at(0, 0), coral, r.at(0, 0.46f), berry), ink, 3);
    // The paw has a fixed size of 44 by 40 pixels, as do the line widths, corner radii and door
    // knob. They don't shrink with `r`, so a smaller house shows a relatively larger paw.
    p.fill(pawShape({r.at(0.5f, 0.2f).x - 22, r.at(0.5f, 0.2f).y - 18, 44, 40}), cream);
    // Each window is 0.18 of the wall wide, giving 0.2 to 0.38 and 0.62 to 0.8. That is
    // symmetrical about the middle and leaves the door's span, 0.4 to 0.6, free.
    for (float fx : {0.2f, 0.62f}) {
        Rect win = walls.sub(fx, 0.14f, 0.18f, 0.3f);
        p.sticker(shapes::roundRect(win, 6), Paint::linear(win.at(0, 0), lemon, win.at(0, 1), honey), ink, 3);
        p.fill(shapes::rect({win.center().x - 1.5f, win.y, 3, win.h}), ink.withAlpha(0.6f));
        p.fill(shapes::rect({win.x, win.center().y - 1.5f, win.w, 3}), ink.withAlpha(0.6f));
    }
    // The arch is a circle whose radius comes from the door's width but whose centre comes from
    // its height. The two agree only while `r` is roughly square: at 280 by 280 the radius is 23.5
    // and the centre lies 24.4 below the door's top. A much wider or taller `r` would push the
    // arch out of line.
    Rect door = walls.sub(0.4f, 0.5f, 0.2f, 0.5f);
    p.sticker(shapes::unite(shapes::rect(door.sub(0, 0.3f, 1, 0.7f)),
                            shapes::circle(door.at(0.5f, 0.3f), door.w * 0.5f)),
              Paint::linear(door.at(0, 0), wood, door.at(0, 1), darkWood), ink, 3);
    p.fill(shapes::circle(door.at(0.78f, 0.62f), 4), honey);
}

void menuBackdrop(AssetWriter& out) {
    Canvas c(kBackW, kBackH);
    Painter p(c);
    skyGradient(p, kBackW, kBackH);
    // Circle and gradient share the radius 120, and the gradient ends at zero alpha, so the glow
    // has no visible rim. Change the two together.
    p.fill(shapes::circle({440, 150}, 120),
           Paint::radial({440, 150}, 120, lemon.withAlpha(0.6f), lemon.withAlpha(0)));
    p.sticker(shapes::circle({440, 150}, 48), lemon, honey, 3);
    cloud(p, {110, 110}, 46);
    cloud(p, {300, 300}, 34);
    cloud(p, {70, 420}, 28);
    // Rolling hills, the house on the nearer one.
    p.fill(shapes::ellipse({120, 860}, {380, 190}), lighten(leaf, 0.2f));
    p.fill(shapes::ellipse({480, 880}, {330, 180}), lighten(grass, 0.25f));
    // This strip covers the lower parts of both hill ellipses and runs to the bottom of the
    // canvas, so just their crests show, at y = 670 and y = 700.
    p.fill(shapes::rect({0, 820, float(kBackW), 140}), Paint::linear({0, 820}, leaf, {0, 960}, grass));
    // The house's centre is x = 130 + 140 = 270 and its base y = 880. The path's top edge, 255 to
    // 285 at y = 880, is written to match, so moving the house means moving the path too.
    catHouse(p, {130, 600, 280, 280});
    // A path from the door and flowers along it.
    p.fill(shapes::polygon({{255, 880}, {285, 880}, {330, 960}, {210, 960}}, 4), lightWood);
    // Row and colour both come from i % 3, so each row has a single colour: pink at y = 880, lemon
    // at 902, lavender at 924. Flower 4, for example, is a lemon one at (278, 902). The last one
    // stands at x = 526, still inside the 540 pixels.
    for (int i = 0; i < 9; ++i) {
        float x = 30.0f + i * 62, y = 880.0f + (i % 3) * 22;
        Color petal = i % 3 == 0 ? pink : i % 3 == 1 ? lemon : lavender;
        p.fill(shapes::star({x, y}, 11, 6, 5, 3), petal);
        p.fill(shapes::circle({x, y}, 3.5f), honey);
    }
    sittingCat(p, {80, 900}, 120, Color::rgb(0xF2A65A), true);
    sittingCat(p, {460, 910}, 110, stone, false);
    sittingCat(p, {395, 850}, 70, charcoal, true);
    // The 50 is the density in pixels per unit. At 540 pixels the picture is 10.8 units wide, the
    // same as a 1080-pixel one at 100, so changing the canvas size means changing this as well.
    out.picture("Images/story/menu_bg", c, {}, 50);
}

void titlePlate(AssetWriter& out) {
    const int w = 900, h = 330;
    Canvas c(w, h);
    Painter p(c);
    // The margin of 20 and 30 pixels around the board leaves room for the outline and for the
    // shadow, which is shifted 12 down.
    Rect board{20, 30, w - 40.0f, h - 60.0f};
    p.softShadow(shapes::roundRect(board, 60), {0, 12}, 22, palette::shadow);
    p.sticker(shapes::roundRect(board, 60), Paint::linear(board.at(0, 0), lightWood, board.at(0, 1), wood),
              ink, 5);
    // The frames are nested by insets: the cream panel begins 22 pixels inside the board, the
    // peach line another 10 inside that. Resizing the board carries them and the corner paws
    // along.
    Rect inner = board.inset(22);
    p.fill(shapes::roundRect(inner, 44), cream);
    p.stroke(shapes::roundRect(inner.inset(10), 36), 3, peach);
    for (Vec at :
         {inner.at(0.05f, 0.2f), inner.at(0.95f, 0.2f), inner.at(0.05f, 0.8f), inner.at(0.95f, 0.8f)})
        p.fill(pawShape({at.x - 18, at.y - 16, 36, 32}), pink.withAlpha(0.7f));
    out.picture("Images/story/title_plate", c, {}, 100, {80, 80, 80, 80});
}

void loadingBackdrop(AssetWriter& out) {
    Canvas c(kBackW, kBackH);
    Painter p(c);
    p.fill(shapes::rect({0, 0, float(kBackW), float(kBackH)}),
           Paint::linear({0, 0}, lighten(peach, 0.3f), {0, float(kBackH)}, cream));
    // Odd rows start 45 pixels further right, half the column step of 90, which staggers the paws.
    // The rightmost one spans 513 to 537 and the last row ends at y = 932, so none is cut off.
    for (int row = 0; row < 12; ++row)
        for (float x = 30 + (row % 2) * 45.0f; x < kBackW; x += 90)
            p.fill(pawShape({x - 12, 30 + row * 80.0f, 24, 22}), apricot.withAlpha(0.18f));
    // A cushion with a cat curled up asleep and a ball of yarn.
    Vec mid{270, 470};
    // Cushion, cat and yarn are all placed relative to `mid`, directly or through `head` and
    // `yarn`, so changing `mid` moves the group as one.
    p.softShadow(shapes::ellipse({mid.x, mid.y + 60}, {190, 60}), {0, 10}, 20, palette::shadow);
    p.sticker(shapes::ellipse({mid.x, mid.y + 50}, {190, 62}),
              Paint::linear({0, mid.y}, pink, {0, mid.y + 110}, rose), ink, 3);
    Color coat = Color::rgb(0xF2A65A);
    // The body's centre lies 10 right of `mid`. The three stripes below are spaced around that
    // centre, and the outer two start 66 above `mid.y`, where the ellipse's edge is at 50 off
    // centre: 72 * sqrt(1 - (50/125)^2) is about 66. Changing the radii means adjusting the
    // stripes.
    Shape body = shapes::ellipse({mid.x + 10, mid.y}, {125, 72});
    p.sticker(body, coat, inkFor(coat), 3);
    for (float dx : {-40.0f, 10.0f, 60.0f})
        p.fill(shapes::curve({mid.x + dx, mid.y - 66}, {mid.x + dx + 18, mid.y - 20},
                             {mid.x + dx + 4, mid.y + 20}, 9),
               darken(coat, 0.12f));
    Vec head{mid.x - 95, mid.y + 8};
    Shape face = shapes::unite(
        shapes::ellipse(head, {60, 50}),
        shapes::unite(
            shapes::polygon(
                {{head.x - 52, head.y - 14}, {head.x - 44, head.y - 72}, {head.x - 10, head.y - 44}}, 3),
            shapes::polygon(
                {{head.x + 52, head.y - 14}, {head.x + 44, head.y - 72}, {head.x + 10, head.y - 44}}, 3)));
    p.sticker(face, coat, inkFor(coat), 3);
    // Only the 30 is mirrored; the 12 either side of it is not, so both lids are drawn left to
    // right. Their control point lies 10 lower, which makes them sag as closed eyes.
    for (float side : {-1.0f, 1.0f}) {
        p.stroke(shapes::curve({head.x + side * 30 - 12, head.y}, {head.x + side * 30, head.y + 10},
                               {head.x + side * 30 + 12, head.y}, 1),
                 4, ink);
        p.fill(shapes::circle({head.x + side * 38, head.y + 20}, 8), pink.withAlpha(0.8f));
    }
    // The tail goes on after the body and face, because it wraps round from the right and lies in
    // front of the body.
    p.fill(shapes::curve({mid.x + 120, mid.y + 20}, {mid.x + 40, mid.y + 90}, {mid.x - 40, mid.y + 60}, 22),
           coat);
    // "Z z" bubbles.
    for (int i = 0; i < 3; ++i)
        p.sticker(shapes::circle({head.x + 40 + i * 34.0f, head.y - 90 - i * 40.0f}, 10 + i * 5.0f),
                  snow.withAlpha(0.9f), sky, 2);
    Vec yarn{mid.x + 175, mid.y + 70};
    p.sticker(shapes::circle(yarn, 40), lavender, grape, 3);
    // The strands are ellipses tilted by up to 0.6 radians. Their longer half-axis is 36 against
    // the ball's radius of 40, so they stay inside it at any angle.
    for (float a : {-0.6f, 0.0f, 0.6f})
        p.stroke(shapes::ellipse(yarn, {36, 14}, a), 3, grape.withAlpha(0.7f));
    // The loose thread starts at (-30, +26) from the centre, about 39.7 away, so it appears to
    // leave the ball right at its edge.
    p.stroke(
        shapes::curve({yarn.x - 30, yarn.y + 26}, {yarn.x - 80, yarn.y + 70}, {yarn.x - 150, yarn.y + 50}, 2),
        3, grape);
    out.picture("Images/story/loading_bg", c, {}, 50);
}

void skyBackdrop(AssetWriter& out) {
    Canvas c(kBackW, kBackH);
    Painter p(c);
    // The same gradient as the menu's, at the same size, so the skies of the two screens match.
    skyGradient(p, kBackW, kBackH);
    cloud(p, {420, 200}, 40);
    cloud(p, {90, 620}, 30);
    cloud(p, {460, 820}, 26);
    out.picture("Images/story/sky_bg", c, {}, 50);
}

// A long row of town houses and offices along a pavement, wider than the screen so it can slide.
void street(AssetWriter& out) {
    const int w = 1200, h = 450;
    Canvas c(w, h);
    Painter p(c);
    const std::array<Color, 6> fronts{peach, mint, lavender, lemon, blush, sky};
    float x = 0;
    // The loop runs on width, not on a count: houses are added until `x` passes the right edge,
    // and the last one is cut off there. With the present sizes that takes nine.
    for (int i = 0; x < w; ++i) {
        // Remainders stand in for random numbers, so each run gives the same street. Widths fall
        // in 110 to 169 and heights in 200 to 349; house 1 is 147 wide and 253 high. Even the
        // tallest possible house leaves 31 pixels above it.
        float bw = 110.0f + float((i * 37) % 60);
        float bh = 200.0f + float((i * 53) % 150);
        Rect b{x, h - 70 - bh, bw, bh};
        Color front = lighten(fronts[size_t(i) % fronts.size()], 0.1f);
        p.sticker(shapes::roundRect(b, 6), front, inkFor(front), 2.5f);
        p.fill(shapes::rect({b.x, b.y, b.w, 14}), darken(front, 0.12f));
        // Windows start 30 below the roof edge and stop where less than 60 is left above the base.
        // The limit of 30 on the right, against a window width of 20, keeps at least 10 pixels of
        // wall.
        for (float wy = b.y + 30; wy < b.bottom() - 60; wy += 50)
            for (float wx = b.x + 16; wx < b.right() - 30; wx += 36)
                p.sticker(shapes::roundRect({wx, wy, 20, 28}, 3), glass, inkFor(glass), 1.5f);
        // The door comes after the windows because the lowest row can reach into its space. In
        // house 0 that row ends at y = 338 and the door starts at 328.
        p.sticker(shapes::roundRect({b.center().x - 16, b.bottom() - 52, 32, 52}, 4), wood, ink, 2);
        x += bw + 8;
    }
    p.fill(shapes::rect({0, float(h - 70), float(w), 70}),
           Paint::linear({0, float(h - 70)}, stone, {0, float(h)}, darken(stone, 0.15f)));
    // The trees come after the pavement since each trunk ends 4 pixels inside it, and each crown
    // comes after its trunk to hide the top.
    for (float tx = 40; tx < w; tx += 160) {
        p.fill(shapes::rect({tx - 4, float(h - 150), 8, 84}), cocoa);
        p.sticker(shapes::circle({tx, float(h - 160)}, 34), leaf, inkFor(leaf), 2.5f);
    }
    out.picture("Images/story/street", c, {}, 50);
}

void clouds(AssetWriter& out) {
    const int w = 1200, h = 210;
    Canvas c(w, h);
    Painter p(c);
    // Clouds stand 150 apart with heights and sizes varied by remainders, 90 to 137 and 30 to 42.
    // The first begins near x = 38 and the last ends near 1160, so neither side of the picture
    // cuts through a cloud.
    for (int i = 0; i < 8; ++i)
        cloud(p, {70.0f + i * 150.0f, 90.0f + float((i * 41) % 60)}, 30.0f + float((i * 17) % 14));
    out.picture("Images/story/clouds", c, {}, 50);
}

// A company's card: a paper sheet with a coloured header band and the company's emblem below.
void companyCard(AssetWriter& out, int number, Color band, void (*emblem)(Painter&, Vec)) {
    const int w = 640, h = 760;
    Canvas c(w, h);
    Painter p(c);
    Rect sheet{24, 20, w - 48.0f, h - 50.0f};
    p.softShadow(shapes::roundRect(sheet, 36), {0, 14}, 22, palette::shadow);
    p.sticker(shapes::roundRect(sheet, 36), paper, ink, 4);
    // Intersecting the same rounded sheet with a box ending at y = 250 gives the header the
    // sheet's own top corners and a straight lower edge. The band from 246 to 254 then covers that
    // edge.
    Shape header = shapes::intersect(shapes::roundRect(sheet, 36), shapes::rect({0, 0, float(w), 250}));
    p.fill(header, lighten(band, 0.35f));
    p.fill(shapes::rect({sheet.x, 246, sheet.w, 8}), band);
    // The bounds allow two ruled lines, at y = 480 and 492.
    for (float y = 480; y < 500; y += 12)
        p.fill(shapes::rect({sheet.x + 40, y, sheet.w - 80, 3}), stone.withAlpha(0.4f));
    // The emblem gets just its centre, (320, 610). About 115 pixels are free above it, up to the
    // ruled lines, and 120 below, down to the sheet's edge. A new emblem function has to fit that
    // space, since its size is not passed or checked.
    emblem(p, {w * 0.5f, 610});
    out.picture("Images/story/company_" + std::to_string(number), c);
}

void laptop(Painter& p, Vec c) {
    p.sticker(shapes::roundRect({c.x - 80, c.y - 70, 160, 100}, 10), steel, ink, 3);
    p.fill(shapes::roundRect({c.x - 66, c.y - 58, 132, 76}, 6), glass);
    p.sticker(shapes::roundRect({c.x - 100, c.y + 30, 200, 20}, 8), lighten(steel, 0.2f), ink, 3);
    p.fill(pawShape({c.x - 16, c.y - 36, 32, 30}), blue);
}

void parcel(Painter& p, Vec c) {
    p.sticker(shapes::roundRect({c.x - 80, c.y - 70, 160, 130}, 8), lightWood, ink, 3);
    p.fill(shapes::rect({c.x - 14, c.y - 70, 28, 130}), darken(lightWood, 0.15f));
    p.fill(shapes::rect({c.x - 80, c.y - 24, 160, 10}), darken(lightWood, 0.15f));
}

// The tail's tip lies at 60, inside the body's half-width of 80, so the union closes without a
// gap. The gradient runs over the full length, from -80 at the nose to 120 at the tail.
void fish(Painter& p, Vec c) {
    Shape body =
        shapes::unite(shapes::ellipse(c, {80, 44}),
                      shapes::polygon({{c.x + 60, c.y}, {c.x + 120, c.y - 44}, {c.x + 120, c.y + 44}}, 6));
    p.sticker(body, Paint::linear({c.x - 80, c.y}, sky, {c.x + 120, c.y}, blue), ink, 3);
    p.fill(shapes::circle({c.x - 46, c.y - 8}, 8), ink);
}

void yarn(Painter& p, Vec c) {
    p.sticker(shapes::circle(c, 70), pink, rose, 3);
    for (float a : {-0.7f, 0.0f, 0.7f})
        p.stroke(shapes::ellipse(c, {64, 24}, a), 4, rose.withAlpha(0.7f));
}

void houseWithHeart(Painter& p, Vec c) {
    // The rectangle is nearly square, as the arch in catHouse needs, and reaches 100 above and 70
    // below the emblem's centre.
    catHouse(p, {c.x - 90, c.y - 100, 180, 170});
    p.sticker(shapes::heart({c.x + 100, c.y - 70}, 36), rose, ink, 3);
}

// The job seeker in a new suit, smiling, holding a résumé in front.
void jobSeeker(AssetWriter& out) {
    const int w = 420, h = 600;
    Canvas c(w, h);
    Painter p(c);
    const Color suit = Color::rgb(0x4F6FA8), skin = Color::rgb(0xFFD9BF), hair = Color::rgb(0x5A3B2C);
    p.softShadow(shapes::ellipse({210, 580}, {120, 16}), {0, 0}, 12, palette::shadow);
    // Legs and shoes.
    for (float x : {170.0f, 250.0f}) {
        // The legs begin at y = 400, within the jacket's span of 240 to 440, so the jacket drawn
        // later hides their upper ends.
        p.sticker(shapes::roundRect({x - 26, 400, 52, 160}, 14), darken(suit, 0.12f), ink, 3);
        p.sticker(shapes::ellipse({x + 4, 568}, {40, 16}), charcoal, ink, 3);
    }
    // Body: a jacket over a white shirt and a red tie.
    Shape jacket = shapes::roundRect({110, 240, 200, 200}, 50);
    p.sticker(jacket, suit, ink, 3);
    p.fill(shapes::polygon({{180, 244}, {240, 244}, {210, 330}}, 4), snow);
    p.fill(shapes::polygon({{202, 250}, {218, 250}, {222, 320}, {210, 336}, {198, 320}}, 2), red);
    // Head, hair, face.
    Vec head{210, 160};
    p.sticker(shapes::circle(head, 86), skin, inkFor(skin), 3);
    // The hair is a circle 4 pixels larger than the head, cut off at y = 130. That gives a cap
    // with a slight overhang and leaves the eyes at y = 166 clear.
    p.fill(shapes::intersect(shapes::circle(head, 90), shapes::rect({100, 60, 220, 70})), hair);
    p.fill(shapes::ellipse({170, 118}, {40, 22}, -0.3f), hair);
    for (float side : {-1.0f, 1.0f}) {
        p.fill(shapes::ellipse({head.x + side * 30, head.y + 6}, {8, 11}), ink);
        p.fill(shapes::circle({head.x + side * 52, head.y + 34}, 12), pink.withAlpha(0.8f));
    }
    p.stroke(shapes::curve({head.x - 22, head.y + 40}, {head.x, head.y + 60}, {head.x + 22, head.y + 40}, 1),
             5, ink);
    // Arms holding the résumé.
    Rect paperRect{150, 300, 120, 150};
    // Layering makes the grip: sleeves first, then the paper over them, then the hands over the
    // paper. The hands are centred at x = 154 and 266, close to the paper's edges at 150 and 270,
    // so moving the paper means moving the hands.
    for (float side : {-1.0f, 1.0f})
        p.sticker(shapes::line({210 + side * 92, 270}, {210 + side * 56, 380}, 40), suit, ink, 3);
    p.softShadow(shapes::rect(paperRect), {0, 6}, 8, palette::shadow);
    p.sticker(shapes::roundRect(paperRect, 6), paper, ink, 3);
    for (float y = paperRect.y + 40; y < paperRect.bottom() - 14; y += 20)
        p.fill(shapes::rect({paperRect.x + 16, y, paperRect.w - 32, 4}), stone);
    p.fill(shapes::roundRect({paperRect.x + 16, paperRect.y + 12, 34, 20}, 4), sky);
    for (float side : {-1.0f, 1.0f})
        p.sticker(shapes::circle({210 + side * 56, 388}, 20), skin, inkFor(skin), 3);
    out.picture("Images/story/job_seeker", c);
}

} // namespace

// The one function here visible to other files. Each call builds its own canvas and hands it to
// `out`, so the pictures don't depend on this order. The card number becomes part of the picture's
// name, so renumbering a card renames its picture.
void drawStoryArt(AssetWriter& out) {
    menuBackdrop(out);
    titlePlate(out);
    loadingBackdrop(out);
    skyBackdrop(out);
    street(out);
    clouds(out);
    companyCard(out, 1, blue, laptop);
    companyCard(out, 2, honey, parcel);
    companyCard(out, 3, teal, fish);
    companyCard(out, 4, lavender, yarn);
    companyCard(out, 5, coral, houseWithHeart);
    jobSeeker(out);
}

} // namespace artgen
