// The interface's small pictures, drawn from shapes alone (no glyphs): each one fits the given box,
// in the sticker look of the game (a gradient fill, a warm ink outline, a soft gloss).
#pragma once

#include "Painter.h"
#include "Palette.h"

#include <string_view>
#include <vector>

namespace artgen {

enum class Icon {
    Paw,
    Fish,
    Coin,
    Heart,
    Star,
    Gear,
    House,
    Arrow,
    Close,
    Plus,
    Minus,
    Check,
    Phone,
    Book,
    Bag,
    Shop,
    Shovel,
    Broom,
    Bulb,
    FishCoin,
    PawCoin,
};

struct IconInfo {
    Icon icon;
    std::string_view name; // file name under Images/icons
    Color color;           // the icon's usual colour
};
const std::vector<IconInfo>& allIcons();

// Draws `icon` inside `box` in `color`, outlined in `ink` (inkFor(color) when ink is transparent).
void drawIcon(Painter& p, Icon icon, Rect box, Color color, Color ink = Color::transparent());

// The silhouette of a paw (pad and four toes) filling `box`: used by icons, cursors and patterns.
Shape pawShape(Rect box);
// The silhouette of a fish facing left, filling `box`.
Shape fishShape(Rect box);

} // namespace artgen
