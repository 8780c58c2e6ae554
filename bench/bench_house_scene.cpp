// The real house scene ("mainScene", built by game::buildMainSceneParts) furnished the way a
// long-time player has it: ten storeys with 30 pieces each (a carpet, two tables with small
// pieces standing on them, pieces on both walls, floor pieces and a lamp), set down through the
// real placement check, and nine cats. Measured through every engine module and the render list
// (null renderer), at noon:
//   - one idle frame;
//   - one frame while a piece is dragged: it is moved a little every frame over free cells, so
//     its placement check and the drawing order run every frame, as the drag handler runs them;
//   - restoring that house from its save: building the scene again until the furniture manager
//     has rebuilt every piece, and the same through the two delayed steps that follow.
// The counters say how many pieces the check took (placed), how many the restore rebuilt, and how
// many pairs of eyes of different pieces share a spot (overlaps: should be 0), so a layout the
// check refused in part, or let pile up, never passes for a 300-piece house.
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
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/core/GlobalVars.h"
#include "game/house/catalogue/FurnitureItem.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/placement/IsoGeometry.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/house/HouseBuilder.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using house_bench::kFrame;
using house_bench::kGrid;
using house_bench::setDownFor;
using house_bench::Surface;
using Game = house_bench::HouseGame;
using house_bench::Placed;

constexpr int kStoreys = 10;
constexpr int kCats = 9;

// Pairs of eyes of two different pieces on one spot (pieces on a table and their table aside):
// what the placement check should never let happen.
int overlappingEyes(game::FurnitureManager& fm) {
    std::vector<std::pair<engine::Vec3, const game::furnitureSize*>> eyes;
    auto add = [&](const game::furnitureSize& piece) {
        for (const auto& eye : piece.eyes)
            if (eye) eyes.emplace_back(eye->transform().position(), &piece);
    };
    for (auto& e : fm.furnitureSizesOnFloor)
        if (auto* piece = dynamic_cast<game::furnitureSize*>(e.get());
            piece && !piece->fartherFurnitureSize && !piece->isCarpet())
            add(*piece);
    for (auto& piece : fm.furnitureSizesOnWall)
        if (piece) add(*piece);
    int pairs = 0;
    for (size_t i = 0; i < eyes.size(); ++i)
        for (size_t j = i + 1; j < eyes.size(); ++j)
            if (eyes[i].second != eyes[j].second && std::abs(eyes[i].first.x - eyes[j].first.x) < 0.05f &&
                std::abs(eyes[i].first.y - eyes[j].first.y) < 0.05f)
                ++pairs;
    return pairs;
}

// Furnishes every storey.
Placed furnish(Game& g) {
    house_bench::Pools pools = house_bench::poolsFromCatalogue();
    if (!pools.complete()) return {};
    Placed placed;
    for (int s = 0; s < kStoreys; ++s)
        placed += house_bench::furnishStorey(g, pools, s);
    return placed;
}

// The furnished house with its nine cats, settled in. Keeps its own data folder.
struct FurnishedHouse {
    engine::TemporaryFolder folder;
    std::unique_ptr<Game> game;
    Placed placed;
    int overlaps = 0;

    FurnishedHouse() {
        std::string error;
        if (!folder.create("cathouse-bench", &error)) throw std::runtime_error(error);
        game = std::make_unique<Game>("bench_house_scene", folder.path());
        game->loadHouse(kStoreys);
        game->frames(3); // Start, the (empty) rebuild, the delayed drawing order and the first cat
        placed = furnish(*game);
        game->growCats(kCats);
        game->frames(30); // the cats place themselves and take their poses
        if (game::FurnitureManager* fm = game->fm()) overlaps = overlappingEyes(*fm);
    }
    int cats() const { return game->parts.cats ? int(game->parts.cats->cats.size()) : 0; }
};

void report(benchmark::State& state, FurnishedHouse& h) {
    state.counters["placed"] = h.placed.total();
    state.counters["carpets"] = h.placed.carpets;
    state.counters["tables"] = h.placed.tables;
    state.counters["onTables"] = h.placed.tableTops;
    state.counters["onWalls"] = h.placed.wall;
    state.counters["onFloor"] = h.placed.floor;
    state.counters["pieces"] = h.game->placedPieces();
    state.counters["cats"] = h.cats();
    state.counters["errors"] = h.game->watch.errors;
    state.counters["overlaps"] = h.overlaps;
}

void BM_HouseSceneFrameIdle(benchmark::State& state) {
    FurnishedHouse h;
    for (auto _ : state)
        h.game->engine->frame(kFrame);
    report(state, h);
}
BENCHMARK(BM_HouseSceneFrameIdle)->Unit(benchmark::kMillisecond);

// Moves the piece being dragged a little every frame around a free spot, before its drag handler
// and its placement check run, and recomputes the drawing order while the spot is valid, as the
// drag handler does.
class Nudge : public engine::Component {
    ENGINE_COMPONENT(Nudge)
public:
    static constexpr int kExecutionOrder = -2; // before the drag handler (-1) and the check (0)
    int executionOrder() const override { return kExecutionOrder; }
    engine::Ref<game::furnitureSize> piece;
    engine::Ref<game::FurnitureManager> fm;
    engine::Vec3 spot{};
    int64_t frames = 0, validFrames = 0;
    void Update() override {
        game::furnitureSize* p = piece.get();
        if (!p || !fm) return;
        phase_ = (phase_ + 1) % 16;
        float dx = 0.01f * float(phase_ < 8 ? phase_ : 16 - phase_) - 0.04f;
        ++frames;
        if (p->settled) {
            ++validFrames;
            fm->layerSort();
        }
        p->transform().setPosition({spot.x + dx, spot.y + 0.5f * dx, p->transform().position().z});
    }

private:
    int phase_ = 0;
};

void BM_HouseSceneFrameDragging(benchmark::State& state) {
    FurnishedHouse h;
    Game& g = *h.game;
    game::FurnitureManager* fm = g.fm();
    const std::string key = "0_0015_小熊椅子22";
    engine::GameObject* root = fm ? fm->LoadFurniture(key, 0, fm->nextFurnitureID()) : nullptr;
    game::furnitureSize* piece = root ? root->getComponentInChildren<game::furnitureSize>(true) : nullptr;
    if (!piece) {
        state.SkipWithError("the dragged piece could not be built");
        return;
    }
    piece->beginMove(); // taken up: eyes and tap collider off, the check runs every frame
    // A free spot where the check takes the piece, on the lowest storey that has one left.
    std::optional<engine::Vec3> spot;
    int storey = 0;
    for (; storey < kStoreys && !spot; ++storey)
        for (int c = 0; c < kGrid * kGrid && !spot; ++c) {
            engine::Vec3 cell = game::house::floorCellCentre(g.house(), storey, c / kGrid, c % kGrid);
            engine::Vec3 at = setDownFor(key, cell, Surface::Floor);
            piece->transform().setPosition({at.x, at.y, piece->transform().position().z});
            piece->checkPlacement();
            if (piece->settled) spot = piece->transform().position();
        }
    if (!spot) {
        state.SkipWithError("no free spot for the dragged piece in the whole house");
        return;
    }
    auto* nudge = g.engine->scenes().activeScene()->createGameObject("finger")->addComponent<Nudge>();
    nudge->piece = piece;
    nudge->fm = fm;
    nudge->spot = *spot;
    g.frames(2);
    nudge->frames = nudge->validFrames = 0;
    for (auto _ : state)
        g.engine->frame(kFrame);
    report(state, h);
    state.counters["dragStorey"] = storey - 1;
    state.counters["validFrames%"] =
        nudge->frames ? 100.0 * double(nudge->validFrames) / double(nudge->frames) : 0;
}
BENCHMARK(BM_HouseSceneFrameDragging)->Unit(benchmark::kMillisecond);

// Saves the furnished house, then builds the scene again from that save until the furniture
// manager has rebuilt it (arg 0), or also through the two steps that follow 0.01 s apart, one
// frame each: the drawing order of the rebuilt house, then the cats and the panel (arg 1). The
// scene is unloaded between runs, outside the timing.
void BM_HouseSceneRestore(benchmark::State& state) {
    const int delayedFrames = state.range(0) != 0 ? 2 : 0;
    FurnishedHouse h;
    Game& g = *h.game;
    game::DataPersistenceManager* persistence = g.house().persistence.get();
    if (!persistence || !persistence->GetGameData()) {
        state.SkipWithError("the house scene has no persistence manager");
        return;
    }
    persistence->GetGameData()->gameProgress = game::GlobalVars::GameProgress::MainScene;
    if (!persistence->SaveGame()) {
        state.SkipWithError("the house could not be saved");
        return;
    }
    const auto& records = persistence->GetGameData()->furnitureInfos;
    const size_t saved = records ? records->size() : 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g.engine->scenes().loadNow("empty");
        state.ResumeTiming();
        g.loadHouse(kStoreys);
        frames = 0;
        while (!(g.fm() && g.fm()->restored()) && frames < 120) {
            g.engine->frame(kFrame);
            ++frames;
        }
        g.frames(delayedFrames);
    }
    state.counters["saved"] = double(saved);
    state.counters["rebuilt"] = g.placedPieces();
    state.counters["framesToRestore"] = frames;
    state.counters["catsOut"] = g.parts.cats && g.parts.cats->catsShown() ? 1 : 0;
    state.counters["errors"] = g.watch.errors;
}
BENCHMARK(BM_HouseSceneRestore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
