// The shipped catalogue file against the make-up the shop, the decoration panel and the
// placement rules rely on: which pieces exist, in which order, and the ranges of their values.
#include "CatalogueFiles.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <utility>

using catalogue_test::catalogueJson;
using catalogue_test::expectedKeys;
using catalogue_test::shippedCatalogue;
using game::FurnitureItem;

namespace {

using Footprint = std::pair<int, int>; // width x height; ordered by width, then height

// Which optional members an entry carries: light, table height, both or neither.
enum class Form { Plain, Lamp, Table, LampAndTable };

// Goes by the presence of the members, not their values, so an entry with a tableHeight of -1
// still counts as Table.
Form formOf(const nlohmann::json& entry) {
    const bool lamp = entry.contains("lightColor");
    const bool table = entry.contains("tableHeight");
    return lamp && table ? Form::LampAndTable : lamp ? Form::Lamp : table ? Form::Table : Form::Plain;
}

// The pointers lead into the static shipped catalogue, so they stay valid after the call.
// Catalogue order is kept.
std::vector<const FurnitureItem*> entriesOf(const std::string& type0, const std::string& type1) {
    std::vector<const FurnitureItem*> out;
    for (const auto& e : shippedCatalogue().furnitureLibrary())
        if (e.type0 == type0 && e.type1 == type1) out.push_back(&e);
    return out;
}

// One sub-type's expected row. The footprints are the least and greatest in pair order, where
// width decides first and height only breaks ties; the price limits are inclusive.
struct MakeUp {
    const char* type0;
    const char* type1;
    size_t entries;
    Footprint smallest, largest;
    int minPrice, maxPrice;
};

// The entry counts of the 22 rows add up to 910, the size of the whole catalogue, so no piece can
// belong to a class pair that is not listed here. Adding or removing a piece means changing its
// row as well as the key list.
const MakeUp kMakeUp[] = {
    {"wallpaper", "壁纸", 70, {2, 2}, {2, 2}, 50, 390},
    {"floorboard", "地板", 36, {2, 2}, {2, 2}, 160, 300},
    {"furnitureOnWall", "窗户", 39, {2, 3}, {7, 6}, 80, 640},
    {"地毯", "地毯", 86, {2, 3}, {6, 6}, 50, 9999},
    {"furnitureOnFloor", "toilet", 21, {2, 2}, {4, 4}, 20, 240},
    {"furnitureOnFloor", "玩具", 28, {2, 2}, {7, 3}, 60, 500},
    {"furnitureOnFloor", "玩偶", 17, {2, 2}, {2, 5}, 50, 200},
    {"furnitureOnFloor", "小物件", 59, {1, 1}, {4, 6}, 20, 450},
    {"furnitureOnFloor", "洗漱", 11, {1, 1}, {5, 5}, 30, 800},
    {"furnitureOnFloor", "衣鞋", 10, {1, 1}, {2, 2}, 20, 160},
    {"furnitureOnFloor", "食物", 57, {1, 1}, {2, 2}, 20, 200},
    {"furnitureOnFloor", "植物", 48, {1, 1}, {4, 4}, 20, 700},
    {"furnitureOnFloor", "桌子", 47, {2, 2}, {5, 5}, 90, 700},
    {"furnitureOnFloor", "沙发", 12, {3, 3}, {3, 7}, 230, 700},
    {"furnitureOnFloor", "椅子", 42, {2, 2}, {3, 3}, 20, 200},
    {"furnitureOnFloor", "床", 16, {2, 8}, {7, 5}, 500, 1300},
    {"furnitureOnFloor", "柜子", 62, {1, 2}, {3, 4}, 110, 1500},
    {"furnitureOnFloor", "大柜子", 43, {2, 3}, {6, 7}, 380, 1800},
    {"furnitureOnFloor", "屏风", 28, {1, 2}, {2, 2}, 90, 800},
    {"furnitureOnWall", "壁灯", 31, {2, 2}, {6, 3}, 40, 700},
    {"furnitureOnFloor", "地面灯具", 53, {1, 1}, {4, 4}, 30, 1500},
    {"furnitureOnWall", "壁挂装饰", 94, {1, 2}, {7, 3}, 40, 670},
};

// Holds no state of its own; it hands one row of kMakeUp to each run of the test through GetParam.
class MakeUpBySubType : public testing::TestWithParam<MakeUp> {};

} // namespace

TEST(CatalogueFile, HoldsEveryKeyInCatalogueOrderWithItsClasses) {
    const auto& entries = shippedCatalogue().furnitureLibrary();
    const auto& expected = expectedKeys();
    ASSERT_EQ(expected.size(), 910u);
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(entries.size(), expected.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        // Counted from one, so the first entry is reported as entry 1.
        SCOPED_TRACE("entry " + std::to_string(i + 1));
        EXPECT_EQ(entries[i].picName, expected[i].picName); // character for character, blanks included
        EXPECT_EQ(entries[i].type0, expected[i].type0);
        EXPECT_EQ(entries[i].type1, expected[i].type1);
    }
}

TEST(CatalogueFile, WritesMembersInConstructorOrder) {
    const std::vector<std::string> common{"cost",     "textName", "type0",  "type1",   "price",
                                          "picName",  "picName0", "offset", "offset1", "picName1",
                                          "picName2", "offset2",  "width",  "height",  "discribe"};
    // The order is visible in the text itself (nlohmann::json sorts members when parsing).
    const auto ordered = nlohmann::ordered_json::parse(catalogue_test::catalogueText());
    for (const auto& entry : ordered) {
        std::vector<std::string> names;
        for (const auto& [name, value] : entry.items())
            names.push_back(name);
        std::vector<std::string> want = common;
        // Light members go in before tableHeight, so an entry that has both must end with
        // lightOffset, pointLightOuterRadius, lightColor, tableHeight.
        if (entry.contains("lightColor"))
            want.insert(want.end(), {"lightOffset", "pointLightOuterRadius", "lightColor"});
        if (entry.contains("tableHeight")) want.push_back("tableHeight");
        // Vector equality checks order and completeness together: a missing, extra or swapped
        // member fails, and the first bad entry ends the test.
        ASSERT_EQ(names, want) << entry.at("picName");
    }
}

TEST_P(MakeUpBySubType, CountFootprintsAndPricesStayInTheirRanges) {
    const MakeUp& m = GetParam();
    const auto entries = entriesOf(m.type0, m.type1);
    // Stopping here on a wrong count also keeps the min and max lookups below from dereferencing
    // the end of an empty list.
    ASSERT_EQ(entries.size(), m.entries);

    std::vector<Footprint> footprints;
    std::vector<int> prices;
    for (const auto* e : entries) {
        footprints.emplace_back(e->width, e->height);
        prices.push_back(e->price);
    }
    // Pairs compare by width first. For the beds, 2x8 is therefore the smallest and 7x5 the
    // largest, whatever the heights in between.
    EXPECT_EQ(*std::min_element(footprints.begin(), footprints.end()), m.smallest);
    EXPECT_EQ(*std::max_element(footprints.begin(), footprints.end()), m.largest);
    // Nothing is bigger in cells than the largest footprint nor smaller than the smallest.
    const int minArea = m.smallest.first * m.smallest.second;
    // Pair order alone says little about area. With beds from 2x8 to 7x5 the limits are 16 and 35
    // cells, so a 3x5 bed would pass the pair checks but fail here with 15.
    const int maxArea = m.largest.first * m.largest.second;
    for (const auto& [w, h] : footprints) {
        EXPECT_GE(w * h, minArea) << w << "x" << h;
        EXPECT_LE(w * h, maxArea) << w << "x" << h;
    }
    EXPECT_EQ(*std::min_element(prices.begin(), prices.end()), m.minPrice);
    EXPECT_EQ(*std::max_element(prices.begin(), prices.end()), m.maxPrice);
}

INSTANTIATE_TEST_SUITE_P(CatalogueFile, MakeUpBySubType, testing::ValuesIn(kMakeUp),
                         [](const testing::TestParamInfo<MakeUp>& info) {
                             // GoogleTest allows only ASCII letters, digits and underscores in
                             // these names, which rules out the Chinese sub-types. The number is
                             // the row in kMakeUp, starting at 0 for the wallpapers.
                             return "subType" + std::to_string(info.index);
                         });

TEST(CatalogueFile, SubTypesKeepTheirFootprintRules) {
    // Counts exact matches of width and height, so 2x5 and 5x2 are different footprints.
    auto count = [](const char* type0, const char* type1, Footprint f) {
        auto entries = entriesOf(type0, type1);
        return std::count_if(entries.begin(), entries.end(), [&](const FurnitureItem* e) {
            return Footprint{e->width, e->height} == f;
        });
    };
    EXPECT_EQ(count("地毯", "地毯", {4, 4}), 35);
    EXPECT_EQ(count("furnitureOnFloor", "toilet", {3, 3}), 14);
    EXPECT_EQ(count("furnitureOnFloor", "玩偶", {2, 2}), 16);
    // Together with the 16 above, this accounts for all 17 pieces of the sub-type.
    EXPECT_EQ(count("furnitureOnFloor", "玩偶", {2, 5}), 1);
    EXPECT_EQ(count("wallpaper", "壁纸", {2, 2}), 70);
    EXPECT_EQ(count("floorboard", "地板", {2, 2}), 36);
    // The two counts must add up to the whole sub-type, so a single piece of another size, such as
    // 1x2, makes the sum fall short.
    for (const char* type1 : {"衣鞋", "食物"})
        EXPECT_EQ(count("furnitureOnFloor", type1, {1, 1}) + count("furnitureOnFloor", type1, {2, 2}),
                  static_cast<long>(entriesOf("furnitureOnFloor", type1).size()))
            << type1;
    // 42 is the full number of chairs, so 2x2 and 3x3 are the only sizes they come in.
    EXPECT_EQ(count("furnitureOnFloor", "椅子", {2, 2}) + count("furnitureOnFloor", "椅子", {3, 3}), 42);
}

TEST(CatalogueFile, WallpapersAndFloorboardsFillTheirSlotFromTheSameOffset) {
    for (const auto& e : shippedCatalogue().furnitureLibrary())
        if (e.type0 == "wallpaper" || e.type0 == "floorboard") {
            // Exact comparison works because 0.25 has an exact binary form.
            EXPECT_EQ(e.offset, (engine::Vec3{0, 0.25f, 0})) << e.picName;
        }
}

TEST(CatalogueFile, ConstructorFormsPerSubType) {
    // Counts per sub-type, split first by form and then by table height: -1 goes to the
    // standsOnTables counters, other values to the surface ones.
    struct Forms {
        const char* type1;
        int plain, lamp, standsOnTables, surface, lampStandsOnTables, lampSurface;
    };
    // Sub-types not listed are built plain throughout.
    const std::map<std::string, Forms> expected{
        {"玩偶", {"玩偶", 1, 0, 16, 0, 0, 0}},  {"小物件", {"小物件", 21, 0, 38, 0, 0, 0}},
        {"洗漱", {"洗漱", 6, 0, 5, 0, 0, 0}},   {"衣鞋", {"衣鞋", 0, 0, 10, 0, 0, 0}},
        {"食物", {"食物", 0, 0, 57, 0, 0, 0}},  {"植物", {"植物", 20, 0, 28, 0, 0, 0}},
        {"桌子", {"桌子", 19, 0, 0, 28, 0, 0}}, {"床", {"床", 5, 0, 0, 11, 0, 0}},
        {"柜子", {"柜子", 15, 0, 0, 47, 0, 0}}, {"大柜子", {"大柜子", 26, 0, 0, 17, 0, 0}},
        {"壁灯", {"壁灯", 0, 31, 0, 0, 0, 0}},  {"地面灯具", {"地面灯具", 0, 19, 0, 0, 29, 5}},
    };
    std::map<std::string, Forms> seen;
    int plain = 0, lamp = 0, table = 0, lampAndTable = 0;
    for (const auto& entry : catalogueJson()) {
        const std::string type1 = entry.at("type1");
        // try_emplace adds zeroed counters the first time a sub-type appears and otherwise returns
        // the ones already there, so the counts build up across the file.
        Forms& f = seen.try_emplace(type1, Forms{"", 0, 0, 0, 0, 0, 0}).first->second;
        // The default of 0 only fills in for entries without the member, and their two cases never
        // read it.
        const float height = entry.value("tableHeight", 0.0f);
        switch (formOf(entry)) {
        case Form::Plain:
            ++f.plain, ++plain;
            break;
        case Form::Lamp:
            ++f.lamp, ++lamp;
            break;
        case Form::Table:
            // -1 is exact in a float, so the equality test is reliable. The chosen counter and the
            // overall total go up together.
            ++(height == -1.0f ? f.standsOnTables : f.surface), ++table;
            break;
        case Form::LampAndTable:
            ++(height == -1.0f ? f.lampStandsOnTables : f.lampSurface), ++lampAndTable;
            break;
        }
    }
    // The four totals add up to 910, one form for each catalogue entry.
    EXPECT_EQ(plain, 569);
    EXPECT_EQ(lamp, 50);
    EXPECT_EQ(table, 257);
    EXPECT_EQ(lampAndTable, 34);
    for (const auto& [type1, f] : seen) {
        SCOPED_TRACE(type1);
        auto it = expected.find(type1);
        if (it == expected.end()) {
            // A sub-type missing from the table may have plain entries only, so its other five
            // counters must all be zero.
            EXPECT_EQ(f.lamp + f.standsOnTables + f.surface + f.lampStandsOnTables + f.lampSurface, 0);
            continue;
        }
        const Forms& want = it->second;
        EXPECT_EQ(f.plain, want.plain);
        EXPECT_EQ(f.lamp, want.lamp);
        EXPECT_EQ(f.standsOnTables, want.standsOnTables);
        EXPECT_EQ(f.surface, want.surface);
        EXPECT_EQ(f.lampStandsOnTables, want.lampStandsOnTables);
        EXPECT_EQ(f.lampSurface, want.lampSurface);
    }
}

TEST(CatalogueFile, TableHeightsStayInTheirSubTypeRanges) {
    struct Range {
        const char* type1;
        float lowest, highest;
    };
    // Lowest and highest positive height per sub-type. For the floor lamps both ends are 0.687, so
    // all their surfaces share one height.
    const Range ranges[] = {
        {"桌子", 0.35f, 0.9f},      {"床", 0.38f, 1.982f},        {"柜子", 0.88f, 2.26f},
        {"大柜子", 0.943f, 3.191f}, {"地面灯具", 0.687f, 0.687f},
    };
    for (const auto& r : ranges) {
        SCOPED_TRACE(r.type1);
        std::vector<float> heights;
        // Heights of -1 and 0 are left out, as they are not surface heights and would pull the
        // minimum down.
        for (const auto* e : entriesOf("furnitureOnFloor", r.type1))
            if (e->tableHeight > 0) heights.push_back(e->tableHeight);
        // Without a single surface there would be no element to dereference below.
        ASSERT_FALSE(heights.empty());
        EXPECT_FLOAT_EQ(*std::min_element(heights.begin(), heights.end()), r.lowest);
        EXPECT_FLOAT_EQ(*std::max_element(heights.begin(), heights.end()), r.highest);
    }
    // Only those sub-types are surfaces; everything else is -1 or 0.
    std::set<std::string> surfaces{"桌子", "床", "柜子", "大柜子", "地面灯具"};
    for (const auto& e : shippedCatalogue().furnitureLibrary()) {
        // The check runs one way: a surface must belong to one of these sub-types, but their
        // pieces need not all be surfaces.
        if (e.tableHeight > 0) {
            EXPECT_TRUE(surfaces.count(e.type1)) << e.picName;
        }
        // This rejects negative heights other than -1, for example -0.5.
        EXPECT_TRUE(e.tableHeight == 0 || e.tableHeight == -1 || e.tableHeight > 0) << e.picName;
    }
}

TEST(CatalogueFile, EveryLampHasAValidColourAndRadiusFourOrFive) {
    const std::regex sixHexDigits("^[0-9A-Fa-f]{6}$");
    int lamps = 0;
    for (const auto& entry : catalogueJson()) {
        const std::string type1 = entry.at("type1");
        const bool isLampType = type1 == "壁灯" || type1 == "地面灯具";
        // Comparing the two flags catches both mistakes: a lamp without a colour, and a colour on
        // a piece that is not a lamp.
        ASSERT_EQ(entry.contains("lightColor"), isLampType) << entry.at("picName");
        if (!isLampType) continue;
        ++lamps;
        // The whole text must be six hex digits, so a leading # or an added alpha pair fails.
        EXPECT_TRUE(std::regex_match(entry.at("lightColor").get<std::string>(), sixHexDigits))
            << entry.at("picName");
        const float radius = entry.at("pointLightOuterRadius");
        EXPECT_TRUE(radius == 4 || radius == 5) << entry.at("picName");
    }
    // 31 wall lamps and 53 floor lamps, which equals the 50 Lamp and 34 LampAndTable entries
    // counted by form.
    EXPECT_EQ(lamps, 84);
    // Parsed colours are opaque and never the white that a broken text would give.
    for (const auto& e : shippedCatalogue().furnitureLibrary())
        if (e.isLamp()) {
            EXPECT_EQ(e.lightColor.a, 1.0f) << e.picName;
            // This also rules out a real lamp colour of FFFFFF, since it could not be told from
            // the fallback.
            EXPECT_NE(e.lightColor, engine::Color::white()) << e.picName;
        }
}

TEST(CatalogueFile, OnlyTheThirtyLitterShapedCarpetsAreKeptOutOfTheShop) {
    // Display name -> the key's stem; each stem carries the digits 1 to 6 once.
    const std::map<std::string, std::string> litterNames{{"嘿咻三连团", "嘿咻三连团"},
                                                         {"便淇淋雪顶", "便淇淋雪顶"},
                                                         {"头尖初号机", "头尖初号机"},
                                                         {"噗噜曲奇粑", "噗啦噜杏仁曲奇粑"},
                                                         {"便影重重动物园", "便影重重"}};
    // Collects the last character of each key under its display name, to be compared with the full
    // set of digits after the loop.
    std::map<std::string, std::set<std::string>> digitsByName;
    int neverDrawn = 0;
    for (const auto& e : shippedCatalogue().furnitureLibrary()) {
        // Everything whose cost is not 1 goes through the checks below, so a cost of 2 is not
        // skipped but fails the test for 0.
        if (e.cost == 1) continue;
        ++neverDrawn;
        SCOPED_TRACE(e.picName);
        EXPECT_EQ(e.cost, 0);
        EXPECT_EQ(e.type0, "地毯");
        EXPECT_EQ(e.price, 9999);
        EXPECT_EQ(e.width, 4);
        EXPECT_EQ(e.height, 4);
        auto stem = litterNames.find(e.textName);
        // An unknown display name must stop the test here, because the next lines read through the
        // iterator.
        ASSERT_NE(stem, litterNames.end());
        // Sizes are in bytes. The stem 便影重重 takes 12, so its keys have 13, the last being the
        // digit. Checking this first also keeps substr from starting past the end of a shorter
        // key.
        ASSERT_EQ(e.picName.size(), stem->second.size() + 1);
        EXPECT_EQ(e.picName.substr(0, stem->second.size()), stem->second);
        digitsByName[e.textName].insert(e.picName.substr(stem->second.size()));
    }
    EXPECT_EQ(neverDrawn, 30);
    ASSERT_EQ(digitsByName.size(), 5u);
    // Five names with six different digits each need 30 entries, and exactly 30 were counted, so
    // no digit can occur twice under a name.
    for (const auto& [name, digits] : digitsByName)
        EXPECT_EQ(digits, (std::set<std::string>{"1", "2", "3", "4", "5", "6"})) << name;
    // No other entry is priced like a prize.
    for (const auto& e : shippedCatalogue().furnitureLibrary())
        if (e.cost == 1) {
            EXPECT_LT(e.price, 9999) << e.picName;
        }
}

TEST(CatalogueFile, ExactlyOneHundredThirtyTwoDisplayNamesAreShared) {
    std::map<std::string, int> uses;
    for (const auto& e : shippedCatalogue().furnitureLibrary())
        ++uses[e.textName];
    // Counts names, not entries: a name used by six pieces adds one.
    const auto shared = std::count_if(uses.begin(), uses.end(), [](const auto& u) { return u.second > 1; });
    EXPECT_EQ(shared, 132);
    // Indexing a map creates a missing name with 0, so a lost name fails as 0 against 6. It runs
    // after the count above and cannot affect it.
    EXPECT_EQ(uses["嘿咻三连团"], 6);
}

TEST(CatalogueFile, TextsAreWrittenForPlayers) {
    // Every display name and description holds Chinese text (a CJK ideograph in UTF-8 starts
    // with a byte 0xE3..0xE9) and nothing that looks like an unfinished line.
    auto hasChinese = [](const std::string& s) {
        // One matching byte is enough. In UTF-8 the continuation bytes lie in 0x80..0xBF, so a
        // byte in this range always starts a character; 猫, for instance, is E7 8C AB.
        return std::any_of(s.begin(), s.end(), [](char c) {
            // Where char is signed, 0xE7 would read as -25 and never reach 0xE3, hence the cast.
            auto b = static_cast<unsigned char>(c);
            return b >= 0xE3 && b <= 0xE9;
        });
    };
    for (const auto& e : shippedCatalogue().furnitureLibrary()) {
        SCOPED_TRACE(e.picName);
        EXPECT_TRUE(hasChinese(e.textName));
        EXPECT_TRUE(hasChinese(e.discribe));
        for (const char* marker : {"TODO", "TBD", "FIXME", "placeholder", "lorem", "{c}", "待定", "占位"}) {
            EXPECT_EQ(e.textName.find(marker), std::string::npos) << marker;
            EXPECT_EQ(e.discribe.find(marker), std::string::npos) << marker;
        }
    }
}

TEST(CatalogueFile, TextsKeepTheirBlanks) {
    const auto& entries = shippedCatalogue().furnitureLibrary();
    // The two blanks at the end are part of the expected name, so trimming in the file or in the
    // reader would make this fail.
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(),
                            [](const auto& e) { return e.textName == "宣麻壁纸  "; }));
    const auto blankEdged = std::count_if(entries.begin(), entries.end(), [](const auto& e) {
        // The empty test comes first because front and back are undefined on an empty string.
        return !e.discribe.empty() && (e.discribe.front() == ' ' || e.discribe.back() == ' ');
    });
    EXPECT_GE(blankEdged, 2);
}

TEST(CatalogueFile, NoAlternativePictureNameIsAnotherEntrysKey) {
    const auto& entries = shippedCatalogue().furnitureLibrary();
    std::map<std::string, size_t> keys;
    // emplace keeps the first index for a repeated key, so a duplicate leaves the map smaller than
    // the list, which the next check reports.
    for (size_t i = 0; i < entries.size(); ++i)
        keys.emplace(entries[i].picName, i);
    ASSERT_EQ(keys.size(), entries.size()) << "keys must be unique";
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& alias = entries[i].picName0;
        if (alias.empty()) continue;
        auto it = keys.find(alias);
        // An entry may use its own key as its alternative name; only a key at a different index is
        // a clash.
        EXPECT_TRUE(it == keys.end() || it->second == i) << entries[i].picName << " -> " << alias;
    }
}

TEST(CatalogueFile, LitterBoxesAndWindowsCarryTheirExtraLayers) {
    for (const auto& e : shippedCatalogue().furnitureLibrary()) {
        SCOPED_TRACE(e.picName);
        // Litter boxes need picName0 and picName1, windows need picName2. Other sub-types are not
        // checked here, whether they fill these members or not.
        if (e.type1 == "toilet") {
            EXPECT_FALSE(e.picName0.empty());
            EXPECT_FALSE(e.picName1.empty());
        }
        if (e.type1 == "窗户") {
            EXPECT_FALSE(e.picName2.empty());
        }
    }
}
