/*
 * Exercises a store of text and integer settings kept in one JSON file. The constructor loads the
 * file, setters change only memory and mark the store dirty, and save() writes everything
 * atomically and clears the mark. Most tests therefore build a second store on the same path to
 * see what really reached the disk. Damaged files are moved aside and single bad entries skipped,
 * so loading still yields a usable store.
 */
#include "engine/storage/SettingsStore.h"

#include "engine/base/Log.h"
#include "engine/storage/DataFiles.h"
#include "tests/engine/storage/TempFolder.h"

#include <gtest/gtest.h>

using engine::Log;
using engine::LogLevel;
using engine::SettingsStore;
using testing_support::TempFolder;

namespace {
struct SettingsFixture : ::testing::Test {
    TempFolder dir;
    Log log;
    // Initialised from dir, which therefore has to be declared before it. The file itself isn't
    // created, so a store starts out without one.
    std::filesystem::path file = dir / "settings.json";
    SettingsFixture() { log.setStderr(false); }
};
} // namespace

TEST_F(SettingsFixture, ValuesSurviveARestart) {
    {
        SettingsStore s(file, &log);
        s.setString("SavedFileName", "2024-05-01_12-00-00");
        s.setInt("PrivacyPolicyAccepted", 1);
        s.setString("名字", "大招");
        s.setInt("negative", -7);
        EXPECT_TRUE(s.dirty());
        ASSERT_TRUE(s.save());
        EXPECT_FALSE(s.dirty());
    }
    SettingsStore again(file, &log);
    EXPECT_EQ(again.getString("SavedFileName"), "2024-05-01_12-00-00");
    EXPECT_EQ(again.getInt("PrivacyPolicyAccepted"), 1);
    EXPECT_EQ(again.getString("名字"), "大招");
    EXPECT_EQ(again.getInt("negative"), -7);
    // The text is compact and its keys are in byte order: capitals, small letters, then Chinese,
    // written as plain UTF-8. Equal settings thus give equal files.
    EXPECT_EQ(
        TempFolder::read(file),
        R"({"PrivacyPolicyAccepted":1,"SavedFileName":"2024-05-01_12-00-00","negative":-7,"名字":"大招"})");
    // Starting without a file is a normal first run and must not be logged as a problem.
    EXPECT_TRUE(log.history().empty());
}

TEST_F(SettingsFixture, KeysHoldOneKindAndDefaultsOtherwise) {
    SettingsStore s(file, &log);
    EXPECT_FALSE(s.hasKey("k"));
    EXPECT_EQ(s.getInt("k", 5), 5);
    EXPECT_EQ(s.getString("k", "none"), "none");
    s.setInt("k", 3);
    // The wrong kind is not converted: the text of 3 is not returned.
    EXPECT_EQ(s.getString("k", "none"), "none") << "an integer key read as text gives the default";
    s.setString("k", "three");
    EXPECT_EQ(s.getInt("k", 9), 9) << "setting a text replaced the integer";
    EXPECT_EQ(s.getString("k"), "three");
    s.deleteKey("k");
    EXPECT_FALSE(s.hasKey("k"));
    s.setInt("a", 1);
    s.deleteAll();
    EXPECT_FALSE(s.hasKey("a"));
}

TEST_F(SettingsFixture, ChangesAreOnlyOnDiskAfterSave) {
    SettingsStore s(file, &log);
    s.setInt("a", 1);
    ASSERT_TRUE(s.save());
    s.setInt("a", 2);
    // A fresh store reads the file again, so it sees the last saved value and not the 2 still in
    // memory.
    EXPECT_EQ(SettingsStore(file, &log).getInt("a"), 1);
    ASSERT_TRUE(s.save());
    EXPECT_EQ(SettingsStore(file, &log).getInt("a"), 2);
}

TEST_F(SettingsFixture, AWriteCutShortKeepsTheOldFile) {
    {
        SettingsStore s(file, &log);
        s.setString("SavedFileName", "old");
        ASSERT_TRUE(s.save());
    }
    // A crash in the middle of a save leaves only a temporary file beside the real one.
    dir.write(".settings.json.999-0.tmp", R"({"SavedFileName":"ne)");
    EXPECT_EQ(SettingsStore(file, &log).getString("SavedFileName"), "old");

    // A save whose final step fails reports it and leaves the file as it was.
    TempFolder other;
    auto blocked = other / "settings.json";
    // A folder with something in it can't be replaced by a rename, so the save fails at its last
    // step.
    std::filesystem::create_directories(blocked / "in-the-way");
    SettingsStore s(blocked, &log);
    s.setString("SavedFileName", "new");
    EXPECT_FALSE(s.save());
    EXPECT_TRUE(log.contains(LogLevel::Error, "settings.json"));
    // The mark stays set so that a later save tries again.
    EXPECT_TRUE(s.dirty()) << "still unsaved";
}

TEST_F(SettingsFixture, ABrokenFileGivesEmptySettingsAndIsKeptAside) {
    struct Case {
        const char* name;
        std::string content;
    };
    // Cut-off JSON, valid JSON of the wrong shape, no bytes at all and bytes that aren't text each
    // count as a broken file.
    for (const Case& c : {Case{"truncated", R"({"SavedFileName":"2024-0)"}, Case{"not an object", "[1,2]"},
                          Case{"empty", ""}, Case{"binary", std::string("\0\xff\x01", 3)}}) {
        SCOPED_TRACE(c.name);
        TempFolder d;
        auto f = d.write("settings.json", c.content);
        // The log is shared by all the cases, so an earlier warning would otherwise satisfy the
        // check for this one.
        log.clearHistory();
        SettingsStore s(f, &log);
        EXPECT_FALSE(s.hasKey("SavedFileName"));
        EXPECT_TRUE(log.contains(LogLevel::Warning, "settings.json.broken"));
        EXPECT_EQ(TempFolder::read(d / "settings.json.broken"), c.content) << "kept byte for byte";
        s.setInt("fresh", 1);
        // The broken file has been moved away, so saving can't overwrite the only copy of it.
        ASSERT_TRUE(s.save());
        EXPECT_EQ(SettingsStore(f, &log).getInt("fresh"), 1);

        // A second broken file does not replace the first one kept aside.
        d.write("settings.json", "{{");
        // Building the store is enough, as the constructor loads the file and sets it aside.
        SettingsStore(f, &log);
        EXPECT_EQ(TempFolder::read(d / "settings.json.broken"), c.content);
        // The first name is taken, so a number is added and both copies survive.
        EXPECT_EQ(TempFolder::read(d / "settings.json.broken.1"), "{{");
    }
}

TEST_F(SettingsFixture, EntriesOfAnotherKindAreSkippedNotFatal) {
    // Only "a" and "b" fit. The others are a list, a fraction, a number beyond a 32-bit integer
    // (at most 2,147,483,647) and a null.
    dir.write("settings.json", R"({"a":1,"b":"x","c":[1],"d":1.5,"e":99999999999,"f":null})");
    SettingsStore s(file, &log);
    EXPECT_EQ(s.getInt("a"), 1);
    EXPECT_EQ(s.getString("b"), "x");
    for (const char* k : {"c", "d", "e", "f"})
        EXPECT_FALSE(s.hasKey(k)) << k;
    EXPECT_TRUE(log.contains(LogLevel::Warning, "'c'"));
}

TEST_F(SettingsFixture, SaveMakesTheFolder) {
    // The folder "deeper" doesn't exist yet, and save() has to create it before writing.
    SettingsStore s(dir / "deeper" / "settings.json", &log);
    s.setInt("a", 1);
    EXPECT_TRUE(s.save());
    EXPECT_EQ(SettingsStore(dir / "deeper" / "settings.json", &log).getInt("a"), 1);
}
