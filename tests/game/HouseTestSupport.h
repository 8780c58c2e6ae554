// What the house, cat and manager tests share: the shipped furniture catalogue installed once per
// test binary, the fixture house in a TestGame over a private data folder (so a second run reads
// what the first one saved), with or without the cat manager built in the way the house scene
// does it (game/cats/CatSetup.h), and helpers that set pieces down on given cells.
#pragma once

#include "engine/app/TemporaryFolder.h"
#include "engine/core/Ref.h"
#include "engine/testing/TestGame.h"
#include "game/core/FurnitureInfo.h"
#include "game/scenes/house/HouseBuilder.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace game {
class CatController;
class CatManager;
class furnitureSize;
struct GameData;
} // namespace game

namespace house_test {

// Installs data/furniture_catalogue.json in FurnitureLibrary (once; later calls do nothing).
void loadCatalogue();

// A temporary folder for a test's runs.
std::unique_ptr<engine::TemporaryFolder> makeDataFolder();

// One run of the game on the fixture house.
class HouseRun {
public:
    // `configure` runs on the built fixture before its first frame (hooks, extra objects).
    explicit HouseRun(const std::filesystem::path& dataFolder, game::house::HouseOptions options = {},
                      std::function<void(game::house::House&, engine::Scene&)> configure = {});
    engine::TestGame& game() { return *game_; }
    game::house::House& house() { return house_; }
    // Asks the persistence manager to save; returns the furniture records it wrote.
    std::vector<game::FurnitureInfo> save();
    // The wallpaper keys of the last save record.
    std::vector<std::string> savedWallpaperNames();
    std::vector<std::string> savedItemsData();
    std::vector<int32_t> savedItemsNum();

private:
    std::unique_ptr<engine::TestGame> game_;
    game::house::House house_;
};

// --- the house with its cats

struct CatHouseOptions {
    game::house::HouseOptions house;
    // The cat manager is made before the house, so its participant loads before the floors
    // manager's (the order a scene may well have).
    bool catsFirst = false;
};

struct CatHouse {
    game::house::House house;
    engine::Ref<game::CatManager> cats;
};

CatHouse buildCatHouse(engine::Scene& scene, const CatHouseOptions& options = {});

// One run of the game on the cat house.
class CatRun {
public:
    CatRun(const std::filesystem::path& dataFolder, CatHouseOptions options = {}, uint32_t seed = 1);
    engine::TestGame& game() { return *game_; }
    game::house::House& house() { return house_.house; }
    game::CatManager& cats() { return *house_.cats; }
    game::GameData* record() const;
    bool save();

private:
    std::unique_ptr<engine::TestGame> game_;
    CatHouse house_;
};

// The cat at roster position `index`, or null.
game::CatController* catAt(game::CatManager& cats, size_t index);

// --- pieces on given cells

// Sets piece `key` down with its eye (0, 0) on floor cell (row a0, column c0) of `storey` (its
// footprint covering rows a0 .. a0 + width - 1 and columns c0 .. c0 + height - 1; a mirrored piece
// keeps that footprint's centre). Null when the spot is not valid.
game::furnitureSize* floorPieceAt(game::house::House& house, const std::string& key, int storey, int a0,
                                  int c0, bool mirrored = false);
// ... with its eye (0, 0) on wall cell (row, column) of the left or right wall.
game::furnitureSize* wallPieceAt(game::house::House& house, const std::string& key, int storey, bool right,
                                 int row, int column);
// ... with its eye (0, 0) on table eye `tableEye` of `table`.
game::furnitureSize* onTable(game::house::House& house, const std::string& key, game::furnitureSize& table,
                             int tableEye);

} // namespace house_test

namespace game {
// Readable records in test failures.
inline void PrintTo(const FurnitureInfo& i, std::ostream* os) {
    *os << "{" << i.name << " (" << i.furniturePosition.x << ", " << i.furniturePosition.y << ", "
        << i.furniturePosition.z << ") flip " << i.flip << " storey " << i.floorID << " id " << i.id << " on "
        << i.fartherID << "}";
}
} // namespace game
