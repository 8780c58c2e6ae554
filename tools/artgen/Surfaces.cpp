// Flat pieces: carpets lying on the floor grid, the litter-shaped carpets, and the patterns that fill a
// room's wall (wallpapers) and floor (floorboards). Patterns are laid out in the surface's own grid
// coordinates so they follow its perspective.
#include "FurnitureMotifs.h"

#include <algorithm>
#include <cmath>

namespace artgen::furniture {
namespace {

// Paints three kinds of flat piece straight onto the canvas in a Ctx, back to front, so later
// fills cover earlier ones. The draw functions share one route: settle a base colour, ask
// patternFor for a pattern, then either lay out bands and cells themselves or hand single motifs
// to stamp. Positions are given in grid units and turned into canvas points by the floor or wall
// frame, while c.px scales sizes. Random choices that must not depend on earlier draws use a local
// Rng seeded from the piece's key plus a suffix.
constexpr float kPi = 3.14159265358979f;

enum class Pattern { Plain, Stripes, Dots, Checks, Paws, Snow, Flowers, Stars, Bricks, Tiles, Hearts };

// The first match wins, so the order of the tests is the priority: a piece that matches both 纯色
// and 花 comes out Plain, and one that matches 点 and 星 gets Dots.
Pattern patternFor(const Ctx& c) {
    if (c.has("纯色") || c.has("仅此一色")) return Pattern::Plain;
    if (c.has("条纹") || c.has("条")) return Pattern::Stripes;
    if (c.has("点")) return Pattern::Dots;
    if (c.has("格") || c.has("棋盘")) return Pattern::Checks;
    if (c.has("猫爪") || c.has("猫咪") || c.has("大咪")) return Pattern::Paws;
    if (c.has("雪")) return Pattern::Snow;
    if (c.has("花") || c.has("樱") || c.has("蝴蝶")) return Pattern::Flowers;
    if (c.has("星")) return Pattern::Stars;
    if (c.has("砖")) return Pattern::Bricks;
    if (c.has("瓷砖")) return Pattern::Tiles;
    // With no match, the pick comes from a generator seeded by the key, so a piece keeps its
    // pattern from run to run. Hearts can only be reached through this fallback.
    Rng rng(c.r.key + "#pattern");
    const Pattern any[] = {Pattern::Stripes, Pattern::Dots,   Pattern::Checks,
                           Pattern::Flowers, Pattern::Hearts, Pattern::Paws};
    return any[rng.range(0, 6)];
}

// A motif stamp at one place of a pattern.
void stamp(Ctx& c, Pattern p, Vec at, float size, Color col) {
    switch (p) {
    case Pattern::Dots:
        c.p.fill(shapes::ellipse(at, {size * 0.35f, size * 0.35f}), col);
        break;
    case Pattern::Paws:
        c.p.fill(pawShape({at.x - size * 0.4f, at.y - size * 0.35f, size * 0.8f, size * 0.7f}), col);
        break;
    case Pattern::Snow:
        c.p.fill(shapes::star(at, size * 0.4f, size * 0.14f, 6, 0.5f), col);
        break;
    case Pattern::Flowers:
        for (int k = 0; k < 5; ++k) {
            float ang = k * kPi * 2 / 5;
            c.p.fill(shapes::circle(at + Vec{std::cos(ang), std::sin(ang)} * size * 0.2f, size * 0.16f), col);
        }
        // Painted last because it covers the inner ends of the petals; it stays lemon whatever
        // colour or alpha the caller passes.
        c.p.fill(shapes::circle(at, size * 0.1f), palette::lemon);
        break;
    case Pattern::Stars:
        c.p.fill(shapes::star(at, size * 0.3f, size * 0.12f, 5, 0.5f), col);
        break;
    case Pattern::Hearts:
        c.p.fill(shapes::heart(at, size * 0.55f), col);
        break;
    // The patterns made of bands or cells have no stamp, so passing one draws nothing.
    default:
        break;
    }
}

} // namespace

// Litter carpets are drawn whole in the first branch and return; other rugs are built as one
// outline shape that the edge, face, pattern, border and ink all reuse.
void drawCarpet(Ctx& c) {
    float A = c.A(), B = c.B();
    if (c.motif == Motif::LitterCarpet) {
        // A cheeky litter-shaped rug: three soft swirls, a little face. Each family has its colours.
        Color col = palette::caramel;
        if (c.has("便淇淋")) col = Color::rgb(0xF5D7C4);
        if (c.has("头尖")) col = palette::lavender;
        if (c.has("曲奇")) col = Color::rgb(0xD9A45F);
        if (c.has("便影")) col = palette::stone;
        // The six of a family differ a little in shade, never in hue: they stay recognisably one kind.
        float shade = (float(c.r.key.back() - '1') - 2.5f) * 0.05f;
        col = shade >= 0 ? lighten(col, shade) : darken(col, -shade);
        Vec centre = c.f.at(A * 0.5f, B * 0.5f, 0);
        float rx = c.px(game::iso::floorFootprintWidth(c.r.width, c.r.height) * 0.4f), ry = rx * 0.56f;
        c.p.softShadow(shapes::ellipse(centre, {rx, ry}), {0, 4}, 10, palette::shadow);
        // Tiers go from the bottom up so that a higher one hides the back of the one below. Their
        // scales are 1, 0.72 and 0.44, and each step rises by 0.35 ry, which puts the top of the
        // last at 0.7 + 0.44 = 1.14 ry above the centre.
        for (int tier = 0; tier < 3; ++tier) {
            float s = 1.0f - tier * 0.28f;
            Shape t = shapes::ellipse(centre - Vec{0, ry * 0.35f * tier}, {rx * s, ry * s});
            c.p.fill(t, Paint::linear(centre - Vec{0, ry * (1 + tier)}, lighten(col, 0.2f),
                                      centre + Vec{0, ry}, col));
            c.p.stroke(shapes::inflate(t, c.inkW * 0.5f), c.inkW, inkFor(col));
        }
        // The base of the tip sits at 0.7 ry, inside the top tier, and its point rises to 1.5 ry,
        // beyond the tier's edge at 1.14.
        if (c.has("头尖"))
            c.sticker(shapes::polygon({centre - Vec{rx * 0.15f, ry * 0.7f}, centre - Vec{0, ry * 1.5f},
                                       centre - Vec{-rx * 0.15f, ry * 0.7f}},
                                      2),
                      col, 0);
        if (c.has("便淇淋")) c.p.fill(shapes::circle(centre - Vec{0, ry * 0.95f}, rx * 0.08f), palette::red);
        if (c.has("曲奇"))
            for (int i = 0; i < 6; ++i)
                c.p.fill(
                    shapes::circle(centre + Vec{c.rng.range(-0.6f, 0.6f) * rx, c.rng.range(-0.9f, 0.4f) * ry},
                                   rx * 0.04f),
                    palette::cocoa);
        Vec faceAt = centre - Vec{0, ry * 0.6f};
        float fs = rx * 0.25f;
        c.p.fill(shapes::circle(faceAt + Vec{-fs * 0.5f, 0}, fs * 0.14f), palette::ink);
        c.p.fill(shapes::circle(faceAt + Vec{fs * 0.5f, 0}, fs * 0.14f), palette::ink);
        c.p.fill(shapes::curve(faceAt + Vec{-fs * 0.2f, fs * 0.25f}, faceAt + Vec{0, fs * 0.45f},
                               faceAt + Vec{fs * 0.2f, fs * 0.25f}, 2),
                 palette::ink);
        c.p.fill(shapes::ellipse(faceAt + Vec{-fs * 0.9f, fs * 0.3f}, {fs * 0.2f, fs * 0.1f}), palette::pink);
        c.p.fill(shapes::ellipse(faceAt + Vec{fs * 0.9f, fs * 0.3f}, {fs * 0.2f, fs * 0.1f}), palette::pink);
        return;
    }
    bool round =
        c.has("毛绒") || c.has("饼干") || c.has("芝士") || c.has("鸡蛋") || c.has("圆") || c.has("抱枕");
    float inset = 0.12f;
    Shape rug = round ? isoEllipse(c.f, A * 0.5f, B * 0.5f, std::min(A, B) * 0.5f - inset, 0)
                      : isoDiamond(c.f, inset, A - inset, inset, B - inset, 0, c.px(0.12f));
    // The ellipse takes its radius from the shorter side, so on a 2 by 1 rug it would cover only
    // the middle. Long round rugs therefore use the full rectangle with a larger corner value,
    // 0.45 instead of 0.12.
    if (round && std::fabs(A - B) > 0.5f)
        rug = isoDiamond(c.f, inset, A - inset, inset, B - inset, 0, c.px(0.45f));
    // A little thickness, then the face of the rug.
    c.p.fill(shapes::translate(rug, {0, 3}), darken(c.main, 0.25f));
    c.p.fill(rug, c.main);
    Pattern pat = patternFor(c);
    Color pc = lighten(c.main, 0.35f), pc2 = darken(c.main, 0.1f);
    // Bands and checks are cut to this smaller shape, which leaves a plain margin for the border
    // line drawn later.
    Shape inner = shapes::inflate(rug, -c.px(0.12f));
    // Plain shares this branch to stay out of the stamping one, and paints nothing. With A = 2,
    // stripes start at 0.4, 0.9 and 1.4; they run from -1 to B + 1 so that the intersection alone
    // decides where they end.
    if (pat == Pattern::Stripes || pat == Pattern::Plain) {
        for (float a = 0.4f; a < A - 0.2f; a += 0.5f)
            if (pat == Pattern::Stripes)
                c.p.fill(shapes::intersect(inner, isoDiamond(c.f, a, a + 0.22f, -1, B + 1)), pc);
    } else if (pat == Pattern::Checks) {
        for (int i = 0; i < int(A * 2); ++i)
            for (int j = 0; j < int(B * 2); ++j)
                if ((i + j) % 2 == 0)
                    c.p.fill(shapes::intersect(inner, isoDiamond(c.f, i * 0.5f, i * 0.5f + 0.5f, j * 0.5f,
                                                                 j * 0.5f + 0.5f)),
                             pc);
    } else {
        for (float a = 0.5f; a < A - 0.2f; a += 0.8f)
            for (float b = 0.5f; b < B - 0.2f; b += 0.8f) {
                // Every second row shifts by 0.2: b = 0.5 gives 0, b = 1.3 gives 1 and moves, b =
                // 2.1 gives 2 and does not.
                Vec q = c.f.at(a + (int(b / 0.8f) % 2) * 0.2f, b, 0);
                // Distance is negative inside the shape. Stamps are not clipped, so the centre
                // must lie 0.1 inside the inner shape, about 0.22 from the rug's edge, while a
                // dot's radius is only 0.42 * 0.35 = 0.147.
                if (inner.distance(q) < -c.px(0.1f)) stamp(c, pat, q, c.px(0.42f), pc);
            }
    }
    c.p.stroke(shapes::inflate(rug, -c.px(0.07f)), c.px(0.04f) + 1, pc2);
    if (c.has("welcome")) c.p.fill(shapes::heart(c.f.at(A * 0.5f, B * 0.5f, 0), c.px(0.5f)), palette::red);
    if (c.has("猫咪") || c.has("大咪")) { // ears on cat-shaped rugs
        // Both ears stand on the b = inset edge; with A = 2 they sit at 1.6 and 0.9. They come
        // before the final ink line, which then runs across their bases.
        for (float a : {A - 0.4f, A - 1.1f}) {
            Vec e = c.f.at(a, inset, 0);
            c.sticker(shapes::polygon({e + Vec{-c.px(0.2f), c.px(0.05f)}, e + Vec{0, -c.px(0.3f)},
                                       e + Vec{c.px(0.2f), c.px(0.05f)}},
                                      2),
                      c.main, 0);
        }
    }
    c.p.stroke(shapes::inflate(rug, c.inkW * 0.5f), c.inkW, inkFor(c.main));
}

// In wall coordinates v grows downward, from 0 at the top to H at the floor. The base colour must
// be final before the fill, since pattern, texture and wainscot tints are derived from it.
void drawWallpaper(Ctx& c) {
    const float W = float(c.w.width), H = float(c.w.height);
    Shape wall = wallQuad(c.w, 0, W, 0, H, 0);
    Color base = c.main;
    if (c.has("星空")) base = Color::rgb(0x3D4C7A);
    if (c.has("万圣壁纸黑")) base = palette::charcoal;
    c.p.fill(wall, Paint::linear(c.w.at(0, 0), lighten(base, 0.12f), c.w.at(0, H), base));
    Pattern pat = patternFor(c);
    Color pc = toHsl(base).l < 0.4f ? lighten(base, 0.45f) : lighten(base, 0.4f);
    // A very light base leaves no room for a lighter pattern, so above 0.85 lightness the contrast
    // is made by darkening instead.
    if (toHsl(base).l > 0.85f) pc = darken(base, 0.12f);
    if (pat == Pattern::Stripes) {
        for (float u = 0.2f; u < W; u += 0.6f)
            c.p.fill(wallQuad(c.w, u, u + 0.25f, 0, H, 0), pc.withAlpha(0.7f));
    } else if (pat == Pattern::Checks || pat == Pattern::Tiles) {
        for (int i = 0; i < int(W * 2); ++i)
            for (int j = 0; j < int(H * 2); ++j)
                if ((i + j) % 2 == 0 || pat == Pattern::Tiles) {
                    // The 0.03 margins leave a 0.44 square in a 0.5 cell, so neighbours are 0.06
                    // apart and the base shows as the joint. Tiles fill every cell, checks every
                    // other one.
                    Shape q = wallQuad(c.w, i * 0.5f + 0.03f, i * 0.5f + 0.47f, j * 0.5f + 0.03f,
                                       j * 0.5f + 0.47f, 0);
                    c.p.fill(q, pat == Pattern::Tiles ? pc.withAlpha(0.5f) : pc.withAlpha(0.6f));
                }
    } else if (pat == Pattern::Bricks) {
        for (int row = 0; row < int(H * 3); ++row)
            for (float u = (row % 2) * 0.3f - 0.3f; u < W; u += 0.6f) {
                Shape q = wallQuad(c.w, std::max(0.0f, u + 0.03f), std::min(W, u + 0.57f), row / 3.0f + 0.03f,
                                   row / 3.0f + 0.3f, 0);
                c.p.fill(q, (row + int(u * 10)) % 3 == 0 ? darken(base, 0.06f) : lighten(base, 0.08f));
            }
    } else if (pat != Pattern::Plain) {
        Rng rng(c.r.key + "#paper");
        for (float v = 0.3f; v < H; v += 0.6f)
            for (float u = 0.25f; u < W; u += 0.6f) {
                Vec q = c.w.at(u + (int(v / 0.6f) % 2) * 0.3f, v);
                Color col = pc;
                // These papers draw a new accent for every stamp; the others keep one colour and
                // take nothing from the generator.
                if (c.has("彩") || c.has("雪花壁纸红")) col = palette::accents()[size_t(rng.range(0, 12))];
                stamp(c, pat, q, c.px(0.4f), col.withAlpha(0.85f));
            }
    } else {
        // Plain papers get a soft linen texture so they are not flat.
        Rng rng(c.r.key + "#linen");
        // The count follows the area, 30 specks per square unit, so a 4 by 3 wall gets 360. The
        // speck radius is fixed and does not go through c.px.
        for (int i = 0; i < int(W * H * 30); ++i) {
            Vec q = c.w.at(rng.range(0.0f, W), rng.range(0.0f, H));
            c.p.fill(shapes::circle(q, 1.2f), darken(base, 0.05f).withAlpha(0.5f));
        }
    }
    if (c.has("万圣"))
        for (int i = 0; i < 5; ++i)
            c.p.fill(shapes::circle(c.w.at(0.6f + i * 1.3f, 0.6f + (i % 2) * 1.4f), c.px(0.15f)),
                     palette::apricot);
    // Wainscot and skirting board: every wall in the house sits on the same warm wood.
    float wain = H * 0.72f;
    c.p.fill(wallQuad(c.w, 0, W, wain, H, 0), darken(base, 0.08f).withAlpha(0.55f));
    c.p.fill(wallQuad(c.w, 0, W, wain - 0.06f, wain, 0), palette::paper.withAlpha(0.8f));
    c.p.fill(wallQuad(c.w, 0, W, H - 0.18f, H, 0), palette::wood);
    c.p.fill(wallQuad(c.w, 0, W, H - 0.18f, H - 0.14f, 0), lighten(palette::wood, 0.3f));
}

// The floor is treated as a square, with the frame's width used for both sides. The first fill
// stays visible as the gaps between planks or woven strands.
void drawFloorboard(Ctx& c) {
    const float N = float(c.f.width);
    Shape floor = isoDiamond(c.f, 0, N, 0, N);
    Color base = c.main;
    c.p.fill(floor, base);
    Pattern pat = patternFor(c);
    bool woven = c.has("藤编");
    if (pat == Pattern::Checks || c.has("彩格")) {
        // This default is worked out from the original base; the colour pairs below replace both
        // colours, and if several match, the last one wins.
        Color other =
            c.has("白金") ? palette::gold : (c.has("彩格") ? variant(base, 3) : lighten(base, 0.35f));
        if (c.has("蓝黄")) {
            base = palette::sky;
            other = palette::lemon;
        }
        if (c.has("蓝绿")) {
            base = palette::sky;
            other = palette::mint;
        }
        if (c.has("粉绿")) {
            base = palette::pink;
            other = palette::mint;
        }
        if (c.has("红蓝")) {
            base = palette::coral;
            other = palette::sky;
        }
        // The base may have just changed, so the floor is filled again; the loop paints only the
        // cells where i + j is even and leaves this colour in the rest.
        c.p.fill(floor, base);
        for (int i = 0; i < int(N); ++i)
            for (int j = 0; j < int(N); ++j)
                if ((i + j) % 2 == 0)
                    c.p.fill(isoDiamond(c.f, float(i), i + 1.0f, float(j), j + 1.0f), other);
    } else if (pat == Pattern::Flowers || c.has("花砖") || pat == Pattern::Snow) {
        for (int i = 0; i < int(N); ++i)
            for (int j = 0; j < int(N); ++j) {
                c.p.stroke(isoDiamond(c.f, float(i), i + 1.0f, float(j), j + 1.0f), 1.5f,
                           darken(base, 0.15f));
                stamp(c, pat == Pattern::Snow ? Pattern::Snow : Pattern::Flowers, c.f.at(i + 0.5f, j + 0.5f),
                      c.px(0.5f), lighten(base, 0.4f));
            }
    } else if (woven) {
        for (int i = 0; i < int(N * 3); ++i)
            for (int j = 0; j < int(N * 3); ++j) {
                // Strands are 0.27 long and 0.13 wide in cells of a third of a unit. Turning every
                // other one, with a lighter tone along one axis and a darker one along the other,
                // reads as over and under.
                bool along = (i + j) % 2 == 0;
                float a0 = i / 3.0f, b0 = j / 3.0f;
                Shape q = along ? isoDiamond(c.f, a0 + 0.03f, a0 + 0.3f, b0 + 0.1f, b0 + 0.23f)
                                : isoDiamond(c.f, a0 + 0.1f, a0 + 0.23f, b0 + 0.03f, b0 + 0.3f);
                c.p.fill(q, along ? lighten(base, 0.15f) : darken(base, 0.08f));
            }
    } else {
        // Planks along the rows, with staggered joints and a soft grain.
        Rng rng(c.r.key + "#planks");
        const float plank = 0.5f;
        for (int row = 0; row < int(N / plank); ++row) {
            float a0 = row * plank;
            // Starting up to 1.5 before the edge staggers the joints: a start of -0.8 and a length
            // of 2.0 put the first joint at 1.2. The intersection trims what hangs over, and since
            // a plank is at least 1.2 long the loop ends.
            float b = -rng.range(0.0f, 1.5f);
            while (b < N) {
                float len = rng.range(1.2f, 2.4f);
                Shape q = shapes::intersect(
                    floor, isoDiamond(c.f, a0 + 0.02f, a0 + plank - 0.02f, b + 0.02f, b + len - 0.02f));
                c.p.fill(
                    q, mix(base, rng.chance(0.5f) ? lighten(base, 0.12f) : darken(base, 0.06f), rng.unit()));
                b += len;
            }
        }
    }
    // A faint sheen over the finished floor, whatever the pattern: white at 12 percent in the (N,
    // 0) corner, fading to nothing at (0, N). It must stay last to tint the planks and motifs too.
    c.p.fill(shapes::inflate(floor, 0.0f),
             Paint::linear(c.f.at(N, 0), Color::white(0.12f), c.f.at(0, N), Color::white(0.0f)));
}

} // namespace artgen::furniture
