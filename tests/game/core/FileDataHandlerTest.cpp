/*
 * Drives FileDataHandler against a temporary folder with a hand-set clock, so slot names are
 * predictable. Saving turns a GameData into JSON text, writes it to a slot named by the time and
 * stores that name in the settings; loading reads a named file back or gives nothing. The handlers
 * in a test share the fixture's log, settings and clock, so logged errors pile up until the
 * history is cleared. Damaged, oversized and deeply nested files must be refused with a logged
 * error, whereas a missing file is refused silently.
 */
#include "game/core/FileDataHandler.h"

#include "engine/base/Log.h"
#include "engine/core/DeviceClock.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/SaveJson.h"
#include "game/core/SaveSlots.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/game/core/SaveFiles.h"

#include <gtest/gtest.h>

using namespace game;
using engine::LogLevel;
using testing_support::TempFolder;

namespace {

engine::DateTime may1(int h, int mi, int s) {
    engine::DateTime t;
    t.year = 2024, t.month = 5, t.day = 1, t.hour = h, t.minute = mi, t.second = s;
    // 480 minutes is UTC+8. The other fields are already local time, so 12:00:00 here appears
    // unshifted in the slot name as 12-00-00.
    t.utcOffsetMinutes = 480;
    return t;
}

std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// Members are built in the order they are declared: `dir` must come before `settings` and `slots`,
// which take their paths from it, and `log` before `settings`, which is given its address.
struct HandlerFixture : ::testing::Test {
    TempFolder dir;
    engine::Log log;
    engine::SettingsStore settings{dir / "settings.json", &log};
    engine::ManualClock clock{may1(12, 0, 0)};
    std::filesystem::path slots = dir / "saveSlots";

    HandlerFixture() { log.setStderr(false); }

    // The handler gets pointers to the fixture's log, settings and clock, so it must not outlive
    // the test. Advancing `clock` later also changes the time an existing handler sees.
    FileDataHandler handler(const std::string& folder, const std::string& name, bool scrambled = false) {
        return FileDataHandler(folder, name, scrambled, {&log, &settings, &clock, dir.path()});
    }
    std::string storedName() const {
        // Opens a second store on the same file instead of asking `settings`, so a name that was
        // set but never flushed would not be found.
        return engine::SettingsStore(dir / "settings.json", nullptr).getString(kSavedFileNameKey);
    }
    static GameData sample() {
        GameData d;
        d.gameProgress = GlobalVars::GameProgress::MainScene;
        d.catNames->push_back("大招");
        d.money->fishCoin = 321;
        d.chanshiTime = may1(11, 59, 0);
        return d;
    }
};

} // namespace

TEST_F(HandlerFixture, ASaveIsANewSlotNamedByTheLocalTimeAndTheStoredNamePointsAtIt) {
    auto data = sample();
    // Saving needs no file name, since the slot is named by the clock; only loading has to say
    // which file it wants.
    ASSERT_TRUE(handler(slots.string(), "").Save(data));
    auto file = slots / "2024-05-01_12-00-00";
    ASSERT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_EQ(TempFolder::read(file), FileDataHandler::toJsonText(data));
    EXPECT_EQ(storedName(), "2024-05-01_12-00-00") << "flushed to the settings file";

    auto loaded = handler(slots.string(), "2024-05-01_12-00-00").Load();
    ASSERT_TRUE(loaded);
    // Comparing the JSON of both objects covers every member that is written, without listing them
    // here.
    EXPECT_EQ(FileDataHandler::toJsonText(*loaded), FileDataHandler::toJsonText(data));
    EXPECT_TRUE(log.history().empty());
}

TEST_F(HandlerFixture, TwoSavesInOneSecondLeaveOneFileWithTheSecond) {
    auto data = sample();
    auto h = handler(slots.string(), "");
    ASSERT_TRUE(h.Save(data));
    data.money->fishCoin = 999;
    // 0.4 seconds stays within 12:00:00, so both saves get the same name and the second replaces
    // the first.
    clock.advance(0.4);
    ASSERT_TRUE(h.Save(data));
    auto files = listSlotFiles(slots);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(TempFolder::read(files[0]).find("\"fishCoin\":999"), std::string::npos);
}

TEST_F(HandlerFixture, AClockPastYear9999WritesNoSlotTheNextStartWouldRefuse) {
    auto h = handler(slots.string(), "");
    ASSERT_TRUE(h.Save(sample()));
    engine::DateTime late{9999, 12, 31, 23, 59, 59, 0, 480};
    clock.set(late);
    // Two seconds after 9999-12-31 23:59:59 the year is 10000, which no longer fits the four
    // digits of a slot name.
    clock.advance(2);
    EXPECT_FALSE(h.Save(sample()));
    EXPECT_TRUE(log.contains(LogLevel::Error, "which names no save slot (years 0001 to 9999)"));
    // The refused save leaves both the earlier slot and the stored name alone, so the next start
    // still has something to read.
    EXPECT_EQ(listSlotFiles(slots).size(), 1u);
    EXPECT_EQ(storedName(), "2024-05-01_12-00-00");
}

TEST_F(HandlerFixture, AFailedWriteKeepsThePreviousSlotAsTheOneReadNext) {
    auto data = sample();
    auto h = handler(slots.string(), "");
    ASSERT_TRUE(h.Save(data));
    std::string before = TempFolder::read(slots / "2024-05-01_12-00-00");

    // The next slot's name is taken by a folder with something in it: the final rename fails.
    clock.advance(60);
    std::filesystem::create_directories(slots / "2024-05-01_12-01-00" / "in-the-way");
    data.money->fishCoin = 0;
    EXPECT_FALSE(h.Save(data));
    EXPECT_TRUE(log.contains(LogLevel::Error, "Error occrued when trying to save data to file: " +
                                                  (slots / "2024-05-01_12-01-00").string() + " \n "));
    // The stored name may move only after the new file is in place; moved earlier, it would now
    // point at the folder that blocked the write.
    EXPECT_EQ(storedName(), "2024-05-01_12-00-00");
    EXPECT_EQ(TempFolder::read(slots / "2024-05-01_12-00-00"), before);
    // The failed save must also take its temporary file away, or each failure would leave one
    // behind among the slots.
    for (auto& e : std::filesystem::directory_iterator(slots))
        EXPECT_FALSE(e.path().filename().string().ends_with(".tmp")) << e.path();
}

TEST_F(HandlerFixture, SavingPrunesToTheNewestFifty) {
    std::filesystem::create_directories(slots);
    for (int i = 0; i < 60; ++i) {
        char name[32];
        // Zero-padded minutes 00 to 59 give sixty valid names that sort by time, all a day older
        // than the slot saved below.
        std::snprintf(name, sizeof name, "2024-04-30_10-%02d-00", i);
        dir.write("saveSlots/" + std::string(name), "{}");
    }
    ASSERT_TRUE(handler(slots.string(), "").Save(sample()));
    auto files = listSlotFiles(slots);
    // Sixty old slots and the new one make 61, so the eleven oldest go, and the new one must not
    // be among them.
    ASSERT_EQ(files.size(), 50u);
    EXPECT_EQ(files.back().filename(), "2024-05-01_12-00-00");
}

TEST_F(HandlerFixture, ScrambledFilesReadOnlyUnderTheSameSetting) {
    auto data = sample();
    ASSERT_TRUE(handler(slots.string(), "", true).Save(data));
    auto file = slots / "2024-05-01_12-00-00";
    std::string bytes = TempFolder::read(file);
    std::string plain = FileDataHandler::toJsonText(data);
    EXPECT_NE(bytes, plain);
    // The same call works both ways: applied to the scrambled bytes, it gives the plain text back.
    EXPECT_EQ(handler("", "", true).EncryptDecrypt(bytes).value(), plain);

    ASSERT_TRUE(handler(slots.string(), file.filename().string(), true).Load());
    EXPECT_FALSE(handler(slots.string(), file.filename().string(), false).Load())
        << "scrambled, read as plain";
    EXPECT_TRUE(
        log.contains(LogLevel::Error, "Error occured when trying to load data from file: " + file.string()));

    // The failed load above logged the same wording, so without clearing, the next check would
    // pass on that old entry.
    log.clearHistory();
    dir.write("plain", plain);
    EXPECT_FALSE(handler(dir.path().string(), "plain", true).Load()) << "plain, read as scrambled";
    EXPECT_TRUE(log.contains(LogLevel::Error, "Error occured when trying to load data from file: "));
}

TEST_F(HandlerFixture, BadFilesGiveTheLoadErrorAndStayOnDisk) {
    std::string good = FileDataHandler::toJsonText(sample());
    struct Case {
        const char* name;
        std::string content;
    };
    // Contents are std::string so that they can hold a zero byte; the binary case passes its
    // length, 5, because a plain literal would end at the leading zero. The last two cases are
    // well-formed up to a point: "null" is valid JSON but not a save, and two saves in a row have
    // text after the first one's end.
    std::vector<Case> cases = {
        {"empty", ""},
        {"blank", " \r\n\t "},
        {"truncated", good.substr(0, good.size() / 2)},
        {"not json", "这不是存档"},
        {"binary", std::string("\0\x01\xff\xfe\x80", 5)},
        {"another shape", R"([{"gameProgress":"MainScene"}])"},
        {"object for a list", R"({"catNames":{"0":"大招"}})"},
        {"wrong enumeration name", R"({"season":"Monsoon"})"},
        {"number for a list", R"({"itemsData":5})"},
        {"huge string for a number", R"({"shitQuality0":")" + std::string(5 << 20, '9') + R"("})"},
        {"deep nesting", std::string(100000, '[') + std::string(100000, ']')},
        // A value the reader refuses is quoted in the error: this one used to overflow the stack.
        {"deep nesting where a number belongs",
         R"({"shitQuality0":)" + std::string(100000, '[') + std::string(100000, ']') + "}"},
        {"deep objects in an unknown member", R"({"gameProgress":"MainScene","note":)" +
                                                  repeat(R"({"a":)", 100000) + "1" +
                                                  std::string(100000, '}') + "}"},
        {"null", "null"},
        {"two documents", good + good},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must log its own error; an entry from the case before would satisfy the check
        // or be taken for the latest message.
        log.clearHistory();
        auto file = dir.write("bad", c.content);
        EXPECT_FALSE(handler(dir.path().string(), "bad").Load());
        // An ASSERT, because the size check below takes the last entry of the history, which must
        // not be empty.
        ASSERT_TRUE(log.contains(
            LogLevel::Error, "Error occured when trying to load data from file: " + file.string() + " \n "));
        EXPECT_EQ(TempFolder::read(file), c.content) << "the bad file is left as it was";
        // The five-megabyte number shows why: quoted in full, it would land in the log as one
        // enormous message.
        EXPECT_LT(log.history().back().message.size(), 2000u) << "no value is copied whole into the log";
    }
}

TEST_F(HandlerFixture, NestingIsLimitedAndBracketsInTextsDoNotCount) {
    GameData d = sample();
    // Ten thousand opening brackets would be far over the limit if they counted. The quote in the
    // middle is written as an escaped quote, so a scan that took it for the end of the text would
    // start counting the closing brackets.
    d.version = repeat("[{", 5000) + "\"" + repeat("]}", 5000); // a quote, escaped in the file
    dir.write("brackets", FileDataHandler::toJsonText(d));
    auto loaded = handler(dir.path().string(), "brackets").Load();
    ASSERT_TRUE(loaded) << "brackets in a text are the text's";
    EXPECT_EQ(*loaded->version, *d.version);

    // The outer object counts as one level, so depth - 1 arrays are added: for 64 that is 63
    // arrays inside the object. They sit in a member the save does not know, which must count
    // towards the limit too.
    auto nested = [](int depth) {
        return R"({"gameProgress":"MainScene","note":)" + std::string(depth - 1, '[') +
               std::string(depth - 1, ']') + "}";
    };
    dir.write("deepest", nested(savejson::kMaxNesting));
    EXPECT_TRUE(handler(dir.path().string(), "deepest").Load()) << "as deep as the limit is read";
    dir.write("deeper", nested(savejson::kMaxNesting + 1));
    EXPECT_FALSE(handler(dir.path().string(), "deeper").Load());
    EXPECT_TRUE(log.contains(LogLevel::Error, "nests arrays and objects more than 64 deep"));
}

TEST_F(HandlerFixture, AFileBeyondTheSizeLimitIsRefusedUnread) {
    // The text alone is as long as the limit allows, so the 14 characters of JSON around it push
    // the file just over.
    std::string huge = R"({"version":")" + std::string(FileDataHandler::kMaxSaveFileBytes, 'x') + R"("})";
    auto file = dir.write("huge", huge);
    huge.clear();
    EXPECT_FALSE(handler(dir.path().string(), "huge").Load());
    EXPECT_TRUE(log.contains(LogLevel::Error, "limit"));
    // A long text where a text belongs is simply read.
    dir.write("long", R"({"version":")" + std::string(3 << 20, 'x') + R"("})");
    // Three megabytes in a text member must load, which shows that the refusal above is about the
    // size of the file and not about long values as such.
    auto loaded = handler(dir.path().string(), "long").Load();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->version->size(), size_t(3) << 20);
}

TEST_F(HandlerFixture, MissingFilesAreQuietAndFullPathsWin) {
    // A missing file gives no save and no log entry, unlike an unreadable one, which is reported
    // as an error.
    EXPECT_FALSE(handler(dir.path().string(), "saveData.json").Load());
    EXPECT_TRUE(log.history().empty());

    auto file = dir.write("elsewhere/slot", "\xEF\xBB\xBF" + FileDataHandler::toJsonText(sample()));
    // The folder does not exist, so the load can succeed only if the full path is used on its own.
    auto loaded = handler("/no/such/folder", file.string()).Load();
    ASSERT_TRUE(loaded) << "a full path wins over the folder; the byte-order mark is skipped";
    EXPECT_EQ(loaded->money->fishCoin, 321);
}
