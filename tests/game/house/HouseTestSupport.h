// What the house tests share: the shipped furniture catalogue installed once per test binary,
// a fixture house in a TestGame, and save and restart helpers.
#pragma once

#include "engine/app/TemporaryFolder.h"
#include "engine/testing/TestGame.h"
#include "game/core/FurnitureInfo.h"
#include "game/scenes/house/HouseBuilder.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace house_test {

// Installs data/furniture_catalogue.json in FurnitureLibrary (once; later calls do nothing).
void loadCatalogue();

// One run of the game on the fixture house, with a private data folder that can outlive it (so
// a second run reads what the first one saved).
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

// A temporary folder for a test's runs.
std::unique_ptr<engine::TemporaryFolder> makeDataFolder();

} // namespace house_test

namespace game {
class furnitureSize;
}

namespace house_test {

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

#include <ostream>

namespace game {
// Readable records in test failures.
inline void PrintTo(const FurnitureInfo& i, std::ostream* os) {
    *os << "{" << i.name << " (" << i.furniturePosition.x << ", " << i.furniturePosition.y << ", "
        << i.furniturePosition.z << ") flip " << i.flip << " storey " << i.floorID << " id " << i.id << " on "
        << i.fartherID << "}";
}
} // namespace game
