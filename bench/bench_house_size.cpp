// The real house scene at the sizes a player's house grows to: 60, 300, 1 020 and 3 000 pieces,
// 30 a storey (2, 10, 34 and 100 storeys), each storey furnished like a player's (a carpet, two
// tables with small pieces standing on them, pieces on both walls, floor pieces and a lamp) and
// nine cats. One storey is furnished through the real placement check and saved; the save is
// then repeated storey by storey, and every figure starts from that save:
//   rebuild      building the scene again from the save until the house stands and its first
//                drawing order is done (the two delayed steps after the restore included)
//   idle         one frame of the rebuilt house, every engine module and the render list
//   drag         one frame while a chair is dragged on the lowest storey: it crosses between two
//                free cells every 8 frames, so its placement check runs every frame and the
//                drawing order follows each change of cell, as the drag handler asks for it
//   sort cold    the drawing order of the whole house from a shuffled floor list
//   sort move    the drawing order after one piece moved to the next cell
//   first frame  from a fresh engine to the first frame SDL's software renderer draws of the
//                rebuilt house (every picture in view decoded), as a start of the game does
// Frames are timed one by one: p50 and p99 are per frame, in milliseconds. When the benchmarks
// have run, the binary prints every figure in one table (scripts/bench shows it).
#include "HouseBench.h"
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
#include "game/cats/CatManager.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/FileDataHandler.h"
#include "game/core/GameData.h"
#include "game/core/GlobalVars.h"
#include "game/core/SaveSlots.h"
#include "game/house/catalogue/FurnitureItem.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/SortLayerObject.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/placement/IsoGeometry.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/house/HouseBuilder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using house_bench::kFrame;
using house_bench::kGrid;
using house_bench::kPiecesPerStorey;
using house_bench::setDownFor;
using house_bench::Surface;
constexpr int kCats = 9;
constexpr int kTimedFrames = 600;

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// --- the table printed at the end: one row per house size, one column per figure
std::map<int, std::map<std::string, double>>& table() {
    static std::map<int, std::map<std::string, double>> t;
    return t;
}
const char* const kColumns[] = {"rebuild ms", "first frame ms", "idle p50",     "idle p99",
                                "drag p50",   "drag p99",       "sort cold ms", "sort move ms"};

struct Percentiles {
    double p50 = 0, p99 = 0;
};
Percentiles percentiles(std::vector<double> ms) {
    if (ms.empty()) return {};
    std::sort(ms.begin(), ms.end());
    auto at = [&](double q) { return ms[std::min(ms.size() - 1, size_t(q * double(ms.size())))]; };
    return {at(0.50), at(0.99)};
}

// The game of one house size: its storeys are added when the house scene loads.
struct Game : house_bench::HouseGame {
    int storeys = 2;
    explicit Game(std::filesystem::path folder)
        : HouseGame("bench_house_size", std::move(folder)) {}
    void loadHouse() { HouseGame::loadHouse(storeys); }
    int pieces() { return placedPieces(); }
};

// A save of `storeys` storeys: storey 0 furnished through the check and saved with nine cats,
// then its records repeated on every storey above (numbers and table links renumbered, positions
// raised by the storey's height; pieces on tables stay relative to their table).
struct SavedHouse {
    engine::TemporaryFolder folder;
    int storeys = 0;
    size_t records = 0;

    explicit SavedHouse(int storeys_)
        : storeys(storeys_) {
        std::string error;
        if (!folder.create("cathouse-bench-size", &error)) throw std::runtime_error(error);
        std::string text = furnishAndRepeat();
        // Over the slot the game last wrote (its quit save included), which the next start reads.
        std::vector<std::filesystem::path> files = game::listSlotFiles(game::slotFolderIn(folder.path()));
        if (files.empty()) throw std::runtime_error("no slot file was written");
        std::filesystem::path newest = *std::max_element(files.begin(), files.end());
        std::ofstream(newest, std::ios::binary | std::ios::trunc) << text;
    }

    std::string furnishAndRepeat() {
        Game g(folder.path());
        g.storeys = storeys;
        g.loadHouse();
        g.frames(3);
        house_bench::Pools pools = house_bench::poolsFromCatalogue();
        if (!pools.complete())
            throw std::runtime_error("the catalogue lacks a kind of piece the layout needs");
        house_bench::furnishStorey(g, pools, 0);
        g.growCats(kCats);
        g.frames(30);
        game::DataPersistenceManager* persistence = g.house().persistence.get();
        if (!persistence || !persistence->GetGameData()) throw std::runtime_error("no persistence manager");
        game::GameData& data = *persistence->GetGameData();
        data.gameProgress = game::GlobalVars::GameProgress::MainScene;
        if (!persistence->SaveGame()) throw std::runtime_error("the house could not be saved");

        std::vector<game::FurnitureInfo> one =
            data.furnitureInfos.value_or(std::vector<game::FurnitureInfo>{});
        std::vector<game::FurnitureInfo> all;
        const int32_t stride = int32_t(one.size());
        engine::Vec3 base = game::house::floorCellCentre(g.house(), 0, 0, 0);
        for (int s = 0; s < storeys; ++s) {
            engine::Vec3 up = game::house::floorCellCentre(g.house(), s, 0, 0) - base;
            for (game::FurnitureInfo info : one) {
                info.floorID = s;
                info.id += s * stride;
                if (info.fartherID > 0) {
                    info.fartherID += s * stride;
                } else {
                    info.furniturePosition.x += up.x;
                    info.furniturePosition.y += up.y;
                }
                all.push_back(info);
            }
        }
        records = all.size();
        data.furnitureInfos = all;
        std::vector<std::string> walls = data.wallpaperNames.value_or(std::vector<std::string>{});
        walls.resize(5);
        std::vector<std::string> slots;
        for (int s = 0; s < storeys; ++s)
            slots.insert(slots.end(), walls.begin(), walls.end());
        data.wallpaperNames = slots;
        return game::FileDataHandler::toJsonText(data);
    }
};

// A house of `storeys` storeys rebuilt from its save, with its first drawing order done.
struct RebuiltHouse {
    SavedHouse save;
    std::unique_ptr<Game> game;
    double rebuildMs = 0;

    explicit RebuiltHouse(int storeys)
        : save(storeys) {
        game = std::make_unique<Game>(save.folder.path());
        game->storeys = storeys;
        rebuildMs = rebuild();
    }
    // From the save to the rebuilt house and its first drawing order.
    double rebuild() {
        game->engine->scenes().loadNow("empty");
        auto t0 = Clock::now();
        game->loadHouse();
        int frames = 0;
        while (!(game->fm() && game->fm()->restored()) && frames < 600) {
            game->engine->frame(kFrame);
            ++frames;
        }
        game->frames(2);
        return msSince(t0);
    }
};

int storeysFor(benchmark::State& state) {
    return int(state.range(0)) / kPiecesPerStorey;
}

void note(benchmark::State& state, const char* column, double value) {
    table()[int(state.range(0))][column] = value;
    state.counters[column] = value;
}

void BM_Rebuild(benchmark::State& state) {
    RebuiltHouse h(storeysFor(state));
    std::vector<double> runs{h.rebuildMs};
    for (auto _ : state)
        runs.push_back(h.rebuild());
    std::sort(runs.begin(), runs.end());
    note(state, "rebuild ms", runs[runs.size() / 2]);
    state.counters["pieces"] = h.game->pieces();
    state.counters["records"] = double(h.save.records);
    state.counters["errors"] = h.game->errors();
}

void BM_IdleFrame(benchmark::State& state) {
    RebuiltHouse h(storeysFor(state));
    h.game->frames(30);
    std::vector<double> ms;
    for (auto _ : state) {
        auto t0 = Clock::now();
        h.game->engine->frame(kFrame);
        ms.push_back(msSince(t0));
    }
    Percentiles p = percentiles(ms);
    note(state, "idle p50", p.p50);
    note(state, "idle p99", p.p99);
    state.counters["pieces"] = h.game->pieces();
}

// Moves the dragged piece before its check runs, between two spots, a little every frame, and
// asks for the drawing order on the frames its spot is valid, as the drag handler does.
class Nudge : public engine::Component {
    ENGINE_COMPONENT(Nudge)
public:
    int executionOrder() const override { return -2; } // before the drag handler and the check
    engine::Ref<game::furnitureSize> piece;
    engine::Ref<game::FurnitureManager> fm;
    engine::Vec3 spots[2]{};
    void Update() override {
        game::furnitureSize* p = piece.get();
        if (!p || !fm) return;
        frame_ = (frame_ + 1) % 16;
        if (p->settled) fm->layerSort();
        const engine::Vec3& spot = spots[frame_ / 8];
        float dx = 0.01f * float(frame_ % 8) - 0.04f;
        p->transform().setPosition({spot.x + dx, spot.y + 0.5f * dx, p->transform().position().z});
    }

private:
    int frame_ = 0;
};

void BM_DragFrame(benchmark::State& state) {
    RebuiltHouse h(storeysFor(state));
    Game& g = *h.game;
    game::FurnitureManager* fm = g.fm();
    // The storeys are full: the two largest pieces standing alone on the lowest one make way for
    // the dragged chair, so that it has two spots to cross between.
    for (int n = 0; n < 2; ++n) {
        game::furnitureSize* makesWay = nullptr;
        int largest = 0;
        for (auto& e : fm->furnitureSizesOnFloor)
            if (auto* fs = dynamic_cast<game::furnitureSize*>(e.get());
                fs && fs->floorID == 0 && !fs->isCarpet() && !fs->fartherFurnitureSize &&
                fs->tableEyes.empty()) {
                const game::FurnitureItem* item =
                    game::FurnitureLibrary::returnFurnitureItem(fs->gameObject().name());
                int area = item ? item->width * item->height : 0;
                if (area > largest) largest = area, makesWay = fs;
            }
        if (makesWay) fm->removePiece(*makesWay, false);
        g.frames(1);
    }
    const std::string key = "0_0015_小熊椅子22";
    engine::GameObject* root = fm ? fm->LoadFurniture(key, 0, fm->nextFurnitureID()) : nullptr;
    game::furnitureSize* piece = root ? root->getComponentInChildren<game::furnitureSize>(true) : nullptr;
    if (!piece) {
        state.SkipWithError("the dragged piece could not be built");
        return;
    }
    piece->beginMove();
    std::vector<engine::Vec3> free;
    for (int c = 0; c < kGrid * kGrid && free.size() < 2; ++c) {
        engine::Vec3 at =
            setDownFor(key, game::house::floorCellCentre(g.house(), 0, c / kGrid, c % kGrid), Surface::Floor);
        piece->transform().setPosition({at.x, at.y, piece->transform().position().z});
        piece->checkPlacement();
        if (piece->settled) free.push_back(piece->transform().position());
    }
    if (free.empty()) {
        state.SkipWithError("no free spot for the dragged piece on the lowest storey");
        return;
    }
    auto* nudge = g.engine->scenes().activeScene()->createGameObject("finger")->addComponent<Nudge>();
    nudge->piece = piece;
    nudge->fm = fm;
    nudge->spots[0] = free.front();
    nudge->spots[1] = free.back();
    g.frames(32);
    std::vector<double> ms;
    for (auto _ : state) {
        auto t0 = Clock::now();
        g.engine->frame(kFrame);
        ms.push_back(msSince(t0));
    }
    Percentiles p = percentiles(ms);
    note(state, "drag p50", p.p50);
    note(state, "drag p99", p.p99);
    state.counters["spots"] = double(free.size());
    state.counters["pieces"] = g.pieces();
}

void BM_SortCold(benchmark::State& state) {
    RebuiltHouse h(storeysFor(state));
    game::FurnitureManager* fm = h.game->fm();
    std::mt19937 rng(5);
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        std::shuffle(fm->furnitureSizesOnFloor.begin(), fm->furnitureSizesOnFloor.end(), rng);
        std::shuffle(fm->furnitureSizesOnWall.begin(), fm->furnitureSizesOnWall.end(), rng);
        state.ResumeTiming();
        auto t0 = Clock::now();
        fm->layerSort();
        ms.push_back(msSince(t0));
    }
    note(state, "sort cold ms", percentiles(ms).p50);
    state.counters["floorList"] = double(fm->furnitureSizesOnFloor.size());
}

void BM_SortAfterMove(benchmark::State& state) {
    RebuiltHouse h(storeysFor(state));
    game::FurnitureManager* fm = h.game->fm();
    // A floor piece of the lowest storey standing on no table, moved one cell and back.
    game::furnitureSize* moved = nullptr;
    for (auto& e : fm->furnitureSizesOnFloor)
        if (auto* fs = dynamic_cast<game::furnitureSize*>(e.get());
            fs && fs->floorID == 0 && !fs->isCarpet() && !fs->fartherFurnitureSize && fs->root()) {
            moved = fs;
            break;
        }
    if (!moved) {
        state.SkipWithError("no floor piece to move");
        return;
    }
    fm->layerSort();
    engine::Transform& t = moved->root()->transform();
    const engine::Vec3 home = t.localPosition();
    const engine::Vec3 step{game::iso::kStepX, game::iso::kStepY, 0};
    std::vector<double> ms;
    int k = 0;
    for (auto _ : state) {
        t.setLocalPosition(++k % 2 ? home + step : home);
        auto t0 = Clock::now();
        fm->layerSort();
        ms.push_back(msSince(t0));
    }
    note(state, "sort move ms", percentiles(ms).p50);
}

// The whole start of a game that holds this house: a fresh engine, the scene built, the house
// rebuilt from the save, and one frame drawn by SDL's software renderer offscreen.
void BM_StartToFirstFrame(benchmark::State& state) {
    SavedHouse save(storeysFor(state));
    std::vector<double> runs;
    int pieces = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        Game g(save.folder.path());
        g.storeys = save.storeys;
        engine::SdlRenderOptions options;
        options.log = &g.engine->log();
        if (engine::StorageModule* storage = engine::StorageModule::of(*g.engine)) {
            options.images.resources = &storage->resources();
            options.images.bundles = &storage->bundles();
        }
        auto backend = engine::SdlRenderBackend::createOffscreen(engine::Graphics::kReferenceScreen, options);
        if (!backend) {
            state.SkipWithError("SDL's software renderer could not be made");
            return;
        }
        g.graphics->setBackend(std::move(backend));
        g.loadHouse();
        int frames = 0;
        while (!(g.fm() && g.fm()->restored()) && frames < 600) {
            g.engine->frame(kFrame);
            ++frames;
        }
        g.frames(2); // the delayed drawing order, then a frame of the finished house
        runs.push_back(msSince(t0));
        pieces = g.pieces();
        state.PauseTiming();
        g.engine->shutdown();
        g.engine.reset();
        state.ResumeTiming();
    }
    std::sort(runs.begin(), runs.end());
    note(state, "first frame ms", runs[runs.size() / 2]);
    state.counters["pieces"] = pieces;
}

void sizes(benchmark::internal::Benchmark* b) {
    for (int pieces : {60, 300, 1020, 3000})
        b->Arg(pieces);
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_Rebuild)->Apply(sizes)->Iterations(3);
BENCHMARK(BM_StartToFirstFrame)->Apply(sizes)->Iterations(3);
// Fewer frames for the largest house: enough for its p99, and the run stays short.
BENCHMARK(BM_IdleFrame)
    ->Arg(60)
    ->Arg(300)
    ->Arg(1020)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kTimedFrames);
BENCHMARK(BM_IdleFrame)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames / 3);
BENCHMARK(BM_DragFrame)
    ->Arg(60)
    ->Arg(300)
    ->Arg(1020)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kTimedFrames);
BENCHMARK(BM_DragFrame)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(kTimedFrames / 3);
BENCHMARK(BM_SortCold)->Apply(sizes)->Iterations(20);
BENCHMARK(BM_SortAfterMove)->Apply(sizes)->Iterations(200);

void printTable() {
    if (table().empty()) return;
    std::printf("\nhouse size (pieces) | ");
    for (const char* c : kColumns)
        std::printf("%s | ", c);
    std::printf("\n");
    for (auto& [pieces, row] : table()) {
        std::printf("%19d | ", pieces);
        for (const char* c : kColumns) {
            auto it = row.find(c);
            if (it == row.end())
                std::printf("%*s | ", int(std::string(c).size()), "-");
            else
                std::printf("%*.3f | ", int(std::string(c).size()), it->second);
        }
        std::printf("\n");
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printTable();
    return 0;
}
