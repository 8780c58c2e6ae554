// Pictures of rewards: the rays behind a level-up reward, the new storey of level 7, and the
// frames of the short video the local rewarded ad plays (a cat-food advert: a can bouncing in,
// a cat leaning in to sniff it, fish swimming by, sparkles). Words are the game's to draw on top.
#include "Art.h"
#include "Painter.h"
#include "Palette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace artgen {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void rays(AssetWriter& out) {
    const int s = 800;
    Canvas c(s, s);
    Painter p(c);
    Vec mid{s / 2.0f, s / 2.0f};
    p.fill(shapes::circle(mid, s * 0.48f),
           Paint::radial(mid, s * 0.48f, palette::lemon.withAlpha(0.9f), palette::lemon.withAlpha(0)));
    const int n = 14;
    for (int i = 0; i < n; ++i) {
        float a0 = 2 * kPi * i / n, a1 = a0 + kPi / n * 0.8f;
        Vec far0{mid.x + std::cos(a0) * s * 0.5f, mid.y + std::sin(a0) * s * 0.5f};
        Vec far1{mid.x + std::cos(a1) * s * 0.5f, mid.y + std::sin(a1) * s * 0.5f};
        p.fill(shapes::polygon({mid, far0, far1}),
               Paint::radial(mid, s * 0.5f, palette::honey.withAlpha(0.75f), palette::honey.withAlpha(0)));
    }
    for (int i = 0; i < 10; ++i) {
        float a = 2 * kPi * (i + 0.5f) / 10;
        float r = s * (0.3f + 0.06f * float(i % 3));
        p.fill(shapes::star({mid.x + std::cos(a) * r, mid.y + std::sin(a) * r}, 16, 6, 4, 2), palette::paper);
    }
    out.picture("Images/ui/levelup_rays", c);
}

// A storey seen from the front corner: two walls, the floor, a small window, a "+" bubble.
void newStorey(AssetWriter& out) {
    const int w = 640, h = 520;
    Canvas c(w, h);
    Painter p(c);
    Vec top{320, 90}, left{80, 210}, right{560, 210}, bottom{320, 330};
    float wall = 150;
    p.softShadow(shapes::polygon({left, bottom, right, {560, 360}, {320, 480}, {80, 360}}), {0, 12}, 18,
                 palette::shadow);
    Shape leftWall = shapes::polygon({left, top, {320, 90 + wall}, {80, 210 + wall}});
    Shape rightWall = shapes::polygon({top, right, {560, 210 + wall}, {320, 90 + wall}});
    p.fill(shapes::polygon({left, top, right, {560, 360}, {320, 480}, {80, 360}}), palette::peach);
    Shape floor = shapes::polygon({{80, 210 + wall}, {320, 90 + wall}, {560, 210 + wall}, {320, 330 + wall}});
    p.fill(leftWall,
           Paint::linear(left, lighten(palette::apricot, 0.3f), top, lighten(palette::apricot, 0.1f)));
    p.fill(rightWall,
           Paint::linear(top, lighten(palette::coral, 0.35f), right, lighten(palette::coral, 0.2f)));
    p.fill(floor, Paint::linear({320, 240}, palette::lightWood, {320, 480}, palette::wood));
    for (int i = 1; i < 6; ++i) {
        float t = i / 6.0f;
        Vec a = lerp(Vec{80, 210 + wall}, Vec{320, 90 + wall}, t),
            b = lerp(Vec{320, 330 + wall}, Vec{560, 210 + wall}, t);
        p.fill(shapes::intersect(shapes::line(a, b, 3), floor), palette::darkWood.withAlpha(0.35f));
    }
    Shape window = shapes::polygon({{380, 150}, {480, 200}, {480, 270}, {380, 220}}, 4);
    p.fill(window, palette::glass);
    p.stroke(window, 8, palette::paper);
    for (const Shape& s : {leftWall, rightWall, floor})
        p.stroke(shapes::inflate(s, 1.5f), 4, palette::ink.fade(0.7f));
    Shape bubble = shapes::circle({140, 110}, 62);
    p.softShadow(bubble, {0, 6}, 10, palette::shadow);
    p.fill(bubble, Paint::linear({140, 50}, lighten(palette::leaf, 0.2f), {140, 170}, palette::grass));
    p.fill(shapes::unite(shapes::roundRect({124, 74, 32, 72}, 10), shapes::roundRect({104, 94, 72, 32}, 10)),
           palette::paper);
    p.stroke(shapes::inflate(bubble, 2), 5, palette::paper);
    out.picture("Images/ui/levelup_storey", c);
}

// One frame of the advert at time t (0..1 through the clip).
Canvas advertFrame(float t) {
    const int w = 540, h = 960;
    Canvas c(w, h);
    Painter p(c);
    p.fill(shapes::rect({0, 0, float(w), float(h)}),
           Paint::linear({0, 0}, lighten(palette::sky, 0.35f), {0, float(h)}, palette::blush));
    // Slow sunburst behind the product.
    Vec sun{270, 430};
    for (int i = 0; i < 12; ++i) {
        float a0 = 2 * kPi * i / 12 + t * kPi, a1 = a0 + kPi / 12;
        p.fill(shapes::polygon({sun,
                                {sun.x + std::cos(a0) * 700, sun.y + std::sin(a0) * 700},
                                {sun.x + std::cos(a1) * 700, sun.y + std::sin(a1) * 700}}),
               palette::paper.withAlpha(0.28f));
    }
    // Fish swimming across, in a wave.
    for (int i = 0; i < 4; ++i) {
        float x = std::fmod(t * 700 + i * 160, 760.0f) - 110;
        float y = 150 + i * 46 + std::sin(t * 10 + i) * 14;
        Shape body = shapes::ellipse({x, y}, {34, 18});
        Shape tail = shapes::polygon({{x - 30, y}, {x - 58, y - 18}, {x - 58, y + 18}}, 3);
        Color col = i % 2 ? palette::teal : palette::blue;
        p.fill(shapes::unite(body, tail), col);
        p.fill(shapes::circle({x + 18, y - 4}, 4), palette::ink);
    }
    // The ground.
    p.fill(shapes::ellipse({270, 900}, {420, 160}),
           Paint::linear({0, 760}, palette::mint, {0, 960}, palette::grass));
    // The can bounces in during the first third, then sits and wobbles.
    float drop = std::clamp(t / 0.3f, 0.0f, 1.0f);
    float bounce = std::abs(std::sin(drop * kPi * 2.5f)) * (1 - drop);
    float canY = 700 - (1 - drop * drop) * 560 - bounce * 120;
    float wobble = t > 0.3f ? std::sin((t - 0.3f) * 30) * 0.04f * (1 - t) : 0;
    Rect can{180, canY - 220, 180, 220};
    p.softShadow(shapes::ellipse({270, 712}, {100, 18}), {0, 0}, 10, palette::shadow);
    Shape canBody = shapes::roundRect(can, 26);
    p.fill(canBody, Paint::linear(can.at(0, 0), palette::coral, can.at(1, 0), darken(palette::coral, 0.12f)));
    Rect label{can.x, can.y + 60 + wobble * 400, can.w, 100};
    p.fill(shapes::intersect(shapes::rect(label), canBody), palette::paper);
    // A fish on the label.
    Vec lf = label.center();
    p.fill(shapes::unite(
               shapes::ellipse(lf, {40, 22}),
               shapes::polygon({{lf.x - 34, lf.y}, {lf.x - 66, lf.y - 22}, {lf.x - 66, lf.y + 22}}, 3)),
           palette::gold);
    p.fill(shapes::ellipse({270, can.y + 6}, {90, 16}), palette::steel);
    p.stroke(shapes::inflate(canBody, 1.5f), 5, palette::ink.fade(0.8f));
    // A cat leans in from the right from the middle on, and its eyes close happily at the end.
    float lean = std::clamp((t - 0.35f) / 0.3f, 0.0f, 1.0f);
    float cx = 640 - lean * 180;
    Vec head{cx, 560};
    Shape ears = shapes::unite(shapes::polygon({{cx - 70, 520}, {cx - 60, 440}, {cx - 10, 490}}, 6),
                               shapes::polygon({{cx + 70, 520}, {cx + 60, 440}, {cx + 10, 490}}, 6));
    Shape face = shapes::unite(shapes::ellipse(head, {90, 76}), ears);
    p.fill(face, Paint::linear({cx, 440}, lighten(palette::apricot, 0.1f), {cx, 640}, palette::apricot));
    p.stroke(shapes::inflate(face, 2), 5, palette::cocoa);
    bool happy = t > 0.75f;
    for (float dx : {-32.0f, 32.0f}) {
        if (happy)
            p.fill(shapes::curve({cx + dx - 14, 552}, {cx + dx, 538}, {cx + dx + 14, 552}, 6),
                   palette::cocoa);
        else
            p.fill(shapes::circle({cx + dx, 548}, 10), palette::cocoa);
    }
    p.fill(shapes::polygon({{cx - 8, 578}, {cx + 8, 578}, {cx, 588}}, 2), palette::rose);
    if (happy)
        for (int i = 0; i < 3; ++i) {
            float a = (t - 0.75f) * 4;
            p.fill(shapes::heart({cx - 60 + i * 50.0f, 420 - a * 80 - i * 20}, 26),
                   palette::rose.withAlpha(1 - a * 0.6f));
        }
    // Sparkles that twinkle.
    for (int i = 0; i < 7; ++i) {
        float phase = std::sin(t * 18 + i * 1.7f) * 0.5f + 0.5f;
        Vec at{60.0f + i * 72, 330.0f + (i % 3) * 60};
        p.fill(shapes::star(at, 8 + phase * 10, 3 + phase * 3, 4, 1),
               palette::paper.withAlpha(0.4f + phase * 0.6f));
    }
    return c;
}

// The video button's icon: a little screen with a play triangle and a sparkle.
void videoIcon(AssetWriter& out) {
    Canvas c(128, 128);
    Painter p(c);
    Shape screen = shapes::roundRect({10, 22, 108, 80}, 18);
    p.softShadow(screen, {0, 4}, 6, palette::shadow);
    p.fill(screen, Paint::linear({0, 22}, lighten(palette::coral, 0.15f), {0, 102}, palette::berry));
    p.stroke(shapes::inflate(screen, 1.5f), 4, palette::paper);
    p.fill(shapes::polygon({{52, 42}, {52, 82}, {86, 62}}, 4), palette::paper);
    p.fill(shapes::star({106, 24}, 16, 6, 4, 1), palette::lemon);
    out.picture("Images/icons/video", c);
}

} // namespace

void drawRewardArt(AssetWriter& out) {
    rays(out);
    videoIcon(out);
    newStorey(out);
    // Four seconds at ten frames a second: long enough to feel like an advert, short to wait for.
    for (int i = 0; i < kAdvertFrames; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "Videos/advert/%03d", i);
        out.picture(name, advertFrame(float(i) / float(kAdvertFrames - 1)));
    }
}

} // namespace artgen
