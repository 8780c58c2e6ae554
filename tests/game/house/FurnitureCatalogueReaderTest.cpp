// A broken catalogue file is refused as a whole, with one line that names the file and says
// what is wrong where, so start-up can show it and stop.
#include "game/house/catalogue/FurnitureCatalogueReader.h"

#include "CatalogueFiles.h"

#include <gtest/gtest.h>

using game::readFurnitureCatalogue;
using nlohmann::json;

namespace {

// Only a label here, because the tests hand the reader the text itself. The refusal and
// missing-file tests then expect this path inside the error line.
constexpr const char* kSource = "data/furniture_catalogue.json";

// An entry the reader accepts, without the optional members: no light and no tableHeight. The key
// is a parameter because two entries may not share a picName. Cases add, change or erase single
// members of it, so it has to stay valid by itself, or every case built on it would fail for the
// wrong reason.
json plainEntry(const std::string& key) {
    return json{{"cost", 1},       {"textName", "小桌"},    {"type0", "furnitureOnFloor"},
                {"type1", "桌子"}, {"price", 100},          {"picName", key},
                {"picName0", ""},  {"offset", {0, 0.5, 0}}, {"offset1", {0, 0, 0}},
                {"picName1", ""},  {"picName2", ""},        {"offset2", {0, 0, 0}},
                {"width", 2},      {"height", 2},           {"discribe", "一张小桌。"}};
}

// The three light members go together. An entry with only some of them is refused, as the "half a
// lamp" case shows by adding lightColor alone to a plain entry.
json lampEntry(const std::string& key) {
    json e = plainEntry(key);
    e["type1"] = "地面灯具";
    e["lightOffset"] = {0, 0.3, 0};
    e["pointLightOuterRadius"] = 4;
    e["lightColor"] = "FFCC88";
    return e;
}

// One refusal case. The text is an owned string because most rows build theirs at run time, while
// the other two members point at literals.
struct Broken {
    const char* what;
    std::string text;
    const char* mustMention; // part of the error line that points at the fault
};

std::string dump(const json& j) {
    return j.dump();
}

std::vector<Broken> brokenFiles() {
    // Starts from two valid entries and lets the caller edit them in place, so the edit is the
    // only fault in the text. Two entries are needed for the cases about shared keys and names,
    // and they let a case put its fault in the second entry to check the reported position.
    auto with = [](auto change) {
        json doc = json::array({plainEntry("桌A"), plainEntry("桌B")});
        change(doc);
        return dump(doc);
    };
    // The edits index from 0 but the error line counts entries from 1: erasing "price" from d[1]
    // must be reported as entry 2, together with its key 桌B. Each expected fragment is matched as
    // a substring, so it must be copied exactly from the reader's wording, quotes included.
    return {
        {"not JSON", "[{\"cost\": 1,", "not valid JSON"},
        {"empty text", "", "not valid JSON"},
        {"an object instead of a list", dump(plainEntry("桌A")), "not a JSON array"},
        {"no entries", "[]", "holds no entries"},
        {"an entry that is no object", with([](json& d) { d[1] = 5; }), "entry 2 is not an object"},
        {"a missing member", with([](json& d) { d[1].erase("price"); }),
         "entry 2 (\"桌B\") has no member \"price\""},
        {"a text where a number belongs", with([](json& d) { d[0]["width"] = "2"; }),
         "\"width\" that is not a whole number"},
        {"a fraction where a whole number belongs", with([](json& d) { d[0]["price"] = 99.5; }),
         "\"price\" that is not a whole number"},
        {"a number where a text belongs", with([](json& d) { d[0]["discribe"] = 3; }),
         "\"discribe\" that is not a text"},
        {"a short vector", with([](json& d) {
             // Two numbers make a JSON array of length 2, so the member is present and is a list,
             // and only its length is wrong.
             d[0]["offset"] = {0, 1};
         }),
         "\"offset\" that is not [x, y, z]"},
        {"a misspelt member", with([](json& d) { d[0]["tableHieght"] = 0.5; }),
         "unknown member \"tableHieght\""},
        {"half a lamp", with([](json& d) { d[0]["lightColor"] = "FFFFFF"; }), "only part of a lamp's light"},
        {"an unknown placement class", with([](json& d) { d[0]["type0"] = "furnitureOnCeiling"; }),
         "no placement class"},
        {"an empty key", with([](json& d) { d[0]["picName"] = ""; }), "empty \"picName\""},
        {"a footprint of no cells", with([](json& d) { d[1]["height"] = 0; }), "smaller than one cell"},
        {"a negative price", with([](json& d) { d[1]["price"] = -5; }), "negative \"price\""},
        {"a cost other than 0 or 1", with([](json& d) { d[1]["cost"] = 2; }), "it must be 0 or 1"},
        {"a meaningless negative table height", with([](json& d) { d[1]["tableHeight"] = -0.5; }),
         "below 0 other than -1"},
        {"a number too big for the game", with([](json& d) { d[1]["price"] = 5000000000LL; }),
         "\"price\" out of range"},
        {"a repeated key", with([](json& d) { d[1]["picName"] = "桌A"; }),
         "entries 1 and 2 share the key \"桌A\""},
        {"an alternative name that is another key", with([](json& d) { d[1]["picName0"] = "桌A"; }),
         "\"picName0\" \"桌A\", which is the key of entry 1"},
        {"an alternative name used twice", with([](json& d) {
             // 桌X is not the key of either entry, so this reaches the rule about two equal
             // alternative names and not the rule of the case before it, where the name is another
             // entry's key.
             d[0]["picName0"] = "桌X";
             d[1]["picName0"] = "桌X";
         }),
         "share the \"picName0\" \"桌X\""},
    };
}

class BrokenCatalogue : public testing::TestWithParam<Broken> {};

} // namespace

// The result converts to bool and carries either a catalogue or an error. One bad entry refuses
// the whole file, so no catalogue may come back even where the other entry is good.
TEST_P(BrokenCatalogue, IsRefusedWithOneLineNamingFileAndFault) {
    const Broken& b = GetParam();
    auto read = readFurnitureCatalogue(b.text, kSource);
    EXPECT_FALSE(read);
    EXPECT_FALSE(read.catalogue.has_value());
    EXPECT_NE(read.error.find("data/furniture_catalogue.json"), std::string::npos) << read.error;
    EXPECT_NE(read.error.find(b.mustMention), std::string::npos) << b.what << ": " << read.error;
    // The error has to fit on one line, so a newline anywhere in it, even at the end, fails the
    // case.
    EXPECT_EQ(read.error.find('\n'), std::string::npos) << read.error;
}

INSTANTIATE_TEST_SUITE_P(Reader, BrokenCatalogue, testing::ValuesIn(brokenFiles()),
                         [](const testing::TestParamInfo<Broken>& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the descriptions with spaces can't be used. The number is
                             // the row's position from 0: case0 is "not JSON". Inserting a row
                             // renumbers the ones after it.
                             return "case" + std::to_string(info.index);
                         });

// Covers the four shapes an entry can take: table height only, light only, both, and neither. The
// optional members present in the JSON decide which values are set, and the rest keep their
// defaults.
TEST(Reader, BuildsEachEntryThroughItsForm) {
    json table = plainEntry("桌A");
    table["tableHeight"] = 0.45;
    json small = plainEntry("杯");
    small["tableHeight"] = -1;
    json lampOnTable = lampEntry("灯B");
    lampOnTable["tableHeight"] = -1;
    auto read = readFurnitureCatalogue(
        dump(json::array({table, small, lampEntry("灯A"), lampOnTable, plainEntry("凳")})), kSource);
    ASSERT_TRUE(read) << read.error;
    const auto& c = *read.catalogue;
    EXPECT_FLOAT_EQ(c.returnFurnitureItem("桌A")->tableHeight, 0.45f);
    EXPECT_FLOAT_EQ(c.returnFurnitureItem("杯")->tableHeight, -1.0f);
    const auto* lamp = c.returnFurnitureItem("灯A");
    // A lamp without tableHeight reads as 0, which differs from the explicit -1 of 灯B below.
    EXPECT_EQ(lamp->tableHeight, 0);
    EXPECT_EQ(lamp->pointLightOuterRadius, 4);
    EXPECT_EQ(lamp->lightColor, engine::Color::rgba8(0xFF, 0xCC, 0x88));
    EXPECT_EQ(lamp->lightOffset, (engine::Vec3{0, 0.3f, 0}));
    EXPECT_FLOAT_EQ(c.returnFurnitureItem("灯B")->tableHeight, -1.0f);
    EXPECT_EQ(c.returnFurnitureItem("灯B")->lightColor, engine::Color::rgba8(0xFF, 0xCC, 0x88));
    const auto* stool = c.returnFurnitureItem("凳");
    EXPECT_EQ(stool->tableHeight, 0);
    // With no light members the colour is clear, not white. White is what a lamp gets when its
    // colour text can't be read.
    EXPECT_EQ(stool->lightColor, engine::Color::clear());
    EXPECT_EQ(c.furnitureLibrary().size(), 5u);
    EXPECT_EQ(c.furnitureLibrary()[2].picName, "灯A"); // file order is catalogue order
}

// D9B05 has five digits, which is no accepted length. Unlike the faults above, this does not
// refuse the file: the entry loads and its colour falls back to white.
TEST(Reader, LampWhoseColourTextDoesNotParseShinesWhite) {
    json lamp = lampEntry("灯A");
    lamp["lightColor"] = "D9B05";
    auto read = readFurnitureCatalogue(dump(json::array({lamp})), kSource);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.catalogue->returnFurnitureItem("灯A")->lightColor, engine::Color::white());
}

// Spaces at either end are part of the text. Trimming them would change the keys too, and a lookup
// with the exact key would then miss.
TEST(Reader, KeepsTextsCharacterForCharacter) {
    json e = plainEntry("金辉条纹壁纸 ");
    e["textName"] = "宣麻壁纸  ";
    e["discribe"] = " 前后都有空格的一句话。 ";
    auto read = readFurnitureCatalogue(dump(json::array({e})), kSource);
    ASSERT_TRUE(read) << read.error;
    const auto& item = read.catalogue->furnitureLibrary().front();
    EXPECT_EQ(item.picName, "金辉条纹壁纸 ");
    EXPECT_EQ(item.textName, "宣麻壁纸  ");
    EXPECT_EQ(item.discribe, " 前后都有空格的一句话。 ");
}

// picName0 may repeat the entry's own key. It is refused only when it equals the key of another
// entry, so the check has to leave out the entry itself.
TEST(Reader, AWindowMayNameItsOwnKeyAsItsMainSprite) {
    json window = plainEntry("秋日木窗5X5");
    window["type0"] = "furnitureOnWall";
    window["picName0"] = "秋日木窗5X5";
    auto read = readFurnitureCatalogue(dump(json::array({window, plainEntry("桌A")})), kSource);
    EXPECT_TRUE(read) << read.error;
}

// Runs the strict checks over the real data, so a bad edit to the catalogue fails here with the
// reader's line. The count must follow when entries are added or removed.
TEST(Reader, ReadsTheShippedCatalogue) {
    auto read = readFurnitureCatalogue(catalogue_test::catalogueText(), kSource);
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.catalogue->size(), 910u);
}

// Needs only the path, since there is no text to read in this case.
TEST(Reader, MissingFileLineNamesTheFile) {
    const std::string error = game::missingFurnitureCatalogueError(kSource);
    EXPECT_NE(error.find("data/furniture_catalogue.json"), std::string::npos);
    EXPECT_NE(error.find("missing"), std::string::npos);
}
