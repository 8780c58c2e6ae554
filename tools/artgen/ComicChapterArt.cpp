// The comic chapters 3 and 4 of 小樱's diary: 小樱 (a cream cat with pink ears and a pink collar)
// waits at home while her girl 小晴 (a bob of dark hair, a pink dress) is in hospital. Panels of the
// rooms and windows in rain, snow and spring, the hospital report, the photo under the cherry tree,
// the plants with their dead leaves, the stopped clock and its hands, the sky that turns through
// the days, and the comic's bubbles, strips, frame and portrait. Images/story/comic,
// Images/story/chapter03 and Images/story/chapter04.
#include "Art.h"
#include "Painter.h"
#include "Palette.h"

#include <cmath>
#include <string>

namespace artgen {
namespace {

using namespace palette;

// Shared by the drawing functions below, so changing one recolours that detail in the chapter
// panels and the portrait alike. The cats' outlines also follow coat, through inkFor.
const Color coat = Color::rgb(0xFFF1DC);
const Color skin = Color::rgb(0xFFDCC4);
const Color hair = Color::rgb(0x4E3326);
const Color dress = Color::rgb(0xF7A1B8);
const Color dusk = Color::rgb(0x8E86B8);
const Color rainSky = Color::rgb(0x9AA8BA);
const Color night = Color::rgb(0x2F3A66);
const Color blossom = Color::rgb(0xFFC2D4);

// The prefixes keep their trailing slash because names are appended directly: kCh3 + "photo" gives
// Images/story/chapter03/photo. These strings are built at program start-up, so nothing here
// should be called from another file's static initialisers.
const std::string kComic = "Images/story/comic/";
const std::string kCh3 = "Images/story/chapter03/";
const std::string kCh4 = "Images/story/chapter04/";

// A panel's frame: a thick ink border with rounded corners, drawn last over the scene.
void frame(Painter& p, int w, int h) {
    // The border's centre line is inset by 4, so a 500 by 320 panel gets a 492 by 312 rectangle.
    // The area outside it is erased first and the ink drawn second; the other way round, the erase
    // would trim the line's outer side.
    Rect r{4, 4, float(w) - 8, float(h) - 8};
    p.erase(shapes::subtract(shapes::rect({0, 0, float(w), float(h)}), shapes::roundRect(r, 14)));
    p.stroke(shapes::roundRect(r, 14), 6, ink);
}

// Wall and floor of a room: the wall in a soft gradient, the floor a band of boards.
void room(Painter& p, int w, int h, Color wall, float floorAt) {
    // Covers the whole canvas, so it has to be the first thing drawn in a panel. The wall's
    // gradient finishes at floorAt and the floor is then painted over the rest.
    p.fill(shapes::rect({0, 0, float(w), float(h)}),
           Paint::linear({0, 0}, lighten(wall, 0.12f), {0, floorAt}, wall));
    Rect floor{0, floorAt, float(w), float(h) - floorAt};
    p.fill(shapes::rect(floor), Paint::linear({0, floorAt}, lightWood, {0, float(h)}, wood));
    // Each board line leans 40 to the right on its way down. Starting at -40 makes the first one
    // reach the left edge at the bottom; with w 500 there are eight lines, the last starting at x
    // 450.
    for (float x = -40; x < w; x += 70)
        p.fill(shapes::line({x, floorAt + 4}, {x + 40, float(h)}, 2), darkWood.withAlpha(0.35f));
    // The skirting board spans from 8 above the floor's edge to 2 below it and hides the seam
    // between the two fills.
    p.fill(shapes::rect({0, floorAt - 8, float(w), 10}), lighten(wood, 0.2f));
}

// Cloudy gets the plain sky gradient and nothing more; the other four add their own details in
// window().
enum class Weather { Rain, Snow, Spring, Night, Cloudy };

// A window with four panes showing the weather outside; `r` is the glass.
void window(Painter& p, Rect r, Weather weather, uint32_t seed = 7) {
    // Spring and Cloudy both fall through to the palette's sky colour. A new Weather value would
    // do the same until it is given a branch here.
    Color top = weather == Weather::Night  ? night
                : weather == Weather::Rain ? rainSky
                : weather == Weather::Snow ? Color::rgb(0xC9D6E6)
                                           : sky;
    Color bottom = weather == Weather::Night ? Color::rgb(0x4B5990) : lighten(top, 0.35f);
    // r is the glass alone: the wooden frame reaches 10 further on each side, so callers must
    // leave that much room, plus some for the shadow.
    p.softShadow(shapes::roundRect(r.inset(-10), 8), {0, 6}, 10, palette::shadow);
    p.fill(shapes::roundRect(r.inset(-10), 8), lightWood);
    p.fill(shapes::rect(r), Paint::linear({0, r.y}, top, {0, r.bottom()}, bottom));
    uint32_t s = seed;
    // A small generator with its own state, so a given seed yields the same window on each run and
    // another seed scatters things differently. The unsigned multiplication wraps by definition,
    // and 16 middle bits are scaled to 0 .. 1, both ends included. Seed 7 gives about 0.42 first.
    auto rnd = [&s] {
        s = s * 1103515245u + 12345u;
        return float((s >> 8) & 0xFFFF) / 65535.0f;
    };
    if (weather == Weather::Spring) {
        // A cherry tree outside, in full bloom.
        Vec base{r.x + r.w * 0.7f, r.bottom()};
        p.fill(shapes::line(base, {base.x - 6, r.y + r.h * 0.45f}, 14), cocoa);
        // Nine overlapping blossoms alternate between two pinks. Positions and sizes are fractions
        // of the glass, so the tree scales with the window.
        for (int i = 0; i < 9; ++i)
            p.fill(shapes::circle({r.x + r.w * (0.35f + rnd() * 0.6f), r.y + r.h * (0.1f + rnd() * 0.4f)},
                                  r.w * (0.1f + rnd() * 0.08f)),
                   i % 2 ? blossom : pink);
        // The strip of grass comes after the tree so that it hides the foot of the trunk.
        p.fill(shapes::rect({r.x, r.bottom() - r.h * 0.12f, r.w, r.h * 0.12f}), leaf);
    }
    if (weather == Weather::Snow) {
        // Drifts outside, seen only through the glass.
        Shape drifts =
            shapes::unite(shapes::ellipse({r.x + r.w * 0.3f, r.bottom()}, {r.w * 0.5f, r.h * 0.16f}),
                          shapes::ellipse({r.x + r.w * 0.85f, r.bottom()}, {r.w * 0.4f, r.h * 0.12f}));
        // The drifts are centred on the lower edge and reach beyond the sides of the glass, so
        // they are clipped to it; otherwise snow would lie over the wooden frame.
        p.fill(shapes::intersect(drifts, shapes::rect(r)), snow);
    }
    if (weather == Weather::Night) {
        // The crescent is a lemon disc partly covered by a smaller one in the night colour, moved
        // up and right. For glass 150 by 130 at (300, 40) the discs are centred at (408, 76.4) and
        // (414, 72.5), with radii 15 and 13.5.
        p.fill(shapes::circle({r.x + r.w * 0.72f, r.y + r.h * 0.28f}, r.w * 0.1f), lemon);
        p.fill(shapes::circle({r.x + r.w * 0.76f, r.y + r.h * 0.25f}, r.w * 0.09f), night);
    }
    // One loop serves all weathers: 26 drops or flakes, but 10 stars and 12 petals through the
    // limits on i.
    for (int i = 0; i < 26; ++i) {
        // Two random values are taken on each turn even when nothing is drawn. Inside the braces
        // they are evaluated left to right, so x gets the first and y the second.
        Vec at{r.x + rnd() * r.w, r.y + rnd() * r.h};
        if (weather == Weather::Rain)
            p.fill(shapes::line(at, {at.x - 4, at.y + 14}, 2), snow.withAlpha(0.7f));
        else if (weather == Weather::Snow)
            p.fill(shapes::circle(at, 2.5f + rnd() * 2), snow);
        else if (weather == Weather::Night && i < 10)
            p.fill(shapes::star(at, 3, 1.4f), lemon.withAlpha(0.8f));
        else if (weather == Weather::Spring && i < 12)
            p.fill(shapes::ellipse(at, {4, 2.5f}, rnd() * 3), blossom);
    }
    // The cross bars come after the weather so that rain and snow pass behind them. They are 8
    // thick and centred, which makes the four panes equal.
    p.fill(shapes::rect({r.center().x - 4, r.y, 8, r.h}), lightWood);
    p.fill(shapes::rect({r.x, r.center().y - 4, r.w, 8}), lightWood);
    p.stroke(shapes::roundRect(r.inset(-10), 8), 3, ink);
    p.stroke(shapes::rect(r), 2, ink.withAlpha(0.6f));
}

// 小樱 sitting, seen from the front; `s` tall, feet at `feet`. `lookUp` turns her eyes up.
void catFront(Painter& p, Vec feet, float s, bool lookUp = false, bool happy = false) {
    // Works back to front, like the other cats: tail, body, face, then the features. The tail
    // starts 0.217 s from the middle, inside the body's half width of 0.31 s, so its root ends up
    // hidden.
    Color line = inkFor(coat);
    float w = s * 0.62f;
    Shape body = shapes::ellipse({feet.x, feet.y - s * 0.3f}, {w * 0.5f, s * 0.32f});
    Vec head{feet.x, feet.y - s * 0.7f};
    // side is -1 or 1 and mirrors the triangle about the head's centre, so both ears come from one
    // set of numbers. They are united with the head to share its outline.
    auto ear = [&](float side) {
        return shapes::polygon({{head.x + side * s * 0.26f, head.y - s * 0.06f},
                                {head.x + side * s * 0.21f, head.y - s * 0.36f},
                                {head.x + side * s * 0.04f, head.y - s * 0.18f}},
                               2);
    };
    Shape face = shapes::unite(shapes::ellipse(head, {s * 0.28f, s * 0.23f}), shapes::unite(ear(-1), ear(1)));
    Shape tail = shapes::curve({feet.x + w * 0.35f, feet.y - s * 0.08f}, {feet.x + w * 1.1f, feet.y},
                               {feet.x + w * 0.85f, feet.y - s * 0.5f}, s * 0.1f);
    p.sticker(tail, coat, line, s * 0.025f);
    p.softShadow(body, {0, s * 0.03f}, s * 0.05f, palette::shadow);
    p.sticker(body, coat, line, s * 0.025f);
    p.sticker(face, coat, line, s * 0.025f);
    for (float side : {-1.0f, 1.0f}) {
        // The pink inner ear is a smaller triangle inside the outer one, leaving a rim of coat
        // around it.
        p.fill(shapes::polygon({{head.x + side * s * 0.21f, head.y - s * 0.1f},
                                {head.x + side * s * 0.19f, head.y - s * 0.29f},
                                {head.x + side * s * 0.09f, head.y - s * 0.17f}},
                               1),
               pink);
        // lookUp moves the eyes from 0.01 s below the head's centre to 0.05 s above it: with s
        // 100, from 1 below to 5 above. The happy eyes use the same point, so both flags can be
        // set together.
        Vec eye{head.x + side * s * 0.1f, head.y - (lookUp ? s * 0.05f : -s * 0.01f)};
        // Happy eyes are arcs with the middle higher than the ends, the reverse of the sleeping
        // lids in catCurled.
        if (happy)
            p.stroke(shapes::curve({eye.x - s * 0.04f, eye.y}, {eye.x, eye.y - s * 0.05f},
                                   {eye.x + s * 0.04f, eye.y}, 1),
                     s * 0.02f, ink);
        else
            p.fill(shapes::ellipse(eye, {s * 0.03f, s * 0.045f}), ink);
        p.fill(shapes::circle({head.x + side * s * 0.17f, head.y + s * 0.08f}, s * 0.035f),
               pink.withAlpha(0.8f));
    }
    p.fill(shapes::polygon({{head.x - s * 0.03f, head.y + s * 0.05f},
                            {head.x + s * 0.03f, head.y + s * 0.05f},
                            {head.x, head.y + s * 0.085f}},
                           1),
           rose);
    // The pink collar with a little bell, and a petal on her forehead: 小樱.
    p.sticker(shapes::roundRect({feet.x - s * 0.2f, head.y + s * 0.19f, s * 0.4f, s * 0.06f}, s * 0.03f),
              rose, line, s * 0.015f);
    // The bell is centred 0.27 s below the head's centre and the collar ends at 0.25 s, so it
    // hangs over the collar's lower edge and must be drawn after it.
    p.sticker(shapes::circle({feet.x, head.y + s * 0.27f}, s * 0.035f), honey, line, s * 0.012f);
    p.fill(shapes::ellipse({head.x, head.y - s * 0.13f}, {s * 0.035f, s * 0.022f}), pink);
}

// 小樱 from behind, sitting and looking out.
void catBack(Painter& p, Vec feet, float s) {
    // The order is tail, body, head, collar, with no face. The feet point is where she sits, so
    // callers pass the top of a sill or the floor line as its y.
    Color line = inkFor(coat);
    Vec head{feet.x, feet.y - s * 0.72f};
    Shape body = shapes::ellipse({feet.x, feet.y - s * 0.3f}, {s * 0.3f, s * 0.33f});
    Shape ears = shapes::unite(shapes::polygon({{head.x - s * 0.24f, head.y - s * 0.02f},
                                                {head.x - s * 0.2f, head.y - s * 0.33f},
                                                {head.x - s * 0.03f, head.y - s * 0.16f}},
                                               2),
                               shapes::polygon({{head.x + s * 0.24f, head.y - s * 0.02f},
                                                {head.x + s * 0.2f, head.y - s * 0.33f},
                                                {head.x + s * 0.03f, head.y - s * 0.16f}},
                                               2));
    p.sticker(shapes::curve({feet.x + s * 0.2f, feet.y - s * 0.05f}, {feet.x + s * 0.55f, feet.y},
                            {feet.x + s * 0.45f, feet.y - s * 0.35f}, s * 0.09f),
              coat, line, s * 0.025f);
    p.sticker(body, coat, line, s * 0.025f);
    p.sticker(shapes::unite(shapes::ellipse(head, {s * 0.26f, s * 0.22f}), ears), coat, line, s * 0.025f);
    // The back of the collar is a plain band without outline or bell, laid over the place where
    // head and body meet.
    p.fill(shapes::roundRect({feet.x - s * 0.19f, head.y + s * 0.17f, s * 0.38f, s * 0.06f}, s * 0.03f),
           rose);
}

// 小樱 curled up asleep.
void catCurled(Painter& p, Vec c, float s) {
    // Unlike the sitting cats, this one is placed by the centre of her body. With s 110 the body
    // is 121 wide and 66 tall around c.
    Color line = inkFor(coat);
    p.softShadow(shapes::ellipse(c, {s * 0.55f, s * 0.3f}), {0, s * 0.05f}, s * 0.06f, palette::shadow);
    p.sticker(shapes::ellipse(c, {s * 0.55f, s * 0.3f}), coat, line, s * 0.025f);
    // The tail starts at the right and curls below the body toward the left. It is drawn over the
    // body, and the head afterwards, so nothing covers the face.
    p.sticker(shapes::curve({c.x + s * 0.45f, c.y}, {c.x + s * 0.2f, c.y + s * 0.42f},
                            {c.x - s * 0.3f, c.y + s * 0.2f}, s * 0.1f),
              coat, line, s * 0.02f);
    Vec head{c.x - s * 0.3f, c.y - s * 0.05f};
    Shape ear = shapes::polygon({{head.x - s * 0.18f, head.y - s * 0.05f},
                                 {head.x - s * 0.16f, head.y - s * 0.3f},
                                 {head.x + s * 0.0f, head.y - s * 0.15f}},
                                2);
    // Head and its single ear are joined first so that they get one outline.
    p.sticker(shapes::unite(shapes::ellipse(head, {s * 0.22f, s * 0.18f}), ear), coat, line, s * 0.025f);
    for (float side : {-1.0f, 1.0f})
        p.stroke(shapes::curve({head.x + side * s * 0.09f - s * 0.04f, head.y},
                               {head.x + side * s * 0.09f, head.y + s * 0.03f},
                               {head.x + side * s * 0.09f + s * 0.04f, head.y}, 1),
                 s * 0.018f, ink);
    // "Z z" above her.
    p.stroke(shapes::polyline({{head.x + s * 0.1f, head.y - s * 0.55f},
                               {head.x + s * 0.22f, head.y - s * 0.55f},
                               {head.x + s * 0.1f, head.y - s * 0.42f},
                               {head.x + s * 0.22f, head.y - s * 0.42f}},
                              1),
             s * 0.025f, lavender);
}

// 小晴: a girl with a dark bob and a pink dress, `s` tall, feet at `feet`, smiling.
void girl(Painter& p, Vec feet, float s, bool armsUp = false) {
    // Legs and arms are drawn before the dress and take the skin's outline colour; the dress gets
    // one that suits its own pink.
    Color line = inkFor(skin);
    Vec head{feet.x, feet.y - s * 0.78f};
    // The legs reach 0.28 s above the feet and the hem is at 0.24 s, so the dress hides their
    // upper ends.
    for (float side : {-1.0f, 1.0f})
        p.sticker(shapes::roundRect(
                      {feet.x + side * s * 0.07f - s * 0.035f, feet.y - s * 0.28f, s * 0.07f, s * 0.26f},
                      s * 0.03f),
                  skin, line, s * 0.012f);
    Shape body = shapes::polygon({{feet.x - s * 0.12f, feet.y - s * 0.62f},
                                  {feet.x + s * 0.12f, feet.y - s * 0.62f},
                                  {feet.x + s * 0.22f, feet.y - s * 0.24f},
                                  {feet.x - s * 0.22f, feet.y - s * 0.24f}},
                                 s * 0.03f);
    // armsUp changes just the height of the hands, from 0.36 s to 0.5 s above the feet: for s 210
    // that is from about 76 to 105. The dress is drawn next and covers the shoulders.
    for (float side : {-1.0f, 1.0f})
        p.sticker(
            shapes::line({feet.x + side * s * 0.11f, feet.y - s * 0.58f},
                         {feet.x + side * s * (armsUp ? 0.2f : 0.2f), feet.y - s * (armsUp ? 0.5f : 0.36f)},
                         s * 0.06f),
            skin, line, s * 0.012f);
    p.sticker(body, dress, inkFor(dress), s * 0.015f);
    // The bob is built in three layers: a full disc of hair, the face laid over it, and then the
    // fringe over the forehead.
    p.fill(shapes::circle(head, s * 0.19f), hair);
    p.sticker(shapes::ellipse({head.x, head.y + s * 0.02f}, {s * 0.15f, s * 0.16f}), skin, line, s * 0.012f);
    // The fringe is the same hair disc cut to a band from 0.2 s to 0.1 s above the head's centre.
    // The face reaches 0.14 s above it, so its upper edge disappears under the hair.
    p.fill(shapes::intersect(shapes::circle(head, s * 0.19f),
                             shapes::rect({head.x - s * 0.2f, head.y - s * 0.2f, s * 0.4f, s * 0.1f})),
           hair);
    for (float side : {-1.0f, 1.0f}) {
        p.stroke(shapes::curve({head.x + side * s * 0.06f - s * 0.03f, head.y + s * 0.02f},
                               {head.x + side * s * 0.06f, head.y - s * 0.01f},
                               {head.x + side * s * 0.06f + s * 0.03f, head.y + s * 0.02f}, 1),
                 s * 0.014f, ink);
        p.fill(shapes::circle({head.x + side * s * 0.1f, head.y + s * 0.08f}, s * 0.025f),
               pink.withAlpha(0.8f));
    }
    p.stroke(shapes::curve({head.x - s * 0.04f, head.y + s * 0.1f}, {head.x, head.y + s * 0.13f},
                           {head.x + s * 0.04f, head.y + s * 0.1f}, 1),
             s * 0.012f, ink);
    p.fill(shapes::circle({head.x + s * 0.13f, head.y - s * 0.12f}, s * 0.03f),
           blossom); // a flower hair clip
}

// r is the mattress with its blanket, not the whole bed: the headboard rises half of r.h above it,
// and callers need to keep that space free.
void bed(Painter& p, Rect r, bool withPillowDent = false) {
    p.softShadow(shapes::rect(r), {0, 8}, 10, palette::shadow);
    // The headboard starts half a height above r and is one and a half heights tall, so it ends
    // level with the mattress: for y 250 and height 90 it runs from 205 to 340.
    p.sticker(shapes::roundRect({r.x, r.y - r.h * 0.5f, r.w * 0.12f, r.h * 1.5f}, 8), caramel, ink, 3);
    p.sticker(shapes::roundRect(r, 10), Paint::linear(r.at(0, 0), blush, r.at(0, 1), pink), ink, 3);
    // The pillow is given in fractions of the bed, and the dent below sits at its middle: 0.14
    // plus half of 0.3 is 0.29.
    p.sticker(shapes::roundRect(r.sub(0.14f, 0.05f, 0.3f, 0.35f), 10), snow, ink, 2);
    if (withPillowDent)
        p.fill(shapes::ellipse(r.at(0.29f, 0.22f), {r.w * 0.08f, r.h * 0.06f}), stone.withAlpha(0.5f));
}

void table(Painter& p, Rect top) {
    p.softShadow(shapes::rect(top), {0, 10}, 12, palette::shadow);
    // top is the slab alone; the legs hang 2.2 times its height below. For a slab at y 220 and 34
    // thick they run from 254 to about 329. The slab follows, so its outline closes over their
    // upper ends.
    for (float fx : {0.08f, 0.88f})
        p.sticker(shapes::rect({top.x + top.w * fx, top.bottom(), top.w * 0.05f, top.h * 2.2f}), darkWood,
                  ink, 2);
    p.sticker(shapes::roundRect(top, 8), Paint::linear(top.at(0, 0), lightWood, top.at(0, 1), wood), ink, 3);
}

// base is the foot of the trunk. The crown is painted after the trunk and hides its upper end.
void cherryTree(Painter& p, Vec base, float s) {
    p.fill(shapes::curve(base, {base.x - s * 0.08f, base.y - s * 0.5f},
                         {base.x + s * 0.05f, base.y - s * 0.8f}, s * 0.1f),
           cocoa);
    // Each row holds the x offset, y offset and radius of a blossom as fractions of s, with
    // negative y above the base. With s 200 and base (300, 250) the first is centred at (240, 80)
    // with radius 50.
    const float spots[][3] = {{-0.3f, -0.85f, 0.25f},  {0.15f, -0.95f, 0.3f},  {0.4f, -0.7f, 0.22f},
                              {-0.05f, -0.65f, 0.22f}, {-0.45f, -0.6f, 0.18f}, {0.3f, -1.1f, 0.2f}};
    int i = 0;
    // The counter is read before it is raised, so the colours alternate starting with pink. The
    // outline stays 2 thick whatever the size of the tree.
    for (const auto& sp : spots)
        p.sticker(shapes::circle({base.x + sp[0] * s, base.y + sp[1] * s}, sp[2] * s),
                  i++ % 2 ? blossom : pink, inkFor(pink), 2);
}

// Writes a finished scene with the writer's default settings. Callers draw the frame before this,
// since nothing added to the canvas afterwards would belong to the picture being written.
void pictureOf(AssetWriter& out, const std::string& path, Canvas& c) {
    out.picture(path, c);
}

// --- the comic's own pieces

void bubble(AssetWriter& out, bool tailLeft) {
    // These sizes and the stretch insets belong together. A left tail spans x 26 to 82 and starts
    // at y 110, inside the fixed 100 columns and the fixed lowest 64 rows, which begin at y 106. A
    // tail moved beyond those limits would be distorted when the bubble stretches.
    const int w = 240, h = 170;
    Canvas c(w, h);
    Painter p(c);
    Shape body = shapes::roundRect({6, 6, float(w) - 12, 120}, 36);
    // The tail leans outward: the left one has its base around x 60 and its tip at 26, the right
    // one 180 and 214. Its base lies inside the body, which ends at y 126, so the two unite.
    float tx = tailLeft ? 60 : float(w) - 60, dir = tailLeft ? -1.0f : 1.0f;
    Shape tail = shapes::polygon({{tx - 22, 110}, {tx + 22, 110}, {tx + dir * 34, float(h) - 8}}, 3);
    Shape all = shapes::unite(body, tail);
    p.softShadow(all, {0, 4}, 6, palette::shadow);
    p.sticker(all, snow, ink, 4);
    // Left, bottom, right, top insets: the corners and the tail stay as drawn.
    out.picture(kComic + (tailLeft ? "speech_left" : "speech_right"), c, {}, 100, {100, 64, 100, 44});
}

// The rounded corners end 27 pixels from the edges, within the insets of 30 and 28, so just a
// plain block 60 wide and 4 tall stretches.
void hintStrip(AssetWriter& out) {
    Canvas c(120, 60);
    Painter p(c);
    p.sticker(shapes::roundRect({3, 3, 114, 54}, 24), blush, rose, 3);
    out.picture(kComic + "hint_strip", c, {}, 100, {30, 28, 30, 28});
}

void titleRibbon(AssetWriter& out) {
    Canvas c(380, 75);
    Painter p(c);
    // The two tails are drawn first and the band over them. Subtracting side times an offset
    // points inward on both sides: the left tail runs from 4 to 54 with its notch at 22, the right
    // one from 376 to 326 with its notch at 358. The band covers the inner 18 pixels of each.
    for (float side : {-1.0f, 1.0f}) {
        float x = side < 0 ? 4 : 376;
        p.sticker(shapes::polygon(
                      {{x, 20}, {x - side * 50, 20}, {x - side * 50, 70}, {x, 70}, {x - side * 18, 45}}, 2),
                  berry, ink, 3);
    }
    p.sticker(shapes::roundRect({36, 6, 308, 56}, 12), Paint::linear({0, 6}, rose, {0, 62}, berry), ink, 3);
    out.picture(kComic + "title_ribbon", c);
}

// The cream area starts at 26 and has corners of radius 4, so the insets of 30 end exactly where
// its corners do. The wooden edge and those corners keep their size while the middle stretches.
void photoFrame(AssetWriter& out) {
    Canvas c(240, 180);
    Painter p(c);
    p.softShadow(shapes::roundRect({8, 8, 224, 164}, 10), {0, 6}, 8, palette::shadow);
    p.sticker(shapes::roundRect({8, 8, 224, 164}, 10), Paint::linear({0, 0}, caramel, {0, 180}, darkWood),
              ink, 3);
    p.fill(shapes::roundRect({26, 26, 188, 128}, 4), cream);
    out.picture(kComic + "photo_frame", c, {}, 100, {30, 30, 30, 30});
}

void portrait(AssetWriter& out) {
    Canvas c(100, 100);
    Painter p(c);
    p.sticker(shapes::circle({50, 50}, 46), blush, rose, 3);
    // The cat gets a canvas of her own because the mask has to cut her and leave the pink disc and
    // its outline alone.
    Canvas cat(100, 100);
    Painter q(cat);
    // Her feet are at y 150, below the 100 pixel canvas, so the picture closes in on her face: the
    // head's centre is at 66 and the ear tips near 23.
    catFront(q, {50, 150}, 120);
    // The mask's radius of 44 is smaller than the disc's 46, which keeps the cat clear of the
    // disc's edge. The small function lets the mask be drawn and passed on in one place.
    cat.maskBy([&] {
        Canvas m(100, 100);
        Painter(m).fill(shapes::circle({50, 50}, 44), snow);
        return m;
    }());
    c.draw(cat, 0, 0);
    out.picture(kComic + "portrait_xiaoying", c);
}

// kind picks the pot's colour and becomes part of the picture's name, plant_0 and so on. Values
// other than 0 and 1 get the lavender pot.
void potPlant(AssetWriter& out, int kind) {
    const int w = 120, h = 165;
    Canvas c(w, h);
    Painter p(c);
    Color pot = kind == 0 ? coral : kind == 1 ? teal : lavender;
    Vec base{60, 118};
    // Offsets of the leaf tips from the base, with negative y upward: {0, -98} puts a tip at (60,
    // 20).
    const float stems[][2] = {{-30, -86}, {0, -98}, {28, -82}, {-12, -64}, {16, -55}};
    for (const auto& st : stems) {
        Vec tip{base.x + st[0], base.y + st[1]};
        p.stroke(shapes::curve(base, {base.x + st[0] * 0.3f, base.y + st[1] * 0.6f}, tip, 1), 4,
                 darken(grass, 0.2f));
        // The leaf is turned by the angle of the straight line from base to tip, so it points away
        // from the pot. For the middle stem, {0, -98}, that is minus a quarter turn, or straight
        // up.
        p.sticker(shapes::ellipse(tip, {10, 6}, std::atan2(st[1], st[0])), leaf, inkFor(leaf), 1.5f);
    }
    // The pot comes after the stems. They meet at y 118, below its upper edge at 112, so their
    // common point is hidden; the rim then covers the edge itself.
    Shape potShape = shapes::polygon({{26, 112}, {94, 112}, {84, 160}, {36, 160}}, 4);
    p.softShadow(potShape, {0, 3}, 4, palette::shadow);
    p.sticker(potShape, pot, ink, 3);
    p.fill(shapes::roundRect({22, 106, 76, 14}, 5), lighten(pot, 0.2f));
    p.stroke(shapes::roundRect({22, 106, 76, 14}, 5), 2.5f, ink);
    out.picture(kComic + "plant_" + std::to_string(kind), c);
}

void deadLeafPicture(AssetWriter& out) {
    Canvas c(45, 45);
    Painter p(c);
    // The tilt of -0.7 radians is about 40 degrees, rising to the right. The vein runs corner to
    // corner through the same centre, (22, 22), so a change of tilt needs its end points moved
    // too.
    Shape l = shapes::ellipse({22, 22}, {18, 11}, -0.7f);
    p.sticker(l, Color::rgb(0xC9964F), Color::rgb(0x7A5530), 2);
    p.stroke(shapes::line({10, 34}, {34, 10}, 1), 1.5f, Color::rgb(0x7A5530));
    p.fill(shapes::circle({28, 20}, 3), Color::rgb(0x9E6E3A));
    out.picture(kComic + "dead_leaf", c);
}

void bloomPicture(AssetWriter& out) {
    Canvas c(75, 75);
    Painter p(c);
    for (int i = 0; i < 5; ++i) {
        // The petals are 72 degrees apart. Sine for x and minus cosine for y start at the top and
        // go clockwise: the first centre is (37.5, 23.5), the second about (50.8, 33.2). They lie
        // close enough to overlap, and the yellow middle covers the place where they meet.
        float a = i * 2 * 3.14159265f / 5;
        p.sticker(shapes::circle({37.5f + std::sin(a) * 14, 37.5f - std::cos(a) * 14}, 11), blossom,
                  inkFor(pink), 2);
    }
    p.sticker(shapes::circle({37.5f, 37.5f}, 8), lemon, inkFor(lemon), 2);
    for (float x : {8.0f, 66.0f})
        p.fill(shapes::star({x, 12}, 6, 2.5f), gold);
    out.picture(kComic + "bloom", c);
}

// --- chapter 3

void emptyRoom(AssetWriter& out) {
    const int w = 500, h = 320;
    Canvas c(w, h);
    Painter p(c);
    // The scene is built from far to near: room, window, sill, cat, bed, and the frame at the end.
    room(p, w, h, dusk, 250);
    // The sill drawn next starts at y 196 and the window's wooden frame ends at 200, so the sill
    // overlaps it. The cat's feet use that same 196, which seats her on the sill.
    window(p, {40, 40, 170, 150}, Weather::Rain);
    p.sticker(shapes::rect({20, 196, 210, 16}), lightWood, ink, 3); // the sill
    catBack(p, {125, 196}, 90);
    bed(p, {300, 190, 180, 70}, true);
    frame(p, w, h);
    pictureOf(out, kCh3 + "empty_room", c);
}

void reportTable(AssetWriter& out) {
    const int w = 500, h = 380;
    Canvas c(w, h);
    Painter p(c);
    room(p, w, h, Color::rgb(0xE8D9C4), 300);
    window(p, {330, 40, 130, 110}, Weather::Cloudy);
    // Everything standing on the table is drawn after it and ends at or just below its upper edge,
    // y 220: the lamp's foot at 220, the cup and the cat at 222.
    table(p, {40, 220, 420, 34});
    // A lamp and a cup on the table.
    p.sticker(shapes::polygon({{70, 150}, {120, 150}, {135, 190}, {55, 190}}, 4), lemon, ink, 3);
    p.sticker(shapes::rect({92, 190, 6, 30}), steel, ink, 2);
    p.sticker(shapes::roundRect({330, 186, 40, 36}, 8), sky, ink, 3);
    catFront(p, {180, 222}, 120);
    frame(p, w, h);
    pictureOf(out, kCh3 + "report_table", c);
}

void reportFolded(AssetWriter& out) {
    Canvas c(150, 110);
    Painter p(c);
    // The corners are deliberately uneven, so the sheet looks as if it lies at a slight angle.
    Shape sheet = shapes::polygon({{12, 20}, {138, 10}, {142, 96}, {16, 102}}, 4);
    p.softShadow(sheet, {0, 5}, 6, palette::shadow);
    p.sticker(sheet, paper, ink, 3);
    p.fill(shapes::line({76, 14}, {80, 99}, 1), stone);
    // Two bars crossing at (35, 45) make the red cross.
    p.fill(shapes::rect({30, 30, 10, 30}), red);
    p.fill(shapes::rect({20, 40, 30, 10}), red);
    // Four short bars, at y 40, 54, 68 and 82, stand for lines of writing to the right of the
    // fold.
    for (float y = 40; y < 90; y += 14)
        p.fill(shapes::rect({92, y, 36, 4}), stone);
    out.picture(kCh3 + "report_folded", c);
}

void reportSheet(AssetWriter& out) {
    const int w = 430, h = 590;
    Canvas c(w, h);
    Painter p(c);
    p.softShadow(shapes::roundRect({10, 10, 410, 570}, 10), {0, 8}, 12, palette::shadow);
    p.sticker(shapes::roundRect({10, 10, 410, 570}, 10), paper, ink, 3);
    p.fill(shapes::roundRect({12, 12, 406, 70}, 8), glass);
    // The cross is two bars of 12 by 40 sharing the centre (38, 47), inside the header that runs
    // from y 12 to 82.
    p.fill(shapes::rect({32, 27, 12, 40}), red);
    p.fill(shapes::rect({18, 41, 40, 12}), red);
    // Gives rules at y 147, 192, 237, 282 and 327. The limit of 340 stops the loop before a sixth.
    for (float y = 147; y < 340; y += 45) // under the report's five rows
        p.fill(shapes::rect({40, y, 350, 2}), stone.withAlpha(0.7f));
    p.stroke(shapes::circle({360, 230}, 34), 4, red.withAlpha(0.55f)); // the hospital's stamp
    out.picture(kCh3 + "report_sheet", c);
}

void rainyWindow(AssetWriter& out) {
    const int w = 500, h = 350;
    Canvas c(w, h);
    Painter p(c);
    room(p, w, h, dusk, 290);
    // Seed 11 scatters the rain differently from the empty room, which uses the default of 7.
    window(p, {60, 50, 260, 200}, Weather::Rain, 11);
    p.sticker(shapes::rect({40, 256, 300, 18}), lightWood, ink, 3);
    catBack(p, {190, 256}, 110);
    // Her thought: the cherry tree, the girl and the cat.
    Shape cloudShape =
        shapes::unite(shapes::unite(shapes::circle({400, 120}, 60), shapes::circle({350, 140}, 40)),
                      shapes::circle({450, 150}, 38));
    // The three circles are united so that the cloud has one outline with no lines inside it. It
    // comes after the window because its left side reaches x 310, over the glass and the wooden
    // frame.
    p.sticker(cloudShape, snow.withAlpha(0.95f), lavender, 3);
    // This circle and the smaller one after it lead from the cloud down toward the cat, marking it
    // as her thought.
    p.sticker(shapes::circle({330, 210}, 10), snow, lavender, 2);
    p.sticker(shapes::circle({310, 236}, 6), snow, lavender, 2);
    // Tree and girl are drawn over the cloud. Nothing clips them to it, so moving or enlarging
    // them can push them past its edge.
    cherryTree(p, {420, 175}, 90);
    girl(p, {375, 178}, 70);
    frame(p, w, h);
    pictureOf(out, kCh3 + "rainy_window", c);
}

void photoShelf(AssetWriter& out) {
    const int w = 500, h = 520;
    Canvas c(w, h);
    Painter p(c);
    // The wall above the shelf stays bare in this picture; the photo is drawn as a picture of its
    // own.
    room(p, w, h, Color::rgb(0xE9D3C0), 470);
    p.sticker(shapes::rect({30, 390, 440, 20}), wood, ink, 3); // the shelf under the photo
    for (float x : {60.0f, 420.0f})
        p.sticker(shapes::polygon({{x - 10, 410}, {x + 10, 410}, {x, 440}}, 2), darkWood, ink, 2);
    catFront(p, {80, 505}, 90, true);
    frame(p, w, h);
    pictureOf(out, kCh3 + "photo_shelf", c);
}

void photo(AssetWriter& out) {
    const int w = 420, h = 300;
    Canvas c(w, h);
    Painter p(c);
    p.fill(shapes::rect({0, 0, float(w), float(h)}),
           Paint::linear({0, 0}, sky, {0, 220}, lighten(sky, 0.5f)));
    // The hill is an ellipse centred on the lower edge, so its upper half shows, with the top at y
    // 210. The sky's gradient ends at 220, just behind it.
    p.fill(shapes::ellipse({210, 300}, {330, 90}), grass);
    cherryTree(p, {300, 250}, 200);
    // The girl is drawn before the cat, who covers the front of her dress. Swapping the two calls
    // would put the cat behind her.
    girl(p, {170, 280}, 210, true);
    catFront(p, {170, 262}, 76, false, true); // in her arms, in front of her dress
    // The remainder spreads the petals without random numbers, so they fall in the same places on
    // each run: i 4 gives x 136 and y 40 + 212 % 170, which is 82.
    for (int i = 0; i < 14; ++i)
        p.fill(shapes::ellipse({20.0f + i * 29, 40.0f + (i * 53) % 170}, {5, 3}, i * 0.7f), blossom);
    // As a photograph it gets a plain white edge instead of the comic's inked frame, and its
    // corners stay square.
    p.stroke(shapes::rect({2, 2, float(w) - 4, float(h) - 4}), 4, snow);
    pictureOf(out, kCh3 + "photo", c);
}

// Shared by both chapters, so path has to be the full name with its chapter prefix. The sill is
// left empty, and a change to its position moves it in both pictures.
void windowsill(AssetWriter& out, const std::string& path, Weather weather) {
    const int w = 500, h = 410;
    Canvas c(w, h);
    Painter p(c);
    // Snow gets a cold bluish wall; any other weather gets the warm one.
    room(p, w, h, weather == Weather::Snow ? Color::rgb(0xD9DCE8) : Color::rgb(0xE6D6C6), 370);
    window(p, {70, 30, 360, 170}, weather, 23);
    p.sticker(shapes::rect({30, 200, 440, 24}), lightWood, ink, 3); // the sill the pots stand on
    // A thin shadow right under the sill, which ends at y 224, lifts it off the wall.
    p.fill(shapes::rect({34, 224, 432, 10}), shadow);
    catFront(p, {445, 370}, 80, true);
    frame(p, w, h);
    pictureOf(out, path, c);
}

void asleep(AssetWriter& out) {
    const int w = 500, h = 410;
    Canvas c(w, h);
    Painter p(c);
    room(p, w, h, Color::rgb(0x5D5A8C), 350);
    window(p, {300, 40, 150, 130}, Weather::Night);
    // The bed is drawn first and the cat over it, so she lies across the pillow, which spans about
    // x 106 to 205.
    bed(p, {60, 250, 330, 90});
    catCurled(p, {150, 262}, 110);
    // The photo on the nightstand.
    p.sticker(shapes::rect({400, 280, 80, 70}), caramel, ink, 3);
    p.sticker(shapes::roundRect({412, 224, 56, 48}, 4), darkWood, ink, 3);
    p.fill(shapes::rect({418, 230, 44, 36}), blossom);
    p.fill(shapes::circle({440, 246}, 8), hair);
    // The lamp's warm glow.
    p.fill(shapes::circle({440, 250}, 90),
           Paint::radial({440, 250}, 90, lemon.withAlpha(0.35f), lemon.withAlpha(0)));
    // The glow above is painted over the furniture to tint it, and before the frame so that the
    // ink stays dark. It reaches x 530 on a canvas 500 wide, and the frame trims what falls beyond
    // the rounded edge.
    frame(p, w, h);
    pictureOf(out, kCh3 + "asleep", c);
}

// --- chapter 4

void winterMorning(AssetWriter& out) {
    const int w = 500, h = 320;
    Canvas c(w, h);
    Painter p(c);
    room(p, w, h, Color::rgb(0xD6DAEA), 260);
    window(p, {290, 40, 170, 140}, Weather::Snow, 5);
    // The dent is centred near x 107 and the cat's body begins at about 121, so most of it stays
    // visible beside her.
    bed(p, {40, 200, 230, 64}, true);
    catFront(p, {150, 212}, 95);
    frame(p, w, h);
    pictureOf(out, kCh4 + "winter_morning", c);
}

// Both angles are degrees clockwise from twelve, and nothing ties them together, so the caller
// must work out a matching pair: hourDeg is 30 per hour plus half a degree per minute. For 3:40
// that is 90 + 20 = 110, with minuteDeg 40 times 6 = 240.
void wallClock(Painter& p, Vec c, float r, float hourDeg, float minuteDeg) {
    p.softShadow(shapes::circle(c, r), {0, 5}, 8, palette::shadow);
    p.sticker(shapes::circle(c, r), Paint::linear({c.x, c.y - r}, lightWood, {c.x, c.y + r}, wood), ink, 3);
    p.sticker(shapes::circle(c, r * 0.84f), cream, ink, 2);
    for (int i = 0; i < 12; ++i) {
        // Twelve marks, 30 degrees apart. Sine with minus cosine makes zero point upward, because
        // y grows downward; the hands below use the same rule, so they line up with the marks.
        float a = i * 3.14159265f / 6;
        Vec d{std::sin(a), -std::cos(a)};
        p.fill(
            shapes::line(c + d * (r * 0.66f), c + d * (r * (i % 3 == 0 ? 0.54f : 0.6f)), i % 3 == 0 ? 5 : 3),
            ink);
    }
    // Takes its length in pixels. With r 70 the hour hand is about 27 long and the minute hand
    // about 41, against marks that start at 46.
    auto hand = [&](float deg, float len, float width) {
        float a = deg * 3.14159265f / 180;
        p.fill(shapes::line(c, c + Vec{std::sin(a), -std::cos(a)} * len, width), ink);
    };
    hand(hourDeg, r * 0.38f, 6);
    hand(minuteDeg, r * 0.58f, 4);
    // Drawn last to cover the point where the hands meet.
    p.fill(shapes::circle(c, 5), berry);
}

void stoppedClock(AssetWriter& out) {
    const int w = 500, h = 350;
    Canvas c(w, h);
    Painter p(c);
    room(p, w, h, Color::rgb(0xD8D2E6), 300);
    // The hands show 3:40. The clock spans x 260 to 400, and the marks that follow begin 95 from
    // its centre, outside the rim.
    wallClock(p, {330, 120}, 70, 110, 240);
    // The little "stopped" marks around it.
    for (float dx : {-95.0f, 95.0f})
        p.stroke(shapes::line({330 + dx, 70}, {330 + dx * 1.2f, 50}, 3), 1, ink.withAlpha(0.5f));
    catFront(p, {140, 300}, 120, true);
    frame(p, w, h);
    pictureOf(out, kCh4 + "stopped_clock", c);
}

void clockWall(AssetWriter& out) {
    const int w = 500, h = 520;
    Canvas c(w, h);
    Painter p(c);
    // The wall is left empty here, since the large clock's face and hands are separate pictures
    // made by clockParts.
    room(p, w, h, Color::rgb(0xD8D2E6), 480);
    catFront(p, {440, 505}, 90, true);
    frame(p, w, h);
    pictureOf(out, kCh4 + "clock_wall", c);
}

// Face, minute hand and hour hand are written separately, each with its own canvas. The face has
// no hands painted on it, so they can be turned over it.
void clockParts(AssetWriter& out) {
    {
        Canvas c(260, 260);
        Painter p(c);
        Vec m{130, 130};
        p.softShadow(shapes::circle(m, 122), {0, 6}, 8, palette::shadow);
        p.sticker(shapes::circle(m, 122), Paint::linear({130, 8}, lightWood, {130, 252}, darkWood), ink, 4);
        p.sticker(shapes::circle(m, 104), cream, ink, 3);
        // One mark per minute, 6 degrees apart. Each fifth one is an hour mark, running inward
        // from 96 to 80 instead of 90 and drawn thicker.
        for (int i = 0; i < 60; ++i) {
            float a = i * 3.14159265f / 30;
            Vec d{std::sin(a), -std::cos(a)};
            bool hour = i % 5 == 0;
            p.fill(shapes::line(m + d * 96.0f, m + d * (hour ? 80.0f : 90.0f), hour ? 5 : 2), ink);
        }
        // The arrow that shows which way to wind.
        p.stroke(shapes::curve({80, 60}, {130, 30}, {180, 60}, 1), 5, rose.withAlpha(0.8f));
        // The head sits at the right end of the arc, so the arrow reads as clockwise.
        p.fill(shapes::polygon({{172, 48}, {192, 66}, {168, 72}}, 2), rose.withAlpha(0.8f));
        out.picture(kCh4 + "clock_face", c);
    }
    {
        Canvas c(30, 200);
        Painter p(c);
        p.sticker(shapes::polygon({{15, 4}, {24, 30}, {19, 180}, {11, 180}, {6, 30}}, 2), charcoal, ink, 2);
        // The disc marks the point the hand turns on. The pair 0.5 and 0.1 passed with the
        // picture, counted from the lower edge of 30 by 200 pixels, is x 15 and y 180, exactly
        // this centre. If the disc moves or the canvas changes size, that pair has to follow.
        p.sticker(shapes::circle({15, 180}, 12), berry, ink, 2);
        out.picture(kCh4 + "clock_minute", c, {0.5f, 0.1f});
    }
    {
        Canvas c(36, 140);
        Painter p(c);
        // This hand ends near its turning point: 0.14 of 140 is 19.6 above the lower edge, about y
        // 120, where the polygon's foot lies.
        p.sticker(shapes::polygon({{18, 6}, {30, 40}, {23, 120}, {13, 120}, {6, 40}}, 3), cocoa, ink, 2);
        out.picture(kCh4 + "clock_hour", c, {0.5f, 0.14f});
    }
}

void skyWindow(AssetWriter& out) {
    Canvas c(300, 200);
    Painter p(c);
    Rect glass{16, 16, 268, 168};
    // The glass is cut out of the frame instead of being painted, so whatever is placed behind the
    // picture shows through the opening.
    Shape frameShape = shapes::subtract(shapes::roundRect({2, 2, 296, 196}, 10), shapes::rect(glass));
    p.softShadow(frameShape, {0, 5}, 6, palette::shadow);
    p.sticker(frameShape, lightWood, ink, 3);
    // The bar is 8 wide and centred at x 150, splitting the opening into two equal panes.
    p.fill(shapes::rect({146, 16, 8, 168}), lightWood);
    p.stroke(shapes::rect({146, 16, 8, 168}), 1.5f, ink.withAlpha(0.6f));
    out.picture(kCh4 + "sky_window", c);
}

void skyWheel(AssetWriter& out) {
    const int s = 300;
    Canvas c(s, s);
    Painter p(c);
    // The wheel is centred on its square canvas, so turning the picture about its middle keeps the
    // disc in place. Its radius of 148 leaves 2 pixels free at the edges.
    Vec m{150, 150};
    // The top half is day (the sun), the bottom half night (the moon and stars); turning it runs the days.
    p.fill(shapes::intersect(shapes::circle(m, 148), shapes::rect({0, 0, 300, 150})),
           Paint::linear({0, 0}, sky, {0, 150}, lighten(sky, 0.4f)));
    p.fill(shapes::intersect(shapes::circle(m, 148), shapes::rect({0, 150, 300, 150})),
           Paint::linear({0, 150}, Color::rgb(0x4B5990), {0, 300}, night));
    // The sun sits 100 above the centre and the moon 100 below, so half a turn exchanges them.
    p.sticker(shapes::circle({150, 50}, 26), lemon, gold, 4);
    // Eight rays 45 degrees apart run from 34 to 44 from the sun's centre and leave a gap around
    // its disc of radius 26.
    for (int i = 0; i < 8; ++i) {
        float a = i * 3.14159265f / 4;
        p.fill(shapes::line(Vec{150, 50} + Vec{std::sin(a), std::cos(a)} * 34,
                            Vec{150, 50} + Vec{std::sin(a), std::cos(a)} * 44, 4),
               gold);
    }
    // The crescent is cut out as a shape. Covering part of a disc with a flat colour, as the
    // window does, would show against this gradient.
    p.fill(shapes::subtract(shapes::circle({150, 250}, 22), shapes::circle({160, 242}, 20)), lemon);
    // A fixed scatter: x steps by 27 from 40 to 256 and the remainder varies y between 200 and
    // 269. All nine stars lie within about 127 of the centre, well inside the disc.
    for (int i = 0; i < 9; ++i)
        p.fill(shapes::star({40.0f + i * 27, 200.0f + (i * 37) % 70}, 5, 2), lemon.withAlpha(0.9f));
    out.picture(kCh4 + "sky_wheel", c);
}

void springWindow(AssetWriter& out) {
    const int w = 500, h = 410;
    Canvas c(w, h);
    Painter p(c);
    room(p, w, h, Color::rgb(0xF3E2D3), 370);
    window(p, {60, 30, 380, 220}, Weather::Spring, 31);
    p.sticker(shapes::rect({30, 250, 440, 22}), lightWood, ink, 3);
    // Both flags are set, so she gets the happy arcs at the raised eye height. Her feet at y 252
    // rest on the sill, whose upper edge is 250.
    catFront(p, {250, 252}, 110, true, true);
    // Ten petals below the sill, spread by the remainder and turned a little further each time; i
    // 3 lands at x 183 and y 280 + 87 % 80, which is 287.
    for (int i = 0; i < 10; ++i)
        p.fill(shapes::ellipse({60.0f + i * 41, 280.0f + (i * 29) % 80}, {6, 3.5f}, i * 0.9f), blossom);
    frame(p, w, h);
    pictureOf(out, kCh4 + "spring_window", c);
}

void waitingDoor(AssetWriter& out) {
    const int w = 500, h = 410;
    Canvas c(w, h);
    Painter p(c);
    room(p, w, h, Color::rgb(0xF1DCC8), 350);
    // The door's lower edge is at y 350, the same as floorAt above, so it meets the floor. Moving
    // one means moving the other.
    Rect door{180, 70, 150, 280};
    p.softShadow(shapes::rect(door), {0, 6}, 10, palette::shadow);
    p.sticker(shapes::roundRect(door, 10), Paint::linear(door.at(0, 0), wood, door.at(0, 1), darkWood), ink,
              3);
    p.fill(shapes::circle(door.at(0.82f, 0.55f), 7), honey);
    // The patch starts at the door's lower right corner and widens to the bottom of the panel. It
    // is translucent and painted over the floor, so the boards show through.
    p.fill(shapes::polygon({{330, 350}, {420, 350}, {470, 410}, {330, 410}}, 0),
           lemon.withAlpha(0.3f)); // sunlight
    // Angles 60 and 0 make it two o'clock.
    wallClock(p, {420, 110}, 48, 60, 0);
    window(p, {40, 80, 100, 110}, Weather::Spring, 41);
    // Her x of 255 is the middle of the door and her feet are on the floor line, so with her back
    // to us she appears to face it.
    catBack(p, {255, 350}, 110);
    frame(p, w, h);
    pictureOf(out, kCh4 + "waiting_door", c);
}

} // namespace

// The calls don't depend on one another, since each one draws on canvases of its own, so a picture
// can be added or moved freely. What matters is the name: each needs a different one, which is why
// windowsill is given its path while most of the others build theirs.
void drawComicChapterArt(AssetWriter& out) {
    bubble(out, true);
    bubble(out, false);
    hintStrip(out);
    titleRibbon(out);
    photoFrame(out);
    portrait(out);
    // Makes plant_0, plant_1 and plant_2. Raising the count would give further lavender pots
    // unless potPlant learns more colours.
    for (int kind = 0; kind < 3; ++kind)
        potPlant(out, kind);
    deadLeafPicture(out);
    bloomPicture(out);

    emptyRoom(out);
    reportTable(out);
    reportFolded(out);
    reportSheet(out);
    rainyWindow(out);
    photoShelf(out);
    photo(out);
    windowsill(out, kCh3 + "windowsill", Weather::Cloudy);
    asleep(out);

    winterMorning(out);
    windowsill(out, kCh4 + "winter_sill", Weather::Snow);
    stoppedClock(out);
    clockWall(out);
    clockParts(out);
    skyWindow(out);
    skyWheel(out);
    springWindow(out);
    waitingDoor(out);
}

} // namespace artgen
