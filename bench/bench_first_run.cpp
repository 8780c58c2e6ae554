// A new player's first run, scene by scene, drawn with SDL's software renderer at 1080 x 1920 on a
// fresh data folder: each change is timed from the press that asks for it to the end of the first
// frame of the next scene drawn, and the run's peak resident memory is taken at the end. Each run
// is a process of its own (a fork made before anything is loaded), so the peak is the run's alone.
//   consent -> menu       同意 (the setting stored and flushed, the services started)
//   menu -> opening       新的游戏 (the new game's first slot written)
//   opening -> story      去应聘 at the end of the cut-in
//   story -> house        走进小屋: the house built, its save read, the shopkeeper's tutorial up
// Printed as one table of the median and the slowest of the runs.
#include "engine/app/EngineModules.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/TemporaryFolder.h"
#include "engine/base/Log.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/storage/StorageModule.h"
#include "game/scenes/SceneRegistry.h"
#include "game/story/MainMenu.h"
#include "game/story/loadNextScene.h"
#include "game/story/privatPolicy.h"
#include "game/story/scene1.h"
#include "game/story/scene2.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRuns = 5;
constexpr int kChanges = 4;
constexpr std::array<const char*, kChanges> kNames{"consent -> menu", "menu -> opening", "opening -> story",
                                                   "story -> house"};
using Clock = std::chrono::steady_clock;

struct Figures {
    std::array<double, kChanges> ms{};
    double peakMiB = 0;
    int ok = 0;
};

std::unique_ptr<engine::Engine> makeEngine(const std::filesystem::path& dataFolder) {
    engine::EngineConfig ec;
    ec.seed = 1;
    ec.clock = std::make_unique<engine::ManualClock>(engine::DateTime{2024, 5, 1, 12, 0, 0, 0, 0});
    auto e = std::make_unique<engine::Engine>(std::move(ec));
    e->log().setStderr(false);
    engine::Paths paths = engine::buildTreeAssetPaths();
    paths.persistentData = dataFolder;
    engine::installEngineModules(*e, {paths, engine::Graphics::kReferenceScreen, {}});
    return e;
}

bool drawWithSdl(engine::Engine& e) {
    engine::SdlRenderOptions options;
    options.log = &e.log();
    if (engine::StorageModule* storage = engine::StorageModule::of(e)) {
        options.images.resources = &storage->resources();
        options.images.bundles = &storage->bundles();
    }
    auto backend = engine::SdlRenderBackend::createOffscreen(engine::Graphics::kReferenceScreen, options);
    engine::Graphics* graphics = engine::Graphics::of(e);
    if (!backend || !graphics) return false;
    graphics->setBackend(std::move(backend));
    e.setDrawHook([graphics, &e] { graphics->renderFrame(e); });
    return true;
}

template <class T> T* find(engine::Engine& e) {
    engine::Scene* s = e.scenes().activeScene();
    return s ? s->findObjectOfType<T>(true) : nullptr;
}

// Presses, then runs frames until `scene` is the active one and one frame of it was drawn.
double change(engine::Engine& e, const std::function<void()>& press, const std::string& scene) {
    auto t0 = Clock::now();
    press();
    for (int i = 0; i < 600; ++i) {
        e.frame(kFrame);
        engine::Scene* active = e.scenes().activeScene();
        if (active && active->name() == scene) break;
    }
    e.frame(kFrame);
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

void frames(engine::Engine& e, int n) {
    for (int i = 0; i < n; ++i)
        e.frame(kFrame);
}

Figures firstRun() {
    Figures f;
    engine::TemporaryFolder folder;
    if (!folder.create("cathouse-bench-first-run", nullptr)) return f;
    auto e = makeEngine(folder.path());
    if (!drawWithSdl(*e)) return f;
    game::registerScenes(e->scenes(), engine::LaunchOptions{});
    e->scenes().loadNow("PrivacyGate");
    frames(*e, 10);
    f.ms[0] = change(
        *e, [&] { find<game::privatPolicy>(*e)->agree(); }, "00 mainScene");
    frames(*e, 10);
    f.ms[1] = change(
        *e, [&] { find<game::MainMenu>(*e)->NewGame(); }, "Opening");
    frames(*e, 60 * 6);
    f.ms[2] = change(
        *e, [&] { find<game::scene1>(*e)->SwitchScene(); }, "SampleScene");
    frames(*e, 10);
    f.ms[3] = change(
        *e, [&] { find<game::loadNextScene>(*e)->loadNext(); }, "mainScene");
    frames(*e, 30);
    game::scene2* tutorial = find<game::scene2>(*e);
    f.peakMiB = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return double(usage.ru_maxrss) / 1024.0;
    }();
    f.ok = tutorial && tutorial->gameObject().activeInHierarchy() ? 1 : 0;
    e->shutdown();
    return f;
}

Figures inChild() {
    int fds[2];
    if (pipe(fds) != 0) return {};
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Figures f = firstRun();
        ssize_t written = write(fds[1], &f, sizeof f);
        _exit(written == ssize_t(sizeof f) ? 0 : 1);
    }
    close(fds[1]);
    Figures f;
    if (pid < 0 || read(fds[0], &f, sizeof f) != ssize_t(sizeof f)) f = {};
    close(fds[0]);
    if (pid > 0) waitpid(pid, nullptr, 0);
    return f;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main() {
    std::vector<Figures> runs;
    for (int r = 0; r < kRuns; ++r)
        runs.push_back(inChild());
    std::printf("first run, scene by scene (%d runs, SDL software renderer, 1080x1920)\n", kRuns);
    std::printf("%-20s %12s %12s\n", "change", "median ms", "slowest ms");
    bool ok = true;
    for (const Figures& f : runs)
        ok = ok && f.ok;
    for (int c = 0; c < kChanges; ++c) {
        std::vector<double> v;
        for (const Figures& f : runs)
            v.push_back(f.ms[size_t(c)]);
        std::printf("%-20s %12.1f %12.1f\n", kNames[size_t(c)], median(v),
                    *std::max_element(v.begin(), v.end()));
    }
    std::vector<double> peaks;
    for (const Figures& f : runs)
        peaks.push_back(f.peakMiB);
    std::printf("%-20s %12.1f %12.1f  (MiB, peak resident)\n", "peak memory", median(peaks),
                *std::max_element(peaks.begin(), peaks.end()));
    if (!ok) std::printf("warning: a run did not reach the shopkeeper's tutorial in the house\n");
    return ok ? 0 : 1;
}
