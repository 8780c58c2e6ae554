// Colours in straight (not premultiplied) alpha, 0 .. 1 floats, sRGB values as a painter picks them.
#pragma once

#include <algorithm>
#include <cstdint>

namespace artgen {

struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    // The hex value is read as 0xRRGGBB and bits above the low 24 are masked off, so alpha comes
    // from the second argument. 0xFF8000 gives r 1, g 128/255 or about 0.5, b 0.
    static constexpr Color rgb(uint32_t hex, float alpha = 1.0f) {
        return {float((hex >> 16) & 0xFF) / 255.0f, float((hex >> 8) & 0xFF) / 255.0f,
                float(hex & 0xFF) / 255.0f, alpha};
    }
    static constexpr Color transparent() { return {0, 0, 0, 0}; }
    static constexpr Color white(float alpha = 1.0f) { return {1, 1, 1, alpha}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Scales the alpha already there, where withAlpha replaces it: 0.8 faded by 0.5 gives 0.4.
    constexpr Color fade(float factor) const { return {r, g, b, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

// Alpha is blended like the other channels. t is not clamped, so values outside 0 .. 1 run past
// the two colours.
constexpr Color mix(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

} // namespace artgen
