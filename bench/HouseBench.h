// What the benchmarks of the house scene share: an engine with every module a runtime adds, the
// render list built each frame, a private data folder, a fixed clock at noon and the house scene
// ("mainScene", built by game::buildMainSceneParts) registered under its own name; and the
// furnishing of a storey the way a long-time player has it, set down through the real placement
// check. Header only: each bench_*.cpp is a binary of its own.
#pragma once

#include "engine/app/EngineModules.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/TemporaryFolder.h"
#include "engine/base/Log.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "game/cats/CatManager.h"
#include "game/house/catalogue/FurnitureItem.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/placement/IsoGeometry.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/house/HouseBuilder.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace house_bench {

inline constexpr float kFrame = 1.0f / 60.0f;

// Counts the log's warnings and errors, and shows the first few errors (a bench that quietly
// builds a broken house measures nothing).
struct LogWatch {
    std::string who;
    int warnings = 0, errors = 0;
    void attach(engine::Log& log) {
        log.addListener([this](const engine::LogLine& line) {
            if (line.level == engine::LogLevel::Warning) ++warnings;
            if (line.level == engine::LogLevel::Error || line.level == engine::LogLevel::Exception)
                if (++errors <= 5) std::fprintf(stderr, "%s: %s\n", who.c_str(), line.message.c_str());
        });
    }
};

// The engine and the house scene (not loaded yet: loadHouse). Its data folder is `dataFolder`, or
// a temporary folder of its own named after `who` when none is given.
class HouseGame {
public:
    std::unique_ptr<engine::Engine> engine;
    engine::Graphics* graphics = nullptr;
    game::MainSceneParts parts;
    LogWatch watch;

    explicit HouseGame(const std::string& who, std::optional<std::filesystem::path> dataFolder = {}) {
        watch.who = who;
        if (!dataFolder) {
            ownFolder_ = std::make_unique<engine::TemporaryFolder>();
            std::string error;
            if (!ownFolder_->create("cathouse-" + who, &error)) throw std::runtime_error(error);
            dataFolder = ownFolder_->path();
        }
        engine::EngineConfig ec;
        ec.seed = 1;
        ec.clock = std::make_unique<engine::ManualClock>(engine::DateTime{2024, 5, 1, 12, 0, 0, 0, 0});
        engine = std::make_unique<engine::Engine>(std::move(ec));
        engine->log().setStderr(false);
        watch.attach(engine->log());
        engine::Paths paths = engine::buildTreeAssetPaths();
        paths.persistentData = *dataFolder;
        engine::installEngineModules(*engine, {paths, engine::Graphics::kReferenceScreen, {}});
        graphics = engine::Graphics::of(*engine);
        engine->setDrawHook([this] { graphics->renderFrame(*engine); });
        engine->scenes().add("mainScene", [this](engine::Scene& s) {
            parts = game::buildMainSceneParts(s, engine::LaunchOptions{});
        });
        engine->scenes().add("empty", [](engine::Scene&) {});
    }
    HouseGame(const HouseGame&) = delete;
    HouseGame& operator=(const HouseGame&) = delete;
    ~HouseGame() {
        if (engine) engine->shutdown();
    }

    game::house::House& house() { return parts.house; }
    game::FurnitureManager* fm() { return parts.house.fm.get(); }
    int errors() const { return watch.errors; }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->frame(kFrame);
    }
    // Loads the house scene with at least `storeys` storeys; the first frame (Start) rebuilds it
    // from the save.
    void loadHouse(int storeys = 0) {
        engine->scenes().loadNow("mainScene");
        if (game::FloorsManager* floors = parts.house.floors.get(); floors && storeys > 0)
            floors->ensureStoreys(storeys);
    }
    // The pieces the furniture manager holds (its floor list also holds the cats).
    int placedPieces() {
        game::FurnitureManager* m = fm();
        if (!m) return 0;
        int n = int(m->furnitureSizesOnWall.size());
        for (auto& e : m->furnitureSizesOnFloor)
            if (dynamic_cast<game::furnitureSize*>(e.get())) ++n;
        return n;
    }
    // Adds cats of the name draw until the house has `count`.
    void growCats(int count) {
        game::CatManager* cats = parts.cats.get();
        while (cats && int(cats->cats.size()) < count) {
            std::optional<std::string> name = cats->returnCatName();
            if (!name || !cats->addCat(*name)) break;
        }
    }

private:
    std::unique_ptr<engine::TemporaryFolder> ownFolder_;
};

// --- furnishing a storey

inline constexpr int kGrid = 8; // cells a side of a floor grid and of a wall grid
// Per storey: 1 carpet, 2 tables with 4 small pieces on each, 4 pieces on each wall, 11 floor
// pieces (a lamp, five of 2 x 2 cells or less, five of 1 or 2 cells): 30.
inline constexpr int kTables = 2, kOnEachTable = 4, kOnEachWall = 4, kFloorPieces = 11;
inline constexpr int kPiecesPerStorey = 1 + kTables * (1 + kOnEachTable) + 2 * kOnEachWall + kFloorPieces;

// Catalogue keys by the role they play in the layout, taken from the catalogue as it is (so a
// renamed entry never empties the house), small enough for an 8 x 8 room.
struct Pools {
    std::vector<std::string> carpets, tables, tableTops, wall, floor, smallFloor, floorLamps;
    bool complete() const {
        return !carpets.empty() && !tables.empty() && !tableTops.empty() && !wall.empty() && !floor.empty() &&
               !smallFloor.empty() && !floorLamps.empty();
    }
};

inline Pools poolsFromCatalogue() {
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

inline const std::string& pick(const std::vector<std::string>& pool, int n) {
    return pool[size_t(n) % pool.size()];
}

enum class Surface { Floor, LeftWall, RightWall };

// Where to set piece `key` down so that its first eye lies on the centre of the cell at `cell`.
// The check queries under each eye and sees a placed piece only where that piece's eyes are,
// around the cell centres (half a cell each); eyes that come down off the centres can miss a
// taken cell. Set down this way, every eye is on a centre and the check is exact.
inline engine::Vec3 setDownFor(const std::string& key, engine::Vec3 cell, Surface surface) {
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
game::furnitureSize* placeSomewhere(game::house::House& house, const std::string& key, int start, int step,
                                    Surface surface, CellAt cellAt) {
    for (int k = 0; k < kGrid * kGrid; ++k) {
        int cell = (start + k * step) % (kGrid * kGrid);
        engine::Vec3 at = setDownFor(key, cellAt(cell / kGrid, cell % kGrid), surface);
        if (game::furnitureSize* p = game::house::placePiece(house, key, at)) return p;
    }
    return nullptr;
}

// What the placement check took, by role.
struct Placed {
    int carpets = 0, tables = 0, tableTops = 0, wall = 0, floor = 0;
    int total() const { return carpets + tables + tableTops + wall + floor; }
    Placed& operator+=(const Placed& o) {
        carpets += o.carpets, tables += o.tables, tableTops += o.tableTops, wall += o.wall, floor += o.floor;
        return *this;
    }
};

// Furnishes storey `s` of the loaded house: a carpet, two tables with small pieces on them, pieces
// on both walls, floor pieces and a lamp; then one frame, so that the refused tries go away.
inline Placed furnishStorey(HouseGame& g, const Pools& pools, int s) {
    auto& house = g.house();
    Placed placed;
    auto onFloor = [&](int row, int column) { return game::house::floorCellCentre(house, s, row, column); };
    if (placeSomewhere(house, pick(pools.carpets, s), 18, 13, Surface::Floor, onFloor)) ++placed.carpets;
    for (int t = 0; t < kTables; ++t) {
        game::furnitureSize* table =
            placeSomewhere(house, pick(pools.tables, s * 3 + t), t * 5, 1, Surface::Floor, onFloor);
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
            if (placeSomewhere(house, pick(pools.wall, s * 17 + right * 7 + w), w * 16 + right * 3, 13,
                               right ? Surface::RightWall : Surface::LeftWall, onWall))
                ++placed.wall;
    }
    for (int f = 0; f < kFloorPieces; ++f) {
        const std::string& key = f == 0  ? pick(pools.floorLamps, s)
                                 : f % 2 ? pick(pools.floor, s * 23 + f * 3)
                                         : pick(pools.smallFloor, s * 19 + f * 3);
        if (placeSomewhere(house, key, 0, 1, Surface::Floor, onFloor)) ++placed.floor;
    }
    g.frames(1);
    return placed;
}

} // namespace house_bench
