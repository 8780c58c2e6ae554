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

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kStoreys = 10;
constexpr int kCats = 9;
constexpr int kGrid = 8; // cells a side of a floor grid and of a wall grid

// Per storey: 1 carpet, 2 tables with 4 small pieces on each, 4 pieces on each wall, 11 floor
// pieces (a lamp, five of 2 x 2 cells or less, five of 1 or 2 cells): 30.
constexpr int kTables = 2, kOnEachTable = 4, kOnEachWall = 4, kFloorPieces = 11;

// Catalogue keys by the role they play in the layout, taken from the catalogue as it is (so a
// renamed entry never empties the house), small enough for an 8 x 8 room.
struct Pools {
    std::vector<std::string> carpets, tables, tableTops, wall, floor, smallFloor, floorLamps;
};

Pools poolsFromCatalogue() {
    Pools p;
    for (const game::FurnitureItem& item : game::FurnitureLibrary::furnitureLibrary()) {
        const int area = item.width * item.height;
        if (item.type0 == game::furniture::kCarpet && area <= 20) {
            p.carpets.push_back(item.picName);
        } else if (item.type0 == game::furniture::kOnWall && item.width <= 3 && item.height <= 3) {
            p.wall.push_back(item.picName);
        } else if (item.type0 == game::furniture::kOnFloor) {
            if (item.tableHeight > 0 && item.width == 3 && item.height == 3)
                p.tables.push_back(item.picName);
            else if (item.tableHeight == game::furniture::kStandsOnTables && area == 1)
                p.tableTops.push_back(item.picName);
            else if (item.type1 == game::furniture::kFloorLamp && area <= 4)
                p.floorLamps.push_back(item.picName);
            else if (item.tableHeight <= 0 && area <= 2)
                p.smallFloor.push_back(item.picName);
            else if (item.tableHeight <= 0 && area <= 4)
                p.floor.push_back(item.picName);
        }
    }
    return p;
}

const std::string& pick(const std::vector<std::string>& pool, int n) {
    return pool[size_t(n) % pool.size()];
}

// Counts the log's warnings and errors, and shows the first few (a bench that quietly builds a
// broken house measures nothing).
struct LogWatch {
    int warnings = 0, errors = 0;
    void attach(engine::Log& log) {
        log.addListener([this](const engine::LogLine& line) {
            if (line.level == engine::LogLevel::Warning) ++warnings;
            if (line.level == engine::LogLevel::Error || line.level == engine::LogLevel::Exception) {
                if (++errors <= 5) std::fprintf(stderr, "bench_house_scene: %s\n", line.message.c_str());
            }
        });
    }
};

// An engine with every module a runtime adds, the render list built each frame, a private data
// folder, a fixed clock at noon, and the house scene registered under its own name.
struct Game {
    std::filesystem::path dataFolder;
    std::unique_ptr<engine::Engine> engine;
    engine::Graphics* graphics = nullptr;
    game::MainSceneParts parts;
    LogWatch watch;

    explicit Game(std::filesystem::path folder)
        : dataFolder(std::move(folder)) {
        engine::EngineConfig ec;
        ec.seed = 1;
        ec.clock = std::make_unique<engine::ManualClock>(engine::DateTime{2024, 5, 1, 12, 0, 0, 0, 0});
        engine = std::make_unique<engine::Engine>(std::move(ec));
        engine->log().setStderr(false);
        watch.attach(engine->log());
        engine::Paths paths = engine::buildTreeAssetPaths();
        paths.persistentData = dataFolder;
        engine::installEngineModules(*engine, {paths, engine::Graphics::kReferenceScreen, {}});
        graphics = engine::Graphics::of(*engine);
        engine->setDrawHook([this] { graphics->renderFrame(*engine); });
        engine->scenes().add("mainScene", [this](engine::Scene& s) {
            parts = game::buildMainSceneParts(s, engine::LaunchOptions{});
        });
        engine->scenes().add("empty", [](engine::Scene&) {});
    }
    ~Game() {
        if (engine) engine->shutdown();
    }

    game::house::House& house() { return parts.house; }
    game::FurnitureManager* fm() { return parts.house.fm.get(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->frame(kFrame);
    }
    // Loads the house scene with its ten storeys; the first frame (Start) rebuilds it from the save.
    void loadHouse() {
        engine->scenes().loadNow("mainScene");
        if (game::FloorsManager* floors = parts.house.floors.get()) floors->ensureStoreys(kStoreys);
    }
    int placedPieces() {
        game::FurnitureManager* m = fm();
        if (!m) return 0;
        int n = int(m->furnitureSizesOnWall.size());
        for (auto& e : m->furnitureSizesOnFloor)
            if (dynamic_cast<game::furnitureSize*>(e.get())) ++n; // the floor list also holds the cats
        return n;
    }
};

enum class Surface { Floor, LeftWall, RightWall };

// Where to set piece `key` down so that its first eye lies on the centre of the cell at `cell`.
// The check queries under each eye and sees a placed piece only where that piece's eyes are,
// around the cell centres (half a cell each); eyes that come down off the centres can miss a
// taken cell. Set down this way, every eye is on a centre and the check is exact.
engine::Vec3 setDownFor(const std::string& key, engine::Vec3 cell, Surface surface) {
    const game::FurnitureItem* item = game::FurnitureLibrary::returnFurnitureItem(key);
    if (!item) return cell;
    game::iso::Point e = surface == Surface::Floor ? game::iso::floorEye(0, 0, item->width, item->height)
                                                   : game::iso::wallEye(0, 0, item->width, item->height);
    if (surface == Surface::RightWall) e.x = -e.x; // the right wall shows a piece mirrored
    return {cell.x - e.x, cell.y - e.y, cell.z};
}

// Tries `key` on the cells of a grid in turn, from cell `start` on in steps of `step` (odd, so
// every cell of the 64 comes once), until the placement check takes it.
template <class CellAt>
game::furnitureSize* placeSomewhere(Game& g, const std::string& key, int start, int step, Surface surface,
                                    CellAt cellAt) {
    for (int k = 0; k < kGrid * kGrid; ++k) {
        int cell = (start + k * step) % (kGrid * kGrid);
        engine::Vec3 at = setDownFor(key, cellAt(cell / kGrid, cell % kGrid), surface);
        if (game::furnitureSize* p = game::house::placePiece(g.house(), key, at)) return p;
    }
    return nullptr;
}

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

// What the placement check took, by role.
struct Placed {
    int carpets = 0, tables = 0, tableTops = 0, wall = 0, floor = 0;
    int total() const { return carpets + tables + tableTops + wall + floor; }
};

// Furnishes every storey.
Placed furnish(Game& g) {
    Pools pools = poolsFromCatalogue();
    if (pools.carpets.empty() || pools.tables.empty() || pools.tableTops.empty() || pools.wall.empty() ||
        pools.floor.empty() || pools.smallFloor.empty() || pools.floorLamps.empty())
        return {};
    auto& house = g.house();
    Placed placed;
    for (int s = 0; s < kStoreys; ++s) {
        auto onFloor = [&](int row, int column) {
            return game::house::floorCellCentre(house, s, row, column);
        };
        if (placeSomewhere(g, pick(pools.carpets, s), 18, 13, Surface::Floor, onFloor)) ++placed.carpets;
        for (int t = 0; t < kTables; ++t) {
            game::furnitureSize* table =
                placeSomewhere(g, pick(pools.tables, s * 3 + t), t * 5, 1, Surface::Floor, onFloor);
            if (!table) continue;
            ++placed.tables;
            int onIt = 0;
            for (size_t e = 0; e < table->tableEyes.size() && onIt < kOnEachTable; e += 2) {
                engine::GameObject* eye = table->tableEyes[e].get();
                if (!eye) continue;
                const std::string& key = pick(pools.tableTops, s * 11 + t * 5 + onIt);
                if (game::house::placePiece(house, key, eye->transform().position())) ++onIt;
            }
            placed.tableTops += onIt;
        }
        for (int right = 0; right < 2; ++right) {
            auto onWall = [&](int row, int column) {
                return game::house::wallCellCentre(house, s, right == 1, row, column);
            };
            for (int w = 0; w < kOnEachWall; ++w)
                if (placeSomewhere(g, pick(pools.wall, s * 17 + right * 7 + w), w * 16 + right * 3, 13,
                                   right ? Surface::RightWall : Surface::LeftWall, onWall))
                    ++placed.wall;
        }
        for (int f = 0; f < kFloorPieces; ++f) {
            const std::string& key = f == 0  ? pick(pools.floorLamps, s)
                                     : f % 2 ? pick(pools.floor, s * 23 + f * 3)
                                             : pick(pools.smallFloor, s * 19 + f * 3);
            if (placeSomewhere(g, key, 0, 1, Surface::Floor, onFloor)) ++placed.floor;
        }
        g.frames(1); // the refused tries go away at the end of the frame
    }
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
        game = std::make_unique<Game>(folder.path());
        game->loadHouse();
        game->frames(3); // Start, the (empty) rebuild, the delayed drawing order and the first cat
        placed = furnish(*game);
        if (game::CatManager* cats = game->parts.cats.get())
            while (int(cats->cats.size()) < kCats) {
                std::optional<std::string> name = cats->returnCatName();
                if (!name || !cats->addCat(*name)) break;
            }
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
        g.loadHouse();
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
