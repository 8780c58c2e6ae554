// One frame of each of the garden's small games in the real house scene, through every engine
// module and the render list (null renderer), at noon:
//   - fishing: the float in the water, the koi nibbling or waiting at the hook, ripples spreading
//     and the pond's water drawn in its bands;
//   - farming: farm mode with all six plots dug, three of them planted, the plots' pulse playing,
//     the seed in hand and the tree swaying.
#include "engine/app/EngineModules.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/ScreenPoints.h"
#include "engine/app/TemporaryFolder.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "game/minigames/farming/FarmPoint.h"
#include "game/minigames/farming/farmLand.h"
#include "game/minigames/fishing/Fishing.h"
#include "game/minigames/fishing/fish.h"
#include "game/scenes/MainScene.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The house scene with every module a runtime adds, the render list built each frame, a private
// data folder, a fixed clock at noon and a fixed seed; input pushed as the runtimes push it.
struct Garden {
    engine::TemporaryFolder folder;
    std::unique_ptr<engine::Engine> engine;
    engine::GameObject* root = nullptr;

    Garden() {
        std::string error;
        if (!folder.create("bench-minigames", &error)) throw std::runtime_error(error);
        engine::EngineConfig ec;
        ec.seed = 7;
        ec.clock = std::make_unique<engine::ManualClock>(engine::DateTime{2024, 5, 1, 12, 0, 0, 0, 0});
        engine = std::make_unique<engine::Engine>(std::move(ec));
        engine->log().setStderr(false);
        engine::Paths paths = engine::buildTreeAssetPaths();
        paths.persistentData = folder.path();
        engine::installEngineModules(*engine, {paths, engine::Graphics::kReferenceScreen, {}});
        engine::Graphics* graphics = engine::Graphics::of(*engine);
        engine->setDrawHook([this, graphics] { graphics->renderFrame(*engine); });
        engine->scenes().add("mainScene",
                             [](engine::Scene& s) { game::buildMainSceneParts(s, engine::LaunchOptions{}); });
        engine->scenes().loadNow("mainScene");
        frames(3);
        root = engine->scenes().activeScene()->find("Garden");
        if (!root) throw std::runtime_error("the house scene has no garden");
    }
    ~Garden() {
        if (engine) engine->shutdown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->frame(kFrame);
    }
    void tapScreen(engine::Vec2 p) {
        engine->input().pushPointerDown(p);
        frames(1);
        engine->input().pushPointerUp(p);
        frames(1);
    }
    void tapWorld(const std::string& path) {
        engine::Vec3 w = root->find(path)->transform().position();
        std::string error;
        if (auto p = engine::screenPointOfWorld(*engine, {w.x, w.y}, &error)) tapScreen(*p);
    }
    void click(const std::string& path) {
        std::string error;
        if (auto p = engine::screenPointOfElement(*engine, path, &error)) tapScreen(*p);
    }
    void panDown() {
        engine->input().pushPointerDown({540, 700});
        for (int i = 1; i <= 20; ++i) {
            frames(1);
            engine->input().pushPointerMove({540, 700 + 40.0f * i});
        }
        engine->input().pushPointerUp({540, 1500});
        frames(90);
    }
    int drawn() { return int(engine::Graphics::of(*engine)->lastFrame().world.size()); }
};

void BM_FishingFrame(benchmark::State& state) {
    Garden g;
    g.panDown();
    g.tapWorld("Pond/Pier");
    g.frames(240); // the koi at the hook
    for (auto _ : state)
        g.frames(1);
    auto* f = g.root->getComponentInChildren<game::minigames::fish>();
    state.counters["hookIn"] = g.root->getComponentInChildren<game::minigames::Fishing>()->m_hook;
    state.counters["fishState"] = f ? int(f->curState) : -1;
    state.counters["worldItems"] = g.drawn();
}
BENCHMARK(BM_FishingFrame)->Unit(benchmark::kMillisecond);

void BM_FarmingFrame(benchmark::State& state) {
    Garden g;
    g.click("Canvas/mainUI/FarmButton");
    g.frames(90);
    auto* land = g.root->getComponentInChildren<game::minigames::farmLand>();
    int dug = 0;
    for (int i = 1; i <= 6; ++i) {
        std::string plot = "Farm/Plot" + std::to_string(i);
        g.tapWorld(plot);
        g.tapWorld("Farm/DigButton");
        g.frames(84);
        dug += g.root->find(plot + "/Soil")->activeSelf();
    }
    g.click("Canvas/mainUI/FarmBar/SeedBag/Seed_tomato");
    for (int i = 1; i <= 3; ++i)
        g.tapWorld("Farm/Plot" + std::to_string(i));
    for (auto _ : state)
        g.frames(1);
    int planted = 0;
    for (int i = 1; i <= 6; ++i)
        planted += g.root->find("Farm/Plot" + std::to_string(i))
                       ->getComponent<game::minigames::FarmPoint>()
                       ->planted();
    state.counters["dug"] = dug;
    state.counters["planted"] = planted;
    state.counters["seedInHand"] = land && land->holdingSeed();
    state.counters["worldItems"] = g.drawn();
}
BENCHMARK(BM_FarmingFrame)->Unit(benchmark::kMillisecond);

} // namespace
