// The save file form, tested against files written by hand in that form: players keep their
// files for years, so what matters is that such files read, and that ours look the same.
#include "game/core/DateText.h"
#include "game/core/FileDataHandler.h"
#include "game/core/GameData.h"
#include "tests/game/core/SaveFiles.h"

#include <gtest/gtest.h>

using namespace game;
using testing_support::readAll;
using testing_support::savesDir;

namespace {
// Offsets are counted in minutes east of UTC, so +08:00 is 480, the unit that
// DateTime::utcOffsetMinutes and the reader's offset argument share.
constexpr int kChinaOffset = 8 * 60;

// Fills each field the comparisons below look at. The offset is a required argument because two
// times with equal clock fields but different offsets count as different here.
engine::DateTime at(int y, int mo, int d, int h, int mi, int s, int ms, int offset) {
    engine::DateTime t;
    t.year = y, t.month = mo, t.day = d, t.hour = h, t.minute = mi, t.second = s, t.millisecond = ms;
    t.utcOffsetMinutes = offset;
    return t;
}

// Compares the fields and the offset, not the instant: 04:30 at offset 0 and 12:30 at offset 480
// are the same moment but unequal here. That lets a test prove that a date was moved to the
// device's offset and not merely understood.
bool sameWallClock(const engine::DateTime& a, const engine::DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour &&
           a.minute == b.minute && a.second == b.second && a.millisecond == b.millisecond &&
           a.utcOffsetMinutes == b.utcOffsetMinutes;
}
} // namespace

// The adjacent raw strings join into one text, so member order, number form and the choice between
// null and [] are all part of the expectation. A new record has no catInfos at all (null) but an
// empty catNames list ([]). Adding, renaming or reordering a member of the written record changes
// this text.
TEST(SaveFormat, ANewRecordIsWrittenExactlyAsOldFilesHoldIt) {
    EXPECT_EQ(
        FileDataHandler::toJsonText(GameData{}),
        R"({"gameProgress":"Start","version":null,"season":"Spring","catInfos":null,"catNames":[],)"
        R"("furnitureInfos":[],"wallpaperNames":null,"itemsData":[],"itemsNum":[],)"
        R"("shop":{"money":{"fishCoin":0,"pawCoin":0,"MiDegree":0},"furnitureList":[],"seedList":[],)"
        R"("foodList":[],"fishList":[],"otherList":[]},"chanshiTime":"0001-01-01T00:00:00",)"
        R"("shopTime":"0001-01-01T00:00:00","shopFurnitureNames":[],"achievements":null,"shitPicBooks":[],)"
        R"("money":{"fishCoin":0,"pawCoin":0,"MiDegree":0},"shitQuality0":0,"shitQuality1":0,)"
        R"("shitQuality2":0,"quests":null,"bgmVolume":0.0,"soundVolume":0.0})");
}

TEST(SaveFormat, AHandWrittenFileReadsIntoEveryMember) {
    auto data = FileDataHandler::fromJsonText(readAll(savesDir() / "midgame.json"), kChinaOffset);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->gameProgress, GlobalVars::GameProgress::MainScene);
    EXPECT_EQ(data->version, "1.0.3");
    EXPECT_EQ(data->season, GlobalVars::Season::Autumn);
    // ASSERT instead of EXPECT, because the references taken next index into the list and a
    // shorter one would be read out of bounds.
    ASSERT_EQ(data->catInfos->size(), 2u);
    const CatInfo& dazhao = (*data->catInfos)[0];
    EXPECT_EQ(dazhao.nameCN, "大招");
    EXPECT_EQ(dazhao.state, GlobalVars::CatState::Hungry);
    EXPECT_EQ(dazhao.level, 2);
    ASSERT_EQ(dazhao.favorite.size(), 2u);
    // The parentheses around the braced value are needed: the preprocessor does not treat braces
    // as grouping, so the commas inside would otherwise split it into several macro arguments.
    EXPECT_EQ(dazhao.favorite[1], (Food{"008", "南瓜浓汤", "dish_008", 2, 35, 30}));
    EXPECT_TRUE(dazhao.needPoop);
    EXPECT_EQ(dazhao.timeToPoop, 2.0f);
    EXPECT_EQ(*data->catNames, (std::vector<std::string>{"大招", "比比"}));
    ASSERT_EQ(data->furnitureInfos->size(), 2u);
    EXPECT_EQ((*data->furnitureInfos)[1],
              FurnitureInfo("0_0007_茶壶-22", engine::Vec3{0.1f, 0.35f, -4.0f}, false, 2, true, 0, 1));
    EXPECT_EQ(data->wallpaperNames->size(), 10u);
    EXPECT_EQ((*data->wallpaperNames)[1], "");
    EXPECT_EQ(*data->itemsNum, (std::vector<int32_t>{1, 2, 7}));
    EXPECT_EQ(data->shop->money->fishCoin, 250);
    ASSERT_EQ(data->shop->fishList.size(), 1u);
    EXPECT_EQ(data->shop->fishList[0].moneyType, ShopItem::MoneyType::Paw);
    EXPECT_EQ(data->shop->fishList[0].id, "a1b2c3d4-e5f6-4a7b-8c9d-0e1f2a3b4c5d")
        << "the file's identity wins";
    EXPECT_TRUE(sameWallClock(data->chanshiTime, at(2024, 5, 1, 8, 30, 0, 0, kChinaOffset)));
    EXPECT_TRUE(sameWallClock(data->shopTime, at(2024, 5, 1, 9, 15, 42, 500, kChinaOffset)));
    EXPECT_EQ(data->shopFurnitureNames->size(), 14u);
    ASSERT_EQ(data->achievements->size(), 2u);
    EXPECT_EQ((*data->achievements)[0].stageChecks->at(1), (Achievement::StageCheck{2, false}));
    // An absent list must stay distinct from an empty one, since the writer gives null for the
    // first and [] for the second.
    EXPECT_FALSE((*data->achievements)[1].stageChecks.has_value());
    EXPECT_EQ(*data->money, (Money{1234, 5, 3162}));
    EXPECT_EQ(data->shitQuality0, 2);
    EXPECT_EQ(data->shitQuality2, 1);
    EXPECT_FALSE(data->quests.has_value());
    // Exact comparison is intended: the text must be rounded to the same float as the literal,
    // otherwise writing the record back could give other digits.
    EXPECT_EQ(data->bgmVolume, 0.8f);
    EXPECT_EQ(data->soundVolume, 1.0f);
}

// The strictest check of the form: spacing, member order, null against [], float digits and date
// suffixes must all survive a read and a write. The file is read at kChinaOffset because dates are
// written with the offset they hold after reading, so another device offset would change the
// suffixes.
TEST(SaveFormat, WritingItBackGivesTheSameBytes) {
    std::string original = readAll(savesDir() / "midgame.json");
    auto data = FileDataHandler::fromJsonText(original, kChinaOffset);
    EXPECT_EQ(FileDataHandler::toJsonText(*data), original);
}

TEST(SaveFormat, OldAndEditedFilesReadWithTheSerializersLeniency) {
    // Pretty-printed with a byte-order mark, member names in other letter case, enumerations
    // as small letters and digits, numbers as texts, unknown members, missing members.
    std::string text = readAll(savesDir() / "legacy-loose.json");
    // Removes the three bytes of a UTF-8 byte-order mark without looking at them, so the fixture
    // has to keep its mark; without one this would cut into the JSON itself.
    text.erase(0, 3); // the handler strips the mark; the text reader sees JSON
    auto data = FileDataHandler::fromJsonText(text, kChinaOffset);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->gameProgress, GlobalVars::GameProgress::MainScene);
    EXPECT_FALSE(data->version.has_value());
    EXPECT_EQ(data->season, GlobalVars::Season::Autumn);
    // The file's list also has a null entry, which is dropped and does not become a default cat,
    // so the real cat is found at index 0.
    ASSERT_EQ(data->catInfos->size(), 1u) << "the null entry carries nothing";
    const CatInfo& cat = (*data->catInfos)[0];
    EXPECT_EQ(cat.hunger, 90);
    EXPECT_EQ(cat.exp, 12);
    EXPECT_EQ(cat.state, GlobalVars::CatState::Hungry);
    EXPECT_TRUE(cat.favorite.empty());
    EXPECT_TRUE(cat.needPoop);
    EXPECT_EQ(cat.timeToPoop, 1.5f);
    ASSERT_EQ(data->furnitureInfos->size(), 1u);
    const FurnitureInfo& piece = (*data->furnitureInfos)[0];
    EXPECT_EQ(piece.furniturePosition, (engine::Vec3{-2.5f, 1.0f, -4.0f}))
        << "extra position members are ignored";
    EXPECT_TRUE(piece.flip);
    EXPECT_EQ(piece.floorID, 1);
    EXPECT_EQ(piece.fartherID, 0) << "missing: new-record value";
    EXPECT_EQ(*data->itemsData, (std::vector<std::string>{"冰冰猫砂盆331", "5", "True"}));
    EXPECT_EQ(*data->itemsNum, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(sameWallClock(data->chanshiTime, at(2024, 5, 1, 6, 0, 0, 0, kChinaOffset)))
        << "UTC moved to local";
    EXPECT_EQ(data->shopTime.millisecond, 123) << "seven fraction digits, kept to the millisecond";
    ASSERT_EQ(data->achievements->size(), 1u);
    EXPECT_TRUE((*data->achievements)[0].check);
    // A fresh identity differs from run to run, so only its length can be checked: 32 hexadecimal
    // digits and 4 hyphens make 36.
    EXPECT_EQ((*data->achievements)[0].id.size(), 36u) << "no id in the file: a fresh one";
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. Had the value
    // passed through a double it would arrive as 9007199254740992.
    EXPECT_EQ(*data->money, (Money{100, 0, 9007199254740993LL}));
    // Members the file lacks keep the values of a new record.
    EXPECT_FALSE(data->wallpaperNames.has_value());
    EXPECT_TRUE(data->shopFurnitureNames->empty());
    ASSERT_TRUE(data->shop);
    EXPECT_TRUE(data->shop->furnitureList.empty());
    EXPECT_EQ(data->bgmVolume, 0.25f);
    EXPECT_EQ(data->soundVolume, 0.0f);
}

// Shortest exact means the fewest digits that read back to the same float: 0.1f becomes 0.1 and
// not 0.100000001, while a whole value keeps its fraction mark, as in 1.0.
TEST(SaveFormat, ScalarsAreWrittenInTheirShortestExactForm) {
    GameData d;
    d.bgmVolume = 0.1f;
    d.soundVolume = 1.0f;
    d.money->MiDegree = 9007199254740993LL;
    // Holds a quote, a real line break and a character outside ASCII, so one string covers what
    // must be escaped and what must pass through unchanged.
    d.version = "v\"1\"\n猫";
    std::string text = FileDataHandler::toJsonText(d);
    EXPECT_NE(text.find(R"("bgmVolume":0.1,"soundVolume":1.0})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("MiDegree":9007199254740993)"), std::string::npos);
    // In the raw string \n is a backslash and a letter, the escaped form. The search for a real
    // line break below therefore also proves that the one inside the version was escaped.
    EXPECT_NE(text.find(R"("version":"v\"1\"\n猫")"), std::string::npos) << "UTF-8 as it is, quotes escaped";
    EXPECT_FALSE(text.starts_with("\xEF\xBB\xBF"));
    EXPECT_EQ(text.find('\n'), std::string::npos) << "compact";
}

TEST(SaveDates, WrittenWithTheLocalOffsetAndReadBackToDeviceTime) {
    struct Case {
        engine::DateTime time;
        const char* text;
    };
    // The fraction loses its trailing zeros and disappears at zero: 250 ms gives .25, 7 ms gives
    // .007, 0 ms gives nothing. Offset -330 splits into 5 hours and 30 minutes, hence -05:30, and
    // offset 0 is written +00:00, not Z. The minimum date has no suffix even though its offset is
    // 480.
    for (const Case& c : {Case{at(2024, 5, 1, 12, 30, 5, 0, 480), "2024-05-01T12:30:05+08:00"},
                          Case{at(2024, 5, 1, 12, 30, 5, 250, 480), "2024-05-01T12:30:05.25+08:00"},
                          Case{at(2024, 5, 1, 12, 30, 5, 7, 480), "2024-05-01T12:30:05.007+08:00"},
                          Case{at(1999, 12, 31, 23, 59, 59, 0, -330), "1999-12-31T23:59:59-05:30"},
                          Case{at(2024, 1, 1, 0, 0, 0, 0, 0), "2024-01-01T00:00:00+00:00"},
                          Case{at(1, 1, 1, 0, 0, 0, 0, 480), "0001-01-01T00:00:00"}}) {
        EXPECT_EQ(formatSaveDate(c.time), c.text);
        // Reads at the offset the time was written with, so no shift applies and the clock reading
        // must come back unchanged to the millisecond.
        auto back = parseSaveDate(c.text, c.time.utcOffsetMinutes);
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_EQ(back->localMillis(), c.time.localMillis()) << c.text;
    }
}

TEST(SaveDates, ReadingAcceptsTheSerializersFormsOnly) {
    struct Case {
        const char* text;
        std::optional<engine::DateTime> expected; // at device offset +08:00
    };
    // A text with a zone is moved to device time: 00:00 at -05:00 is 05:00 UTC, which is 13:00 at
    // +08:00. A text without one is taken as device time already. Missing seconds or a missing
    // time count as zero, and fraction digits past the millisecond are cut, so .1234567 gives 123.
    // Refused are days and hours that do not exist, year 0, an eighth fraction digit, an offset of
    // 15 hours and trailing characters.
    for (const Case& c : {
             Case{"2024-05-01T04:30:05Z", at(2024, 5, 1, 12, 30, 5, 0, 480)},
             Case{"2024-05-01T00:00:00-05:00", at(2024, 5, 1, 13, 0, 0, 0, 480)},
             Case{"2024-05-01T12:30:05", at(2024, 5, 1, 12, 30, 5, 0, 480)},
             Case{"2024-05-01T12:30", at(2024, 5, 1, 12, 30, 0, 0, 480)},
             Case{"2024-05-01", at(2024, 5, 1, 0, 0, 0, 0, 480)},
             Case{"2024-05-01T12:30:05.1234567+0800", at(2024, 5, 1, 12, 30, 5, 123, 480)},
             Case{"2024-05-01T12:30:05+08", at(2024, 5, 1, 12, 30, 5, 0, 480)},
             Case{"0001-01-01T00:00:00", minimumDate()},
             Case{"0001-01-01T00:00:00+08:00", minimumDate()},
             Case{"2024-02-29T00:00:00", at(2024, 2, 29, 0, 0, 0, 0, 480)},
             Case{"2023-02-29T00:00:00", std::nullopt},
             Case{"2024-05-01T25:00:00", std::nullopt},
             Case{"2024-05-01T12:30:05.12345678", std::nullopt},
             Case{"2024-05-01T12:30:05+08:00x", std::nullopt},
             Case{"2024-05-01T12:30:05+15:00", std::nullopt},
             Case{"yesterday", std::nullopt},
             Case{"", std::nullopt},
             Case{"0000-01-01T00:00:00", std::nullopt},
         }) {
        SCOPED_TRACE(c.text);
        std::string why;
        auto got = parseSaveDate(c.text, 480, &why);
        // Must be an ASSERT: once both sides agree on having a value, the branch below can
        // dereference the expected one. A mismatch leaves the whole test, so later cases are not
        // run.
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << why;
        if (got) {
            EXPECT_TRUE(sameWallClock(*got, *c.expected)) << formatSaveDate(*got);
        } else {
            // A refusal has to give its reason through the out parameter, not just an empty
            // result.
            EXPECT_FALSE(why.empty());
        }
    }
    EXPECT_TRUE(isMinimumDate(*parseSaveDate("0001-01-01T00:00:00", 480)));
}

// Each fragment is a path built from member names and list indexes, or the name of the type that
// was expected. An error deep in the document, such as a count inside a cat's favorite list, must
// carry the full path to it.
TEST(SaveFormat, ShapeErrorsFailTheWholeDocumentAndNameTheMember) {
    struct Case {
        const char* json;
        const char* fragment; // expected in the error text
    };
    // Some values have the right kind but do not fit: 3000000000 is above the int32 limit of
    // 2147483647, and 1e60 is above the largest float, about 3.4e38. These must fail and not wrap
    // or turn into infinity. The unknown stage appears twice to check both the path and the type
    // name in one message.
    for (const Case& c : {
             Case{R"({"gameProgress":"Nope"})", "Path 'gameProgress'"},
             Case{R"({"gameProgress":"Nope"})", "GlobalVars.GameProgress"},
             Case{R"({"catNames":5})", "Path 'catNames'"},
             Case{R"({"catInfos":[{"state":"Asleep"}]})", "Path 'catInfos[0].state'"},
             Case{R"({"catInfos":[{"favorite":[{"count":"many"}]}]})", "catInfos[0].favorite[0].count"},
             Case{R"({"money":[1,2,3]})", "Path 'money'"},
             Case{R"({"itemsNum":[1,null]})", "itemsNum[1]"},
             Case{R"({"itemsNum":[3000000000]})", "itemsNum[0]"},
             Case{R"({"bgmVolume":1e60})", "bgmVolume"},
             Case{R"({"chanshiTime":"2024-13-01T00:00:00"})", "chanshiTime"},
             Case{R"({"chanshiTime":20240101})", "chanshiTime"},
             Case{R"({"furnitureInfos":[{"furniturePosition":[1,2,3]}]})",
                  "furnitureInfos[0].furniturePosition"},
             Case{R"({"shop":{"fishList":[{"moneyType":"Gold"}]}})", "ShopItem.MoneyType"},
             Case{R"([])", "GameData"},
             Case{R"(null)", "GameData"},
             Case{R"("text")", "GameData"},
             Case{R"({"version":{}})", "Path 'version'"},
         }) {
        SCOPED_TRACE(c.json);
        try {
            FileDataHandler::fromJsonText(c.json, 0);
            // Reached only when nothing was thrown. It records the failure and lets the loop go on
            // to the next case.
            ADD_FAILURE() << "read without an error";
        } catch (const savejson::SaveJsonError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
}

// The counterpart of the "Nope" case above, which fails: that document has no cat names and its
// call passes no list for notes, while the documents here have both.
TEST(SaveFormat, AProgressStageTheGameCannotNameReadsAsTheHousesStageWithANote) {
    struct Case {
        const char* json;
        GlobalVars::GameProgress stage;
        bool noted;
    };
    // "Finished" and 7 match no stage, so they read as MainScene and leave one note. "start" and 1
    // are merely loose spellings of known stages, by letter case and by number, and must leave
    // none.
    for (Case c :
         {Case{R"({"gameProgress":"Finished","catNames":["大招"]})", GlobalVars::GameProgress::MainScene,
               true},
          Case{R"({"gameProgress":7,"catNames":["大招"]})", GlobalVars::GameProgress::MainScene, true},
          Case{R"({"gameProgress":"start","catNames":["大招"]})", GlobalVars::GameProgress::Start, false},
          Case{R"({"gameProgress":1,"catNames":["大招"]})", GlobalVars::GameProgress::MainScene, false}}) {
        SCOPED_TRACE(c.json);
        std::vector<std::string> notes;
        auto data = FileDataHandler::fromJsonText(c.json, 0, &notes);
        ASSERT_TRUE(data) << "the rest of the save is kept";
        EXPECT_EQ(data->gameProgress, c.stage);
        // The cat name shows that the unknown stage did not cost the player the other members.
        EXPECT_EQ(data->catNames->size(), 1u);
        EXPECT_EQ(notes.size(), c.noted ? 1u : 0u);
    }
}
