// The furniture shop: its room (striped wallpaper, a garland, hanging lamps, a plank floor), the
// frames the wall pieces hang in, the plinths the floor pieces stand on, the counter and the
// shopkeeper (a calico cat in an apron) writing, reading, painting or asleep. All of Images/scene/shop.
#include "Art.h"
#include "Icons.h"
#include "Painter.h"
#include "Palette.h"

#include <cmath>
#include <string>

namespace artgen {
namespace {

// The room is drawn at a low density: it fills the screen behind everything and holds no detail
// a player looks at closely.
constexpr float kRoomPpu = 40;
constexpr int kRoomW = 630, kRoomH = 1120; // 15.75 x 28 world units, one portrait screen
constexpr float kWainscot = 0.47f;         // where the wall meets the floor, from the top

void room(AssetWriter& out) {
    Canvas c(kRoomW, kRoomH);
    Painter p(c);
    const float floorY = kRoomH * kWainscot;
    // Wall: cream with soft rose stripes.
    p.fill(shapes::rect({0, 0, float(kRoomW), floorY}),
           Paint::linear({0, 0}, lighten(palette::blush, 0.3f), {0, floorY}, palette::cream));
    for (float x = 14; x < kRoomW; x += 56)
        p.fill(shapes::rect({x, 0, 20, floorY}), palette::pink.withAlpha(0.22f));
    // Tiny paw prints between the stripes.
    for (int row = 0; row < 7; ++row)
        for (float x = 48 + (row % 2) * 28; x < kRoomW; x += 112)
            p.fill(pawShape({x - 9, 120 + row * 62.0f, 18, 18}), palette::rose.withAlpha(0.16f));
    // Wainscot with a rail.
    float railY = floorY - 70;
    p.fill(shapes::rect({0, railY, float(kRoomW), 70}),
           Paint::linear({0, railY}, palette::lightWood, {0, floorY}, palette::wood));
    for (float x = 10; x < kRoomW; x += 70)
        p.stroke(shapes::roundRect({x, railY + 14, 50, 44}, 6), 2.5f,
                 darken(palette::wood, 0.12f).withAlpha(0.5f));
    p.fill(shapes::rect({0, railY - 8, float(kRoomW), 12}), palette::darkWood);
    // Floor: warm planks, lighter towards the front.
    p.fill(shapes::rect({0, floorY, float(kRoomW), kRoomH - floorY}),
           Paint::linear({0, floorY}, darken(palette::wood, 0.08f), {0, float(kRoomH)}, palette::lightWood));
    for (float y = floorY + 36, gap = 36; y < kRoomH; gap *= 1.08f, y += gap)
        p.fill(shapes::rect({0, y, float(kRoomW), 3}), darken(palette::wood, 0.25f).withAlpha(0.35f));
    for (int i = 0; i < 14; ++i) {
        float y = floorY + 36 * std::pow(1.3f, float(i % 5));
        float x = float((i * 97) % kRoomW);
        p.fill(shapes::rect({x, y, 3, 34}), darken(palette::wood, 0.25f).withAlpha(0.3f));
    }
    // A soft shadow where the floor meets the wall.
    p.fill(shapes::rect({0, floorY, float(kRoomW), 18}),
           Paint::linear({0, floorY}, palette::shadow, {0, floorY + 18}, palette::shadow.withAlpha(0)));
    // Garland of little flags along the top.
    const Color flags[] = {palette::coral, palette::lemon, palette::mint, palette::sky, palette::lavender};
    p.stroke(shapes::curve({-10, 36}, {kRoomW * 0.5f, 86}, {kRoomW + 10.0f, 36}, 3), 3, palette::cocoa);
    for (int i = 0; i < 12; ++i) {
        float t = (i + 0.5f) / 12;
        float x = -10 + t * (kRoomW + 20);
        float y = (1 - t) * (1 - t) * 36 + 2 * t * (1 - t) * 86 + t * t * 36;
        p.sticker(shapes::polygon({{x - 16, y}, {x + 16, y}, {x, y + 34}}, 3), flags[i % 5], palette::ink, 2);
    }
    // Two hanging lamps with warm glows.
    for (float x : {kRoomW * 0.2f, kRoomW * 0.8f}) {
        p.fill(shapes::line({x, 0}, {x, 118}, 3), palette::cocoa);
        p.fill(shapes::circle({x, 150}, 70),
               Paint::radial({x, 150}, 70, palette::lemon.withAlpha(0.35f), palette::lemon.withAlpha(0)));
        p.sticker(shapes::polygon({{x - 30, 146}, {x + 30, 146}, {x + 16, 116}, {x - 16, 116}}, 4),
                  palette::honey, palette::ink, 2.5f);
        p.fill(shapes::circle({x, 150}, 9), palette::lemon);
    }
    out.picture("Images/scene/shop/room", c, {}, kRoomPpu);
}

// A wooden frame with a linen back for one wall piece.
void frame(AssetWriter& out) {
    const int w = 320, h = 300;
    Canvas c(w, h);
    Painter p(c);
    Shape outer = shapes::roundRect({10, 10, w - 20.0f, h - 24.0f}, 22);
    p.softShadow(outer, {0, 8}, 12, palette::shadow);
    p.fill(outer, Paint::linear({0, 10}, palette::lightWood, {0, float(h)}, palette::wood));
    p.stroke(outer, 3, palette::cocoa);
    Shape inner = shapes::roundRect({30, 30, w - 60.0f, h - 64.0f}, 14);
    p.fill(inner, lighten(palette::cream, 0.2f));
    p.innerRim(inner, 10, palette::shadow);
    for (float y = 40; y < h - 40; y += 12)
        p.fill(shapes::intersect(inner, shapes::rect({30, y, w - 60.0f, 2})),
               palette::peach.withAlpha(0.25f));
    out.picture("Images/scene/shop/frame", c, {}, 100);
}

// A round plinth for one floor piece: its top at the upper part, a skirt below.
void plinth(AssetWriter& out) {
    const int w = 360, h = 170;
    Canvas c(w, h);
    Painter p(c);
    Vec top{w * 0.5f, 62};
    p.softShadow(shapes::ellipse({top.x, 120}, {166, 40}), {0, 8}, 14, palette::shadow);
    Shape skirt =
        shapes::unite(shapes::rect({14, 62, w - 28.0f, 60}), shapes::ellipse({top.x, 122}, {166, 40}));
    p.fill(skirt, Paint::linear({14, 0}, palette::caramel, {float(w), 0}, palette::darkWood));
    p.stroke(skirt, 3, palette::cocoa);
    Shape face = shapes::ellipse(top, {166, 44});
    p.fill(face, Paint::linear({0, 18}, lighten(palette::lightWood, 0.2f), {0, 106}, palette::wood));
    p.stroke(face, 3, palette::cocoa);
    p.stroke(shapes::ellipse(top, {140, 34}), 2.5f, lighten(palette::lightWood, 0.35f).withAlpha(0.7f));
    // Pivot: the middle of the top face, where a piece stands.
    out.picture("Images/scene/shop/plinth", c, {0.5f, 1 - top.y / h}, 100);
}

// The counter: a wooden front with panels, a top board, a cash box and a paw sign.
void counter(AssetWriter& out) {
    const int w = 760, h = 260;
    Canvas c(w, h);
    Painter p(c);
    Shape front = shapes::roundRect({20, 70, w - 40.0f, h - 80.0f}, 14);
    p.softShadow(front, {0, 10}, 16, palette::shadow);
    p.fill(front, Paint::linear({0, 70}, palette::wood, {0, float(h)}, palette::darkWood));
    p.stroke(front, 3.5f, palette::cocoa);
    for (int i = 0; i < 4; ++i) {
        Shape panel = shapes::roundRect({48 + i * 172.0f, 104, 148, 110}, 10);
        p.fill(panel, lighten(palette::wood, 0.08f));
        p.innerRim(panel, 8, palette::shadow);
        p.fill(pawShape({48 + i * 172.0f + 54, 132, 40, 40}), palette::cream.withAlpha(0.55f));
    }
    Shape board = shapes::roundRect({4, 50, w - 8.0f, 34}, 12);
    p.fill(board, Paint::linear({0, 50}, lighten(palette::lightWood, 0.15f), {0, 84}, palette::caramel));
    p.stroke(board, 3.5f, palette::cocoa);
    // A little cash box and a jar of fish biscuits on the board.
    Shape box = shapes::roundRect({w - 190.0f, 4, 120, 52}, 10);
    p.sticker(box, palette::mint, palette::ink, 3);
    p.fill(shapes::roundRect({w - 176.0f, 14, 92, 16}, 4), lighten(palette::mint, 0.4f));
    Shape jar = shapes::roundRect({80, 0, 80, 56}, 16);
    p.sticker(jar, palette::glass.withAlpha(0.8f), palette::ink, 3);
    p.fill(fishShape({92, 16, 56, 28}), palette::honey);
    out.picture("Images/scene/shop/counter", c, {}, 100);
}

// The shopkeeper: a calico cat in a green apron, seen from the waist up behind the counter.
Canvas keeperBase(Pivot* pivot) {
    Canvas cat = catPicture("calico", pivot);
    Canvas c(cat.width() + 120, cat.height() + 40);
    c.draw(cat, 60, 40);
    Painter p(c);
    float cx = c.width() * 0.5f;
    Shape apron = shapes::roundRect({cx - 52, 40 + 160, 104, 110}, 18);
    p.sticker(apron, palette::grass, palette::ink, 3.5f);
    p.fill(shapes::roundRect({cx - 30, 40 + 200, 60, 34}, 8), lighten(palette::grass, 0.25f));
    p.fill(fishShape({cx - 20, 40 + 206, 40, 22}), palette::lemon);
    pivot->x = 0.5f;
    pivot->y = 0.08f;
    return c;
}

void keeper(AssetWriter& out) {
    Pivot pivot;
    {
        Canvas c = keeperBase(&pivot);
        Painter p(c);
        // Writing: a sheet of paper and a pencil in front.
        p.sticker(shapes::polygon({{60, 300}, {196, 286}, {206, 330}, {66, 344}}, 4), palette::paper,
                  palette::ink, 3);
        for (int i = 0; i < 3; ++i)
            p.fill(shapes::line({84, 306 + i * 10.0f}, {180, 296 + i * 10.0f}, 2.5f), palette::sky);
        p.sticker(shapes::line({214, 250}, {176, 318}, 10), palette::honey, palette::ink, 2.5f);
        out.picture("Images/scene/shop/keeper_write", c, pivot, 150);
    }
    {
        Canvas c = keeperBase(&pivot);
        Painter p(c);
        // Reading: an open book held up.
        float cx = c.width() * 0.5f;
        p.sticker(shapes::polygon({{cx - 96, 250}, {cx, 262}, {cx, 336}, {cx - 96, 322}}, 4), palette::berry,
                  palette::ink, 3);
        p.sticker(shapes::polygon({{cx + 96, 250}, {cx, 262}, {cx, 336}, {cx + 96, 322}}, 4), palette::berry,
                  palette::ink, 3);
        p.fill(shapes::polygon({{cx - 86, 256}, {cx, 266}, {cx, 326}, {cx - 86, 314}}), palette::paper);
        p.fill(shapes::polygon({{cx + 86, 256}, {cx, 266}, {cx, 326}, {cx + 86, 314}}), palette::paper);
        out.picture("Images/scene/shop/keeper_read", c, pivot, 150);
    }
    {
        Canvas c = keeperBase(&pivot);
        Painter p(c);
        // Painting: a small easel with a sunny picture and a brush.
        float x = c.width() - 110.0f;
        p.fill(shapes::line({x + 10, 330}, {x + 50, 200}, 8), palette::darkWood);
        p.fill(shapes::line({x + 90, 330}, {x + 50, 200}, 8), palette::darkWood);
        Shape board = shapes::roundRect({x - 6, 206, 112, 90}, 6);
        p.sticker(board, palette::paper, palette::ink, 3);
        p.fill(shapes::circle({x + 30, 236}, 14), palette::honey);
        p.fill(shapes::polygon({{x + 2, 290}, {x + 48, 246}, {x + 100, 290}}), palette::leaf);
        p.sticker(shapes::line({x - 30, 246}, {x - 4, 300}, 9), palette::coral, palette::ink, 2.5f);
        out.picture("Images/scene/shop/keeper_paint", c, pivot, 150);
    }
    {
        Canvas c = keeperBase(&pivot);
        Painter p(c);
        // Asleep: a night cap, a pillow of folded arms and a "Zz" cloud.
        float cx = c.width() * 0.5f;
        p.sticker(shapes::polygon({{cx - 70, 96}, {cx + 60, 70}, {cx + 110, 10}}, 10), palette::blue,
                  palette::ink, 3);
        p.sticker(shapes::circle({cx + 112, 12}, 12), palette::snow, palette::ink, 2.5f);
        // Closed eyes over the open ones.
        for (float ex : {cx - 30.0f, cx + 30.0f}) {
            p.fill(shapes::ellipse({ex, 40 + 116}, {17, 15}), Color::rgb(0xFBF5EC));
            p.fill(shapes::curve({ex - 13, 40 + 114}, {ex, 40 + 124}, {ex + 13, 40 + 114}, 4), palette::ink);
        }
        p.sticker(shapes::roundRect({cx + 70, 40, 70, 50}, 22), palette::snow, palette::ink, 3);
        p.fill(shapes::polyline({{cx + 88, 54}, {cx + 120, 54}, {cx + 88, 78}, {cx + 120, 78}}, 5),
               palette::grape);
        out.picture("Images/scene/shop/keeper_sleep", c, pivot, 150);
    }
}

// A hanging tag: the sign of a slot whose piece has been bought.
void soldOutTag(AssetWriter& out) {
    const int w = 220, h = 120;
    Canvas c(w, h);
    Painter p(c);
    Shape tag = shapes::roundRect({8, 20, w - 16.0f, h - 30.0f}, 18);
    p.softShadow(tag, {0, 6}, 8, palette::shadow);
    p.sticker(tag, palette::paper, palette::ink, 3);
    p.stroke(shapes::roundRect({20, 32, w - 40.0f, h - 54.0f}, 12), 3, palette::red.withAlpha(0.8f));
    p.sticker(shapes::circle({w * 0.5f, 18}, 9), palette::red, palette::ink, 2.5f);
    out.picture("Images/scene/shop/sold_out", c, {}, 100);
}

} // namespace

void drawShopArt(AssetWriter& out) {
    room(out);
    frame(out);
    plinth(out);
    counter(out);
    keeper(out);
    soldOutTag(out);
}

} // namespace artgen
