// The scooping game's pictures: the litter tray (a back part with the sand bed, and the front lip
// drawn over what sits in the sand), one upright clump per litter kind, sand grains, the shovel,
// a sparkle for a clean clump, the room's tiled backdrop, the scoop button's timer disc, the book's
// tiles and the "new" badge. Everything is soft pastel and smiling: a chore made cosy, never gross.
#include "Art.h"
#include "Painter.h"
#include "Palette.h"
#include "Rng.h"
#include "game/litter/LitterKinds.h"

#include <cmath>
#include <string>

namespace artgen {
namespace {

constexpr float kPi = 3.14159265358979f;

bool has(std::string_view name, std::string_view part) {
    return name.find(part) != std::string_view::npos;
}

// The family colour of a kind, a little lighter or darker per variant (the same families as the
// litter-shaped carpets, so a clump and its carpet read as one thing).
Color kindColour(std::string_view name) {
    Color col = palette::caramel;
    if (has(name, "便淇淋")) col = Color::rgb(0xF5D7C4);
    if (has(name, "头尖")) col = palette::lavender;
    if (has(name, "曲奇")) col = Color::rgb(0xD9A45F);
    if (has(name, "便影")) col = palette::stone;
    float shade = (float(name.back() - '1') - 2.5f) * 0.05f;
    return shade >= 0 ? lighten(col, shade) : darken(col, -shade);
}

void face(Painter& p, Vec at, float s) {
    p.fill(shapes::circle(at + Vec{-s * 0.5f, 0}, s * 0.13f), palette::ink);
    p.fill(shapes::circle(at + Vec{s * 0.5f, 0}, s * 0.13f), palette::ink);
    p.fill(shapes::circle(at + Vec{-s * 0.46f, -s * 0.05f}, s * 0.045f), Color::white(0.9f));
    p.fill(shapes::circle(at + Vec{s * 0.54f, -s * 0.05f}, s * 0.045f), Color::white(0.9f));
    p.fill(shapes::curve(at + Vec{-s * 0.16f, s * 0.2f}, at + Vec{0, s * 0.4f}, at + Vec{s * 0.16f, s * 0.2f},
                         2.2f),
           palette::ink);
    p.fill(shapes::ellipse(at + Vec{-s * 0.85f, s * 0.28f}, {s * 0.2f, s * 0.1f}),
           palette::pink.withAlpha(0.8f));
    p.fill(shapes::ellipse(at + Vec{s * 0.85f, s * 0.28f}, {s * 0.2f, s * 0.1f}),
           palette::pink.withAlpha(0.8f));
}

// An upright clump: three soft tiers and a curl on top, the family's mark, a happy face.
Canvas clump(std::string_view name) {
    const int w = 130, h = 120;
    Canvas c(w, h);
    Painter p(c);
    Color col = kindColour(name);
    Color ink = inkFor(col);
    Vec base{w * 0.5f, h - 22.0f};
    p.softShadow(shapes::ellipse(base + Vec{0, 10}, {50, 9}), {0, 2}, 6, palette::shadow);
    struct Tier {
        float dy, rx, ry;
    };
    const Tier tiers[] = {{-4, 54, 24}, {-34, 41, 20}, {-60, 27, 15}};
    Shape body = shapes::ellipse(base + Vec{0, tiers[0].dy}, {tiers[0].rx, tiers[0].ry});
    for (const Tier& t : tiers)
        body = shapes::smoothUnite(body, shapes::ellipse(base + Vec{0, t.dy}, {t.rx, t.ry}), 6);
    // The tip: a curl, or for 头尖 a proud point.
    Shape tip = has(name, "头尖")
                    ? shapes::polygon({base + Vec{-14, -66}, base + Vec{4, -88}, base + Vec{14, -64}}, 3)
                    : shapes::ellipse(base + Vec{6, -78}, {10, 8}, -0.5f);
    body = shapes::smoothUnite(body, tip, 5);
    p.fill(body,
           Paint::linear(base + Vec{0, -96}, lighten(col, 0.25f), base + Vec{0, 20}, darken(col, 0.08f)));
    // The tiers' creases and a glossy highlight.
    for (int i = 1; i < 3; ++i) {
        const Tier& t = tiers[i];
        p.fill(shapes::curve(base + Vec{-t.rx * 0.9f, t.dy + t.ry * 0.55f},
                             base + Vec{0, t.dy + t.ry * 1.25f}, base + Vec{t.rx * 0.9f, t.dy + t.ry * 0.55f},
                             2.5f),
               darken(col, 0.18f).withAlpha(0.7f));
    }
    p.fill(shapes::ellipse(base + Vec{-20, -66}, {8, 5}, -0.6f), Color::white(0.55f));
    p.fill(shapes::ellipse(base + Vec{-30, -12}, {9, 5}, -0.3f), Color::white(0.35f));
    p.stroke(body, 3, ink);
    if (has(name, "便淇淋")) { // a cherry on the snowy top
        p.fill(shapes::circle(base + Vec{4, -90}, 8), palette::red);
        p.fill(shapes::circle(base + Vec{1, -93}, 2.5f), Color::white(0.8f));
        p.fill(shapes::curve(base + Vec{4, -97}, base + Vec{8, -106}, base + Vec{14, -108}, 2),
               palette::grass);
    }
    if (has(name, "曲奇")) { // chocolate chips
        Rng rng(std::string(name) + "#chips");
        for (int i = 0; i < 7; ++i) {
            float a = rng.range(0.0f, 2 * kPi), r = rng.range(0.2f, 0.85f);
            p.fill(shapes::circle(base + Vec{std::cos(a) * 40 * r, -30 + std::sin(a) * 22 * r}, 3.2f),
                   palette::cocoa);
        }
    }
    if (has(name, "便影")) { // a wisp of mystery beside it
        p.fill(shapes::curve(base + Vec{38, -40}, base + Vec{58, -60}, base + Vec{44, -84}, 3),
               Color::white(0.8f));
        p.fill(shapes::curve(base + Vec{-40, -34}, base + Vec{-58, -54}, base + Vec{-46, -74}, 3),
               Color::white(0.6f));
    }
    face(p, base + Vec{0, -26}, 17);
    return c;
}

Canvas grain(Color tint) {
    Canvas c(18, 18);
    Painter p(c);
    Vec m{9, 9};
    p.fill(shapes::circle(m, 7.2f), Paint::radial(m + Vec{-2, -2}, 9, lighten(tint, 0.3f), tint));
    p.stroke(shapes::circle(m, 7.2f), 1.4f, darken(tint, 0.25f));
    p.fill(shapes::circle(m + Vec{-2.5f, -2.5f}, 1.8f), Color::white(0.7f));
    return c;
}

constexpr Color kSand = Color::rgb(0xF3E2BE);
constexpr Color kTray = Color::rgb(0x9FDCC9);

// The tray, back part: the back wall, the inner sides and the sand bed. 100 px per unit; the pivot
// is the middle of the sand's surface line, where the clumps and the fallen grains rest.
void trayBack(AssetWriter& out) {
    const int w = 540, h = 210, sandY = 150; // sandY: the surface line, from the top
    Canvas c(w, h);
    Painter p(c);
    Rect inner{14, 20, w - 28.0f, float(h - 34)};
    p.fill(shapes::roundRect(inner, 34), Paint::linear({0, 20}, lighten(kTray, 0.15f), {0, float(h)}, kTray));
    p.stroke(shapes::roundRect(inner, 34), 4, inkFor(kTray));
    p.fill(shapes::roundRect(inner.inset(16, 14), 26), darken(kTray, 0.12f));
    // The sand bed, its surface a gentle wave a little above the resting line.
    std::vector<Vec> bed;
    for (int i = 0; i <= 24; ++i) {
        float x = 34 + (w - 68.0f) * i / 24;
        bed.push_back({x, sandY - 44 + 5 * std::sin(i * 1.3f)});
    }
    bed.push_back({w - 34.0f, h - 24.0f});
    bed.push_back({34, h - 24.0f});
    Shape sand = shapes::polygon(bed, 6);
    p.fill(sand,
           Paint::linear({0, sandY - 50.0f}, lighten(kSand, 0.2f), {0, float(h)}, darken(kSand, 0.08f)));
    Rng rng("tray#sand");
    for (int i = 0; i < 120; ++i) {
        Vec at{rng.range(44.0f, w - 44.0f), rng.range(sandY - 36.0f, h - 30.0f)};
        p.fill(shapes::circle(at, rng.range(1.2f, 2.6f)),
               darken(kSand, rng.range(0.05f, 0.2f)).withAlpha(0.8f));
    }
    // Two paw prints on the back rim, for fun.
    for (float x : {100.0f, w - 100.0f}) {
        Vec pp{x, 40};
        p.fill(shapes::circle(pp, 7), Color::white(0.55f));
        for (int k = 0; k < 3; ++k)
            p.fill(shapes::circle(pp + Vec{-8.0f + 8.0f * k, -9}, 3), Color::white(0.55f));
    }
    out.picture("Images/litter/tray_back", c, {0.5f, 1 - float(sandY) / h});
}

// The tray's front wall, drawn over the clumps' and grains' feet so they sit in the sand. Its pivot
// is the top edge of the lip.
void trayFront(AssetWriter& out) {
    const int w = 560, h = 96, top = 10;
    Canvas c(w, h);
    Painter p(c);
    Rect lip{10, float(top), w - 20.0f, h - float(top) - 8};
    p.softShadow(shapes::roundRect(lip, 28), {0, 4}, 8, palette::shadow);
    p.fill(shapes::roundRect(lip, 28),
           Paint::linear({0, float(top)}, lighten(kTray, 0.3f), {0, float(h)}, kTray));
    p.stroke(shapes::roundRect(lip, 28), 4, inkFor(kTray));
    p.fill(shapes::roundRect({40, top + 10.0f, w - 80.0f, 10}, 5), Color::white(0.45f));
    // A little fish badge in the middle of the front.
    Vec m{w * 0.5f, top + 46.0f};
    p.fill(shapes::ellipse(m, {26, 14}), palette::cream);
    p.fill(shapes::polygon({m + Vec{22, 0}, m + Vec{38, -12}, m + Vec{38, 12}}, 3), palette::cream);
    p.fill(shapes::circle(m + Vec{-12, -3}, 3), palette::ink);
    out.picture("Images/litter/tray_front", c, {0.5f, 1 - float(top) / h});
}

// The shovel: a slotted scoop and a handle with a paw on its end. The pivot is the blade's middle.
void shovelPicture(AssetWriter& out) {
    const int w = 130, h = 250;
    Canvas c(w, h);
    Painter p(c);
    Color body = palette::pink, ink = inkFor(body);
    Rect handle{w * 0.5f - 10, 26, 20, 170};
    p.fill(shapes::roundRect(handle, 10),
           Paint::linear({handle.x, 0}, lighten(body, 0.25f), {handle.right(), 0}, body));
    p.stroke(shapes::roundRect(handle, 10), 3, ink);
    Vec end{w * 0.5f, 22};
    p.fill(shapes::circle(end, 16), palette::rose);
    p.stroke(shapes::circle(end, 16), 3, inkFor(palette::rose));
    p.fill(shapes::circle(end + Vec{0, 3}, 5), Color::white(0.85f));
    for (int k = 0; k < 3; ++k)
        p.fill(shapes::circle(end + Vec{-6.0f + 6.0f * k, -5}, 2.2f), Color::white(0.85f));
    Rect blade{8, 190, w - 16.0f, 52};
    Shape scoop = shapes::roundRect(blade, 14);
    p.softShadow(scoop, {0, 4}, 6, palette::shadow);
    p.fill(scoop, Paint::linear({0, blade.y}, lighten(body, 0.3f), {0, blade.bottom()}, body));
    for (int k = 0; k < 5; ++k) {
        float x = blade.x + 18 + k * (blade.w - 36) / 4;
        p.erase(shapes::roundRect({x - 4, blade.y + 12, 8, 26}, 4), 0.85f);
    }
    p.stroke(scoop, 3, ink);
    out.picture("Images/litter/shovel", c, {0.5f, 1 - (blade.y + blade.h * 0.5f) / h});
}

void sparkle(AssetWriter& out) {
    Canvas c(140, 140);
    Painter p(c);
    Vec m{70, 70};
    p.fill(shapes::circle(m, 40),
           Paint::radial(m, 60, palette::lemon.withAlpha(0.7f), palette::lemon.withAlpha(0)));
    p.fill(shapes::star(m, 52, 14, 4, 0.3f), palette::honey);
    p.fill(shapes::star(m, 40, 10, 4, 0.3f), palette::lemon);
    p.fill(shapes::star(m + Vec{38, -34}, 14, 4, 4, 0.2f), palette::honey);
    p.fill(shapes::star(m + Vec{-40, 30}, 10, 3, 4, 0.2f), palette::honey);
    out.picture("Images/litter/sparkle", c);
}

// A seamless 256 px tile: soft mint bathroom tiles with a bubble here and there.
void backdrop(AssetWriter& out) {
    const int s = 256;
    Canvas c(s, s);
    c.clear(Color::rgb(0xE4F5EE));
    Painter p(c);
    const int n = 4, cell = s / n;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            Rect r{x * float(cell) + 3, y * float(cell) + 3, cell - 6.0f, cell - 6.0f};
            p.fill(shapes::roundRect(r, 8), ((x + y) % 2) ? Color::rgb(0xD3EEE3) : Color::rgb(0xDDF2E9));
            p.fill(shapes::roundRect({r.x + 6, r.y + 6, r.w * 0.4f, 6}, 3), Color::white(0.5f));
        }
    Rng rng("litter#bubbles");
    for (int i = 0; i < 7; ++i) {
        Vec at{rng.range(10.0f, s - 10.0f), rng.range(10.0f, s - 10.0f)};
        float r = rng.range(5.0f, 11.0f);
        for (int oy = -1; oy <= 1; ++oy)
            for (int ox = -1; ox <= 1; ++ox) {
                Vec q = at + Vec{float(ox * s), float(oy * s)};
                p.stroke(shapes::circle(q, r), 2, Color::white(0.75f));
                p.fill(shapes::circle(q + Vec{-r * 0.35f, -r * 0.35f}, r * 0.22f), Color::white(0.8f));
            }
    }
    out.picture("Images/litter/backdrop", c);
}

void timerDisc(AssetWriter& out) {
    Canvas c(160, 160);
    Painter p(c);
    p.fill(shapes::circle({80, 80}, 76), Color::white());
    out.picture("Images/litter/timer_disc", c);
}

// Book tiles: an open tile (cream, a soft frame) and the cover of a locked one (a question mark
// made of round strokes over a paw).
void tiles(AssetWriter& out) {
    const int s = 150;
    {
        Canvas c(s, s);
        Painter p(c);
        Rect r{6, 6, s - 12.0f, s - 12.0f};
        p.fill(shapes::roundRect(r, 24),
               Paint::linear({0, 6}, palette::paper, {0, float(s)}, palette::cream));
        p.stroke(shapes::roundRect(r, 24), 4, lighten(palette::caramel, 0.3f));
        out.picture("Images/litter/tile", c, {}, 100, {30, 30, 30, 30});
    }
    {
        Canvas c(s, s);
        Painter p(c);
        Rect r{6, 6, s - 12.0f, s - 12.0f};
        Color g = Color::rgb(0xD9D2CC);
        p.fill(shapes::roundRect(r, 24), Paint::linear({0, 6}, lighten(g, 0.1f), {0, float(s)}, g));
        p.stroke(shapes::roundRect(r, 24), 4, darken(g, 0.15f));
        Vec m{s * 0.5f, s * 0.5f};
        Color mark = Color::white(0.85f);
        p.fill(shapes::curve(m + Vec{-20, -18}, m + Vec{0, -52}, m + Vec{20, -18}, 11), mark);
        p.fill(shapes::curve(m + Vec{20, -18}, m + Vec{22, 2}, m + Vec{0, 8}, 11), mark);
        p.fill(shapes::line(m + Vec{0, 8}, m + Vec{0, 18}, 11), mark);
        p.fill(shapes::circle(m + Vec{0, 38}, 7), mark);
        out.picture("Images/litter/tile_locked", c, {}, 100, {30, 30, 30, 30});
    }
}

void newBadge(AssetWriter& out) {
    Canvas c(120, 120);
    Painter p(c);
    Vec m{60, 60};
    Shape burst = shapes::star(m, 56, 44, 12, 0.5f);
    p.softShadow(burst, {0, 3}, 5, palette::shadow);
    p.fill(burst, Paint::linear({0, 4}, lighten(palette::coral, 0.15f), {0, 116}, palette::berry));
    p.stroke(burst, 3, inkFor(palette::berry));
    out.picture("Images/litter/badge_new", c);
}

} // namespace

void drawLitterArt(AssetWriter& out) {
    for (std::string_view name : game::litter::kLitterPictures)
        out.picture(std::string(game::litter::kClumpPictureFolder) + std::string(name), clump(name));
    const Color grains[] = {kSand, darken(kSand, 0.08f), lighten(Color::rgb(0xE9D3A6), 0.05f)};
    for (int i = 0; i < 3; ++i)
        out.picture("Images/litter/grain" + std::to_string(i), grain(grains[i]));
    trayBack(out);
    trayFront(out);
    shovelPicture(out);
    sparkle(out);
    backdrop(out);
    timerDisc(out);
    tiles(out);
    newBadge(out);
}

} // namespace artgen
