// The network clock as the game places it: one for the whole run, found by the house's clock
// label; in runs whose frames are not real time it asks a server only when one is set, and its
// answer arrives at a fixed frame.
#include "../time/LoopbackTimeServer.h"
#include "engine/core/Scene.h"
#include "engine/storage/StorageModule.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Text.h"
#include "game/overlays/ErrorDisplay.h"
#include "game/scenes/SceneRegistry.h"
#include "game/time/GameClockUI.h"
#include "game/time/network/TimeManager.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using testing_support::LoopbackTimeServer;
using testing_support::sntpReply;

namespace {

// Runs the game headless with its real scene registry, loads a scene by name, advances it by whole
// frames and then compares label text, log lines and the error overlay with fixed expectations.
// Settings and save files that a test relies on are written before the load, so the scene's
// objects find them on start. Where a time server is involved, a loopback server hands out
// prepared replies in order, and its request count shows how often the game asked.
std::unique_ptr<engine::TestGame> gameWithScenes() {
    engine::TestGameConfig config;
    config.registerScenes = game::registerScenes;
    config.launch.switches.push_back("--skip-tutorial");
    return std::make_unique<engine::TestGame>(std::move(config));
}

// Reads the first clock that has a label wired. The fallback text turns a missing label into a
// readable mismatch instead of a null dereference.
std::string houseClock(engine::TestGame& game) {
    for (auto* clock : game.scene().findObjectsOfType<game::GameClockUI>(true))
        if (clock->timeText) return clock->timeText->text();
    return "(no clock label)";
}

} // namespace

TEST(RunServices, OneNetworkClockServesTheWholeRunAndAsksNoServerInAHeadlessRun) {
    auto game = gameWithScenes();
    game->load("PrivacyGate");
    game->step();
    game::TimeManager* first = game::TimeManager::Instance();
    // Stops here on null, because the later comparison would also pass if both pointers were null.
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(game->logged("no time server is set; using the device clock"));

    game->load("mainScene");
    game->step(2);
    EXPECT_EQ(game::TimeManager::Instance(), first) << "the clock survives the scene change";
    EXPECT_EQ(houseClock(*game), "24-05-01 12:00:00");
    // The message is evaluated only when the expectation fails, which means the list has an entry,
    // so front() is not called on an empty list.
    EXPECT_TRUE(game->errors().empty()) << game->errors().front();
}

TEST(RunServices, ASetServerIsAskedAndItsAnswerArrivesAtTheSecondFrame) {
    // 2026-12-25 12:00:00 UTC; the test device clock is at UTC offset 0.
    LoopbackTimeServer server({sntpReply(4007188800u, 0)});
    auto game = gameWithScenes();
    game->storage().settings().setString(game::TimeManager::kHostSetting, "127.0.0.1");
    game->storage().settings().setInt(game::TimeManager::kPortSetting, server.port());
    game->load("mainScene");
    game->step();
    EXPECT_EQ(houseClock(*game), game::GameClockUI::kWaitingText);
    game->step();
    // SNTP counts seconds from 1900: 4007188800 less 2208988800 is Unix time 1798200000, noon on
    // that day.
    EXPECT_EQ(houseClock(*game), "26-12-25 12:00:00");
    // 61 seconds cross a minute, so both fields must move: 12:00:00 becomes 12:01:01. The request
    // count below shows the clock ran on without asking again.
    game->stepSeconds(61);
    EXPECT_EQ(houseClock(*game), "26-12-25 12:01:01");
    EXPECT_EQ(server.requests(), 1);
}

TEST(RunServices, ASaveThatWouldNotLoadShowsOnTheErrorOverlayOverTheHouse) {
    auto game = gameWithScenes();
    game->storage().settings().setInt(game::ErrorDisplay::kSetting, 1);
    std::filesystem::create_directories(game->dataFolder() / "saveSlots");
    // The temporary stream closes at the end of the statement, so the cut-off JSON is on disk
    // before the load reads it. The folder has to exist first, since ofstream does not create one.
    std::ofstream(game->dataFolder() / "saveSlots" / "2024-05-01_11-00-00") << "{\"money\": {";
    game->load("mainScene");
    game->step(2);
    game::ErrorDisplay* overlay = game::ErrorDisplay::Instance();
    ASSERT_NE(overlay, nullptr);
    ASSERT_FALSE(overlay->errorQueue.empty());
    EXPECT_NE(overlay->errorQueue.front().find("Error occured when trying to load data from file"),
              std::string::npos);
    EXPECT_TRUE(overlay->panel->activeInHierarchy());
}

TEST(TimeCheck, APressAsksTheServerAgainAfterAFailureAndShowsTheThreeLines) {
    // The network clock's query gets the first (unsynchronised) reply, the panel the next two.
    LoopbackTimeServer server(
        {sntpReply(4007188800u, 0, 0), sntpReply(4007188800u, 0, 0), sntpReply(4007188800u, 0)});
    auto game = gameWithScenes();
    game->storage().settings().setString(game::TimeManager::kHostSetting, "127.0.0.1");
    game->storage().settings().setInt(game::TimeManager::kPortSetting, server.port());
    game->load("TimeCheck");
    game->step(2);
    EXPECT_TRUE(game->logged("TestScript: no network time yet"));
    ASSERT_TRUE(game->click("Canvas/CheckButton"));
    // One click covers both of the panel's queries: the failed one and the repeat that succeeds
    // within these frames.
    game->step(3);
    auto* label = game->scene().find("Canvas/NetworkTimeText")->getComponent<engine::ui::Text>();
    // The UTC line and the local line show the same time because the test device's offset is 0.
    EXPECT_EQ(label->text(),
              "网络时间(UTC): 2026-12-25 12:00:00\n网络时间: 2026-12-25 12:00:00\n服务器: 127.0.0.1:" +
                  std::to_string(server.port()));
    EXPECT_EQ(server.requests(), 3) << "the network clock's query, then the panel's two";
    EXPECT_TRUE(game->logged("TestScript: Failed to get network time."));
}
