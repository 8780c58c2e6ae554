// The game's colours: a small set of named, cheerful swatches (cream and peach interface, candy
// accents, warm woods) and the variants made from them. Every picture takes its colours from here,
// so the whole game reads as one set.
#pragma once

#include "Color.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace artgen {

namespace palette {
// Interface
constexpr Color cream = Color::rgb(0xFFF6E5);
constexpr Color paper = Color::rgb(0xFFFBF3);
constexpr Color peach = Color::rgb(0xFFD8B8);
constexpr Color apricot = Color::rgb(0xFFB98A);
constexpr Color coral = Color::rgb(0xFF8A7A);
constexpr Color rose = Color::rgb(0xF77FA0);
constexpr Color pink = Color::rgb(0xFFB3C8);
constexpr Color blush = Color::rgb(0xFFE1E6);
// Accents
constexpr Color lemon = Color::rgb(0xFFE27A);
constexpr Color honey = Color::rgb(0xFFC24B);
constexpr Color gold = Color::rgb(0xF5B531);
constexpr Color mint = Color::rgb(0x9BE3C0);
constexpr Color leaf = Color::rgb(0x72C777);
constexpr Color grass = Color::rgb(0x58B368);
constexpr Color teal = Color::rgb(0x5CC6C0);
constexpr Color sky = Color::rgb(0x8CCBF2);
constexpr Color blue = Color::rgb(0x5AA6E8);
constexpr Color lavender = Color::rgb(0xC3AEF0);
constexpr Color grape = Color::rgb(0x9C7FE0);
constexpr Color berry = Color::rgb(0xE0607E);
constexpr Color red = Color::rgb(0xF0645A);
// Materials
constexpr Color wood = Color::rgb(0xD9A066);
constexpr Color lightWood = Color::rgb(0xEAC28F);
constexpr Color darkWood = Color::rgb(0xA8703E);
constexpr Color caramel = Color::rgb(0xC98B4F);
constexpr Color cocoa = Color::rgb(0x8A5A3C);
constexpr Color stone = Color::rgb(0xC9C3BC);
constexpr Color steel = Color::rgb(0xAEB8C4);
constexpr Color glass = Color::rgb(0xBFE6F7);
constexpr Color snow = Color::rgb(0xFFFFFF);
constexpr Color charcoal = Color::rgb(0x4A4046);
// The ink of outlines and the tint of shadows: a warm brown, never black.
constexpr Color ink = Color::rgb(0x5B3A2E);
constexpr Color shadow = Color::rgb(0x6B4434, 0.28f);

// Looks a swatch up by name ("peach", "mint"); white for an unknown name.
Color named(std::string_view name);
// Every named swatch, in a fixed order (for the contact sheet and variant picking).
const std::vector<Color>& accents();
} // namespace palette

struct Hsl {
    float h = 0, s = 0, l = 0, a = 1; // hue in degrees 0 .. 360
};
Hsl toHsl(Color c);
Color fromHsl(Hsl c);

Color lighten(Color c, float amount); // amount 0 .. 1 towards white in lightness
Color darken(Color c, float amount);  // amount 0 .. 1 towards black in lightness
Color hueShift(Color c, float degrees);
Color saturate(Color c, float factor);
// The colour of an outline drawn around a fill of this colour: a darker, warmer shade of it.
Color inkFor(Color fill);

// The colour of variant `index` of a base colour: 0 is the base, further indices walk a fixed set
// of friendly hue shifts, so variants of one piece look like a family.
Color variant(Color base, int index);

} // namespace artgen
