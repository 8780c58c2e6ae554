/*
 * Checks how a catalogue item is built from its constructor forms and how its colour text becomes
 * a colour. The forms share the same leading arguments and differ in what follows the description:
 * nothing, a light, a table height, or a light and then a table height. Extras that a form does
 * not take must stay at zero or clear, and an unreadable colour must give opaque white.
 */
#include "game/house/catalogue/FurnitureItem.h"

#include <gtest/gtest.h>

using engine::Color;
using game::FurnitureItem;

namespace {

// One colour text and the colour it must give.
struct ColourCase {
    const char* text;
    Color expected;
};

// Three, four, six or eight hex digits are read, in either case. In the short forms each digit is
// doubled, so F80 becomes FF, 88, 00.
const ColourCase kColours[] = {
    {"D9B055", Color::rgba8(0xD9, 0xB0, 0x55)},
    {"eca58e", Color::rgba8(0xEC, 0xA5, 0x8E)},
    {"000000", Color::rgba8(0, 0, 0)},
    {"F80", Color::rgba8(0xFF, 0x88, 0x00)},            // short HTML form
    {"F808", Color::rgba8(0xFF, 0x88, 0x00, 0x88)},     // short form with alpha
    {"11223380", Color::rgba8(0x11, 0x22, 0x33, 0x80)}, // alpha given
    // Texts that are no colour: opaque white.
    {"", Color::white()},
    {"#D9B055", Color::white()}, // the "#" is put in front by the game, a second one breaks it
    {"D9B05", Color::white()},
    {"D9B0555", Color::white()},
    {"GGGGGG", Color::white()},
    {"red", Color::white()},
    {" D9B055", Color::white()},
};

class ReturnColor : public testing::TestWithParam<ColourCase> {};

// Width 2 and height 3 differ, as do the two offsets, so arguments stored in the wrong place would
// show.
FurnitureItem plain() {
    return FurnitureItem(1, "小桌", "furnitureOnFloor", "桌子", 100, "桌A", "", {0, 0.5f, 0}, {0.1f, 0.2f, 0},
                         "下层", "", {0, 0, 0}, 2, 3, "一张小桌。");
}

} // namespace

TEST_P(ReturnColor, ReadsHtmlHexOrFallsBackToWhite) {
    EXPECT_EQ(FurnitureItem::returnColor(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(FurnitureItem, ReturnColor, testing::ValuesIn(kColours),
                         [](const testing::TestParamInfo<ColourCase>& info) {
                             // Named by row number because texts such as "#D9B055" or the empty
                             // one are not valid test names.
                             return "text" + std::to_string(info.index);
                         });

TEST(FurnitureItem, PlainFormLeavesLightAndTableAtZero) {
    const FurnitureItem item = plain();
    EXPECT_EQ(item.cost, 1);
    EXPECT_EQ(item.textName, "小桌");
    EXPECT_EQ(item.picName, "桌A");
    EXPECT_EQ(item.picName1, "下层");
    EXPECT_EQ(item.offset1, (engine::Vec3{0.1f, 0.2f, 0}));
    EXPECT_EQ(item.width, 2);
    EXPECT_EQ(item.height, 3);
    EXPECT_EQ(item.lightOffset, engine::Vec3{});
    EXPECT_EQ(item.pointLightOuterRadius, 0);
    EXPECT_EQ(item.lightColor, Color::clear());
    EXPECT_EQ(item.tableHeight, 0);
}

// A form that sets one extra must leave the other at its default.
TEST(FurnitureItem, LampAndTableFormsSetOnlyTheirExtras) {
    const FurnitureItem lamp(1, "灯", "furnitureOnWall", "壁灯", 50, "灯A", "", {}, {}, "", "", {}, 2, 2,
                             "亮。", {0.25f, 0, 0}, 4, "D9B055");
    EXPECT_EQ(lamp.lightOffset, (engine::Vec3{0.25f, 0, 0}));
    EXPECT_EQ(lamp.pointLightOuterRadius, 4);
    EXPECT_EQ(lamp.lightColor, Color::rgba8(0xD9, 0xB0, 0x55));
    EXPECT_EQ(lamp.tableHeight, 0);
    EXPECT_TRUE(lamp.isLamp());

    // A single number after the description selects the table form, where the lamp form has an
    // offset.
    const FurnitureItem table(1, "桌", "furnitureOnFloor", "桌子", 50, "桌B", "", {}, {}, "", "", {}, 2, 2,
                              "平。", 0.45f);
    EXPECT_FLOAT_EQ(table.tableHeight, 0.45f);
    EXPECT_EQ(table.lightColor, Color::clear());
    EXPECT_FALSE(table.isLamp());

    // The colour text is unreadable on purpose: the item takes white but still counts as a lamp.
    const FurnitureItem both(1, "南瓜", "furnitureOnFloor", "地面灯具", 120, "南瓜C", "", {}, {}, "", "", {},
                             2, 2, "亮。", {-0.06f, 0.22f, 0}, 4, "not a colour", -1.0f);
    EXPECT_EQ(both.lightColor, Color::white());
    EXPECT_FLOAT_EQ(both.tableHeight, -1.0f);
    EXPECT_TRUE(both.isLamp());
}
