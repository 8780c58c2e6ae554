// The drawing primitives, judged by the pixels they leave.
#include "tools/artgen/Canvas.h"

#include "tools/artgen/Effects.h"
#include "tools/artgen/Painter.h"
#include "tools/artgen/Palette.h"

#include <gtest/gtest.h>

using namespace artgen;

// Each drawing test paints on a small canvas, through a Painter or directly, and checks the alpha
// or bytes of a few chosen pixels. Erasing and outlining work on what is already there, so their
// order matters. The palette tests need no canvas and compare colours directly.
TEST(Canvas, FilledCircleCoversItsInsideWithASoftEdge) {
    Canvas c(64, 64);
    Painter p(c);
    p.fill(shapes::circle({32, 32}, 19.7f), palette::coral);
    EXPECT_FLOAT_EQ(c.alpha(32, 32), 1.0f);
    EXPECT_FLOAT_EQ(c.alpha(2, 2), 0.0f);
    // Somewhere along the rim the coverage is partial: the edge is anti-aliased, not stair-stepped.
    bool partial = false;
    // Row 32 crosses the rim near x = 12.3 and x = 51.7 (32 minus and plus 19.7), so the edge
    // falls inside a pixel and not between two.
    for (int x = 0; x < 64; ++x)
        partial = partial || (c.alpha(x, 32) > 0.05f && c.alpha(x, 32) < 0.95f);
    EXPECT_TRUE(partial);
}

TEST(Canvas, StrokeLeavesTheInsideEmpty) {
    Canvas c(64, 64);
    Painter p(c);
    p.stroke(shapes::roundRect({8, 8, 48, 48}, 8), 4, palette::ink);
    EXPECT_FLOAT_EQ(c.alpha(32, 32), 0.0f);
    EXPECT_GT(c.alpha(32, 8), 0.9f);
}

TEST(Canvas, EraseCutsAHoleAndOutlineGoesAroundEverything) {
    Canvas c(64, 64);
    Painter p(c);
    p.fill(shapes::rect({16, 16, 32, 32}), palette::mint);
    p.erase(shapes::circle({32, 32}, 6));
    EXPECT_FLOAT_EQ(c.alpha(32, 32), 0.0f);
    // The outline comes after the erase so that the hole has an edge to ring. The square starts at
    // x = 16, so x = 14 was empty before; the hole starts at y = 26, so y = 27 was cut out.
    effects::outline(c, 3, palette::ink);
    EXPECT_GT(c.alpha(14, 32), 0.9f) << "the outline rings the outer edge";
    EXPECT_GT(c.alpha(32, 27), 0.9f) << "and the hole's edge";
}

TEST(Canvas, StraightAlphaRoundTripKeepsColours) {
    Canvas c(2, 1);
    c.blend(0, 0, Color::rgb(0xFF8040), 0.5f);
    // The colour must come back whole although it was blended at half strength; only alpha carries
    // the 0.5, as 127.5 rounded to 128. With four bytes a pixel, px[7] is the second pixel's
    // alpha.
    auto px = c.toRgba8();
    EXPECT_EQ(px[0], 0xFF);
    EXPECT_EQ(px[1], 0x80);
    EXPECT_EQ(px[2], 0x40);
    EXPECT_EQ(px[3], 128);
    EXPECT_EQ(px[7], 0) << "untouched pixels stay transparent";
}

TEST(Palette, VariantsOfOneColourDifferAndVariantZeroIsTheBase) {
    Color base = palette::pink;
    EXPECT_EQ(variant(base, 0), base);
    for (int i = 1; i < 6; ++i)
        EXPECT_NE(variant(base, i), variant(base, i + 1)) << i;
    Color grey = palette::stone;
    EXPECT_NE(variant(grey, 1), grey) << "greys get a colour instead of a hue they do not have";
}

TEST(Palette, LightenAndDarkenMoveLightnessTheRightWay) {
    // Only the direction is checked. The comparisons are strict, so a base colour needs room to
    // move both ways; pure white or black would fail.
    for (Color c : {palette::coral, palette::sky, palette::leaf, palette::wood}) {
        EXPECT_GT(toHsl(lighten(c, 0.3f)).l, toHsl(c).l);
        EXPECT_LT(toHsl(darken(c, 0.3f)).l, toHsl(c).l);
    }
}
