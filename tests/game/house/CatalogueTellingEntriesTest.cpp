// Entries whose every value is fixed: the shop, the tutorial and the picture book show them,
// so they must read exactly so.
#include "CatalogueFiles.h"

#include <gtest/gtest.h>
#include <optional>

using catalogue_test::shippedCatalogue;
using engine::Vec3;

namespace {

// Looks up a fixed set of furniture keys in the shipped catalogue and compares the stored values
// with literal rows. A row of kTelling becomes one parameterized test, so a wrong entry fails
// under its own index while the other rows still run. Texts and whole numbers must match exactly,
// and coordinates, light radius and table height may differ by float rounding alone. A row without
// a light is still checked: its light fields must then hold their zero values.
struct Light {
    Vec3 offset;
    float radius;
    engine::Color colour;
};

// One expected entry. The rows fill it by position, so a field moved or inserted here shifts the
// values after it in the rows. key is what the lookup takes and textName is what the entry must
// read, and the two may differ: "默认地板" reads "浅色地板".
struct Telling {
    const char* key;
    const char* textName;
    const char* type0;
    const char* type1;
    int cost, price, width, height;
    Vec3 offset, offset1, offset2;
    const char* picName0;
    const char* picName1;
    const char* picName2;
    float tableHeight;
    // Empty means that the entry must have no light, which the test checks as well; it does not
    // mean that the light is ignored.
    std::optional<Light> light;
    const char* discribe;
};

// Lets a row give its light colour as three bytes, such as 0xD9, 0xB0, 0x55. The result is
// compared with EXPECT_EQ, without the tolerance that floats get.
constexpr engine::Color hex(uint8_t r, uint8_t g, uint8_t b) {
    return engine::Color::rgba8(r, g, b);
}

// The position in this array becomes the test's name, so a row inserted in the middle renames the
// tests after it; new rows at the end leave the names alone.
const Telling kTelling[] = {
    {"冰雪壁纸",
     "冰雪壁纸",
     "wallpaper",
     "壁纸",
     1,
     120,
     2,
     2,
     {0, 0.25f, 0},
     {},
     {},
     "",
     "",
     "",
     0,
     std::nullopt,
     "认真挑选壁纸，然后挂了满墙海报。"},
    {"默认地板",
     "浅色地板",
     "floorboard",
     "地板",
     1,
     160,
     2,
     2,
     {0, 0.25f, 0},
     {},
     {},
     "",
     "",
     "",
     0,
     std::nullopt,
     "基础不出错但也不出彩的木地板。"},
    {"猫爪地毯5X4 (3)",
     "猫爪地毯",
     "地毯",
     "地毯",
     1,
     80,
     5,
     3,
     {-0.53f, 0.6f, 0},
     {},
     {},
     "",
     "",
     "",
     0,
     std::nullopt,
     "非常柔软的地毯。"},
    {"嘿咻三连团3",
     "嘿咻三连团",
     "地毯",
     "地毯",
     0,
     9999,
     4,
     4,
     {0.07f, 0.72f, 0},
     {},
     {},
     "",
     "",
     "",
     0,
     std::nullopt,
     "那我问你，你的头顶怎么尖尖的?"},
    {"秋日木窗5X5",
     "秋日木窗",
     "furnitureOnWall",
     "窗户",
     1,
     180,
     5,
     5,
     {-0.78f, -0.88f, 0},
     {-0.026f, 0.104f, 0},
     {0.017f, 0.139f, 0},
     "秋日木窗5X5",
     "",
     "秋日木窗6X6bg",
     0,
     std::nullopt,
     "粗糙的树桩窗框，带着斧凿的痕迹。"},
    {"221破旧纸箱猫砂盆",
     "纸箱猫砂盆",
     "furnitureOnFloor",
     "toilet",
     1,
     20,
     2,
     2,
     {0, 0.79f, 0},
     {0, 0.3f, 0},
     {},
     "221破旧纸箱猫砂盆上",
     "221破旧纸箱猫砂盆下",
     "",
     0,
     std::nullopt,
     "有黏底的风险。"},
    {"树桩茶几33",
     "树桩茶几",
     "furnitureOnFloor",
     "桌子",
     1,
     150,
     3,
     3,
     {-0.02f, 0.6f, 0},
     {-0.36f, 0.63f, 0},
     {},
     "",
     "",
     "",
     0.45f,
     std::nullopt,
     "天然树桩截面凝固着冰晶年轮。"},
    {"t_0007_床47",
     "甜梦生日床",
     "furnitureOnFloor",
     "床",
     1,
     1200,
     7,
     4,
     {-0.46f, 2.06f, 0},
     {-0.44f, 1.39f, 0},
     {},
     "",
     "",
     "",
     0.56f,
     std::nullopt,
     "祝你生日快乐，日日快乐！"},
    {"0_0007_茶壶-22",
     "茶壶",
     "furnitureOnFloor",
     "食物",
     1,
     40,
     2,
     2,
     {-0.01f, 0.4f, 0},
     {-0.164f, 1.599f, 0},
     {},
     "",
     "",
     "",
     -1,
     std::nullopt,
     "或许拿来冰镇可乐的效果也不错。"},
    {"1壁灯22",
     "老式壁灯",
     "furnitureOnWall",
     "壁灯",
     1,
     50,
     2,
     3,
     {0.06f, -0.205f, 0},
     {},
     {},
     "",
     "",
     "",
     0,
     Light{{0.25f, 0, 0}, 4, hex(0xD9, 0xB0, 0x55)},
     "老式黄铜灯柱，投下黄昏色的光晕。"},
    {"0_0016_南瓜22",
     "万圣南瓜",
     "furnitureOnFloor",
     "地面灯具",
     1,
     120,
     2,
     2,
     {0.01f, 0.51f, 0},
     {-0.36f, 0.63f, 0},
     {},
     "",
     "",
     "",
     -1,
     Light{{-0.06f, 0.22f, 0}, 4, hex(0xEC, 0xA5, 0x8E)},
     "被诅咒的南瓜。"},
};

class TellingEntry : public testing::TestWithParam<Telling> {};

// Compares axis by axis with a tolerance of a few units in the last place. The checks are
// non-fatal, so a vector wrong on two axes reports both.
void expectNear(Vec3 got, Vec3 want) {
    EXPECT_FLOAT_EQ(got.x, want.x);
    EXPECT_FLOAT_EQ(got.y, want.y);
    EXPECT_FLOAT_EQ(got.z, want.z);
}

} // namespace

TEST_P(TellingEntry, ReadsExactlyAsWritten) {
    const Telling& t = GetParam();
    const game::FurnitureItem* e = shippedCatalogue().returnFurnitureItem(t.key);
    // A missing key must stop the test here, because the lines below read through the pointer. The
    // key is printed since the test name carries just an index.
    ASSERT_NE(e, nullptr) << t.key;
    // From here on the checks are EXPECT, so one run lists each field that differs instead of
    // stopping at the first.
    EXPECT_EQ(e->textName, t.textName);
    EXPECT_EQ(e->type0, t.type0);
    EXPECT_EQ(e->type1, t.type1);
    EXPECT_EQ(e->cost, t.cost);
    EXPECT_EQ(e->price, t.price);
    EXPECT_EQ(e->width, t.width);
    EXPECT_EQ(e->height, t.height);
    expectNear(e->offset, t.offset);
    expectNear(e->offset1, t.offset1);
    expectNear(e->offset2, t.offset2);
    EXPECT_EQ(e->picName0, t.picName0);
    EXPECT_EQ(e->picName1, t.picName1);
    EXPECT_EQ(e->picName2, t.picName2);
    EXPECT_FLOAT_EQ(e->tableHeight, t.tableHeight);
    EXPECT_EQ(e->discribe, t.discribe);
    // The entry itself has no optional light, just three plain fields, so both cases read the same
    // fields and differ in the values they want.
    if (t.light) {
        expectNear(e->lightOffset, t.light->offset);
        EXPECT_FLOAT_EQ(e->pointLightOuterRadius, t.light->radius);
        EXPECT_EQ(e->lightColor, t.light->colour);
    } else {
        // No light: the zero values every unset field keeps.
        expectNear(e->lightOffset, {});
        EXPECT_EQ(e->pointLightOuterRadius, 0);
        EXPECT_EQ(e->lightColor, engine::Color::clear());
    }
}

INSTANTIATE_TEST_SUITE_P(CatalogueFile, TellingEntry, testing::ValuesIn(kTelling),
                         [](const testing::TestParamInfo<Telling>& info) {
                             // Test names may hold only ASCII letters, digits and underscores,
                             // which the Chinese keys do not fit; the fourth row becomes "entry3".
                             return "entry" + std::to_string(info.index);
                         });
