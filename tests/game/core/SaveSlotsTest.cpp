/*
 * Checks how save slots are named, recognised and pruned. A slot is a file whose whole name is a
 * valid time stamp, and the same form is built from a DateTime. Pruning runs on a real temporary
 * folder, whose remaining slots are then listed, oldest first.
 */
#include "game/core/SaveSlots.h"

#include "engine/base/Log.h"
#include "tests/engine/storage/TempFolder.h"

#include <gtest/gtest.h>

using namespace game;
using testing_support::TempFolder;

TEST(SaveSlots, OnlyBareTimeStampNamesAreSlots) {
    struct Case {
        const char* name;
        bool slot;
    };
    // Digits in the right places are not enough: month 13, hour 24 and minute 60 are refused, as
    // are paths, extensions and a space for the underscore.
    for (const Case& c : {Case{"2024-05-01_12-30-05", true}, Case{"0001-01-01_00-00-00", true},
                          Case{"2024-13-01_12-30-05", false}, Case{"2024-05-01_24-00-00", false},
                          Case{"2024-05-01_12-60-00", false}, Case{"2024-05-01 12-30-05", false},
                          Case{"2024-05-01_12-30-05.json", false}, Case{"../2024-05-01_12-30-0", false},
                          Case{"/tmp/2024-05-01_12-30", false}, Case{"..", false}, Case{"", false},
                          Case{"saveData.json", false}, Case{"2024-05-01_12-30-0x", false}})
        EXPECT_EQ(isSlotName(c.name), c.slot) << c.name;

    engine::DateTime t;
    t.year = 2024, t.month = 5, t.day = 1, t.hour = 7, t.minute = 3, t.second = 9;
    EXPECT_EQ(slotNameFor(t), "2024-05-01_07-03-09");
}

TEST(SaveSlots, PruningKeepsTheNewestAndNeverTheCurrentOne) {
    TempFolder dir;
    for (int i = 0; i < 55; ++i) {
        char name[32];
        // Zero padding makes the order of names the order of time.
        std::snprintf(name, sizeof name, "2024-05-01_12-%02d-00", i);
        dir.write(name, "{}");
    }
    dir.write("notes.txt", "not a slot");
    dir.write(".2024-05-01_13-00-00.1-0.tmp", "half");
    engine::Log log;
    log.setStderr(false);
    // The player went back to the oldest slot: it stays although it is far from the newest.
    size_t removed = pruneSlots(dir.path(), 50, "2024-05-01_12-00-00", &log);
    EXPECT_EQ(removed, 5u);
    auto slots = listSlotFiles(dir.path());
    ASSERT_EQ(slots.size(), 50u);
    EXPECT_EQ(slots.front().filename(), "2024-05-01_12-00-00");
    EXPECT_EQ(slots[1].filename(), "2024-05-01_12-06-00");
    EXPECT_EQ(slots.back().filename(), "2024-05-01_12-54-00");
    EXPECT_TRUE(std::filesystem::exists(dir / "notes.txt")) << "other files are not slots";
    EXPECT_FALSE(std::filesystem::exists(dir / ".2024-05-01_13-00-00.1-0.tmp"))
        << "interrupted writes are cleared";
    EXPECT_EQ(pruneSlots(dir.path(), 50, "", &log), 0u);
}
