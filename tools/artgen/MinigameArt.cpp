// The pictures of the garden's two small games: the pond (water, a rim of stones and grass,
// lily pads), the koi, the float and line, ripples, the fishing pier with its rod; the farm's
// plots, dug soil, seed packets and crops, the dig and fill buttons and figures, the tree and
// its fallen branch; and the lawn they all sit on. The fish and the crops are drawn upright
// (the fish's head up, as it swims), pivots where they stand.
#include "Art.h"
#include "Icons.h"
#include "Painter.h"
#include "Palette.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace artgen {
namespace {

constexpr float kInk = 4;
const std::string kDir = "Images/minigames/";

Shape none() {
    return shapes::rect({0, 0, 0, 0});
}

void lawn(AssetWriter& out) {
    // A soft rounded meadow the garden stands on, lighter towards its middle, with clover and
    // tiny flowers; its edge fades so it melts into the backdrop.
    const int w = 3000, h = 1000;
    Canvas c(w, h);
    Painter p(c);
    Shape meadow = shapes::ellipse({w * 0.5f, h * 0.5f}, {w * 0.49f, h * 0.46f});
    p.softShadow(meadow, {0, 10}, 30, palette::shadow);
    p.fill(meadow,
           Paint::radial({w * 0.5f, h * 0.45f}, w * 0.5f, lighten(palette::leaf, 0.25f), palette::grass));
    p.innerRim(meadow, 26, darken(palette::grass, 0.12f).withAlpha(0.5f));
    uint32_t seed = 7;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24);
    };
    for (int i = 0; i < 360; ++i) {
        float a = next() * 2 * 3.14159f, r = std::sqrt(next()) * 0.92f;
        Vec at{w * 0.5f + std::cos(a) * r * w * 0.47f, h * 0.5f + std::sin(a) * r * h * 0.43f};
        if (i % 9 == 0) {
            Color petal = i % 2 ? palette::snow : palette::lemon;
            for (int k = 0; k < 5; ++k) {
                float t = k * 2 * 3.14159f / 5;
                p.fill(shapes::circle({at.x + std::cos(t) * 6, at.y + std::sin(t) * 4}, 4.5f), petal);
            }
            p.fill(shapes::circle(at, 3.5f), palette::honey);
        } else {
            Shape tuft = shapes::curve({at.x - 6, at.y + 6}, {at.x - 4, at.y - 6}, {at.x - 1, at.y - 12}, 3);
            tuft = shapes::unite(
                tuft, shapes::curve({at.x + 5, at.y + 6}, {at.x + 4, at.y - 4}, {at.x + 8, at.y - 10}, 3));
            p.fill(tuft, lighten(palette::grass, 0.3f), 0.8f);
        }
    }
    out.picture(kDir + "lawn", c);
}

void pond(AssetWriter& out) {
    const float rx = 380, ry = 200;
    { // The water alone; the surface effect pushes its bands sideways, the rim hides the edge.
        const int w = 800, h = 440;
        Canvas c(w, h);
        Painter p(c);
        Vec mid{w * 0.5f, h * 0.5f};
        Shape water = shapes::ellipse(mid, {rx + 8, ry + 8});
        p.fill(water, Paint::radial({mid.x - 60, mid.y - 40}, rx * 1.1f, lighten(palette::sky, 0.25f),
                                    darken(palette::blue, 0.08f)));
        p.innerRim(water, 40, darken(palette::blue, 0.25f).withAlpha(0.45f));
        for (int i = 0; i < 7; ++i) {
            Vec at{mid.x - 250 + 80.0f * i, mid.y - 90 + 30.0f * float((i * 5) % 7)};
            p.fill(shapes::ellipse(at, {46.0f - 3 * i, 6}), Color::white(0.35f));
        }
        out.picture(kDir + "pond_water", c);
    }
    { // The rim: stones and grass round an oval opening, with lily pads near its edge.
        const int w = 880, h = 500;
        Canvas c(w, h);
        Painter p(c);
        Vec mid{w * 0.5f, h * 0.5f};
        Shape hole = shapes::ellipse(mid, {rx, ry});
        Shape rim = shapes::subtract(shapes::ellipse(mid, {rx + 44, ry + 40}), hole);
        p.softShadow(rim, {0, 8}, 14, palette::shadow);
        p.fill(rim, lighten(palette::grass, 0.12f));
        for (int i = 0; i < 34; ++i) {
            float t = i * 2 * 3.14159f / 34;
            Vec at{mid.x + std::cos(t) * (rx + 16), mid.y + std::sin(t) * (ry + 14)};
            float sz = 20 + float((i * 7) % 5) * 3;
            Shape stone = shapes::ellipse(at, {sz, sz * 0.72f}, t);
            Color tone = i % 3 == 0 ? lighten(palette::stone, 0.2f) : palette::stone;
            p.sticker(stone, Paint::linear({at.x, at.y - sz}, lighten(tone, 0.2f), {at.x, at.y + sz}, tone),
                      darken(palette::stone, 0.35f), 2.5f);
        }
        for (Vec at :
             {Vec{mid.x - 250, mid.y + 110}, Vec{mid.x + 270, mid.y - 90}, Vec{mid.x - 90, mid.y - 150}}) {
            Shape pad = shapes::subtract(shapes::ellipse(at, {40, 24}),
                                         shapes::polygon({at, {at.x + 44, at.y - 8}, {at.x + 44, at.y + 8}}));
            p.sticker(pad,
                      Paint::linear({at.x, at.y - 24}, lighten(palette::leaf, 0.2f), {at.x, at.y + 24},
                                    palette::leaf),
                      darken(palette::grass, 0.3f), 2.5f);
        }
        Vec bloom{mid.x - 250, mid.y + 100};
        for (int k = 0; k < 6; ++k) {
            float t = k * 2 * 3.14159f / 6;
            p.sticker(shapes::ellipse({bloom.x + std::cos(t) * 10, bloom.y - 8 + std::sin(t) * 6}, {9, 6}, t),
                      palette::pink, palette::berry, 1.5f);
        }
        p.fill(shapes::circle({bloom.x, bloom.y - 8}, 5), palette::lemon);
        out.picture(kDir + "pond_rim", c);
    }
}

void koi(AssetWriter& out) {
    // Seen from above, head up: a plump orange koi with white patches and flowing fins.
    const int w = 110, h = 190;
    Canvas c(w, h);
    Painter p(c);
    Color body = palette::apricot, deep = darken(palette::coral, 0.05f), ink = darken(palette::coral, 0.45f);
    Shape tail = shapes::polygon({{55, 132}, {22, 182}, {55, 166}, {88, 182}}, 6);
    Shape fins =
        shapes::unite(shapes::ellipse({24, 74}, {20, 11}, -0.6f), shapes::ellipse({86, 74}, {20, 11}, 0.6f));
    p.sticker(shapes::unite(tail, fins), lighten(body, 0.35f), ink, 3);
    Shape torso = shapes::ellipse({55, 78}, {27, 64});
    p.softShadow(torso, {0, 6}, 8, palette::shadow);
    p.sticker(torso, Paint::linear({30, 40}, lighten(body, 0.2f), {80, 130}, deep), ink, 3);
    p.fill(shapes::ellipse({46, 96}, {12, 18}, 0.3f), palette::snow, 0.95f);
    p.fill(shapes::ellipse({64, 58}, {10, 12}, -0.2f), palette::snow, 0.95f);
    p.fill(shapes::circle({44, 30}, 4.5f), palette::ink);
    p.fill(shapes::circle({66, 30}, 4.5f), palette::ink);
    p.fill(shapes::circle({43, 29}, 1.5f), palette::snow);
    p.fill(shapes::circle({65, 29}, 1.5f), palette::snow);
    out.picture(kDir + "fish", c, {0.5f, 0.58f});
}

void tackle(AssetWriter& out) {
    { // The float: red top, white bottom, a tiny antenna.
        Canvas c(48, 72);
        Painter p(c);
        Shape bob = shapes::ellipse({24, 42}, {16, 20});
        p.softShadow(bob, {0, 4}, 6, palette::shadow);
        p.sticker(bob, palette::snow, palette::ink, 3);
        p.fill(shapes::intersect(bob, shapes::rect({0, 0, 48, 42})), palette::red);
        p.stroke(bob, 3, palette::ink);
        p.fill(shapes::line({24, 4}, {24, 24}, 4), palette::ink);
        out.picture(kDir + "float", c, {0.5f, 0.3f});
    }
    { // A length of line, stretched by the scene from the rod tip to the float.
        Canvas c(8, 64);
        Painter p(c);
        p.fill(shapes::rect({2.5f, 0, 3, 64}), palette::snow.withAlpha(0.9f));
        out.picture(kDir + "line", c);
    }
    { // A ripple: a thin ring, flattened by the scene to lie on the water.
        Canvas c(220, 220);
        Painter p(c);
        p.fill(shapes::ring({110, 110}, 100, 7), Color::white(0.9f));
        p.fill(shapes::ring({110, 110}, 84, 3), Color::white(0.5f));
        out.picture(kDir + "ripple", c);
    }
    { // The bite cue: a round bubble with an exclamation mark.
        Canvas c(110, 120);
        Painter p(c);
        Shape bubble =
            shapes::unite(shapes::circle({55, 52}, 44), shapes::polygon({{40, 88}, {62, 92}, {44, 114}}));
        p.softShadow(bubble, {0, 5}, 8, palette::shadow);
        p.sticker(bubble, palette::snow, palette::ink, kInk);
        p.fill(shapes::roundRect({48, 20, 14, 40}, 6), palette::coral);
        p.fill(shapes::circle({55, 72}, 8), palette::coral);
        out.picture(kDir + "bite", c, {0.5f, 0.0f});
    }
}

// The rod tip, in pixels from the top-left of the pier as drawn below (before it is mirrored).
constexpr float kRodTipX = 318, kRodTipY = 22;

// The pier stands on the pond's right, so its rod leans out to the left: drawn leaning right,
// then mirrored. Its pivot is the picture's centre; the rod tip ends up 1.48 left of it and 1.28
// above it (the scene hangs the line there).
void pier(AssetWriter& out) {
    const int w = 340, h = 300;
    Canvas c(w, h);
    Painter p(c);
    Shape deck = shapes::polygon({{20, 210}, {170, 150}, {250, 190}, {100, 250}}, 4);
    p.softShadow(deck, {0, 10}, 12, palette::shadow);
    Shape legs = none();
    for (Vec at : {Vec{30, 214}, Vec{100, 250}, Vec{240, 192}})
        legs = shapes::unite(legs, shapes::roundRect({at.x - 7, at.y - 4, 14, 40}, 4));
    p.sticker(legs, palette::darkWood, palette::ink, 3);
    p.sticker(deck, Paint::linear({20, 150}, palette::lightWood, {250, 250}, palette::wood), palette::ink,
              kInk);
    for (int i = 1; i < 5; ++i) {
        float t = i / 5.0f;
        Vec a{20 + 150 * t, 210 - 60 * t}, b{100 + 150 * t, 250 - 60 * t};
        p.fill(shapes::line(a, b, 2.5f), darken(palette::wood, 0.25f));
    }
    // A bucket and the rod, leaning out over the water.
    Shape bucket = shapes::polygon({{60, 176}, {100, 176}, {94, 214}, {66, 214}}, 3);
    p.sticker(bucket, Paint::linear({60, 176}, palette::sky, {100, 214}, palette::blue), palette::ink, 3);
    p.fill(shapes::ellipse({80, 176}, {20, 6}), darken(palette::blue, 0.3f));
    p.stroke(shapes::curve({62, 176}, {80, 150}, {98, 176}, 2), 2.5f, palette::ink);
    Shape rod = shapes::curve({150, 200}, {230, 60}, {kRodTipX, kRodTipY}, 7);
    p.sticker(rod, palette::darkWood, palette::ink, 2.5f);
    p.sticker(shapes::circle({176, 160}, 11), palette::coral, palette::ink, 3); // the reel
    Canvas mirrored(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float* from = c.at(w - 1 - x, y);
            std::copy(from, from + 4, mirrored.at(x, y));
        }
    out.picture(kDir + "pier", mirrored);
}

// An isometric diamond the size of one plot, in a canvas with a margin.
Shape plotDiamond(float w, float h, float m) {
    return shapes::polygon({{w * 0.5f, m}, {w - m, h * 0.5f}, {w * 0.5f, h - m}, {m, h * 0.5f}}, 6);
}

void plots(AssetWriter& out) {
    const int w = 240, h = 140;
    { // Untouched: a patch of lighter grass with a dashed edge of pebbles, so it reads as "tap me".
        Canvas c(w, h);
        Painter p(c);
        Shape d = plotDiamond(w, h, 10);
        p.fill(d, Paint::linear({0, 0}, lighten(palette::leaf, 0.35f), {0, float(h)},
                                lighten(palette::leaf, 0.1f)));
        for (int i = 0; i < 24; ++i) {
            float t = i / 24.0f;
            Vec at;
            if (t < 0.25f)
                at = {w * 0.5f + (w * 0.5f - 12) * (t / 0.25f), 12 + (h * 0.5f - 12) * (t / 0.25f)};
            else if (t < 0.5f)
                at = {w - 12 - (w * 0.5f - 12) * ((t - 0.25f) / 0.25f),
                      h * 0.5f + (h * 0.5f - 12) * ((t - 0.25f) / 0.25f)};
            else if (t < 0.75f)
                at = {w * 0.5f - (w * 0.5f - 12) * ((t - 0.5f) / 0.25f),
                      h - 12 - (h * 0.5f - 12) * ((t - 0.5f) / 0.25f)};
            else
                at = {12 + (w * 0.5f - 12) * ((t - 0.75f) / 0.25f),
                      h * 0.5f - (h * 0.5f - 12) * ((t - 0.75f) / 0.25f)};
            p.sticker(shapes::ellipse(at, {6, 4}), palette::stone, darken(palette::stone, 0.4f), 1.5f);
        }
        out.picture(kDir + "plot", c);
    }
    { // Dug soil: a raised brown bed with furrows.
        Canvas c(w, h);
        Painter p(c);
        Shape d = plotDiamond(w, h, 14);
        p.softShadow(d, {0, 6}, 8, palette::shadow);
        p.sticker(d, Paint::linear({0, 0}, palette::caramel, {0, float(h)}, palette::cocoa),
                  darken(palette::cocoa, 0.3f), 3);
        for (int i = 1; i < 4; ++i) {
            float t = i / 4.0f;
            Vec a{14 + (w * 0.5f - 14) * t, h * 0.5f - (h * 0.5f - 14) * t};
            Vec b{a.x + (w * 0.5f - 14), a.y + (h * 0.5f - 14)};
            p.fill(shapes::line({a.x + 10, a.y + 6}, {b.x - 10, b.y - 6}, 5), darken(palette::cocoa, 0.2f),
                   0.8f);
        }
        out.picture(kDir + "soil", c);
    }
    { // The selection marker: a golden diamond outline a little larger than a plot.
        Canvas c(w + 20, h + 14);
        Painter p(c);
        p.stroke(plotDiamond(float(w + 20), float(h + 14), 8), 7, palette::lemon);
        p.stroke(plotDiamond(float(w + 20), float(h + 14), 8), 2.5f, palette::gold);
        out.picture(kDir + "marker", c);
    }
}

struct Crop {
    const char* name;
    Color fruit;
};
constexpr Crop kCrops[] = {{"carrot", palette::apricot},
                           {"tomato", palette::red},
                           {"sunflower", palette::lemon},
                           {"zishu", palette::grape}};

// The young plant of a crop, standing on its pivot (the bottom centre).
void drawCrop(Painter& p, const Crop& crop, Rect b) {
    Color leafInk = darken(palette::grass, 0.35f);
    Vec base = b.at(0.5f, 0.96f);
    Shape stems = shapes::curve(base, {base.x - 4, base.y - b.h * 0.3f}, b.at(0.45f, 0.35f), b.w * 0.05f);
    p.fill(stems, palette::grass);
    Shape leaves = shapes::unite(shapes::ellipse(b.at(0.3f, 0.5f), {b.w * 0.2f, b.h * 0.09f}, -0.5f),
                                 shapes::ellipse(b.at(0.7f, 0.45f), {b.w * 0.2f, b.h * 0.09f}, 0.5f));
    p.sticker(leaves,
              Paint::linear(b.at(0, 0.3f), lighten(palette::leaf, 0.2f), b.at(0, 0.6f), palette::grass),
              leafInk, 2.5f);
    std::string name = crop.name;
    if (name == "sunflower") {
        Vec head = b.at(0.45f, 0.28f);
        for (int k = 0; k < 10; ++k) {
            float t = k * 2 * 3.14159f / 10;
            p.sticker(
                shapes::ellipse({head.x + std::cos(t) * b.w * 0.17f, head.y + std::sin(t) * b.w * 0.17f},
                                {b.w * 0.09f, b.w * 0.05f}, t),
                crop.fruit, darken(palette::honey, 0.3f), 2);
        }
        p.sticker(shapes::circle(head, b.w * 0.12f), palette::cocoa, palette::ink, 2);
    } else if (name == "tomato") {
        for (Vec at : {b.at(0.35f, 0.3f), b.at(0.62f, 0.22f)})
            p.sticker(shapes::circle(at, b.w * 0.12f),
                      Paint::radial({at.x - 4, at.y - 4}, b.w * 0.14f, lighten(crop.fruit, 0.3f), crop.fruit),
                      darken(crop.fruit, 0.4f), 2.5f);
    } else {
        // Root crops: feathery tops over the shoulder of the root peeking from the soil.
        Vec root = b.at(0.5f, 0.86f);
        p.sticker(shapes::ellipse(root, {b.w * 0.2f, b.h * 0.09f}), crop.fruit, darken(crop.fruit, 0.4f),
                  2.5f);
        for (float dx : {-0.12f, 0.0f, 0.12f})
            p.sticker(shapes::ellipse(b.at(0.5f + dx, 0.2f), {b.w * 0.07f, b.h * 0.14f}, dx * 4),
                      palette::leaf, leafInk, 2);
    }
}

void crops(AssetWriter& out) {
    for (const Crop& crop : kCrops) {
        {
            Canvas c(130, 160);
            Painter p(c);
            drawCrop(p, crop, {8, 4, 114, 150});
            out.picture(kDir + "crop_" + crop.name, c, {0.5f, 0.05f});
        }
        { // The seed packet of the seed bag: a paper packet showing its crop.
            Canvas c(150, 180);
            Painter p(c);
            Shape packet = shapes::roundRect({14, 10, 122, 160}, 14);
            p.softShadow(packet, {0, 6}, 10, palette::shadow);
            p.sticker(packet, Paint::linear({0, 10}, palette::paper, {0, 170}, palette::cream), palette::ink,
                      kInk);
            p.fill(shapes::roundRect({24, 20, 102, 20}, 6), lighten(crop.fruit, 0.2f));
            p.fill(shapes::ellipse({75, 150}, {40, 10}), palette::caramel, 0.6f);
            drawCrop(p, crop, {34, 46, 82, 104});
            out.picture(kDir + "seed_" + crop.name, c);
            // The seed in hand: the packet above and right of the picture's centre, where the
            // pointer is, so the finger and the planted crop stay in sight.
            Canvas hand(400, 400);
            hand.draw(c, 230, 0);
            out.picture(kDir + "hand_" + crop.name, hand);
        }
    }
}

void farmTools(AssetWriter& out) {
    const struct {
        const char* name;
        Color face;
    } buttons[] = {{"dig_button", palette::mint}, {"fill_button", palette::honey}};
    for (auto& b : buttons) {
        Canvas c(150, 150);
        Painter p(c);
        Shape face = shapes::circle({75, 72}, 62);
        p.softShadow(face, {0, 6}, 10, palette::shadow);
        p.sticker(face, Paint::linear({0, 10}, lighten(b.face, 0.3f), {0, 140}, b.face), palette::ink, kInk);
        if (std::string(b.name) == "dig_button") {
            drawIcon(p, Icon::Shovel, {35, 32, 80, 80}, palette::steel, palette::ink);
        } else {
            Shape mound = shapes::ellipse({75, 98}, {40, 20});
            p.sticker(mound, palette::caramel, darken(palette::cocoa, 0.3f), 3);
            p.sticker(
                shapes::polygon({{58, 40}, {92, 40}, {92, 58}, {104, 58}, {75, 84}, {46, 58}, {58, 58}}, 3),
                palette::snow, palette::ink, 3);
        }
        out.picture(kDir + b.name, c);
    }
    for (bool filling : {false, true}) {
        // The digging (filling) figure: a shovel in the soil, a clump of earth flying off (coming back).
        Canvas c(200, 240);
        Painter p(c);
        p.fill(shapes::ellipse({100, 222}, {70, 14}), palette::shadow);
        Shape pile = shapes::ellipse({filling ? 64.0f : 136.0f, 206}, {38, 20});
        p.sticker(pile, palette::caramel, darken(palette::cocoa, 0.3f), 3);
        Shape handle = shapes::line({100, 30}, {100, 170}, 12);
        p.sticker(handle, palette::wood, palette::ink, 3);
        p.sticker(shapes::roundRect({82, 20, 36, 16}, 6), palette::darkWood, palette::ink, 3);
        Shape blade = shapes::polygon({{74, 160}, {126, 160}, {122, 206}, {100, 222}, {78, 206}}, 4);
        p.sticker(blade, Paint::linear({74, 160}, lighten(palette::steel, 0.3f), {126, 222}, palette::steel),
                  palette::ink, 3);
        for (int i = 0; i < 4; ++i)
            p.sticker(
                shapes::circle({(filling ? 40.0f : 150.0f) + (filling ? 14.0f : -14.0f) * i, 120.0f + 22 * i},
                               8.0f - i),
                palette::caramel, darken(palette::cocoa, 0.3f), 2);
        out.picture(kDir + (filling ? "fill_figure" : "dig_figure"), c, {0.5f, 0.08f});
    }
}

void tree(AssetWriter& out) {
    const int w = 460, h = 600;
    Canvas c(w, h);
    Painter p(c);
    p.fill(shapes::ellipse({230, 572}, {130, 24}), palette::shadow);
    Shape trunk = shapes::polygon({{200, 580},
                                   {260, 580},
                                   {248, 330},
                                   {290, 270},
                                   {270, 262},
                                   {236, 300},
                                   {222, 240},
                                   {204, 246},
                                   {214, 330}},
                                  8);
    p.sticker(trunk, Paint::linear({200, 0}, palette::caramel, {260, 0}, palette::darkWood), palette::ink,
              kInk);
    Shape crown = shapes::circle({230, 200}, 150);
    for (Vec at : {Vec{110, 250}, Vec{350, 250}, Vec{160, 110}, Vec{310, 110}, Vec{230, 300}})
        crown = shapes::smoothUnite(crown, shapes::circle(at, 100), 30);
    p.softShadow(crown, {0, 12}, 16, palette::shadow);
    p.sticker(crown, Paint::radial({190, 130}, 300, lighten(palette::leaf, 0.25f), palette::grass),
              darken(palette::grass, 0.4f), kInk);
    for (Vec at : {Vec{150, 160}, Vec{300, 190}, Vec{220, 90}, Vec{110, 280}, Vec{340, 300}, Vec{240, 250}})
        p.fill(shapes::ellipse(at, {34, 18}, -0.4f), lighten(palette::leaf, 0.35f), 0.6f);
    for (Vec at : {Vec{180, 220}, Vec{290, 130}, Vec{330, 260}, Vec{130, 200}, Vec{240, 310}})
        p.sticker(shapes::circle(at, 13),
                  Paint::radial({at.x - 4, at.y - 4}, 14, lighten(palette::red, 0.35f), palette::red),
                  darken(palette::red, 0.4f), 2.5f);
    out.picture(kDir + "tree", c, {0.5f, 0.04f});
}

void twig(AssetWriter& out) {
    const int w = 170, h = 90;
    Canvas c(w, h);
    Painter p(c);
    p.fill(shapes::ellipse({85, 76}, {70, 9}), palette::shadow);
    Shape stick = shapes::unite(shapes::line({16, 64}, {150, 42}, 11), shapes::line({92, 52}, {120, 20}, 7));
    p.sticker(stick, Paint::linear({0, 20}, palette::wood, {0, 70}, palette::darkWood), palette::ink, 3);
    for (Vec at : {Vec{124, 18}, Vec{56, 50}})
        p.sticker(shapes::ellipse(at, {18, 9}, -0.5f), palette::leaf, darken(palette::grass, 0.35f), 2.5f);
    out.picture(kDir + "branch", c, {0.5f, 0.15f});
}

} // namespace

void drawMinigameArt(AssetWriter& out) {
    lawn(out);
    pond(out);
    koi(out);
    tackle(out);
    pier(out);
    plots(out);
    crops(out);
    farmTools(out);
    tree(out);
    twig(out);
}

} // namespace artgen
