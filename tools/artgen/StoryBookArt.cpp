// The story book's pictures: fourteen photos of 小樱's memories, each a snapshot on photo paper
// with a strip of tape (Images/story/diary/<story picture name>), her portrait for the book's cat
// list, and one small picture per diary entry (chapter_1 .. chapter_5, chapter_7).
//
// The photos are drawn at twice the interface's density (200 pixels a unit): the picture book
// shows them at their own size and the pop-up shows them larger.
#include "Art.h"
#include "Effects.h"
#include "Icons.h"
#include "Painter.h"
#include "Palette.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace artgen {
namespace {

using namespace palette;

// At 200 pixels a unit a photo measures 4.2 by 3.15 units. The scene inside is what remains after
// a border on both sides: 840 - 52 = 788 by 630 - 52 = 578. The memories place many things at
// fixed pixels of that scene, so changing these sizes does not rescale them.
constexpr int kPhotoW = 840, kPhotoH = 630;
constexpr float kPhotoDensity = 200;
// Keep this a whole number. The scene's size and position go through int(kBorder), while the thin
// frame line in photo() uses the float, and a fraction would set them apart.
constexpr float kBorder = 26;
// The scene inside the photo paper.
constexpr int kSceneW = kPhotoW - 2 * int(kBorder), kSceneH = kPhotoH - 2 * int(kBorder);
// Names are appended directly, so the closing slash has to stay.
const std::string kFolder = "Images/story/diary/";

const Color sakura = Color::rgb(0xFFC6D9);
const Color dusk = Color::rgb(0x3B3F7A);
const Color night = Color::rgb(0x262A55);

// --- small motifs, all in the scene's own pixels

void skyTo(Painter& p, Color top, Color bottom, float horizon) {
    // The fill runs 4 pixels past the horizon while the gradient ends exactly on it. Ground drawn
    // afterwards from the same y covers the surplus, so no gap can open between the two.
    p.fill(shapes::rect({0, 0, float(kSceneW), horizon + 4}),
           Paint::linear({0, 0}, top, {0, horizon}, bottom));
}

// Covers everything from `y` to the scene's bottom, so call it after the sky or wall and before
// anything that stands on it.
void ground(Painter& p, float y, Color a, Color b) {
    p.fill(shapes::rect({0, y, float(kSceneW), float(kSceneH) - y}),
           Paint::linear({0, y}, a, {0, float(kSceneH)}, b));
}

// All sizes are multiples of `s`: the puff is about 2.1 s wide, with `c` near its middle. It is a
// single flat fill without a shaded underside.
void puff(Painter& p, Vec c, float s, Color color) {
    Shape cloud = shapes::unite(shapes::unite(shapes::circle({c.x - s * 0.6f, c.y + s * 0.1f}, s * 0.45f),
                                              shapes::circle({c.x, c.y - s * 0.15f}, s * 0.6f)),
                                shapes::circle({c.x + s * 0.65f, c.y + s * 0.1f}, s * 0.42f));
    cloud = shapes::unite(cloud, shapes::roundRect({c.x - s, c.y, s * 2, s * 0.5f}, s * 0.25f));
    p.fill(cloud, color);
}

// The inner radius, rounding and centre all scale with `r`: for r = 18 the notches between petals
// lie 9.9 from the middle and the yellow centre has a radius of about 5. It is used from specks on
// the tree up to the flowers on the cards.
void blossom(Painter& p, Vec c, float r, Color petal) {
    p.fill(shapes::star(c, r, r * 0.55f, 5, r * 0.25f), petal);
    p.fill(shapes::circle(c, r * 0.28f), honey);
}

// `base` is the foot of the stem and `h` the stem's length only. The flower reaches 34 pixels
// above that whatever `h` is, so a tulip with h = 80 stands 114 tall. Keep that in mind when
// placing something above it.
void tulip(Painter& p, Vec base, float h, Color petal) {
    p.stroke(shapes::curve(base, {base.x + 6, base.y - h * 0.5f}, {base.x, base.y - h}, 1), 5, leaf);
    p.fill(shapes::ellipse({base.x + 10, base.y - h * 0.45f}, {14, 6}, -0.6f), leaf);
    Vec top{base.x, base.y - h};
    p.sticker(shapes::polygon({{top.x - 16, top.y - 4},
                               {top.x - 14, top.y - 30},
                               {top.x - 5, top.y - 18},
                               {top.x, top.y - 34},
                               {top.x + 5, top.y - 18},
                               {top.x + 14, top.y - 30},
                               {top.x + 16, top.y - 4},
                               {top.x, top.y + 12}},
                              4),
              petal, inkFor(petal), 2);
}

// A white cat with a pink ear, seen from the side: lying (`lying`) or sitting, facing right.
void cat(Painter& p, Vec feet, float s, bool lying, Color coat = snow) {
    // The outline is a fixed brown rather than one derived from the coat, so passing another
    // `coat` leaves the line as it is.
    Color line = Color::rgb(0x8A6A62);
    // `s` is a scale, not the exact height: the ears end about 1.14 s above the feet when sitting
    // and 0.74 s when lying. At s = 150 a lying cat is thus about 111 pixels high. Both bodies dip
    // 0.02 s below `feet`, which seats the cat on its surface.
    Shape body = lying ? shapes::ellipse({feet.x - s * 0.1f, feet.y - s * 0.22f}, {s * 0.55f, s * 0.24f})
                       : shapes::ellipse({feet.x, feet.y - s * 0.34f}, {s * 0.3f, s * 0.36f});
    Vec head =
        lying ? Vec{feet.x + s * 0.45f, feet.y - s * 0.42f} : Vec{feet.x + s * 0.12f, feet.y - s * 0.82f};
    // The right ear's tip and inner corner sit 0.02 s further out than a true mirror image, so the
    // ears are not quite symmetrical. Both are merged with the face below, which gives them one
    // continuous outline.
    Shape ears = shapes::unite(shapes::polygon({{head.x - s * 0.2f, head.y - s * 0.05f},
                                                {head.x - s * 0.14f, head.y - s * 0.32f},
                                                {head.x - s * 0.01f, head.y - s * 0.16f}},
                                               2),
                               shapes::polygon({{head.x + s * 0.2f, head.y - s * 0.05f},
                                                {head.x + s * 0.16f, head.y - s * 0.32f},
                                                {head.x + s * 0.03f, head.y - s * 0.16f}},
                                               2));
    Shape face = shapes::unite(shapes::ellipse(head, {s * 0.23f, s * 0.19f}), ears);
    // Both starting points lie just inside the matching body ellipse. Body radii and these offsets
    // belong together: shrink the body alone and the tail comes loose.
    Vec tailFrom =
        lying ? Vec{feet.x - s * 0.6f, feet.y - s * 0.22f} : Vec{feet.x - s * 0.22f, feet.y - s * 0.1f};
    Shape tail = shapes::curve(tailFrom, {tailFrom.x - s * 0.35f, tailFrom.y + s * 0.05f},
                               {tailFrom.x - s * 0.3f, tailFrom.y - s * 0.35f}, s * 0.08f);
    // Drawn back to front: the tail's root disappears behind the body, and the face covers the
    // body where they meet.
    p.sticker(tail, coat, line, 2);
    p.sticker(body, coat, line, 2.5f);
    p.sticker(face, coat, line, 2.5f);
    p.fill(shapes::polygon({{head.x - s * 0.16f, head.y - s * 0.08f},
                            {head.x - s * 0.13f, head.y - s * 0.25f},
                            {head.x - s * 0.05f, head.y - s * 0.15f}},
                           1),
           sakura);
    // Just the left ear has a pink inside; the other side gets this blossom, which marks her in
    // the photos.
    blossom(p, {head.x + s * 0.17f, head.y - s * 0.24f}, s * 0.08f, pink);
    // Each eye is a short arc with its middle 0.03 s lower than its ends, so it reads as shut.
    for (float side : {-1.0f, 1.0f})
        p.stroke(shapes::curve({head.x + side * s * 0.09f - s * 0.04f, head.y},
                               {head.x + side * s * 0.09f, head.y + s * 0.03f},
                               {head.x + side * s * 0.09f + s * 0.04f, head.y}, 1),
                 2.5f, ink);
    p.fill(shapes::circle({head.x, head.y + s * 0.06f}, s * 0.02f), rose);
}

// A girl seen from behind or the side, only as a soft figure: the "her" of the memories.
void girl(Painter& p, Vec feet, float s, Color dress, float opacity = 1) {
    // Here `s` is the full height from feet to hair: at s = 330 the head's centre is about 284
    // above the feet. Callers that add things to the figure, such as the hat in memory4, work from
    // that. `opacity` applies to each fill separately, so below 1 the parts show through one
    // another where they overlap.
    const Color skin = Color::rgb(0xFFE0CC), hair = Color::rgb(0x6B4A3A);
    Vec head{feet.x, feet.y - s * 0.86f};
    p.fill(shapes::polygon({{feet.x - s * 0.22f, feet.y - s * 0.12f},
                            {feet.x - s * 0.08f, feet.y - s * 0.68f},
                            {feet.x + s * 0.08f, feet.y - s * 0.68f},
                            {feet.x + s * 0.22f, feet.y - s * 0.12f}},
                           6),
           dress, opacity);
    for (float side : {-1.0f, 1.0f})
        p.fill(shapes::line({feet.x + side * s * 0.07f, feet.y - s * 0.14f},
                            {feet.x + side * s * 0.07f, feet.y}, s * 0.045f),
               skin, opacity);
    p.fill(shapes::circle(head, s * 0.13f), skin, opacity);
    // The hair is the upper part of a slightly larger circle joined with a rounded block reaching
    // down past the chin. Together they cover the head circle completely, which is what turns her
    // back to the viewer. The union keeps it to one fill, so a translucent figure gets no darker
    // stripe at the join.
    p.fill(shapes::unite(
               shapes::intersect(shapes::circle(head, s * 0.145f),
                                 shapes::rect({head.x - s, head.y - s, 2 * s, s * 0.98f})),
               shapes::roundRect({head.x - s * 0.15f, head.y - s * 0.02f, s * 0.3f, s * 0.2f}, s * 0.06f)),
           hair, opacity);
}

// `root` is the foot of the trunk. The highest crown reaches 0.95 + 0.22 = 1.17 s above it, so in
// memory1, with s = 380 and the root at y = 450, the tree ends about 5 pixels below the scene's
// top. A larger `s` there would cut it off.
void cherryTree(Painter& p, Vec root, float s) {
    p.fill(shapes::polygon({{root.x - s * 0.06f, root.y},
                            {root.x - s * 0.03f, root.y - s * 0.55f},
                            {root.x + s * 0.03f, root.y - s * 0.55f},
                            {root.x + s * 0.07f, root.y}},
                           3),
           cocoa);
    // Both branches end inside one of the crown circles drawn next, so their blunt ends are
    // hidden. Moving those crowns would expose them.
    p.stroke(shapes::curve({root.x, root.y - s * 0.4f}, {root.x - s * 0.2f, root.y - s * 0.5f},
                           {root.x - s * 0.32f, root.y - s * 0.62f}, 1),
             s * 0.03f, cocoa);
    p.stroke(shapes::curve({root.x, root.y - s * 0.45f}, {root.x + s * 0.2f, root.y - s * 0.55f},
                           {root.x + s * 0.3f, root.y - s * 0.68f}, 1),
             s * 0.03f, cocoa);
    // Offsets from `root` in units of `s`, with negative y going up. The loop below gives these
    // circles radii of 0.2, 0.22 and 0.24 s in turn and alternates the two pinks.
    const std::array<Vec, 7> crowns{{{-0.3f, -0.7f},
                                     {0, -0.82f},
                                     {0.3f, -0.72f},
                                     {-0.16f, -0.94f},
                                     {0.18f, -0.95f},
                                     {-0.42f, -0.82f},
                                     {0.42f, -0.84f}}};
    for (size_t i = 0; i < crowns.size(); ++i)
        p.fill(shapes::circle({root.x + crowns[i].x * s, root.y + crowns[i].y * s},
                              s * (0.2f + 0.02f * float(i % 3))),
               i % 2 ? sakura : pink);
    // The angle grows by about 137.5 degrees each time, the golden angle, so the blossoms never
    // line up in spokes. The distance comes from a remainder, which repeats on each run: blossom 1
    // gets 0.2 + 0.6 * 0.37 = 0.422 s. Scaling by 0.9 across and 0.35 down flattens the spread to
    // the crown's shape.
    for (int i = 0; i < 26; ++i) {
        float a = float(i) * 2.39996f;
        float r = s * (0.2f + 0.6f * float((i * 37) % 100) / 100.0f);
        blossom(p, {root.x + std::cos(a) * r * 0.9f, root.y - s * 0.8f + std::sin(a) * r * 0.35f}, s * 0.03f,
                snow);
    }
}

// Positions step by fixed amounts and wrap with fmod, so the same seed gives the same petals. With
// seed 1 the first falls at (97, 53) and the next at (228, 142). Seventh is x = 883, which wraps
// to 95. Use a seed of zero or more, because fmod keeps the sign of its first argument and a
// negative one would put petals outside the scene.
void petalsFalling(Painter& p, int count, float seed) {
    for (int i = 0; i < count; ++i) {
        float x = std::fmod(seed * 97.0f + float(i) * 131.0f, float(kSceneW));
        float y = std::fmod(seed * 53.0f + float(i) * 89.0f, float(kSceneH) * 0.8f);
        p.fill(shapes::ellipse({x, y}, {7, 4}, float(i) * 0.7f), sakura.withAlpha(0.85f));
    }
}

// The glow fades to zero alpha exactly at its own radius of 2.2 r, so it has no edge. Allow for
// that reach when placing one: r = 10 lights a circle of radius 22.
void sparkle(Painter& p, Vec c, float r, Color color) {
    p.fill(shapes::circle(c, r * 2.2f),
           Paint::radial(c, r * 2.2f, color.withAlpha(0.45f), color.withAlpha(0)));
    p.fill(shapes::star(c, r, r * 0.3f, 4, 0.5f), color);
}

// The pane starts 16 pixels inside `r`, and the crossbars are part of this drawing. Whatever a
// caller adds outside the window afterwards therefore lands on top of the bars.
void window(Painter& p, Rect r, Color outside) {
    p.sticker(shapes::roundRect(r, 10), lightWood, ink, 3);
    Rect pane = r.inset(16);
    p.fill(shapes::roundRect(pane, 4), outside);
    p.fill(shapes::rect({pane.center().x - 5, pane.y, 10, pane.h}), lightWood);
    p.fill(shapes::rect({pane.x, pane.center().y - 5, pane.w, 10}), lightWood);
}

// Paints the complete scene, wall above `floorY` and floor below, so it comes first in a memory.
// The floor is laid by ground(), over the lower edge of the wall.
void room(Painter& p, Color wall, float floorY) {
    p.fill(shapes::rect({0, 0, float(kSceneW), floorY}),
           Paint::linear({0, 0}, lighten(wall, 0.2f), {0, floorY}, wall));
    ground(p, floorY, lightWood, wood);
    // Each seam leans 60 pixels to the right on its way up to the wall. Starting at -40 keeps the
    // lower left corner from staying bare.
    for (float x = -40; x < kSceneW; x += 90)
        p.fill(shapes::line({x, float(kSceneH)}, {x + 60, floorY}, 2), darkWood.withAlpha(0.35f));
}

// --- the fourteen memories

void memory1(Painter& p) { // the cherry tree: a dream or a memory
    skyTo(p, Color::rgb(0xF7D9E8), Color::rgb(0xFFF1E6), 420);
    ground(p, 420, Color::rgb(0xBFE3B0), Color::rgb(0x8FCB8A));
    // This mound rises to y = 370, above the horizon at 420, and softens the straight line where
    // sky and ground meet. Tree, cat and girl all stand on it.
    p.fill(shapes::ellipse({394, 460}, {420, 90}), Color::rgb(0xA9D89C));
    cherryTree(p, {394, 450}, 380);
    cat(p, {300, 470}, 90, false);
    girl(p, {470, 478}, 160, Color::rgb(0xF4F0FF), 0.75f);
    // Petals come last so that some fall in front of the tree and the figures.
    petalsFalling(p, 30, 1);
}

void memory2(Painter& p) { // a meadow never seen
    skyTo(p, sky, Color::rgb(0xEAF6FF), 330);
    puff(p, {150, 110}, 50, snow);
    puff(p, {610, 80}, 40, snow);
    ground(p, 330, Color::rgb(0x9ED88F), grass);
    // The steps 71 and 43 scatter the tufts without repeating a position; tuft 12 wraps to x = 852
    // - 788 = 64. Tops stay between y = 350 and 549, below the horizon at 330.
    for (int i = 0; i < 40; ++i) {
        float x = float((i * 71) % kSceneW), y = 350.0f + float((i * 43) % 200);
        p.stroke(shapes::curve({x, y + 18}, {x + 4, y + 6}, {x - 2, y}, 1), 3, darken(grass, 0.15f));
    }
    cat(p, {360, 450}, 150, true);
    // A thought bubble with a question mark in it.
    for (int i = 0; i < 3; ++i)
        p.sticker(shapes::circle({470.0f + i * 22, 300.0f - i * 26}, 6.0f + i * 4), snow, stone, 2);
    // The oval spans y = 130 to 250. The question mark inside is made of two arcs that meet at
    // (600, 170) and a dot, all at fixed points, so the five shapes have to move together.
    p.sticker(shapes::ellipse({580, 190}, {90, 60}), snow, stone, 3);
    p.stroke(shapes::curve({560, 170}, {580, 140}, {600, 170}, 1), 7, grape);
    p.stroke(shapes::curve({600, 170}, {600, 190}, {582, 200}, 1), 7, grape);
    p.fill(shapes::circle({582, 226}, 5), grape);
}

void memory3(Painter& p) { // she was there: a basket of flowers and a hand, blurred
    room(p, Color::rgb(0xFFE8D6), 380);
    window(p, {470, 60, 220, 220}, Color::rgb(0xCDEBFF));
    Rect basket{260, 300, 260, 150};
    p.sticker(shapes::roundRect(basket, 30),
              Paint::linear(basket.at(0, 0), lightWood, basket.at(0, 1), caramel), ink, 3);
    // The handle's ends lie at y = 320, 20 pixels below the basket's rim, so it looks fastened to
    // it. The flowers follow and cover the rim between them.
    p.stroke(shapes::curve({270, 320}, {390, 150}, {510, 320}, 1), 12, caramel);
    for (int i = 0; i < 7; ++i)
        blossom(p, {285.0f + i * 36, 300.0f - float((i * 13) % 30)}, 22, i % 2 ? pink : lemon);
    // Drawn at 60% opacity, and this memory is also marked `blurred` in kPhotos, so photo()
    // softens the finished scene. The figure is faint for both reasons.
    girl(p, {170, 520}, 300, Color::rgb(0xFFF4D6), 0.6f);
    cat(p, {600, 500}, 110, false);
}

void memory4(Painter& p) { // "早上好！小樱。": a straw hat in the morning sun
    skyTo(p, Color::rgb(0xFFE3B3), Color::rgb(0xFFF6DD), 360);
    // The glow's radius and the gradient's are both 150 and end at zero alpha, which leaves no rim
    // around the sun.
    p.fill(shapes::circle({600, 150}, 150),
           Paint::radial({600, 150}, 150, lemon.withAlpha(0.9f), lemon.withAlpha(0)));
    p.sticker(shapes::circle({600, 150}, 56), lemon, honey, 3);
    ground(p, 360, Color::rgb(0xCFE8A8), Color::rgb(0xA8D487));
    girl(p, {300, 500}, 330, Color::rgb(0xE9F4FF));
    // The straw hat on her head, with a pink ribbon.
    Vec hat{300, 500 - 330 * 0.96f};
    // `hat` repeats the girl's foot line of 500 and height of 330, which puts it at y = 183. Her
    // head's centre is at 216, so the brim lies across the upper part of her hair. Change the
    // girl's size or place and those two numbers have to follow. Brim, crown and ribbon are
    // stacked in that order.
    p.sticker(shapes::ellipse({hat.x, hat.y + 12}, {96, 22}), Color::rgb(0xF2D28B), ink, 3);
    p.sticker(shapes::ellipse({hat.x, hat.y - 6}, {50, 34}), Color::rgb(0xF2D28B), ink, 3);
    p.fill(shapes::rect({hat.x - 48, hat.y - 2, 96, 12}), rose);
    // Her hand waving, and the cat looking up.
    p.stroke(shapes::line({360, 320}, {410, 250}, 1), 16, Color::rgb(0xFFE0CC));
    cat(p, {500, 500}, 130, false);
    for (int i = 0; i < 3; ++i)
        p.stroke(shapes::curve({420.0f + i * 14, 240.0f - i * 10}, {430.0f + i * 14, 228.0f - i * 10},
                               {424.0f + i * 14, 214.0f - i * 10}, 1),
                 3, honey);
}

void memory5(Painter& p) { // plants whisper, light gives back a rainbow
    room(p, Color::rgb(0xE6F4FF), 400);
    // From the outer band to the inner one. Radii shrink by 22 with strokes 20 wide, leaving 2
    // pixels between bands.
    const std::array<Color, 6> bands{red, apricot, lemon, leaf, blue, grape};
    // These are full rings, centred at y = 420. Even the smallest, with a radius of 300 - 5 * 22 =
    // 190, has its lowest point at 610, below the scene's 578, so no ring closes in view.
    for (size_t i = 0; i < bands.size(); ++i)
        p.stroke(shapes::ring({394, 420}, 300.0f - float(i) * 22, 1), 20, bands[i].withAlpha(0.7f));
    Rect table{240, 400, 310, 40};
    p.sticker(shapes::roundRect(table, 12), Paint::linear(table.at(0, 0), pink, table.at(1, 0), sky), ink, 3);
    // The legs start at y = 436, 4 pixels above the table top's lower edge, so there is no gap
    // between them.
    for (float x : {270.0f, 520.0f})
        p.sticker(shapes::rect({x - 8, 436, 16, 90}), lightWood, ink, 2);
    for (float x : {300.0f, 394.0f, 490.0f}) {
        p.sticker(shapes::roundRect({x - 28, 350, 56, 52}, 10), coral, ink, 2.5f);
        // One angle sets a leaf's sideways offset, height and tilt together, so the three spread
        // like a fan above the pot.
        for (float a : {-0.7f, 0.0f, 0.7f})
            p.fill(shapes::ellipse({x + std::sin(a) * 26, 330 - std::cos(a) * 16}, {10, 24}, a), leaf);
    }
    cat(p, {640, 520}, 120, false);
}

void memory6(Painter& p) { // a pen rustling under the desk lamp
    room(p, Color::rgb(0xF5E6FF), 430);
    Rect desk{120, 380, 560, 60};
    p.sticker(shapes::roundRect(desk, 10), Paint::linear(desk.at(0, 0), wood, desk.at(0, 1), darkWood), ink,
              3);
    // The lamp's pool of warm light.
    p.fill(shapes::ellipse({300, 380}, {240, 70}),
           Paint::radial({300, 380}, 240, lemon.withAlpha(0.55f), lemon.withAlpha(0)));
    // The arm is drawn first because its two ends are covered next, the upper one by the shade and
    // the lower one by the foot at (220, 380).
    p.stroke(shapes::polyline({{220, 380}, {230, 250}, {300, 190}}, 1), 10, rose);
    p.sticker(shapes::polygon({{260, 170}, {350, 160}, {370, 230}, {250, 240}}, 8), sakura, ink, 3);
    p.sticker(shapes::ellipse({220, 380}, {50, 12}), rose, ink, 2);
    // An open notebook and a pen.
    p.sticker(shapes::polygon({{330, 372}, {450, 350}, {570, 372}, {450, 392}}, 4), paper, ink, 2.5f);
    // Four lines of writing, at y = 362, 369, 376 and 383. Each rises 6 over its length to follow
    // the slope of the left page.
    for (float y = 362; y < 384; y += 7)
        p.fill(shapes::line({360, y}, {430, y - 6}, 1.5f), stone);
    p.sticker(shapes::line({480, 340}, {545, 300}, 8), blue, ink, 1.5f);
    cat(p, {640, 380}, 110, true);
}

void memory7(Painter& p) { // waiting at the window: a seed waits for spring, snow for the thaw
    room(p, Color::rgb(0xE0ECF7), 420);
    Rect frame{200, 60, 400, 320};
    // The pane inside this frame runs from x = 216 to 584 and y = 76 to 364. The snowflakes that
    // follow use ranges of 225 to 574 and 85 to 354, so with their radius of 4 they stay off the
    // frame. Resize the frame and those ranges need the same change.
    window(p, frame, Color::rgb(0x9FC4E6));
    for (int i = 0; i < 24; ++i)
        p.fill(shapes::circle({225.0f + float((i * 53) % 350), 85.0f + float((i * 37) % 270)}, 4), snow);
    Rect sill{180, 380, 440, 26};
    // The sill covers the lower edge of the window frame at y = 380. The pot ends and the cat's
    // feet stand at 382, so both overlap it slightly and do not float.
    p.sticker(shapes::roundRect(sill, 6), lightWood, ink, 2.5f);
    p.sticker(shapes::roundRect({260, 330, 70, 52}, 10), caramel, ink, 2.5f);
    p.fill(shapes::ellipse({295, 326}, {10, 16}, 0.4f), leaf);
    cat(p, {470, 382}, 120, false);
}

void memory8(Painter& p) { // between dream and waking: a snowflake calendar on thin ice
    skyTo(p, Color::rgb(0x8FA6D8), Color::rgb(0xDCE8FF), 380);
    ground(p, 380, Color::rgb(0xE8F4FF), Color::rgb(0xBCD8F2));
    // Six copies of one bent line, 140 apart, so the cracks cover the width of the ice.
    for (int i = 0; i < 6; ++i)
        p.stroke(shapes::polyline(
                     {{float(i * 140), 460}, {float(i * 140 + 60), 420}, {float(i * 140 + 110), 470}}, 1),
                 2, Color::rgb(0x9CC0E0));
    Rect cal{280, 90, 230, 250};
    p.sticker(shapes::roundRect(cal, 14), paper, ink, 3);
    // The header uses the sheet's own position, width and corner radius, so their top corners
    // coincide.
    p.fill(shapes::roundRect({cal.x, cal.y, cal.w, 60}, 14), blue);
    // Six spokes at steps of 60 degrees around (395, 240), the middle of the sheet's width. With a
    // length of 60 they span y = 180 to 300, clear of the header, which ends at 150.
    for (int i = 0; i < 6; ++i) {
        float a = float(i) * 3.14159f / 3;
        p.stroke(shapes::line({395, 240}, {395 + std::cos(a) * 60, 240 + std::sin(a) * 60}, 1), 6, blue);
    }
    cat(p, {200, 500}, 110, true);
    for (int i = 0; i < 16; ++i)
        p.fill(shapes::circle({float((i * 97) % kSceneW), float((i * 61) % 360)}, 3), snow);
}

void memory9(Painter& p) { // spring tidied away: dried flowers in a row
    room(p, Color::rgb(0xFFF0DC), 440);
    p.fill(shapes::rect({90, 120, 610, 12}), darkWood);
    const std::array<Color, 5> dried{Color::rgb(0xE8A0A0), Color::rgb(0xE8C98A), Color::rgb(0xB9A3D9),
                                     Color::rgb(0xE0B090), Color::rgb(0xA9C98E)};
    // Flowers hang 120 apart, from x = 150 to 630, under a rail that runs from 90 to 700. A sixth
    // would be at 750, beyond the rail's end.
    for (size_t i = 0; i < dried.size(); ++i) {
        float x = 150.0f + float(i) * 120;
        p.stroke(shapes::line({x, 126}, {x, 160}, 1), 2, cocoa);
        p.stroke(shapes::curve({x, 160}, {x - 6, 230}, {x, 300}, 1), 4, Color::rgb(0x9A8A5A));
        // k % 3 picks the column and k / 3 the row: three heads side by side at y = 300, then two
        // at 316 under the left and middle ones. They lie at the lower end of the stem because the
        // flower hangs upside down.
        for (int k = 0; k < 5; ++k)
            p.fill(shapes::circle({x + float(k % 3 - 1) * 14, 300.0f + float(k / 3) * 16}, 13), dried[i]);
        p.fill(shapes::rect({x - 9, 170, 18, 8}), rose);
    }
    cat(p, {400, 540}, 120, false);
}

void memory10(Painter& p) { // the brightest flowers to take spring home
    skyTo(p, Color::rgb(0xFFD9C2), Color::rgb(0xFFF3E6), 300);
    ground(p, 300, Color::rgb(0x9FD68E), Color::rgb(0x6FBF74));
    Rect bed{90, 330, 610, 180};
    p.sticker(shapes::roundRect(bed, 30), Paint::linear(bed.at(0, 0), darkWood, bed.at(0, 1), cocoa), ink, 3);
    const std::array<Color, 5> petals{rose, lemon, lavender, coral, snow};
    // Eleven tulips 55 apart, x = 130 to 680, within the bed's 90 to 700. Feet and stem lengths
    // vary by remainders, 400 to 439 and 80 to 119. Tulip 3 stands at y = 411 with a stem of 109.
    for (int i = 0; i < 11; ++i) {
        Vec base{130.0f + float(i) * 55, 400.0f + float((i * 17) % 40)};
        tulip(p, base, 80.0f + float((i * 23) % 40), petals[size_t(i) % petals.size()]);
        // Tulips 0, 3, 6 and 9 get a sparkle, at a fixed 130 above the foot. As stems differ, it
        // sits above a short flower but within a tall one.
        if (i % 3 == 0) sparkle(p, {base.x, base.y - 130}, 10, lemon);
    }
    cat(p, {640, 300}, 110, false);
}

void memory11(Painter& p) { // a wish: the green door ajar, light behind it
    room(p, Color::rgb(0xEFE6FF), 470);
    Rect door{270, 70, 250, 400};
    // The lit opening fills the whole doorway first. The door leaf then covers its left 55%, and
    // what is left uncovered is the gap with the light.
    p.fill(shapes::rect(door), Paint::radial(door.center(), 240, lemon, Color::rgb(0xFFF6D0)));
    // The free edge at 0.55 is pulled in by 6% at top and bottom, 24 pixels each on a height of
    // 400. That shortening is what makes the flat shape look like a door standing open.
    p.sticker(
        shapes::polygon({door.at(0, 0), door.at(0.55f, 0.06f), door.at(0.55f, 0.94f), door.at(0, 1)}, 4),
        Paint::linear(door.at(0, 0), Color::rgb(0x7CCB8E), door.at(0.5f, 0), Color::rgb(0x4FA86A)), ink, 3);
    p.fill(shapes::circle(door.at(0.46f, 0.55f), 8), honey);
    // The sparkles begin at door.x + 160, while the leaf ends at door.x + 137.5. Their glow
    // reaches 17.6, so it stays clear of the leaf, and the eight run down the opening from y = 110
    // to 425.
    for (int i = 0; i < 8; ++i)
        sparkle(p, {door.x + 160 + float((i * 37) % 80), door.y + 40 + float(i) * 45}, 8, snow);
    cat(p, {420, 520}, 110, false);
}

void memory12(Painter& p) { // back to an ordinary morning: a sapling in a bottle
    room(p, Color::rgb(0xFFF3D9), 420);
    window(p, {120, 60, 280, 300}, Color::rgb(0xFFE0A8));
    p.sticker(shapes::circle({260, 250}, 50), lemon.withAlpha(0.9f), honey, 2);
    Rect shelf{430, 330, 260, 22};
    p.sticker(shapes::roundRect(shelf, 6), lightWood, ink, 2.5f);
    // The bottle ends at y = 332, 2 pixels into the shelf, so it stands on it. The glass comes
    // before the sapling, whose stem leaves through the top at y = 220 and ends at 180.
    p.sticker(shapes::roundRect({520, 220, 80, 112}, 24), glass.withAlpha(0.85f), ink, 2.5f);
    p.stroke(shapes::curve({560, 300}, {556, 240}, {570, 180}, 1), 5, cocoa);
    // The value sets side, height and tilt at once: -0.8 gives a leaf left of the stem at y = 184,
    // 0.6 one to the right at 212. The list order only decides which lies on top.
    for (float a : {-0.8f, 0.6f, -0.3f})
        p.fill(shapes::ellipse({565 + std::sin(a) * 22, 200 + a * 20}, {16, 8}, a), leaf);
    cat(p, {300, 520}, 140, true);
}

void memory13(Painter& p) { // the dream goes on: a wooden floor under the stars
    skyTo(p, night, dusk, 260);
    // Star centres stay above y = 240, so none lands on the floor that starts at 260.
    for (int i = 0; i < 30; ++i)
        p.fill(shapes::star({float((i * 89) % kSceneW), float((i * 47) % 240)}, 5, 2, 4),
               lemon.withAlpha(0.9f));
    p.sticker(shapes::circle({620, 110}, 44), Color::rgb(0xFFF2B8), honey, 2);
    ground(p, 260, Color::rgb(0xF0D29A), Color::rgb(0xD9A066));
    // The boards run across the picture, with a seam each 44 pixels down to the bottom.
    for (float y = 290; y < kSceneH; y += 44)
        p.fill(shapes::rect({0, y, float(kSceneW), 3}), darkWood.withAlpha(0.45f));
    cat(p, {400, 450}, 160, true);
    // The four points go right along the top, diagonally back and right along the bottom, which
    // draws a Z 20 pixels wide. Each next one is 30 further right and 30 higher, leading away from
    // the cat.
    for (int i = 0; i < 3; ++i)
        p.stroke(shapes::polyline({{480.0f + i * 30, 280.0f - i * 30},
                                   {500.0f + i * 30, 280.0f - i * 30},
                                   {480.0f + i * 30, 300.0f - i * 30},
                                   {500.0f + i * 30, 300.0f - i * 30}},
                                  1),
                 3, snow);
}

void memory14(Painter& p) { // "只要你愿意想起我": fireflies over a night meadow
    skyTo(p, night, Color::rgb(0x4B5A8F), 380);
    ground(p, 380, Color::rgb(0x2F5A4A), Color::rgb(0x1F3D33));
    girl(p, {340, 470}, 260, Color::rgb(0xE6E9FF), 0.9f);
    cat(p, {450, 470}, 120, false);
    // The offset of 60 with a range of kSceneW - 120 keeps the fireflies at least 60 pixels from
    // both sides: number 6 lands at 60 + 678 % 668 = 70. They come last so they also glow in front
    // of the girl and the cat.
    for (int i = 0; i < 22; ++i)
        sparkle(p, {float(60 + (i * 113) % (kSceneW - 120)), float(80 + (i * 71) % 380)}, 6,
                Color::rgb(0xE8FF9A));
}

using Memory = void (*)(Painter&);
// One photo: the output name, the function that paints the scene, and whether it gets blurred. The
// painter receives an empty kSceneW by kSceneH canvas and need not care about paper, border or
// tape, which photo() adds.
struct Photo {
    // Goes into the output path unchanged, so editing it renames the picture.
    const char* name;
    // Called without a null check, so each row needs a function.
    Memory draw;
    bool blurred; // a memory that is still hazy
};
// The numbers in the names run backwards and skip 0011, so they can't be worked out from the index
// and are written in full. The count of 14 is part of the type: an extra row won't compile until
// it is raised, and a count larger than the rows leaves entries with null pointers.
const std::array<Photo, 14> kPhotos{{
    {"小樱日记_0000s_0014_1-", memory1, false},
    {"小樱日记_0000s_0013_2", memory2, false},
    {"小樱日记_0000s_0012_3-2收集全后清晰", memory3, true},
    {"小樱日记_0000s_0010_4", memory4, false},
    {"小樱日记_0000s_0009_5", memory5, false},
    {"小樱日记_0000s_0008_6", memory6, false},
    {"小樱日记_0000s_0007_7", memory7, false},
    {"小樱日记_0000s_0006_8", memory8, false},
    {"小樱日记_0000s_0005_9", memory9, false},
    {"小樱日记_0000s_0004_10", memory10, false},
    {"小樱日记_0000s_0003_11", memory11, false},
    {"小樱日记_0000s_0002_12", memory12, false},
    {"小樱日记_0000s_0001_13", memory13, false},
    {"小樱日记_0000s_0000_14", memory14, false},
}};

// The scene on photo paper: a warm wash and a soft vignette make it read as a memory.
void photo(AssetWriter& out, const Photo& ph) {
    // The scene has its own canvas so that blur, wash and vignette touch only the picture. The
    // paper, its rim and the tape are drawn on the second canvas and stay crisp and untinted.
    Canvas scene(kSceneW, kSceneH);
    Painter sp(scene);
    ph.draw(sp);
    // Blurring comes right after drawing, ahead of the wash and vignette, so those two keep their
    // own shape.
    if (ph.blurred) effects::blur(scene, 3);
    sp.fill(shapes::rect({0, 0, float(kSceneW), float(kSceneH)}), Color::rgb(0xFFE2C0, 0.12f));
    Vec mid{kSceneW * 0.5f, kSceneH * 0.5f};
    // The radius, 0.62 * 788 = 488.6, equals the distance from the centre to a corner, so the
    // corners get the full 0.28. Nothing darkens within 70% of it, about 342 pixels. The middles
    // of the top and bottom edges, 289 away, stay clear, while the sides, 394 away, get about 0.1.
    sp.fill(shapes::rect({0, 0, float(kSceneW), float(kSceneH)}),
            Paint::radial(mid, float(kSceneW) * 0.62f,
                          {{0, Color::rgb(0x5B3A2E, 0)},
                           {0.7f, Color::rgb(0x5B3A2E, 0)},
                           {1, Color::rgb(0x5B3A2E, 0.28f)}}));

    Canvas c(kPhotoW, kPhotoH);
    Painter p(c);
    Rect sheet{0, 0, float(kPhotoW), float(kPhotoH)};
    p.fill(shapes::roundRect(sheet, 12), paper);
    p.innerRim(shapes::roundRect(sheet, 12), 6, Color::rgb(0xE8DCC8));
    // Copied in after the paper and its rim, at the border's offset, so an even strip of 26
    // remains on all four sides. The thin line that follows traces the seam.
    c.draw(scene, int(kBorder), int(kBorder));
    p.stroke(shapes::rect({kBorder, kBorder, float(kSceneW), float(kSceneH)}), 1.5f,
             Color::rgb(0x5B3A2E, 0.25f));
    // A strip of tape across the top edge.
    p.fill(shapes::polygon({{340, -4}, {500, 4}, {496, 44}, {336, 36}}, 2), Color::rgb(0xFFF3C4, 0.75f));
    // The density passed here goes with kPhotoW and kPhotoH. Changing one without the others
    // changes the size at which the photo appears.
    out.picture(kFolder + ph.name, c, {}, kPhotoDensity);
}

// 小樱 herself for the book's cat list: a white cat's face with a blossom by her ear, in a round frame.
void portrait(AssetWriter& out) {
    Canvas c(240, 240);
    Painter p(c);
    // A radius of 112 in a 240-pixel canvas leaves 8 pixels around the disc for its outline.
    p.sticker(shapes::circle({120, 120}, 112), Paint::radial({120, 100}, 130, blush, sakura), rose, 4);
    const Color line = Color::rgb(0x8A6A62);
    Vec head{120, 138};
    // The ears mirror each other about x = 120: 58 and 182, 66 and 174, 112 and 128 each add up to
    // 240. The inner ears further down follow the same rule, so shift left and right points by
    // opposite amounts.
    Shape ears = shapes::unite(shapes::polygon({{58, 112}, {66, 38}, {112, 80}}, 6),
                               shapes::polygon({{182, 112}, {174, 38}, {128, 80}}, 6));
    Shape face = shapes::unite(shapes::ellipse(head, {74, 62}), ears);
    // The shadow has to come before the face, or it would darken it.
    p.softShadow(face, {0, 5}, 8, palette::shadow);
    p.sticker(face, snow, line, 4);
    p.fill(shapes::polygon({{70, 100}, {74, 54}, {102, 82}}, 3), sakura);
    p.fill(shapes::polygon({{170, 100}, {166, 54}, {138, 82}}, 3), sakura);
    for (float side : {-1.0f, 1.0f}) {
        p.stroke(shapes::curve({head.x + side * 30 - 14, head.y}, {head.x + side * 30, head.y + 10},
                               {head.x + side * 30 + 14, head.y}, 1),
                 5, ink);
        p.fill(shapes::circle({head.x + side * 48, head.y + 24}, 11), pink.withAlpha(0.8f));
        // Two whiskers on each cheek. `dy` counts once at the inner end and twice at the outer, so
        // they start 12 apart and end 24 apart, spreading outwards.
        for (float dy : {-6.0f, 6.0f})
            p.stroke(shapes::line({head.x + side * 62, head.y + 14 + dy},
                                  {head.x + side * 92, head.y + 10 + dy * 2}, 1),
                     2, line);
    }
    p.fill(shapes::polygon({{head.x - 7, head.y + 16}, {head.x + 7, head.y + 16}, {head.x, head.y + 24}}, 2),
           rose);
    // The mouth is two arcs that meet at (head.x, head.y + 30), below the nose. Move that point in
    // both calls or the mouth splits.
    p.stroke(shapes::curve({head.x - 12, head.y + 32}, {head.x - 6, head.y + 38}, {head.x, head.y + 30}, 1),
             3, line);
    p.stroke(shapes::curve({head.x, head.y + 30}, {head.x + 6, head.y + 38}, {head.x + 12, head.y + 32}, 1),
             3, line);
    // Three blossoms around the right ear, drawn last so that they lie over its outline.
    for (Vec at : {Vec{162, 70}, Vec{184, 92}, Vec{150, 52}})
        blossom(p, at, 16, pink);
    out.picture(kFolder + "cat_小樱", c);
}

// The diary's entries, one small picture each.
void vignette(AssetWriter& out, int chapter, const std::function<void(Painter&, Rect)>& draw, Color back) {
    // The card is inset by 4 pixels to keep its outline on the canvas. `draw` gets that rectangle
    // and runs before this function returns. No clip is set, so a drawing that leaves `r` paints
    // over the outline and margin.
    Canvas c(340, 190);
    Painter p(c);
    Rect r{4, 4, 332, 182};
    p.sticker(shapes::roundRect(r, 24), Paint::linear(r.at(0, 0), lighten(back, 0.35f), r.at(0, 1), back),
              inkFor(back), 3);
    draw(p, r);
    out.picture(kFolder + "chapter_" + std::to_string(chapter), c);
}

// The chapter number only forms the picture's name, chapter_1 and so on, and has no effect on the
// drawing. The series goes from 5 to 7. Each drawing takes its positions from `r`, so it follows
// the card if vignette() changes its frame.
void vignettes(AssetWriter& out) {
    vignette(
        out, 1,
        [](Painter& p, Rect r) { // a butterfly over flowers
            for (int i = 0; i < 5; ++i)
                blossom(p, {r.x + 50 + float(i) * 58, r.bottom() - 34}, 18, i % 2 ? pink : lemon);
            Vec b{r.center().x, r.y + 64};
            // Both offset and tilt are multiplied by `side`, so the left wings are true mirror
            // images. The upper and lower wings tilt in opposite directions.
            for (float side : {-1.0f, 1.0f}) {
                p.sticker(shapes::ellipse({b.x + side * 26, b.y - 10}, {26, 20}, side * 0.5f), lavender,
                          grape, 2.5f);
                p.sticker(shapes::ellipse({b.x + side * 20, b.y + 16}, {16, 12}, -side * 0.5f), pink, grape,
                          2.5f);
            }
            // The body goes on last because it hides where the wings meet.
            p.fill(shapes::roundRect({b.x - 4, b.y - 22, 8, 46}, 4), ink);
        },
        mint);
    vignette(
        out, 2,
        [](Painter& p, Rect r) { // a rainbow and a clock
            // The rings are centred at y = 196, just below the canvas's height of 190, so slightly
            // less than half of each is visible. Steps of 14 with strokes 12 wide leave 2 pixels
            // between bands.
            const std::array<Color, 5> bands{red, apricot, lemon, leaf, blue};
            for (size_t i = 0; i < bands.size(); ++i)
                p.stroke(shapes::ring({r.x + 120, r.bottom() + 10}, 110.0f - float(i) * 14, 1), 12, bands[i]);
            Vec c{r.x + 250, r.center().y};
            p.sticker(shapes::circle(c, 52), paper, ink, 3);
            p.stroke(shapes::line(c, {c.x, c.y - 34}, 1), 5, ink);
            p.stroke(shapes::line(c, {c.x + 24, c.y + 8}, 1), 5, ink);
        },
        sky);
    vignette(
        out, 3,
        [](Painter& p, Rect r) { // a report on a clipboard
            // The sheet, cross and lines are all placed from `board`. The cross is two bars of 16
            // by 44 whose centres coincide, 62 below the board's top, and the lines begin at 100,
            // clear of its lower end at 84.
            Rect board{r.center().x - 70, r.y + 20, 140, 150};
            p.sticker(shapes::roundRect(board, 12), caramel, ink, 3);
            p.sticker(shapes::roundRect(board.inset(12), 6), paper, ink, 2);
            p.fill(shapes::rect({board.center().x - 8, board.y + 40, 16, 44}), red);
            p.fill(shapes::rect({board.center().x - 22, board.y + 54, 44, 16}), red);
            for (float y = board.y + 100; y < board.bottom() - 20; y += 14)
                p.fill(shapes::rect({board.x + 26, y, board.w - 52, 4}), stone);
        },
        blush);
    vignette(
        out, 4,
        [](Painter& p, Rect r) { // a clock to wind, and a leaf
            Vec c{r.center().x - 20, r.center().y + 6};
            p.sticker(shapes::circle(c, 62), lemon, ink, 3);
            p.sticker(shapes::circle(c, 48), paper, ink, 2);
            p.stroke(shapes::line(c, {c.x, c.y - 34}, 1), 5, ink);
            p.stroke(shapes::line(c, {c.x + 28, c.y}, 1), 5, ink);
            // The ring and shank of the key are joined first, so they share one outline with no
            // line between them.
            p.sticker(shapes::unite(shapes::circle({c.x + 96, c.y - 30}, 16),
                                    shapes::rect({c.x + 92, c.y - 16, 8, 40})),
                      steel, ink, 2);
            p.fill(shapes::ellipse({r.x + 50, r.bottom() - 36}, {26, 12}, -0.5f), caramel);
        },
        peach);
    vignette(
        out, 5,
        [](Painter& p, Rect r) { // an envelope and a doorbell
            Rect env{r.x + 50, r.y + 50, 150, 100};
            p.sticker(shapes::roundRect(env, 8), paper, ink, 3);
            // The flap is an open line from corner to corner by way of a point 6 below the middle.
            // The heart comes afterwards and sits over that point like a seal.
            p.stroke(shapes::polyline({{env.x + 4, env.y + 6},
                                       {env.center().x, env.center().y + 6},
                                       {env.right() - 4, env.y + 6}},
                                      1),
                     3, ink);
            p.fill(shapes::heart({env.center().x, env.center().y + 18}, 26), rose);
            Vec bell{r.right() - 80, r.center().y};
            // Joining a circle with a box over its lower half gives a dome with straight sides.
            // The clapper, 40 below the bell's centre, follows so that it overlaps the lower rim.
            p.sticker(shapes::unite(shapes::circle({bell.x, bell.y}, 34),
                                    shapes::rect({bell.x - 34, bell.y, 68, 30})),
                      honey, ink, 3);
            p.fill(shapes::circle({bell.x, bell.y + 40}, 10), cocoa);
        },
        lavender);
    vignette(
        out, 7,
        [](Painter& p, Rect r) { // message bubbles
            p.sticker(shapes::roundRect({r.x + 30, r.y + 30, 170, 60}, 28), snow, ink, 3);
            p.sticker(shapes::roundRect({r.x + 130, r.y + 104, 170, 60}, 28), leaf, ink, 3);
            // The same loop fills both bubbles: the second set of dots is shifted by 100 and 74,
            // exactly the offset between the bubbles. The middle dot is 1 pixel left of each
            // bubble's centre. Move a bubble and its dots have to move as well.
            for (int i = 0; i < 3; ++i) {
                p.fill(shapes::circle({r.x + 80 + float(i) * 34, r.y + 60}, 7), stone);
                p.fill(shapes::circle({r.x + 180 + float(i) * 34, r.y + 134}, 7), snow);
            }
        },
        Color::rgb(0xCFE6FF));
}

} // namespace

// Writes 21 pictures: 14 photos, the portrait and 6 chapter cards. Each has its own canvas, so
// their order doesn't matter. Call it only once main has started: the folder name and colours are
// namespace-scope objects, which another file's static initialiser might use before they are
// ready.
void drawStoryBookArt(AssetWriter& out) {
    for (const Photo& ph : kPhotos)
        photo(out, ph);
    portrait(out);
    vignettes(out);
}

} // namespace artgen
