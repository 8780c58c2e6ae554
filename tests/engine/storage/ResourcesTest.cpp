/*
 * Holds two sources of resources to one set of look-up rules: PhysFS folders on disk and files
 * kept in memory. The parameterised fixture fills both from the same list and runs each look-up
 * test once per backend through the common Resources interface. What only the disk version does,
 * such as mounting several folders in order and keeping paths inside them, is tested separately on
 * PhysfsFileSystem.
 */
#include "engine/base/Log.h"
#include "engine/storage/Paths.h"
#include "engine/storage/physfs/PhysfsFileSystem.h"
#include "tests/engine/storage/TempFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using engine::Log;
using engine::Resources;
using testing_support::TempFolder;

namespace {

// The same look-up rules hold for the PhysFS folders and the in-memory resources.
struct Backend {
    const char* name;
    // Called after the files are on disk. The in-memory backend uses neither argument and takes
    // its files from kFiles.
    std::function<std::unique_ptr<Resources>(const TempFolder&, Log&)> make;
};

// Two entries share the name "sold out" and differ only in extension, so a look-up without one has
// to choose. The .png is expected to win.
const std::vector<std::pair<std::string, std::string>> kFiles = {
    {"InitializeData/Shop.json", R"({"money":null})"}, {"InitializeData/Cats.json", "[]"},
    {"InitializeData/readme", "no extension"},         {"Images/06 shop/sold out.png", "png"},
    {"Images/06 shop/sold out.txt", "second match"},   {"top.txt", "at the root"},
};

// The result of make may keep a pointer to the log, so res is declared last and destroyed first.
struct ResourceLookup : ::testing::TestWithParam<Backend> {
    TempFolder dir;
    Log log;
    std::unique_ptr<Resources> res;
    void SetUp() override {
        log.setStderr(false);
        for (auto& [path, bytes] : kFiles)
            dir.write("res/" + path, bytes);
        res = GetParam().make(dir, log);
    }
};

} // namespace

TEST_P(ResourceLookup, FindsFilesWithOrWithoutExtension) {
    struct Case {
        const char* asked;
        const char* found; // nullptr: nothing
    };
    // The misses matter as much as the hits: part of a name, an extra extension, another letter
    // case and a folder's own name all find nothing. Bundles differ here, as they fall back to
    // ignoring case.
    for (const Case& c : {Case{"InitializeData/Shop", "InitializeData/Shop.json"},
                          Case{"InitializeData/Shop.json", "InitializeData/Shop.json"},
                          Case{"InitializeData/readme", "InitializeData/readme"},
                          Case{"Images/06 shop/sold out", "Images/06 shop/sold out.png"},
                          Case{"top", "top.txt"}, Case{"InitializeData/Sh", nullptr},
                          Case{"InitializeData/Shop.json.bak", nullptr}, Case{"initializedata/shop", nullptr},
                          Case{"InitializeData", nullptr}, Case{"Missing/Shop", nullptr}}) {
        SCOPED_TRACE(c.asked);
        auto resolved = res->resolve(c.asked);
        if (c.found) {
            ASSERT_TRUE(resolved.has_value());
            EXPECT_EQ(*resolved, c.found);
        } else {
            // The message is evaluated only when the expectation fails, which is when resolved
            // does hold a value to print.
            EXPECT_FALSE(resolved.has_value()) << *resolved;
        }
    }
    EXPECT_EQ(res->readText("InitializeData/Shop").value(), R"({"money":null})");
    EXPECT_FALSE(res->readBytes("InitializeData/Nothing").has_value());
}

TEST_P(ResourceLookup, ListsAFolderInNameOrder) {
    // Byte order puts capitals before small letters, so "readme" follows "Shop.json". Names come
    // back with their folder and can be passed straight to a read.
    EXPECT_EQ(res->list("InitializeData"),
              (std::vector<std::string>{"InitializeData/Cats.json", "InitializeData/Shop.json",
                                        "InitializeData/readme"}));
    EXPECT_TRUE(res->list("Nope").empty());
}

TEST_P(ResourceLookup, ListsAFoldersFilesOfOneExtensionInAnyLetterCase) {
    // The extension is asked for in capitals while the files have small letters. Unlike file
    // names, extensions match in either case.
    EXPECT_EQ(res->listWithExtension("InitializeData", ".JSON"),
              (std::vector<std::string>{"InitializeData/Cats.json", "InitializeData/Shop.json"}));
    EXPECT_EQ(res->listWithExtension("Images/06 shop", ".png"),
              (std::vector<std::string>{"Images/06 shop/sold out.png"}));
    // The only pictures are one level deeper, in "Images/06 shop".
    EXPECT_TRUE(res->listWithExtension("Images", ".png").empty()) << "files directly inside only";
}

// Each backend's name becomes the end of its test names, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Backends, ResourceLookup,
    ::testing::Values(Backend{"physfs",
                              [](const TempFolder& dir, Log& log) -> std::unique_ptr<Resources> {
                                  engine::Paths paths;
                                  paths.resources = dir / "res";
                                  return std::make_unique<engine::PhysfsFileSystem>(paths, &log);
                              }},
                      Backend{"memory",
                              [](const TempFolder&, Log&) -> std::unique_ptr<Resources> {
                                  auto m = std::make_unique<engine::MemoryResources>();
                                  for (auto& [path, bytes] : kFiles)
                                      m->add(path, bytes);
                                  return m;
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysfsResources, TextLosesItsByteOrderMarkAndPathsCannotEscape) {
    TempFolder dir;
    Log log;
    log.setStderr(false);
    dir.write("res/a/bom.json", "\xEF\xBB\xBF{}");
    // The file really exists one level above the resources, so the failed reads below come from
    // the path rule and not from a missing file.
    dir.write("secret.txt", "outside the resources");
    engine::Paths paths;
    paths.resources = dir / "res";
    engine::PhysfsFileSystem fs(paths, &log);
    EXPECT_EQ(fs.readText("a/bom").value(), "{}");
    // Raw bytes keep the mark: 3 bytes of it and 2 of "{}". Only readText() drops it.
    EXPECT_EQ(fs.readBytes("a/bom").value().size(), 5u);
    EXPECT_EQ(fs.readText("/a//bom").value(), "{}") << "leading and doubled slashes are tolerated";
    EXPECT_FALSE(fs.readBytes("../secret.txt").has_value());
    // This one starts in a real folder and climbs out afterwards, so checking only the start of
    // the path wouldn't catch it.
    EXPECT_FALSE(fs.readBytes("a/../../secret").has_value());
    // Resource folders are mounted under "res/", and the virtual path carries the extension that
    // was found.
    EXPECT_EQ(fs.resourceVirtualPath("a/bom").value(), "res/a/bom.json");
}

TEST(PhysfsResources, LaterFoldersFillInWhatEarlierOnesLack) {
    TempFolder dir;
    Log log;
    log.setStderr(false);
    dir.write("data/InitializeData/Shop.json", "authored");
    dir.write("build/InitializeData/Shop.json", "generated copy");
    dir.write("build/Images/cat.png", "art");
    engine::Paths paths;
    paths.resources = dir / "data";
    // Folders are searched in this order after the main one. Shop.json is in both and comes from
    // "data"; cat.png is only in "build". The missing folder is logged but doesn't keep the others
    // from being used.
    paths.extraResources = {dir / "build", dir / "not-there"};
    engine::PhysfsFileSystem fs(paths, &log);
    EXPECT_EQ(fs.readText("InitializeData/Shop").value(), "authored");
    EXPECT_EQ(fs.readText("Images/cat").value(), "art");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "not-there")) << "a missing folder is reported";
}
