/*
 * Looks swatches up by name and derives new colours from existing ones. The adjusters share one
 * path: convert to HSL, change one or two components and convert back, with alpha carried through.
 * inkFor() and variant() build on those adjusters and then mix in a swatch where the derived
 * colour alone is not enough.
 */
#include "Palette.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace artgen {

namespace palette {

namespace {
const std::vector<std::pair<std::string_view, Color>>& table() {
    static const std::vector<std::pair<std::string_view, Color>> t = {
        {"cream", cream},     {"paper", paper},       {"peach", peach},         {"apricot", apricot},
        {"coral", coral},     {"rose", rose},         {"pink", pink},           {"blush", blush},
        {"lemon", lemon},     {"honey", honey},       {"gold", gold},           {"mint", mint},
        {"leaf", leaf},       {"grass", grass},       {"teal", teal},           {"sky", sky},
        {"blue", blue},       {"lavender", lavender}, {"grape", grape},         {"berry", berry},
        {"red", red},         {"wood", wood},         {"lightWood", lightWood}, {"darkWood", darkWood},
        {"caramel", caramel}, {"cocoa", cocoa},       {"stone", stone},         {"steel", steel},
        {"glass", glass},     {"snow", snow},         {"charcoal", charcoal},   {"ink", ink},
    };
    return t;
}
} // namespace

Color named(std::string_view name) {
    // A linear scan with an exact, case-sensitive match.
    for (auto& [n, c] : table())
        if (n == name) return c;
    return snow;
}

const std::vector<Color>& accents() {
    // The order matters: variant() picks by position, so reordering these changes the colours of
    // existing grey-based variants.
    static const std::vector<Color> a = {coral, honey, mint,  sky,   lavender, pink,
                                         leaf,  teal,  lemon, grape, apricot,  blue};
    return a;
}

} // namespace palette

Hsl toHsl(Color c) {
    float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    Hsl out;
    out.a = c.a;
    out.l = (mx + mn) * 0.5f;
    float d = mx - mn;
    // Greys leave with hue and saturation 0, which also keeps the divisions below away from a zero
    // d.
    if (d < 1e-6f) return out;
    out.s = out.l > 0.5f ? d / (2.0f - mx - mn) : d / (mx + mn);
    float h;
    // Each branch yields a position in sixths of the colour wheel. The 6 added when blue exceeds
    // green keeps reds that lean to pink from getting a negative hue.
    if (mx == c.r)
        h = (c.g - c.b) / d + (c.g < c.b ? 6.0f : 0.0f);
    else if (mx == c.g)
        h = (c.b - c.r) / d + 2.0f;
    else
        h = (c.r - c.g) / d + 4.0f;
    out.h = h * 60.0f;
    return out;
}

Color fromHsl(Hsl c) {
    // Gives one channel at wheel position t. Callers pass a hue below 1 shifted by at most a
    // third, so a single wrap either way is enough.
    auto hue = [](float p, float q, float t) {
        if (t < 0) t += 1;
        if (t > 1) t -= 1;
        if (t < 1.0f / 6) return p + (q - p) * 6 * t;
        if (t < 0.5f) return q;
        if (t < 2.0f / 3) return p + (q - p) * (2.0f / 3 - t) * 6;
        return p;
    };
    float l = std::clamp(c.l, 0.0f, 1.0f), s = std::clamp(c.s, 0.0f, 1.0f);
    if (s <= 0) return {l, l, l, c.a};
    // fmod keeps the sign of its input, hence the second pass: -60 becomes 300, and 400 becomes
    // 40. hueShift() relies on this, as it adds degrees without wrapping.
    float h = std::fmod(std::fmod(c.h, 360.0f) + 360.0f, 360.0f) / 360.0f;
    // q is the highest channel value and p the lowest. Hue 0, saturation 1 and lightness 0.5 give
    // q = 1 and p = 0, which is pure red.
    float q = l < 0.5f ? l * (1 + s) : l + s - l * s;
    float p = 2 * l - q;
    return {hue(p, q, h + 1.0f / 3), hue(p, q, h), hue(p, q, h - 1.0f / 3), c.a};
}

Color lighten(Color c, float amount) {
    Hsl h = toHsl(c);
    // Moves by a share of the remaining distance to white: lightness 0.6 with amount 0.25 becomes
    // 0.7, and amounts up to 1 cannot overshoot.
    h.l += (1.0f - h.l) * amount;
    return fromHsl(h);
}

Color darken(Color c, float amount) {
    Hsl h = toHsl(c);
    h.l *= 1.0f - amount;
    // Shadows of cheerful colours stay saturated and lean warm, as paint does.
    h.s = std::min(1.0f, h.s * (1.0f + amount * 0.35f));
    return fromHsl(h);
}

Color hueShift(Color c, float degrees) {
    Hsl h = toHsl(c);
    h.h += degrees;
    return fromHsl(h);
}

Color saturate(Color c, float factor) {
    Hsl h = toHsl(c);
    h.s = std::clamp(h.s * factor, 0.0f, 1.0f);
    return fromHsl(h);
}

Color inkFor(Color fill) {
    Color d = darken(fill, 0.55f);
    // Mixing in the common ink ties outlines of different fills together. Alpha is forced to 1, so
    // a translucent fill still gets an opaque outline.
    return mix(d, palette::ink, 0.45f).withAlpha(1.0f);
}

Color variant(Color base, int index) {
    static const float shifts[] = {0, 150, -60, 60, -130, 200, 30, -25, 100, -100, 170, 260};
    if (index <= 0) return base;
    // Each full round of twelve adds another 25.2 degrees, so index 13 shifts by 175.2 where index
    // 1 shifts by 150, instead of repeating it.
    Color shifted = hueShift(base, shifts[index % 12] + 360.0f * float(index / 12) * 0.07f);
    Hsl h = toHsl(shifted);
    // Greys and near-whites get colour from the accent list instead of a hue they do not have.
    if (h.s < 0.12f) {
        const auto& acc = palette::accents();
        // Index 1 takes the first accent, as index 0 has already returned the base. The mix starts
        // from the base, not the shifted colour.
        return mix(base, acc[size_t(index - 1) % acc.size()], 0.7f);
    }
    return shifted;
}

} // namespace artgen
