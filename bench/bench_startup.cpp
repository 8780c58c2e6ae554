// From start to the first frame of the house, as the game starts: an engine with every module,
// the game's scenes registered (so the network clock and the error overlay are placed), the
// house scene loaded and its first frame run and drawn (null renderer). Real-time frames, as on
// a phone: the network clock's query runs on a worker, so the time to the first frame must not
// depend on the time server. Two servers on loopback:
//   reachable  answers at once
//   silent     never answers (the query waits out its 3 s receive time-out)
// Counters: `frames_100ms`, the frames the loop ran in 100 ms after the first one (with the
// silent server's query still waiting: the loop does not wait either), and for the reachable
// server `clock_ms`, the real time from start until the network clock had the server's time.
#include "../tests/game/time/LoopbackTimeServer.h"
#include "engine/app/EngineModules.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/TemporaryFolder.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/storage/StorageModule.h"
#include "game/scenes/SceneRegistry.h"
#include "game/time/network/TimeManager.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using testing_support::LoopbackTimeServer;

constexpr float kFrame = 1.0f / 60.0f;
// 2026-12-25 12:00:00 UTC in NTP seconds.
constexpr uint32_t kChristmasNoon = 4007188800u;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

void startToFirstFrame(benchmark::State& state, bool reachable) {
    LoopbackTimeServer server(
        {reachable ? testing_support::sntpReply(kChristmasNoon, 0) : LoopbackTimeServer::kSilence});
    double frames100 = 0, clockMs = 0;
    int runs = 0;
    for (auto _ : state) {
        engine::TemporaryFolder folder;
        std::string error;
        if (!folder.create("bench-startup", &error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        Clock::time_point start = Clock::now();
        auto engine = std::make_unique<engine::Engine>();
        engine->log().setStderr(false);
        engine::Paths paths = engine::buildTreeAssetPaths();
        paths.persistentData = folder.path();
        engine::installEngineModules(*engine, {paths, engine::Graphics::kReferenceScreen, {}});
        engine::Graphics* graphics = engine::Graphics::of(*engine);
        engine->setDrawHook([&] { graphics->renderFrame(*engine); });
        auto& settings = engine::StorageModule::of(*engine)->settings();
        settings.setString(game::TimeManager::kHostSetting, "127.0.0.1");
        settings.setInt(game::TimeManager::kPortSetting, server.port());
        engine::LaunchOptions options;
        options.switches.push_back("--skip-tutorial");
        game::registerScenes(engine->scenes(), options);
        engine->scenes().loadNow("mainScene");
        engine->frame(kFrame);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());

        if (reachable) {
            while (!game::TimeManager::Instance()->networkTime() && msSince(start) < 5000)
                engine->frame(kFrame);
            clockMs += msSince(start);
        }
        Clock::time_point afterFirst = Clock::now();
        int frames = 0;
        while (msSince(afterFirst) < 100) {
            engine->frame(kFrame);
            ++frames;
        }
        frames100 += frames;
        ++runs;
        engine->shutdown();
    }
    state.counters["frames_100ms"] = frames100 / runs;
    if (reachable) state.counters["clock_ms"] = clockMs / runs;
}

void BM_StartToFirstFrame_ReachableTimeServer(benchmark::State& state) {
    startToFirstFrame(state, true);
}
void BM_StartToFirstFrame_SilentTimeServer(benchmark::State& state) {
    startToFirstFrame(state, false);
}

} // namespace

BENCHMARK(BM_StartToFirstFrame_ReachableTimeServer)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK(BM_StartToFirstFrame_SilentTimeServer)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
