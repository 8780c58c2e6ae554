/*
 * Checks the plain file helpers on real temporary folders: listing, atomic writing, reading,
 * deleting, times and folder creation. An atomic write goes to a temporary file first and is then
 * renamed over the target, so a failure at either step leaves the old content alone. Because
 * listings hide those temporary files, leftovers have to be looked for and removed separately.
 */
#include "engine/storage/DataFiles.h"

#include "engine/storage/Paths.h"
#include "tests/engine/storage/TempFolder.h"

#include <gtest/gtest.h>

namespace files = engine::files;
using testing_support::TempFolder;

TEST(DataFiles, ListingIsInNameOrderAndHidesInterruptedWrites) {
    TempFolder dir;
    // Written out of order, so the sorted result can't come from the order of creation. Names made
    // of dates sort by time as well.
    for (const char* name : {"2024-05-02_08-00-00", "2023-12-31_23-59-59", "2024-05-01_12-00-00", "b", "a"})
        dir.write(name, "x");
    dir.write(".2024-05-03_00-00-00.123-0.tmp", "half a fi"); // left by a crash mid-write
    // A folder among the files must not turn up in the list.
    std::filesystem::create_directories(dir / "aFolder");

    std::vector<std::string> names;
    for (auto& p : files::listFiles(dir.path()))
        names.push_back(p.filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"2023-12-31_23-59-59", "2024-05-01_12-00-00",
                                               "2024-05-02_08-00-00", "a", "b"}));
    EXPECT_EQ(files::listFiles(dir.path()).front().parent_path(), dir.path()) << "full paths";
    EXPECT_TRUE(files::listFiles(dir / "missing").empty());

    // The count covers the temporary file alone; the five ordinary files don't match.
    EXPECT_EQ(files::removeLeftoverTemporaryFiles(dir.path()), 1u);
    EXPECT_FALSE(files::isFile(dir / ".2024-05-03_00-00-00.123-0.tmp"));
}

TEST(DataFiles, AtomicWriteReplacesTheWholeFile) {
    TempFolder dir;
    auto file = dir / "slot";
    ASSERT_TRUE(files::writeAtomic(file, "first version, rather long"));
    // The length is given because a plain literal would end at the NUL, after "se". The content is
    // also shorter than the first, so a tail of the old text would show.
    ASSERT_TRUE(files::writeAtomic(file, std::string("se\0cond", 7)));
    EXPECT_EQ(TempFolder::read(file), std::string("se\0cond", 7)) << "bytes are kept exactly, NULs included";
    EXPECT_EQ(files::listFiles(dir.path()).size(), 1u) << "no temporary file stays behind";
}

TEST(DataFiles, AFailedReplaceKeepsTheOldFile) {
    TempFolder dir;
    // The rename cannot replace a folder that holds something: the final step fails.
    auto blocked = dir / "blocked";
    std::filesystem::create_directories(blocked / "inside");
    auto status = files::writeAtomic(blocked, "new");
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.error.find("blocked"), std::string::npos) << status.error;
    EXPECT_TRUE(files::isFolder(blocked / "inside"));

    // Writing into a folder that does not exist fails before anything is touched.
    auto old = dir.write("keep", "old content");
    // The temporary file belongs beside its target, so a missing folder stops the write at its
    // first step.
    EXPECT_FALSE(files::writeAtomic(dir / "no-such-folder" / "keep", "new"));
    EXPECT_EQ(TempFolder::read(old), "old content");

    std::vector<std::string> leftovers;
    // Walks the folder directly, since listFiles() would hide the very names looked for here.
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
        if (files::isTemporaryName(e.path().filename().string())) leftovers.push_back(e.path().string());
    EXPECT_TRUE(leftovers.empty());
}

TEST(DataFiles, ReadDeleteAndTimes) {
    TempFolder dir;
    auto file = dir.write("data", "0123456789");
    EXPECT_EQ(files::readFile(file).value(), "0123456789");

    std::string error;
    // The file has 10 bytes and the limit is 4. The read is refused outright instead of returning
    // the first four.
    EXPECT_FALSE(files::readFile(file, &error, 4).has_value()) << "over the size limit";
    EXPECT_NE(error.find("limit"), std::string::npos) << error;
    EXPECT_FALSE(files::readFile(dir / "missing", &error).has_value());
    EXPECT_NE(error.find("missing"), std::string::npos) << error;

    auto written = files::lastWriteTime(file);
    ASSERT_TRUE(written.has_value());
    // An hour is generous for slow disks but still catches a wrong conversion between the file
    // clock and the system clock.
    EXPECT_LT(std::chrono::abs(std::chrono::system_clock::now() - *written), std::chrono::hours(1));
    EXPECT_FALSE(files::lastWriteTime(dir / "missing").has_value());

    EXPECT_TRUE(files::removeFile(file));
    EXPECT_FALSE(files::isFile(file));
    // Deleting succeeds whenever the file is absent afterwards, so callers needn't check first.
    EXPECT_TRUE(files::removeFile(file)) << "already gone is fine";
}

TEST(DataFiles, FoldersAreCreatedWithTheirParents) {
    TempFolder dir;
    EXPECT_TRUE(engine::ensureFolder(dir / "a" / "b"));
    EXPECT_TRUE(files::isFolder(dir / "a" / "b"));
    dir.write("plain", "x");
    std::string error;
    // A plain file already holds the name, so no folder can be made there, and the error names the
    // path.
    EXPECT_FALSE(engine::ensureFolder(dir / "plain", &error));
    EXPECT_NE(error.find("plain"), std::string::npos) << error;
    EXPECT_FALSE(files::createFolder(dir / "plain").ok());
}
