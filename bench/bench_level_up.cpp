// A level-up with a new cat in the real house scene ("mainScene"): the experience that reaches
// the next level is added, which draws the cat's name by weight, builds the cat into the house
// (a storey first when the top one is full) and opens the level-up panel; with Arg(1) the frame
// that follows is included (the cat places itself, the panel and the house are drawn into the
// render list). Level 7 (a storey, no cat) is stepped over untimed; when the 28 names are used
// up the scene is built again, untimed.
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
#include "game/progression/ExperienceUI.h"
#include "game/progression/PlayerExperience.h"
#include "game/scenes/MainScene.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

namespace {

using house_bench::kFrame;

struct Game : house_bench::HouseGame {
    Game()
        : HouseGame("bench-levels") {}
    void load() {
        loadHouse();
        frames(30);
    }
    game::PlayerExperience& xp() { return *parts.progression.experience; }
    game::ExperienceUI& display() { return *parts.progression.levels.ui; }
    int64_t toNextLevel() {
        auto& x = xp();
        return x.levelSystem.GetTotalExperienceForLevel(x.currentLevel + 1) - x.currentExperience;
    }
    void closePanels() {
        while (display().panelShown())
            display().close();
    }
};

void BM_LevelUpWithANewCat(benchmark::State& state) {
    const bool withFrame = state.range(0) != 0;
    Game g;
    g.load();
    int cats = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g.closePanels();
        if (g.parts.cats->catNameList.empty()) g.load();
        if (g.xp().currentLevel + 1 == 7) {
            g.xp().AddExperience(g.toNextLevel());
            g.closePanels();
        }
        g.frames(1);
        int64_t gap = g.toNextLevel();
        state.ResumeTiming();
        g.xp().AddExperience(gap);
        if (withFrame) g.engine->frame(kFrame);
        benchmark::DoNotOptimize(g.display().shownReward());
        ++cats;
    }
    state.counters["cats"] = cats;
    state.counters["errors"] = g.errors();
}
BENCHMARK(BM_LevelUpWithANewCat)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
