// The house: the drawing order of 50, 300 and 1 000 floor elements (a list already in order,
// and a shuffled one), rebuilding a house of 300 saved pieces from its save record, and one whole
// frame of that house, idle and with a piece being dragged (its placement check and the drawing
// order every frame, as the drag handler runs them).
#include "engine/app/EngineModules.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/core/GameData.h"
#include "game/house/catalogue/FurnitureItem.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/placement/DrawingOrder.h"
#include "game/house/placement/IsoGeometry.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/scenes/house/HouseBuilder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <fstream>
#include <iterator>
#include <numeric>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

using engine::Vec2;
using game::drawing::Corners;

// Going up one in a adds a step to x and takes one from y; going up one in c adds a step to both.
// Cell (0, 0) lies at (kStepX, 0) and cell (1, 0) at (2 * kStepX, -kStepY).
engine::Vec2 cellCentre(int a, int c) {
    return {float(c + 1 + a) * game::iso::kStepX, float(c - a) * game::iso::kStepY};
}

// Pieces of 1 to 3 cells a side on free cells of a large floor, as a player's house has them.
std::vector<Corners> housedLayout(int n, uint32_t seed) {
    constexpr int kSide = 100;
    std::mt19937 rng(seed);
    std::vector<bool> taken(kSide * kSide, false);
    std::uniform_int_distribution<int> cell(0, kSide - 1), size(1, 3);
    std::vector<Corners> out;
    // Draws pieces at random and drops those that do not fit, so the loop ends only if n pieces
    // can find room. A thousand pieces of about 4 cells each take some 4,000 of the 10,000 cells.
    while (int(out.size()) < n) {
        int a0 = cell(rng), c0 = cell(rng), W = size(rng), H = size(rng);
        // A piece running over the edge starts as not free, which also stops the loops below from
        // indexing past `taken`: a0 = 99 with W = 2 gives 101 > 100.
        bool free = a0 + W <= kSide && c0 + H <= kSide;
        for (int a = a0; free && a < a0 + W; ++a)
            for (int c = c0; free && c < c0 + H; ++c)
                free = !taken[size_t(a * kSide + c)];
        if (!free) continue;
        for (int a = a0; a < a0 + W; ++a)
            for (int c = c0; c < c0 + H; ++c)
                taken[size_t(a * kSide + c)] = true;
        // The offset of the piece's first eye from its origin; taking it away puts that eye
        // exactly on the centre of cell (a0, c0).
        game::iso::Point e = game::iso::floorEye(0, 0, W, H);
        Vec2 origin = cellCentre(a0, c0) - Vec2{e.x, e.y};
        auto at = [&](int i, int j) {
            game::iso::Point p = game::iso::floorEye(i, j, W, H);
            return Vec2{origin.x + p.x, origin.y + p.y};
        };
        // The first index runs over H and the second over W. For a piece of one cell all four
        // corners are the same point.
        out.push_back({at(0, 0), at(0, W - 1), at(H - 1, 0), at(H - 1, W - 1)});
    }
    return out;
}

// Sorts indices into `corners`, not the corners themselves. The layout and the shuffle have fixed
// seeds, so each run of the benchmark sorts the same input.
void orderOf(benchmark::State& state, bool shuffled) {
    const int n = int(state.range(0));
    std::vector<Corners> corners = housedLayout(n, 2024);
    std::vector<int> start(static_cast<size_t>(n));
    std::iota(start.begin(), start.end(), 0);
    if (shuffled) {
        std::shuffle(start.begin(), start.end(), std::mt19937(7));
    } else {
        // Sorting once outside the timing gives the timed sort its own result as input, which is
        // the case of a list already in order.
        game::drawing::bubbleSort(start, corners, game::drawing::Surface::Floor, {});
    }
    size_t comparisons = 0;
    for (auto _ : state) {
        // The sort reorders its argument in place, so each iteration needs a fresh copy; without
        // it only the first would see the shuffled list. The copy is part of the measured time.
        std::vector<int> order = start;
        auto stats = game::drawing::bubbleSort(order, corners, game::drawing::Surface::Floor, {});
        comparisons = stats.comparisons;
        benchmark::DoNotOptimize(order.data());
    }
    state.counters["elements"] = n;
    state.counters["comparisons"] = double(comparisons);
}

void BM_FloorOrderInOrder(benchmark::State& state) {
    orderOf(state, false);
}
void BM_FloorOrderShuffled(benchmark::State& state) {
    orderOf(state, true);
}
BENCHMARK(BM_FloorOrderInOrder)->Arg(50)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FloorOrderShuffled)->Arg(50)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

// --- restoring a saved house

void loadCatalogue() {
    // The catalogue is shared by the whole process, so whichever benchmark runs first loads it and
    // the later ones return here.
    if (game::FurnitureLibrary::isLoaded()) return;
    engine::Paths paths = engine::buildTreeAssetPaths();
    std::ifstream in(paths.resources / "furniture_catalogue.json", std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (auto error = game::FurnitureLibrary::load(std::string_view(text), "furniture_catalogue.json"))
        throw std::runtime_error(*error);
}

// 300 records of a furnished house of ten storeys: floor pieces, carpets, tables with pieces on
// them, lamps, and wall pieces on both walls.
game::GameData savedHouse(int pieces, int storeys) {
    const char* floorKeys[] = {"0_0015_小熊椅子22", "懒人沙发53", "猫爪地毯5X4 (3)", "0_0016_南瓜22",
                               "mygf_0012_11墨水瓶"};
    const char* wallKeys[] = {"雪花相框33", "1壁灯22", "秋日木窗5X5"};
    std::vector<game::FurnitureInfo> infos;
    // Ids start at 1 because 0 in a record's last field means that the piece stands on no table.
    int id = 1;
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> cell(0, 7);
    while (int(infos.size()) < pieces) {
        int storey = int(infos.size()) % storeys;
        float lift = float(storey) * game::FloorsManager::kStoreyHeight;
        // Cells 0 to 7 give 1 to 15 steps in x; taking away 8 centres the floor on x = 0, from -7
        // to 7 steps.
        Vec2 at = cellCentre(cell(rng), cell(rng)) - Vec2{8 * game::iso::kStepX, 0};
        // Each ten records hold a table with its piece (kind 0, two records), five floor pieces
        // (kinds 2 to 6) and three wall pieces (7 to 9). For 300 records that makes 60, 150 and
        // 90.
        int kind = int(infos.size()) % 10;
        // A table adds two records at once, so it needs room for both; with one place left the
        // record becomes a floor piece and the count never passes `pieces`.
        if (kind == 0 && int(infos.size()) + 2 <= pieces) {
            // Kept in a variable because the next record names this id as the table it stands on.
            int table = id++;
            infos.emplace_back("树桩茶几33", engine::Vec3{at.x, at.y + lift, -4}, false, table, false, storey,
                               0);
            // Unlike the other records, this position includes neither the cell nor the storey's
            // lift.
            infos.emplace_back("0_0007_茶壶-22", engine::Vec3{0.72f, 0.8f, -4}, false, id++, false, storey,
                               table);
        } else if (kind < 7) {
            infos.emplace_back(floorKeys[kind % 5], engine::Vec3{at.x, at.y + lift, -4}, false, id++,
                               kind % 2 == 0, storey, 0);
        } else {
            // Wall pieces hang 4.0 to 5.4 above the base of their storey, and the flag below
            // follows the side of x = 0 they are on.
            float wy = lift + 4.0f + float(cell(rng)) * 0.2f;
            infos.emplace_back(wallKeys[kind % 3], engine::Vec3{at.x, wy, -4}, false, id++, at.x > 0, storey,
                               0);
        }
    }
    game::GameData data;
    data.furnitureInfos = infos;
    data.wallpaperNames = std::vector<std::string>(size_t(storeys) * 5, "冰雪壁纸");
    return data;
}

// Times only the rebuild from the records and the first drawing order. No frame is run, so both
// steps are called by hand; building and unloading the scene stay outside the timing.
void BM_RestoreHouse(benchmark::State& state) {
    loadCatalogue();
    const int pieces = int(state.range(0));
    constexpr int kStoreys = 10;
    game::GameData saved = savedHouse(pieces, kStoreys);
    engine::Engine engine;
    engine.log().setStderr(false);
    engine::EngineModulesConfig config;
    config.paths = engine::buildTreeAssetPaths();
    engine::installEngineModules(engine, std::move(config));
    game::house::House house;
    // Runs at each load of the scene and refills `house`, so its pointers must be read again after
    // a load and not kept from the round before.
    engine.scenes().add("house", [&](engine::Scene& s) {
        game::house::HouseOptions options;
        options.storeys = kStoreys;
        // With persistence off, the records come only from the LoadData call below.
        options.persistence = false;
        options.interface = false;
        house = game::house::buildHouse(s, options);
    });
    engine.scenes().add("empty", [](engine::Scene&) {});
    size_t built = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine.scenes().loadNow("house");
        // A copy for each round keeps `saved` the same, whatever the load does to the data it is
        // handed.
        game::GameData data = saved;
        house.fm->LoadData(data);
        state.ResumeTiming();
        house.fm->LoadFurniturePosition();
        house.fm->layerSort(); // what the restore runs 0.01 s later
        state.PauseTiming();
        built = house.fm->furnitureSizesOnFloor.size() + house.fm->furnitureSizesOnWall.size();
        // Leaves the furnished scene so that the next round starts from a newly built house and
        // does not add to this one.
        engine.scenes().loadNow("empty");
        state.ResumeTiming();
    }
    state.counters["pieces"] = double(built);
}
BENCHMARK(BM_RestoreHouse)->Arg(300)->Unit(benchmark::kMillisecond);

// Moves a piece to and fro over the floor each frame and recomputes the drawing order while its
// spot is valid, as a finger dragging it does.
class DragAlong : public engine::Component {
    ENGINE_COMPONENT(DragAlong)
public:
    engine::Ref<game::furnitureSize> piece;
    engine::Ref<game::FurnitureManager> fm;
    void Update() override {
        game::furnitureSize* p = piece.get();
        if (!p || !fm) return;
        // A cycle of 40 frames: x climbs from -2.0 by 0.1 a frame to 0.0 at phase 20, then comes
        // back, with phase 39 at -1.9.
        phase_ = (phase_ + 1) % 40;
        float x = -2.0f + 0.1f * float(phase_ < 20 ? phase_ : 40 - phase_);
        p->transform().setPosition({x, 0.3f, p->transform().position().z});
        // The placement check is not called here, so `settled` is whatever the piece's own code
        // last left in it.
        if (p->settled) fm->layerSort();
    }

private:
    int phase_ = 0;
};

// Builds the saved house, lets it settle for three frames, then times whole frames. The dragged
// piece is added only after the rebuild, so it is not one of the saved records.
void houseFrame(benchmark::State& state, bool dragging) {
    loadCatalogue();
    constexpr int kStoreys = 10;
    game::GameData saved = savedHouse(300, kStoreys);
    engine::Engine engine;
    engine.log().setStderr(false);
    engine::EngineModulesConfig config;
    config.paths = engine::buildTreeAssetPaths();
    engine::installEngineModules(engine, std::move(config));
    game::house::House house;
    engine.scenes().add("house", [&](engine::Scene& s) {
        game::house::HouseOptions options;
        options.storeys = kStoreys;
        options.persistence = false;
        house = game::house::buildHouse(s, options);
        // The records must be in the manager before the first frame, since the rebuild happens in
        // the untimed frames below.
        house.fm->LoadData(saved);
    });
    engine.scenes().loadNow("house");
    for (int i = 0; i < 3; ++i)
        engine.frame(1.0f / 60); // Start, the rebuild, the delayed order
    if (dragging) {
        engine::GameObject* root =
            house.fm->LoadFurniture("0_0015_小熊椅子22", 0, house.fm->nextFurnitureID());
        // The mover sits on an object of its own, so the engine's frame calls its Update and the
        // timed loop is the same for both cases.
        auto* drag = engine.scenes().activeScene()->createGameObject("finger")->addComponent<DragAlong>();
        drag->piece = root->getComponentInChildren<game::furnitureSize>(true);
        drag->fm = house.fm;
    }
    for (auto _ : state)
        engine.frame(1.0f / 60);
    state.counters["pieces"] =
        double(house.fm->furnitureSizesOnFloor.size() + house.fm->furnitureSizesOnWall.size());
}

void BM_HouseFrameIdle(benchmark::State& state) {
    houseFrame(state, false);
}
void BM_HouseFrameDragging(benchmark::State& state) {
    houseFrame(state, true);
}
BENCHMARK(BM_HouseFrameIdle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HouseFrameDragging)->Unit(benchmark::kMillisecond);

} // namespace
