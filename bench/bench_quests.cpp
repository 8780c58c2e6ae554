// Refreshing the quest panel in a furnished house of the real house scene: ten storeys with 16
// pieces each (160 on the floor lists) and 200 kinds of things in the bag. The refresh runs when
// the panel opens, when a placement is confirmed and at the end of a frame in which the bag
// changed, so it must stay far below a frame:
//   - the litter-box quest: every placed piece is looked at, the bag scanned for a box;
//   - the sweet-potato quest: one count in the bag.
// The counters say how many pieces stand and how many the quest counted, so a house that did
// not get furnished never passes for a fast refresh.
#include "engine/app/EngineModules.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/TemporaryFolder.h"
#include "engine/base/Log.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/manager/GameManager.h"
#include "game/quests/QuestBoard.h"
#include "game/quests/QuestUnit.h"
#include "game/scenes/MainScene.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kStoreys = 10;

struct Game {
    engine::TemporaryFolder folder;
    std::unique_ptr<engine::Engine> engine;
    game::MainSceneParts parts;

    Game() {
        std::string error;
        folder.create("bench-quests", &error);
        engine::EngineConfig ec;
        ec.seed = 1;
        ec.clock = std::make_unique<engine::ManualClock>(engine::DateTime{2024, 5, 1, 12, 0, 0, 0, 0});
        engine = std::make_unique<engine::Engine>(std::move(ec));
        engine->log().setStderr(false);
        engine::Paths paths = engine::buildTreeAssetPaths();
        paths.persistentData = folder.path();
        engine::installEngineModules(*engine, {paths, engine::Graphics::kReferenceScreen, {}});
        engine->scenes().add("mainScene", [this](engine::Scene& s) {
            parts = game::buildMainSceneParts(s, engine::LaunchOptions{});
        });
        engine->scenes().loadNow("mainScene");
        if (game::FloorsManager* floors = parts.house.floors.get()) floors->ensureStoreys(kStoreys);
        frames(2);
        // Litter boxes and bear chairs in turn, every other cell of each storey.
        int n = 0;
        for (int storey = 0; storey < kStoreys; ++storey)
            for (int row = 0; row < 8; row += 2)
                for (int column = 0; column < 8; column += 2)
                    game::house::placePiece(parts.house, n++ % 2 ? "221破旧纸箱猫砂盆" : "0_0015_小熊椅子22",
                                            game::house::floorCellCentre(parts.house, storey, row, column));
        for (int i = 0; i < 200; ++i)
            parts.house.gm->recieveItemBackground("thing" + std::to_string(i), 1);
        frames(2);
    }
    ~Game() {
        if (engine) engine->shutdown();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->frame(kFrame);
    }
    game::QuestBoard& board() { return *parts.quests.board; }
};

void refresh(benchmark::State& state, int32_t quest) {
    Game g;
    g.board().activeQuests = {quest};
    g.board().LoadQuests();
    for (auto _ : state)
        g.board().updateQuest();
    game::QuestUnit* unit = g.board().unitFor(quest);
    state.counters["placed"] = double(g.board().placedPieces().size());
    state.counters["counted"] = unit ? double(unit->shownNum()) : -1;
}

void BM_RefreshLitterBoxQuest(benchmark::State& state) {
    refresh(state, 1);
}
void BM_RefreshSweetPotatoQuest(benchmark::State& state) {
    refresh(state, 0);
}

BENCHMARK(BM_RefreshLitterBoxQuest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RefreshSweetPotatoQuest)->Unit(benchmark::kMicrosecond);

} // namespace
