/*
 * Runs the storage module inside a real engine to check what the engine does for it. Each engine
 * frame polls the bundle loader, so a background load arrives without the test polling, and
 * destroying the engine saves changed settings. A separate store then reads the file back.
 */
#include "engine/storage/StorageModule.h"

#include "engine/core/Engine.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/engine/storage/TinyZip.h"

#include <gtest/gtest.h>
#include <thread>

using testing_support::TempFolder;

TEST(StorageModule, BundlesArriveDuringAFrameAndSettingsReachTheDisk) {
    TempFolder dir;
    dir.write("streaming/furnitures", testzip::make({{"sofa.png", "PNG"}}));
    dir.write("res/InitializeData/Shop.json", "{}");
    engine::Paths paths;
    // This folder doesn't exist yet; adding the module creates it.
    paths.persistentData = dir / "private";
    paths.streamingAssets = dir / "streaming";
    paths.resources = dir / "res";
    {
        engine::Engine eng;
        eng.log().setStderr(false);
        auto& storage = eng.addModule<engine::StorageModule>(paths, eng.log());
        EXPECT_EQ(engine::StorageModule::of(eng), &storage);
        EXPECT_TRUE(std::filesystem::is_directory(paths.persistentData));
        EXPECT_EQ(storage.resources().readText("InitializeData/Shop").value(), "{}");

        // Stays at -1 if no bundle arrives, which no frame count equals.
        int64_t handedOverInFrame = -1;
        auto request = storage.bundles().loadInBackground("furnitures", [&](auto& bundle, auto&) {
            if (bundle) handedOverInFrame = eng.time().frameCount;
        });
        for (int i = 0; i < 5000 && !request->isDone(); ++i) {
            eng.frame(1.0f / 60);
            if (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(request->isDone());
        // The loop stops right after the frame that finished the request, so both numbers must
        // belong to that frame.
        EXPECT_EQ(handedOverInFrame, eng.time().frameCount) << "handed over inside the frame loop";

        storage.settings().setString("SavedFileName", "2024-01-01_00-00-00");
        // No explicit save: leaving the engine flushes it.
    }
    engine::Log log;
    // Opened only after the engine's scope has ended, because the settings are written on the way
    // out.
    engine::SettingsStore again(paths.persistentData / "settings.json", &log);
    EXPECT_EQ(again.getString("SavedFileName"), "2024-01-01_00-00-00");
}
