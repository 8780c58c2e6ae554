/*
 * Runs the whole application headless inside the test process and judges each run from outside, by
 * its exit code, its log file and its stderr text. The fixture turns launch options into one
 * finished run. The small scenes registered here leave traces in the log, above all a hash at quit
 * built from piece positions, the random stream and the device clock. Tests search for parts of
 * those lines, so their wording matters.
 */
#include "engine/app/Application.h"

#include "engine/app/HeadlessRuntime.h"
#include "engine/app/TemporaryFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/StorageModule.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// A small world that depends on everything a run is made of: frames, pointer, random
// source and device clock. Taps add pieces; every piece drifts by random steps.
class Wanderers : public engine::Component {
    ENGINE_COMPONENT(Wanderers)
public:
    void Update() override {
        // True only on the frame a press begins, so a drag or a hold adds one piece however long
        // it lasts.
        if (input().pointerDown()) {
            auto* piece = scene().createGameObject("Piece" + std::to_string(++spawned_), &gameObject());
            piece->transform().setPosition({input().pointerPosition(), 0});
            log().info("piece " + std::to_string(spawned_) + " at frame " +
                       std::to_string(time().frameCount));
        }
        for (engine::GameObject* p : gameObject().children()) {
            engine::Vec3 at = p->transform().localPosition();
            // Braces evaluate left to right, so x takes its random number before y. Without that
            // fixed order one seed could give different runs on different compilers.
            p->transform().setLocalPosition(
                at + engine::Vec3{random().range(-1.0f, 1.0f), random().range(-1.0f, 1.0f)});
        }
    }
    void OnApplicationQuit() override {
        // FNV-1a over the state a player would see.
        uint64_t h = 1469598103934665603ull;
        auto mix = [&](const void* data, size_t n) {
            for (size_t i = 0; i < n; ++i)
                h = (h ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
        };
        for (engine::GameObject* p : gameObject().children()) {
            engine::Vec3 at = p->transform().position();
            mix(&at, sizeof at);
        }
        // One more draw ties the hash to how far the random stream has advanced, even when there
        // are no pieces.
        int next = random().range(0, 1 << 30);
        mix(&next, sizeof next);
        std::string now = clock().now().toLocalString();
        mix(now.data(), now.size());
        char buf[32];
        std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(h));
        log().info("state hash " + std::string(buf) + " after " + std::to_string(time().frameCount) +
                   " frames, " + std::to_string(spawned_) + " pieces, clock " + now);
        if (auto* storage = engine::StorageModule::of(engine()))
            storage->settings().setInt("Runs", storage->settings().getInt("Runs") + 1);
    }

private:
    int spawned_ = 0;
};

// Reports a failed save at quit, as the game does when its slot cannot be written.
class FailingSaver : public engine::Component {
    ENGINE_COMPONENT(FailingSaver)
public:
    void OnApplicationQuit() override { engine().reportSaveResult(false); }
};

// Order matters: with no scene chosen the first one starts, and the message for an unknown scene
// lists them in this order.
void registerFixtures(engine::SceneManager& scenes, const engine::LaunchOptions& options) {
    scenes.add("wanderers", [](engine::Scene& s) { s.createGameObject("World")->addComponent<Wanderers>(); });
    scenes.add("failing-save",
               [](engine::Scene& s) { s.createGameObject("Saver")->addComponent<FailingSaver>(); });
    // The options are copied into the lambda because it is stored and called later, when the
    // reference passed in may no longer be valid.
    scenes.add("tutorial-check", [options](engine::Scene& s) {
        (void)s;
        s.engine().log().info(options.has("--skip-tutorial") ? "tutorial skipped" : "tutorial shown");
    });
}

struct AppRun {
    int exitCode = -1;
    std::string log; // the --log-file
    std::string stderrText;
};

class ApplicationRun : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
        // folder.
        ASSERT_TRUE(dir_.create("cathouse-apptest", &error)) << error;
    }

    std::string path(const std::string& name) const { return (dir_.path() / name).string(); }

    // The temporary stream closes at the end of the statement, so the text is written out before a
    // run reads it.
    void writeFile(const std::string& name, const std::string& text) { std::ofstream(path(name)) << text; }

    // Works on a copy of the options, so the log file chosen here never reaches the caller. The
    // same options can be run again and get a fresh log: run1.log, then run2.log.
    AppRun run(engine::LaunchOptions o) {
        o.headless = true;
        if (o.logFile.empty()) o.logFile = path("run" + std::to_string(++runs_) + ".log");
        engine::ApplicationConfig config;
        config.options = o;
        config.registerScenes = registerFixtures;
        config.product.name = "Test Game";
        config.product.program = "testgame";
        config.assets = engine::Paths{}; // the fixtures read no files
        AppRun r;
        ::testing::internal::CaptureStderr();
        // The application is a temporary, destroyed at the end of this statement, so output from
        // its shutdown is complete before stderr and the log are read. As config is moved from
        // here, the log path is taken from o.
        r.exitCode = engine::Application(std::move(config)).run();
        r.stderrText = ::testing::internal::GetCapturedStderr();
        r.log = engine::files::readFile(o.logFile).value_or("");
        return r;
    }

    engine::TemporaryFolder dir_;
    int runs_ = 0;
};

// The log without the lines that name this run's own temporary folder or log file.
std::string withoutFolders(const std::string& log) {
    std::istringstream in(log);
    std::string line, out;
    while (std::getline(in, line))
        if (line.find("Private data folder") == std::string::npos) out += line + "\n";
    return out;
}

} // namespace

// Thirty frames are half a second at 60 per second, so the clock, printed in whole seconds, still
// shows 12:00:00 at quit.
TEST_F(ApplicationRun, FramesRunsThatManyFramesThenQuitsCleanly) {
    engine::LaunchOptions o;
    o.frames = 30;
    o.seed = 7;
    o.clock = "2024-05-01T12:00:00";
    AppRun r = run(o);
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_NE(r.log.find("state hash"), std::string::npos) << "OnApplicationQuit ran";
    EXPECT_NE(r.log.find("after 30 frames"), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("clock 2024-05-01T12:00:00"), std::string::npos) << "the clock runs with game time";
    EXPECT_NE(r.log.find("Starting scene wanderers"), std::string::npos) << "the first scene starts";
}

// The script presses four times (tap, drag, hold, tap), hence 4 pieces. It lasts 12 + 2 + 32 + 20
// + 2 + 60 = 128 frames, so one stray random draw or a use of real time has many chances to show.
TEST_F(ApplicationRun, SameScriptClockAndSeedGiveTheSameRun) {
    writeFile("play.txt",
              "wait 0.2\ntap 540 960\ndrag 100 100 900 1500 0.5\nhold 300 300 0.3\ntap 10 10\nwait 1\n");
    engine::LaunchOptions o;
    o.scriptFile = path("play.txt");
    o.clock = "2024-05-01T23:59:30";
    o.seed = 12345;
    AppRun first = run(o);
    AppRun second = run(o);
    ASSERT_EQ(first.exitCode, 0) << first.stderrText;
    ASSERT_EQ(second.exitCode, 0) << second.stderrText;
    EXPECT_NE(first.log.find("4 pieces"), std::string::npos) << first.log;
    EXPECT_EQ(withoutFolders(first.log), withoutFolders(second.log));

    o.seed = 54321;
    AppRun other = run(o);
    // The label with its space is 11 characters and the hash 16, so 28 also takes the space after
    // it. The frame count and clock stay out of the comparison.
    auto hashOf = [](const std::string& log) { return log.substr(log.find("state hash"), 28); };
    EXPECT_NE(hashOf(first.log), hashOf(other.log)) << "the hash does depend on the seed";
}

// A wait of 10 seconds is 600 frames and is cut at 12, while 3 frames are carried on to 20. Only
// without a frame count does the script's length decide.
TEST_F(ApplicationRun, FramesCutsALongerScriptShortAndExtendsAShorterOne) {
    writeFile("long.txt", "wait 10\n");
    engine::LaunchOptions o;
    o.scriptFile = path("long.txt");
    o.frames = 12;
    EXPECT_NE(run(o).log.find("after 12 frames"), std::string::npos);

    writeFile("short.txt", "frames 3\n");
    o.scriptFile = path("short.txt");
    o.frames = 20;
    EXPECT_NE(run(o).log.find("after 20 frames"), std::string::npos);

    o.frames.reset();
    EXPECT_NE(run(o).log.find("after 3 frames"), std::string::npos) << "headless ends with its script";
}

TEST_F(ApplicationRun, ABadScriptLineStopsBeforeAnythingRuns) {
    writeFile("bad.txt", "tap 1 2\nwait 1\ntapp 3 4\n");
    engine::LaunchOptions o;
    o.scriptFile = path("bad.txt");
    AppRun r = run(o);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.stderrText.find("script:3: unknown command 'tapp'"), std::string::npos) << r.stderrText;
    EXPECT_EQ(r.log.find("state hash"), std::string::npos) << "the game never started";
}

// On Linux /proc takes no new folders, even from root, so the line parses but fails when it runs.
// The quit handler still runs and counts 5 frames, not 105.
TEST_F(ApplicationRun, AFailingCommandStopsTheRunWithItsLineAndShutsDown) {
    writeFile("fail.txt", "frames 5\nscreenshot /proc/no-such-folder/out.png\nframes 100\n");
    engine::LaunchOptions o;
    o.scriptFile = path("fail.txt");
    AppRun r = run(o);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.stderrText.find("script:2: screenshot:"), std::string::npos) << r.stderrText;
    EXPECT_NE(r.log.find("after 5 frames"), std::string::npos)
        << "stopped at the failing line, then shut down";
}

// The scene still starts and quits: the count of 0 comes from its quit handler.
TEST_F(ApplicationRun, AScriptOfCommentsOnlyEndsTheRunAtOnce) {
    writeFile("empty.txt", "# nothing to do yet\n\n");
    engine::LaunchOptions o;
    o.scriptFile = path("empty.txt");
    AppRun r = run(o);
    EXPECT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_NE(r.log.find("holds no commands"), std::string::npos) << r.log;
    EXPECT_NE(r.log.find("after 0 frames"), std::string::npos) << r.log;
}

TEST_F(ApplicationRun, ARunWhoseLastSaveFailedExitsWithAnError) {
    engine::LaunchOptions o;
    o.scene = "failing-save";
    o.frames = 2;
    AppRun r = run(o);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.log.find("[error] The last save failed"), std::string::npos) << r.log;
}

TEST_F(ApplicationRun, UnknownSceneNamesTheScenesThereAre) {
    engine::LaunchOptions o;
    o.scene = "nowhere";
    o.frames = 1;
    AppRun r = run(o);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(
        r.stderrText.find("Unknown scene 'nowhere'; the scenes are: wanderers, failing-save, tutorial-check"),
        std::string::npos)
        << r.stderrText;
}

TEST_F(ApplicationRun, ScenesSeeTheLaunchOptions) {
    engine::LaunchOptions o;
    o.scene = "tutorial-check";
    o.frames = 1;
    EXPECT_NE(run(o).log.find("tutorial shown"), std::string::npos);
    o.switches.push_back("--skip-tutorial");
    EXPECT_NE(run(o).log.find("tutorial skipped"), std::string::npos);
}

TEST_F(ApplicationRun, WithoutClockOrSeedTheRunLogsHowToRepeatIt) {
    engine::LaunchOptions o;
    o.frames = 1;
    AppRun r = run(o);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.log.find("to repeat this run)"), std::string::npos);
    EXPECT_NE(r.log.find("pass --clock "), std::string::npos);
    EXPECT_NE(r.log.find("pass --seed "), std::string::npos);
}

TEST_F(ApplicationRun, TheDataFolderKeepsSettingsAndTheTemporaryOneIsRemoved) {
    engine::LaunchOptions o;
    o.frames = 1;
    o.dataDir = path("private");
    // Each run adds one to the stored number, so reaching 2 needs the second run to read what the
    // first one saved.
    run(o);
    run(o);
    engine::Log log;
    log.setStderr(false);
    engine::SettingsStore settings(dir_.path() / "private" / "settings.json", &log);
    EXPECT_EQ(settings.getInt("Runs"), 2) << "settings changed at quit reach the folder";

    o.dataDir.clear();
    AppRun r = run(o);
    auto at = r.log.find("Private data folder ");
    ASSERT_NE(at, std::string::npos);
    // The label is 20 characters long, so the path begins at at + 20 and ends before the next
    // space.
    std::string folder = r.log.substr(at + 20, r.log.find(' ', at + 20) - (at + 20));
    EXPECT_NE(folder.find("testgame-data-"), std::string::npos) << "named after the program: " << folder;
    EXPECT_FALSE(std::filesystem::exists(folder)) << "removed at exit";
}
