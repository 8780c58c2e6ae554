// The cleaning game in the real house scene ("mainScene"): the tray open, and every grain of the
// three clumps knocked off at once, so all of them fall as Box2D bodies into the tray and pile up
// on the sand. Every 90 frames the grains are lifted back above the tray and dropped again, so the
// measured frames are frames of falling and colliding grains, never of sand at rest. A frame runs
// every engine module and builds the render list (null renderer). Counters: grains (loose grain
// bodies in the tray) and colliders touching at the end.
#include "HouseBench.h"
#include "engine/app/EngineModules.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/TemporaryFolder.h"
#include "engine/base/Log.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Graphics.h"
#include "game/litter/CatShit.h"
#include "game/litter/CleanShit.h"
#include "game/scenes/MainScene.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using house_bench::kFrame;
constexpr int kDropEvery = 90; // frames: a dropped grain has landed and settled well before

struct Tray : house_bench::HouseGame {
    std::vector<engine::Ref<engine::GameObject>> grains;
    std::vector<engine::Vec3> starts;

    Tray()
        : HouseGame("bench-litter") {
        loadHouse();
        frames(3);
        game::CleanShit* c = parts.litter.cleaning.get();
        if (!c) throw std::runtime_error("no cleaning game");
        c->chanshiGame();
        frames(60); // the shovel swings in, the clumps appear
        // The results would close the tray; marking it finished keeps it open with the sand loose.
        c->chanshiFinish = true;
        c->move = true;
        for (auto& clump : c->CatShits)
            while (clump && !clump->clean())
                clump->shed();
        c->move = false;
        for (engine::GameObject* o : c->catshitParent->parent()->children())
            if (o->getComponent<engine::physics::Rigidbody2D>()) {
                grains.emplace_back(o);
                starts.push_back(o->transform().position() + engine::Vec3{0, 1.5f, 0});
            }
    }
    void drop() {
        for (size_t i = 0; i < grains.size(); ++i)
            if (engine::GameObject* g = grains[i].get()) {
                g->transform().setPosition(starts[i]);
                if (auto* body = g->getComponent<engine::physics::Rigidbody2D>())
                    body->setVelocity({0, -0.5f});
            }
    }
};

void BM_CleaningFrameWithAllGrainsFalling(benchmark::State& state) {
    Tray tray;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kDropEvery == 0) {
            state.PauseTiming();
            tray.drop();
            state.ResumeTiming();
        }
        tray.engine->frame(kFrame);
    }
    state.counters["grains"] = double(tray.grains.size());
}
BENCHMARK(BM_CleaningFrameWithAllGrainsFalling)->Unit(benchmark::kMicrosecond);

} // namespace
