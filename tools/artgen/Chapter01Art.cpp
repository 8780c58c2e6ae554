// Chapter 1's comic panels (Images/story/ch01): 小樱 asleep under the cherry tree, her ears and the
// butterfly, her eyes opening on the spring garden, the meadow's flowers and the girl who greets
// her. 小樱 is a white cat with pink ears.
#include "Art.h"
#include "ComicArt.h"

#include <cmath>
#include <functional>
#include <string>

namespace artgen {
namespace {

using namespace palette;

// Shared by the loose petals, the tree crowns and the girl's hat band, so changing it recolours
// all three together.
constexpr Color kSakura = Color::rgb(0xFFC7D9);
// The cat's white in curledCat, bigFace and the sittingCat calls here. Chapter 2's panels spell
// out the same 0xFFFDFB themselves, so a new coat colour has to be changed there too.
constexpr Color kCoat = Color::rgb(0xFFFDFB);

// The size is given in output units at twice the canvas resolution: 1000 by 900 makes a 500 by 450
// canvas, and each coordinate inside the draw callback is in that halved space. Use even sizes,
// since the integer division drops a remainder. The callback runs before this returns.
void panel(AssetWriter& out, const std::string& name, int w, int h,
           const std::function<void(Painter&, Rect)>& draw) {
    Canvas c(w / 2, h / 2);
    Painter p(c);
    comic::framePanel(p, w / 2, h / 2, cream);
    draw(p, {0, 0, float(w / 2), float(h / 2)});
    // The border goes on after the callback, so that art running past the edge of the picture ends
    // up under it.
    comic::frameBorder(p, w / 2, h / 2);
    out.picture("Images/story/ch01/" + name, c, {}, comic::kPanelPixelsPerUnit);
}

// Same halving and same pixels per unit as panel, so a figure laid over a panel keeps the panel's
// scale. No background or border is drawn, so whatever the callback leaves untouched stays as the
// empty canvas.
void figure(AssetWriter& out, const std::string& name, int w, int h,
            const std::function<void(Painter&, Rect)>& draw) {
    Canvas c(w / 2, h / 2);
    Painter p(c);
    draw(p, {0, 0, float(w / 2), float(h / 2)});
    out.picture("Images/story/ch01/" + name, c, {}, comic::kPanelPixelsPerUnit);
}

// Paints back to front: sky over the whole rect, a hill, the grass, then the flowers. It measures
// from 0 and not from r.x and r.y, so it expects a rect that starts at the origin, as panel
// passes. A smaller horizon value leaves more grass.
void meadow(Painter& p, Rect r, float horizon) {
    comic::sky(p, r, lighten(sky, 0.2f), cream);
    // The hill is a full ellipse centred 40 below the horizon; the grass, which starts at 30
    // below, then hides its lower part and leaves a rounded rise.
    p.fill(shapes::ellipse({r.w * 0.3f, horizon + 40}, {r.w * 0.5f, 80}), lighten(leaf, 0.2f));
    p.fill(shapes::rect({0, horizon + 30, r.w, r.h - horizon - 30}),
           Paint::linear({0, horizon}, lighten(grass, 0.2f), {0, r.h}, grass));
    for (int i = 0; i < 14; ++i) {
        // Fourteen flowers are spread evenly from 14 to r.w - 14, about 36 apart on a 500 wide
        // canvas, while i % 4 steps them through four rows 22 apart. The lowest row is at horizon
        // + 126.
        float x = 14 + i * (r.w - 28) / 13, y = horizon + 60 + (i % 4) * 22.0f;
        Color petal = i % 3 == 0 ? pink : i % 3 == 1 ? lemon : snow;
        // 1.2566 is a fifth of a full turn in radians, so the five petals close the circle.
        for (int k = 0; k < 5; ++k)
            p.fill(shapes::circle({x + 4 * std::cos(k * 1.2566f), y + 4 * std::sin(k * 1.2566f)}, 3.2f),
                   petal);
        p.fill(shapes::circle({x, y}, 2.4f), honey);
    }
}

// The scatter comes from fixed strides and not from a random source, so each run gives the same
// picture. With equal rects, a call with 24 petals gives the first 24 of a call with 30.
void petals(Painter& p, Rect r, int n) {
    for (int i = 0; i < n; ++i) {
        // fmod wraps the stride back into the rect. On a 500 by 450 canvas petal 14 has x = 529,
        // which wraps to 29, and y = 749, which wraps to 299.
        float x = r.x + std::fmod(37.0f * i + 11, r.w), y = r.y + std::fmod(53.0f * i + 7, r.h);
        p.fill(shapes::ellipse({x, y}, {4, 2.5f}, 0.6f * i), kSakura);
    }
}

// base is the middle of the trunk's foot and s scales the whole tree. The highest crown reaches
// 1.05 * s above base, so base.y should exceed that to keep the tree in view: at 360 with s = 330
// the top is near y = 13.
void cherryTree(Painter& p, Vec base, float s) {
    p.sticker(shapes::polygon({{base.x - s * 0.06f, base.y},
                               {base.x + s * 0.06f, base.y},
                               {base.x + s * 0.03f, base.y - s * 0.55f},
                               {base.x - s * 0.03f, base.y - s * 0.55f}},
                              4),
              darkWood, ink, 3);
    // Offsets are in units of s, with negative y going up. The central crown reaches down to 0.5 *
    // s and the trunk up to 0.55 * s, so the crowns, drawn later, cover the trunk's cut top.
    const Vec crowns[] = {{0, -0.7f}, {-0.25f, -0.6f}, {0.25f, -0.6f}, {-0.12f, -0.85f}, {0.14f, -0.84f}};
    for (Vec c : crowns)
        p.sticker(
            shapes::circle({base.x + c.x * s, base.y + c.y * s}, s * 0.2f),
            Paint::radial({base.x + c.x * s, base.y + c.y * s}, s * 0.2f, lighten(kSakura, 0.3f), kSakura),
            Color::rgb(0xD98CA5), 2);
}

// 小樱 asleep, curled up, seen from the side.
void curledCat(Painter& p, Vec c, float s) {
    Color line = ink;
    p.softShadow(shapes::ellipse({c.x, c.y + s * 0.1f}, {s * 0.55f, s * 0.2f}), {0, 4}, 6, palette::shadow);
    p.sticker(shapes::ellipse(c, {s * 0.5f, s * 0.3f}), kCoat, line, 3);
    // The tail sweeps from the right along the lower edge of the body to the left. It is drawn
    // over the body but before the head, which therefore lies on top of it.
    p.sticker(shapes::curve({c.x + s * 0.4f, c.y + s * 0.15f}, {c.x, c.y + s * 0.42f},
                            {c.x - s * 0.45f, c.y + s * 0.2f}, s * 0.1f),
              kCoat, line, 3);
    Vec head{c.x - s * 0.32f, c.y - s * 0.08f};
    // The ears are united with the head before drawing, so one outline runs round the whole
    // silhouette and no ink line crosses where they join.
    Shape ears = shapes::unite(shapes::polygon({{head.x - s * 0.2f, head.y - s * 0.05f},
                                                {head.x - s * 0.16f, head.y - s * 0.28f},
                                                {head.x - s * 0.02f, head.y - s * 0.14f}},
                                               2),
                               shapes::polygon({{head.x + s * 0.2f, head.y - s * 0.05f},
                                                {head.x + s * 0.16f, head.y - s * 0.28f},
                                                {head.x + s * 0.02f, head.y - s * 0.14f}},
                                               2));
    p.sticker(shapes::unite(shapes::ellipse(head, {s * 0.22f, s * 0.18f}), ears), kCoat, line, 3);
    for (float side : {-1.0f, 1.0f}) {
        p.fill(shapes::polygon({{head.x + side * s * 0.15f, head.y - s * 0.09f},
                                {head.x + side * s * 0.13f, head.y - s * 0.22f},
                                {head.x + side * s * 0.06f, head.y - s * 0.14f}},
                               1),
               pink);
        Vec e{head.x + side * s * 0.08f, head.y};
        // The middle of the curve is lower than its ends, which makes the eye read as a closed
        // lid.
        p.stroke(shapes::curve({e.x - s * 0.04f, e.y}, {e.x, e.y + s * 0.03f}, {e.x + s * 0.04f, e.y}, 0.5f),
                 2.5f, ink);
    }
    // Three letter Zs rise to the upper right, each 16 further along and 14 higher. Their 12 px
    // size and spacing do not depend on s; just the starting point does.
    for (int i = 0; i < 3; ++i)
        p.stroke(shapes::polyline({{c.x + s * 0.1f + i * 16, c.y - s * 0.45f - i * 14},
                                   {c.x + s * 0.1f + 12 + i * 16, c.y - s * 0.45f - i * 14},
                                   {c.x + s * 0.1f + i * 16, c.y - s * 0.45f + 12 - i * 14},
                                   {c.x + s * 0.1f + 12 + i * 16, c.y - s * 0.45f + 12 - i * 14}},
                                  1),
                 2.5f, blue);
}

// 小樱's face close up. `bend` -1 bends the left ear down, 1 the right, 0 none.
void bigFace(Painter& p, Vec c, float s, bool eyesOpen, int bend, bool withEars = true) {
    // The ears come before the face, whose ellipse then hides their bases. side is -1 or 1, so a
    // bend of 0 matches neither and both ears stand up.
    if (withEars)
        for (int side = -1; side <= 1; side += 2) {
            bool bent = bend == side;
            // Bending moves just the tip, outwards and down, from 0.7 * s above the centre to 0.32
            // * s. The two base corners stay put, so the ear seems to fold from the same root.
            Vec tip = bent ? Vec{c.x + side * s * 0.62f, c.y - s * 0.32f}
                           : Vec{c.x + side * s * 0.42f, c.y - s * 0.7f};
            Shape ear = shapes::polygon(
                {{c.x + side * s * 0.55f, c.y - s * 0.1f}, tip, {c.x + side * s * 0.12f, c.y - s * 0.4f}}, 6);
            p.sticker(ear, kCoat, ink, 4);
            // The pink tip lies two thirds of the way from a fixed point within the ear to the
            // real tip, so the lining follows the bend without a case of its own.
            Vec inner{(tip.x * 2 + c.x + side * s * 0.34f) / 3, (tip.y * 2 + c.y - s * 0.25f) / 3};
            p.fill(shapes::polygon({{c.x + side * s * 0.45f, c.y - s * 0.16f},
                                    inner,
                                    {c.x + side * s * 0.2f, c.y - s * 0.36f}},
                                   3),
                   pink);
        }
    p.softShadow(shapes::ellipse(c, {s * 0.6f, s * 0.45f}), {0, 6}, 10, palette::shadow);
    p.sticker(shapes::ellipse(c, {s * 0.6f, s * 0.45f}), kCoat, ink, 4);
    for (float side : {-1.0f, 1.0f}) {
        Vec e{c.x + side * s * 0.24f, c.y - s * 0.02f};
        if (eyesOpen) {
            p.sticker(shapes::ellipse(e, {s * 0.08f, s * 0.1f}), Color::rgb(0x7FC8A9), ink, 3);
            p.fill(shapes::ellipse({e.x, e.y + s * 0.01f}, {s * 0.035f, s * 0.07f}), charcoal);
            // The highlight is shifted to the left in both eyes rather than mirrored by side, so
            // the light seems to come from one direction.
            p.fill(shapes::circle({e.x - s * 0.025f, e.y - s * 0.04f}, s * 0.02f), snow);
        } else {
            p.stroke(
                shapes::curve({e.x - s * 0.09f, e.y}, {e.x, e.y + s * 0.06f}, {e.x + s * 0.09f, e.y}, 0.5f),
                4, ink);
        }
        p.fill(shapes::circle({c.x + side * s * 0.38f, c.y + s * 0.16f}, s * 0.06f), pink.withAlpha(0.7f));
        // The two whiskers start 0.06 * s apart at the cheek and end 0.1 * s apart, so they fan
        // out.
        for (int k = 0; k < 2; ++k)
            p.stroke(shapes::line({c.x + side * s * 0.42f, c.y + s * 0.1f + k * s * 0.06f},
                                  {c.x + side * s * 0.72f, c.y + s * 0.04f + k * s * 0.1f}, 0.5f),
                     2.5f, ink.withAlpha(0.6f));
    }
    p.fill(shapes::polygon(
               {{c.x - s * 0.05f, c.y + s * 0.1f}, {c.x + s * 0.05f, c.y + s * 0.1f}, {c.x, c.y + s * 0.16f}},
               2),
           rose);
    // The two halves of the mouth meet at the same point under the nose; move that point in both
    // strokes together.
    p.stroke(shapes::curve({c.x - s * 0.08f, c.y + s * 0.2f}, {c.x - s * 0.04f, c.y + s * 0.24f},
                           {c.x, c.y + s * 0.18f}, 0.5f),
             3, ink);
    p.stroke(shapes::curve({c.x, c.y + s * 0.18f}, {c.x + s * 0.04f, c.y + s * 0.24f},
                           {c.x + s * 0.08f, c.y + s * 0.2f}, 0.5f),
             3, ink);
}

// c is the middle of the bloom, not of the whole flower: the stem hangs 0.9 * s below it. With s =
// 55 and c.y = 24 the stem ends at 73.5, just inside the 75 px canvas used for the flower
// pictures.
void flower(Painter& p, Vec c, float s, Color petal) {
    p.stroke(
        shapes::curve({c.x, c.y + s * 0.1f}, {c.x - s * 0.1f, c.y + s * 0.5f}, {c.x, c.y + s * 0.9f}, 0.5f),
        4, leaf);
    p.sticker(shapes::ellipse({c.x + s * 0.12f, c.y + s * 0.55f}, {s * 0.14f, s * 0.06f}, 0.5f), leaf, ink,
              2);
    for (int k = 0; k < 5; ++k) {
        // Subtracting a quarter turn puts the first petal straight up.
        float a = k * 1.2566f - 1.57f;
        p.sticker(shapes::circle({c.x + s * 0.2f * std::cos(a), c.y + s * 0.2f * std::sin(a)}, s * 0.15f),
                  petal, ink, 2);
    }
    p.sticker(shapes::circle(c, s * 0.12f), honey, ink, 2);
}

// The plaits are drawn before the person and the hat after, so the body overlaps the plaits and
// the hat sits on the hair. kneeling changes just the pose handed to comic::person.
void girl(Painter& p, Vec feet, float h, bool kneeling) {
    comic::Person g;
    g.feet = feet;
    g.h = h;
    g.shirt = Color::rgb(0xFFF0A8);
    g.trousers = Color::rgb(0x8FB8E8);
    g.hair = Color::rgb(0x6A4030);
    g.leftHand = {-0.3f, 0.22f};
    g.rightHand = {0.12f, 0.3f};
    g.seated = kneeling;
    // Hat and plaits hang on this point, 0.8 * h above the feet in both poses, so it has to agree
    // with where comic::person puts the head.
    Vec head{feet.x, feet.y - h * 0.8f};
    for (float side : {-1.0f, 1.0f}) // two plaits under the hat
        p.sticker(shapes::ellipse({head.x + side * h * 0.16f, head.y + h * 0.08f}, {h * 0.05f, h * 0.11f}),
                  g.hair, ink, 2);
    comic::person(p, g);
    // The straw hat: brim, crown and a pink band (the flowers go on the band).
    p.sticker(shapes::ellipse({head.x, head.y - h * 0.1f}, {h * 0.3f, h * 0.06f}), Color::rgb(0xF2D27A), ink,
              2.5f);
    // The rect ends at the circle's centre line, which cuts the circle to its upper half: a dome
    // standing on the brim.
    p.sticker(shapes::intersect(shapes::circle({head.x, head.y - h * 0.1f}, h * 0.15f),
                                shapes::rect({head.x - h * 0.2f, head.y - h * 0.3f, h * 0.4f, h * 0.2f})),
              Color::rgb(0xF5DC8E), ink, 2.5f);
    p.fill(shapes::rect({head.x - h * 0.145f, head.y - h * 0.16f, h * 0.29f, h * 0.04f}), kSakura);
}

} // namespace

void drawChapter01Art(AssetWriter& out) {
    panel(out, "tree", 1000, 900, [](Painter& p, Rect r) {
        meadow(p, r, 250);
        cherryTree(p, {320, 360}, 330);
        petals(p, r, 30);
        curledCat(p, {200, 360}, 150);
    });
    panel(out, "ears_bg", 1000, 900, [](Painter& p, Rect r) {
        meadow(p, r, 160);
        petals(p, r, 24);
    });
    // The three pictures share size, centre and scale and differ in the ears alone, so one can
    // replace another without the face shifting.
    for (int bend = -1; bend <= 1; ++bend)
        figure(out,
               bend == 0  ? "ears_rest"
               : bend < 0 ? "ears_left"
                          : "ears_right",
               800, 640, [bend](Painter& p, Rect r) {
                   bigFace(p, {r.w / 2, r.h * 0.62f}, 220, false, bend);
               });
    for (int frame = 0; frame < 2; ++frame)
        figure(out, "butterfly_" + std::to_string(frame), 140, 120, [frame](Painter& p, Rect r) {
            Vec c = r.center();
            // The second frame squeezes the wings to 45% of their width and of their distance from
            // the body. The outer reach falls from 30 px to 13.5 while heights and body stay the
            // same, which reads as a flap.
            float open = frame == 0 ? 1.0f : 0.45f;
            for (float side : {-1.0f, 1.0f}) {
                p.sticker(shapes::ellipse({c.x + side * 14 * open, c.y - 8}, {16 * open, 14}),
                          Color::rgb(0xB9A2F2), ink, 2);
                p.sticker(shapes::ellipse({c.x + side * 10 * open, c.y + 10}, {10 * open, 9}), lemon, ink, 2);
            }
            p.sticker(shapes::roundRect({c.x - 3, c.y - 16, 6, 32}, 3), charcoal, ink, 1);
            for (float side : {-1.0f, 1.0f})
                p.stroke(shapes::line({c.x, c.y - 15}, {c.x + side * 8, c.y - 26}, 0.5f), 1.5f, ink);
        });
    panel(out, "eyes_bg", 1000, 900, [](Painter& p, Rect r) {
        meadow(p, r, 120);
        petals(p, r, 30);
    });
    // Drawn with the same arguments as ears_rest. face_open differs in the eyes alone, so the two
    // faces line up exactly when exchanged.
    figure(out, "face_closed", 800, 640, [](Painter& p, Rect r) {
        bigFace(p, {r.w / 2, r.h * 0.62f}, 220, false, 0);
    });
    figure(out, "face_open", 800, 640, [](Painter& p, Rect r) {
        bigFace(p, {r.w / 2, r.h * 0.62f}, 220, true, 0);
    });
    panel(out, "view", 1000, 900, [](Painter& p, Rect r) {
        // What 小樱 sees: the spring garden, a girl in a straw hat waving from afar.
        meadow(p, r, 220);
        cherryTree(p, {100, 330}, 260);
        petals(p, r, 30);
        girl(p, {330, 400}, 230, false);
    });
    // As wide as a full panel and 230 px high on the canvas, slightly more than half of a panel's
    // 450.
    figure(out, "lid", 1000, 460, [](Painter& p, Rect r) {
        p.fill(shapes::rect(r), Paint::linear({0, 0}, Color::rgb(0xE9A9B8), {0, r.h}, Color::rgb(0xD4879C)));
    });
    panel(out, "meadow", 1000, 900, [](Painter& p, Rect r) {
        meadow(p, r, 110);
        // The basket on the right, its rim where the flowers go.
        Rect basket{300, 250, 170, 120};
        p.sticker(shapes::roundRect(basket, 24),
                  Paint::linear(basket.at(0, 0), lightWood, basket.at(0, 1), caramel), ink, 3);
        // Four strands at y = 274, 298, 322 and 346, all between the basket's top at 250 and its
        // bottom at 370.
        for (int i = 0; i < 4; ++i)
            p.stroke(shapes::line({basket.x + 10, basket.y + 24 + i * 24.0f},
                                  {basket.right() - 10, basket.y + 24 + i * 24.0f}, 0.5f),
                     2, darkWood);
        p.stroke(shapes::curve({basket.x + 10, basket.y + 6}, {basket.center().x, basket.y - 100},
                               {basket.right() - 10, basket.y + 6}, 0.5f),
                 8, darkWood);
        comic::sittingCat(p, {200, 420}, 110, kCoat);
    });
    const std::pair<const char*, Color> kinds[] = {
        {"pink", Color::rgb(0xFF9FBF)}, {"yellow", lemon}, {"blue", Color::rgb(0x9FC8FF)}};
    for (const auto& [name, petal] : kinds)
        figure(out, std::string("flower_") + name, 120, 150, [petal](Painter& p, Rect r) {
            flower(p, {r.w / 2, r.h * 0.32f}, 55, petal);
        });
    panel(out, "final", 1000, 900, [](Painter& p, Rect r) {
        meadow(p, r, 180);
        cherryTree(p, {420, 330}, 250);
        petals(p, r, 24);
        girl(p, {270, 420}, 300, true);
        // Drawn after the girl, so the cat is in front wherever the two overlap.
        comic::sittingCat(p, {130, 430}, 120, kCoat);
    });
}

} // namespace artgen
