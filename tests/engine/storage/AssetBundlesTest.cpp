/*
 * Loads zip bundles through PhysfsFileSystem, at once or in the background, and reads their
 * entries by name and through SDL. A background load is read by a worker, but its request finishes
 * and its callback runs only inside poll(), so the tests have to keep polling. The fixture writes
 * the archives into a temporary folder first and then builds the file system over it. Failures are
 * followed through the error text, the log and the callback.
 */
#include "engine/base/Log.h"
#include "engine/storage/Paths.h"
#include "engine/storage/physfs/PhysfsFileSystem.h"
#include "engine/storage/sdl/PhysfsRWops.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/engine/storage/TinyZip.h"

#include <SDL.h>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

using engine::AssetBundle;
using engine::Log;
using engine::LogLevel;
using testing_support::TempFolder;

namespace {

// Members are destroyed in reverse order, so fs goes first, while the log it points to and the
// folder it reads from still exist.
struct BundleFixture : ::testing::Test {
    TempFolder dir;
    Log log;
    engine::Paths paths;
    std::unique_ptr<engine::PhysfsFileSystem> fs;

    void SetUp() override {
        log.setStderr(false);
        // The archive has no extension, and its entries are deliberately not in name order.
        dir.write("streaming/furnitures",
                  testzip::make(
                      {{"冰雪壁纸.png", "PNG-ice"}, {"sofa.png", "PNG-sofa"}, {"icons/Cat.PNG", "PNG-cat"}}));
        paths.streamingAssets = dir / "streaming";
        paths.resources = dir / "res";
        // The folder must exist before the file system is built, because a missing resource folder
        // is logged as an error.
        std::filesystem::create_directories(paths.resources);
        fs = std::make_unique<engine::PhysfsFileSystem>(paths, &log);
    }

    // Polls like the frame loop until the request is done (or a generous limit passes).
    void pollUntilDone(const engine::BundleRequest& r) {
        // Up to 5000 rounds of at least a millisecond give a slow machine five seconds or more.
        // Running out is not reported here, so callers check isDone() themselves.
        for (int frame = 0; frame < 5000 && !r.isDone(); ++frame) {
            fs->poll();
            // Checked again after the poll, so a request that has just finished costs no further
            // sleep.
            if (!r.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

} // namespace

TEST_F(BundleFixture, LoadedAtOnceItsPicturesReadByName) {
    std::string error;
    auto bundle = fs->load("furnitures", &error);
    ASSERT_TRUE(bundle) << error;
    EXPECT_EQ(bundle->name(), "furnitures");
    // Names come in byte order: "i" before "s", and both before the multi-byte Chinese characters.
    EXPECT_EQ(bundle->assetNames(), (std::vector<std::string>{"icons/Cat.PNG", "sofa.png", "冰雪壁纸.png"}));
    EXPECT_EQ(bundle->readBytes("sofa").value(), "PNG-sofa");
    EXPECT_EQ(bundle->readBytes("冰雪壁纸").value(), "PNG-ice");
    EXPECT_EQ(bundle->readBytes("icons/cat").value(), "PNG-cat") << "letter case is ignored as a last resort";
    EXPECT_FALSE(bundle->readBytes("chair").has_value());
    EXPECT_EQ(fs->load("furnitures"), bundle) << "a loaded bundle is not loaded twice";
}

TEST_F(BundleFixture, InTheBackgroundTheHandOverWaitsForPoll) {
    // The callback writes to these locals by reference, so they have to outlive the request's hand
    // over.
    std::shared_ptr<AssetBundle> got;
    int calls = 0;
    auto request =
        fs->loadInBackground("furnitures", [&](const std::shared_ptr<AssetBundle>& b, const std::string& e) {
            ++calls;
            got = b;
            EXPECT_TRUE(e.empty()) << e;
        });
    ASSERT_TRUE(request);
    EXPECT_TRUE(fs->busy());
    // However long the worker takes, nothing is handed over outside poll().
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The worker has probably finished by now, yet the request counts as done only once poll() has
    // handed the bundle over.
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(calls, 0);
    EXPECT_LT(request->progress(), 1.0f);

    pollUntilDone(*request);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->progress(), 1.0f);
    ASSERT_TRUE(got);
    EXPECT_EQ(request->bundle(), got);
    EXPECT_EQ(got->readBytes("sofa").value(), "PNG-sofa");
    EXPECT_FALSE(fs->busy());
    fs->poll();
    EXPECT_EQ(calls, 1) << "the callback runs once";

    // Asking again for a loaded bundle still answers through poll(), with the same bundle.
    int again = 0;
    // Adds one only if the very same bundle object arrives. There is nothing left to read, so a
    // single poll is enough.
    auto second = fs->loadInBackground("furnitures", [&](auto& b, auto&) { again += b == got; });
    EXPECT_EQ(again, 0);
    fs->poll();
    EXPECT_EQ(again, 1);
    EXPECT_TRUE(second->isDone());
}

TEST_F(BundleFixture, WithTheHandOverAtTheNextPollALoadArrivesAtTheFirstPollHoweverLongItsReadTakes) {
    // Big enough that the worker is still reading when poll() comes straight after the request.
    dir.write("streaming/big", testzip::make({{"wall.png", std::string(32u << 20, 'w')}}));
    // In this mode poll() waits for a read still under way, so the one call below must complete
    // the 32 MiB load without a polling loop.
    fs->setHandOverAtNextPoll(true);
    int calls = 0;
    auto request = fs->loadInBackground("big", [&](auto& b, auto&) { calls += b != nullptr; });
    EXPECT_EQ(calls, 0) << "never inside the request";
    fs->poll();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(fs->busy());
}

TEST_F(BundleFixture, FailuresNameThePathAndTheReason) {
    dir.write("streaming/broken", "this is not a zip archive at all");
    struct Case {
        const char* name;
        const char* reason;
    };
    // One file exists but is no archive, the other doesn't exist. Both must fail alike, directly
    // and in the background.
    for (const Case& c : {Case{"broken", "broken"}, Case{"absent", "absent"}}) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(fs->load(c.name, &error));
        EXPECT_NE(error.find((paths.streamingAssets / c.name).string()), std::string::npos) << error;
        EXPECT_TRUE(log.contains(LogLevel::Error, c.reason));

        // The starting text holds no path, so a callback that never ran can't pass the checks
        // below.
        std::string asyncError = "unset";
        bool called = false;
        auto r = fs->loadInBackground(c.name, [&](auto& b, const std::string& e) {
            called = true;
            EXPECT_FALSE(b);
            asyncError = e;
        });
        pollUntilDone(*r);
        EXPECT_TRUE(called);
        EXPECT_FALSE(r->bundle());
        // The request keeps the same text the callback was given, for code that looks at it later.
        EXPECT_EQ(r->error(), asyncError);
        EXPECT_NE(asyncError.find((paths.streamingAssets / c.name).string()), std::string::npos)
            << asyncError;
    }
    // The mount failure carries PhysFS's own text after the path.
    std::string error;
    fs->load("broken", &error);
    // More than 20 characters beyond the path can't be just punctuation around it.
    EXPECT_GT(error.size(), (paths.streamingAssets / "broken").string().size() + 20) << error;
}

TEST_F(BundleFixture, ABundleNamedWithoutItsZipExtensionIsFound) {
    dir.write("streaming/extra.zip", testzip::make({{"a.txt", "A"}}));
    auto bundle = fs->load("extra");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->readBytes("a").value(), "A");
}

TEST_F(BundleFixture, SdlReadsFromTheBundleAndFromResourceFolders) {
    dir.write("res/fonts/face.ttf", "0123456789");
    auto bundle = fs->load("furnitures");
    ASSERT_TRUE(bundle);

    SDL_RWops* rw = engine::openPhysfsRWops(bundle->virtualPath("sofa").value());
    ASSERT_NE(rw, nullptr);
    EXPECT_EQ(SDL_RWsize(rw), 8);
    char buf[16] = {};
    EXPECT_EQ(SDL_RWread(rw, buf, 1, 3), 3u);
    EXPECT_EQ(std::string(buf, 3), "PNG");
    // "PNG-sofa" has 8 bytes, so four back from the end is offset 4, where "sofa" starts.
    EXPECT_EQ(SDL_RWseek(rw, -4, RW_SEEK_END), 4);
    // Asks for 16 bytes with 4 left: the read stops at the end and returns the shorter count.
    EXPECT_EQ(SDL_RWread(rw, buf, 1, sizeof buf), 4u);
    EXPECT_EQ(std::string(buf, 4), "sofa");
    EXPECT_EQ(SDL_RWwrite(rw, "x", 1, 1), 0u) << "read-only";
    EXPECT_EQ(SDL_RWclose(rw), 0);

    rw = engine::openPhysfsRWops(fs->resourceVirtualPath("fonts/face").value());
    ASSERT_NE(rw, nullptr);
    EXPECT_EQ(SDL_RWseek(rw, 5, RW_SEEK_SET), 5);
    // Relative to the current position, 5 + 2 = 7, and the three bytes from there are the last
    // ones, "789".
    EXPECT_EQ(SDL_RWseek(rw, 2, RW_SEEK_CUR), 7);
    EXPECT_EQ(SDL_RWread(rw, buf, 1, 3), 3u);
    EXPECT_EQ(std::string(buf, 3), "789");
    SDL_RWclose(rw);

    std::string error;
    EXPECT_EQ(engine::openPhysfsRWops("res/fonts/none.ttf", &error), nullptr);
    EXPECT_NE(error.find("res/fonts/none.ttf"), std::string::npos) << error;
}

TEST_F(BundleFixture, DestroyingTheLoaderMidLoadIsSafe) {
    // The request is shared and outlives the loader. With no poll() to hand the bundle over, it
    // stays unfinished for good, even if the worker had read everything.
    auto r = fs->loadInBackground("furnitures");
    fs.reset(); // joins the worker; no callback runs afterwards
    EXPECT_FALSE(r->isDone());
}
