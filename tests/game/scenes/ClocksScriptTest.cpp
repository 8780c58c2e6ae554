// The clocks' input script (docs/scripts/clocks-network-time.txt) in the game as it starts: the
// house from a save cut off half-way, a time server on loopback that ignores the first query and
// answers the second. Its screenshots land in build/screenshots/clocks/.
#include "../time/LoopbackTimeServer.h"
#include "engine/core/Scene.h"
#include "engine/storage/StorageModule.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Text.h"
#include "game/overlays/ErrorDisplay.h"
#include "game/scenes/SceneRegistry.h"
#include "game/time/GameClockUI.h"
#include "game/time/network/TimeManager.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

// Runs the whole game against a fake time server and a damaged save, then checks both the clock
// label and the error overlay. Everything the scene reads while loading has to be in place first:
// the save file in its slot, the server's address and port, and the overlay switch. The script
// then plays, and the checks compare the server's request count, the log and the label.
std::filesystem::path sourceDir() {
    if (const char* dir = std::getenv("CATHOUSE_SOURCE_DIR"); dir && *dir) return dir;
    return std::filesystem::current_path();
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(ClocksScript, TheClockWaitsThenRunsOnTheNetworkTimeAndTheOverlayShowsTheBrokenSave) {
    using testing_support::LoopbackTimeServer;
    // 2026-12-25 12:00:00 UTC; the test device clock is at UTC offset 0.
    LoopbackTimeServer server({LoopbackTimeServer::kSilence, testing_support::sntpReply(4007188800u, 0)});
    engine::TestGameConfig config;
    config.registerScenes = game::registerScenes;
    config.launch.switches.push_back("--skip-tutorial");
    engine::TestGame game(std::move(config));
    std::filesystem::create_directories(game.dataFolder() / "saveSlots");
    std::filesystem::copy_file(sourceDir() / "docs/scripts/clocks-start.json",
                               game.dataFolder() / "saveSlots" / "2024-05-01_11-00-00");
    auto& settings = game.storage().settings();
    settings.setString(game::TimeManager::kHostSetting, "127.0.0.1");
    settings.setInt(game::TimeManager::kPortSetting, server.port());
    settings.setInt(game::ErrorDisplay::kSetting, 1);
    game.load("mainScene");

    engine::ScriptOutcome outcome =
        game.runScript(readText(sourceDir() / "docs/scripts/clocks-network-time.txt"));
    ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");

    // One silent query and one answered query make two; a third would mean that the clock asked
    // again after its success.
    EXPECT_EQ(server.requests(), 2);
    EXPECT_TRUE(game.logged("时钟获取失败 (尝试 1/3)"));
    EXPECT_TRUE(game.logged("时间获取成功 (第2次尝试)"));
    // Stays empty if the scene has no clock label, and the prefix check below then fails.
    std::string clock;
    for (auto* label : game.scene().findObjectsOfType<game::GameClockUI>(true))
        clock = label->timeText->text();
    // A result of 0 from rfind at position 0 means "starts with". The last digit of the seconds is
    // left open, so 12:00:00 to 12:00:09 pass. The reply's 4007188800 counts from 1900; less
    // 2208988800 it is Unix time 1798200000, which is this noon.
    EXPECT_EQ(clock.rfind("26-12-25 12:00:0", 0), 0u) << clock;

    game::ErrorDisplay* overlay = game::ErrorDisplay::Instance();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isEnabled);
    EXPECT_FALSE(overlay->showStackTrace);
    EXPECT_TRUE(overlay->errorQueue.empty()) << "cleared at the end";
    EXPECT_TRUE(game.logged(engine::LogLevel::Error, "Error occured when trying to load data from file"));
}
