// The cat information panel of the real house scene with a full roster of 28 cats on ten
// storeys (every engine module, the render list on the null renderer):
//   - opening it for the first time: the rows and 28 avatars are built, and the first frame in
//     which they start and draw;
//   - opening it again (the rows are kept) and its first frame;
//   - one frame with the panel open (28 portraits and two bars moving on real time).
// The counters say how many avatars and rows the panel holds, so a roster that did not arrive
// never passes for a fast panel.
#include "HouseBench.h"
#include "engine/app/EngineModules.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/TemporaryFolder.h"
#include "engine/base/Log.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "game/cats/CatManager.h"
#include "game/cats/CatNames.h"
#include "game/cats/care/CatInfosController.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/scenes/MainScene.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

using house_bench::kFrame;
constexpr int kCats = 28;

struct Game : house_bench::HouseGame {
    Game()
        : HouseGame("bench-cat-panel") {}
    // A new game's house, grown to 28 cats (大招 and the first 27 names of the draw).
    void loadFullHouse() {
        loadHouse(10);
        frames(2);
        game::CatManager* cats = parts.cats.get();
        for (size_t i = 0;
             cats && cats->catNames.size() < size_t(kCats) && i < game::catnames::kDrawable.size(); ++i)
            cats->addCat(std::string(game::catnames::kDrawable[i].name));
        frames(2);
    }
    game::CatInfosController& panel() { return *parts.catPanel; }
};

void report(benchmark::State& state, Game& g) {
    state.counters["avatars"] = double(g.panel().avatars().size());
    state.counters["rows"] = double(g.panel().rows().size());
}

void BM_OpenCatPanelFirstTime(benchmark::State& state) {
    Game g;
    for (auto _ : state) {
        state.PauseTiming();
        g.loadFullHouse();
        state.ResumeTiming();
        g.panel().Open();
        g.frames(1);
    }
    report(state, g);
}
BENCHMARK(BM_OpenCatPanelFirstTime)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_OpenCatPanelAgain(benchmark::State& state) {
    Game g;
    g.loadFullHouse();
    g.panel().Open();
    g.frames(2);
    for (auto _ : state) {
        g.panel().Close();
        g.panel().Open();
        g.frames(1);
    }
    report(state, g);
}
BENCHMARK(BM_OpenCatPanelAgain)->Unit(benchmark::kMillisecond);

void BM_FrameWithCatPanelOpen(benchmark::State& state) {
    Game g;
    g.loadFullHouse();
    g.panel().Open();
    g.frames(2);
    for (auto _ : state)
        g.frames(1);
    report(state, g);
}
BENCHMARK(BM_FrameWithCatPanelOpen)->Unit(benchmark::kMillisecond);

} // namespace
