/*
 * Starts a game on a given data folder with a house built in its scene, and gives tests short ways
 * to furnish it and read back what was saved. A HouseRun loads the shared catalogue first, then
 * builds the house and steps the game until it is ready. The placing helpers turn a storey and
 * cell, or an eye of a table, into the centre position that placePiece() takes, using the piece's
 * size from the catalogue. The saved...() readers do not save by themselves, so a test calls
 * save() before them.
 */
#include "HouseTestSupport.h"

#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/house/catalogue/FurnitureItem.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/placement/IsoGeometry.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>

namespace house_test {

namespace {

std::filesystem::path sourceDir() {
    // An environment variable that is set but empty counts as unset, and the path fixed at build
    // time is used.
    if (const char* dir = std::getenv("CATHOUSE_SOURCE_DIR"); dir && *dir) return dir;
    return CATHOUSE_SOURCE_DIR_DEFAULT;
}

} // namespace

void loadCatalogue() {
    // The library is shared by the whole process, so later calls return at once. A failed ASSERT
    // ends just this function, and the caller still runs on.
    if (game::FurnitureLibrary::isLoaded()) return;
    std::ifstream in(sourceDir() / "data" / "furniture_catalogue.json", std::ios::binary);
    ASSERT_TRUE(in) << "the furniture catalogue is missing";
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto error = game::FurnitureLibrary::load(std::string_view(text), "furniture_catalogue.json");
    ASSERT_FALSE(error.has_value()) << *error;
}

std::unique_ptr<engine::TemporaryFolder> makeDataFolder() {
    auto folder = std::make_unique<engine::TemporaryFolder>();
    std::string error;
    // ASSERT cannot be used in a function that returns a value. The folder object is returned even
    // when creating it failed, so callers get no null pointer.
    EXPECT_TRUE(folder->create("house-test", &error)) << error;
    return folder;
}

HouseRun::HouseRun(const std::filesystem::path& dataFolder, game::house::HouseOptions options,
                   std::function<void(game::house::House&, engine::Scene&)> configure) {
    loadCatalogue();
    engine::TestGameConfig config;
    config.dataFolder = dataFolder;
    game_ = std::make_unique<engine::TestGame>(std::move(config));
    game_->load([&](engine::Scene& scene) {
        house_ = game::house::buildHouse(scene, options);
        // The hook runs after the house is built and before the first step, so a test can still
        // change objects ahead of their Start.
        if (configure) configure(house_, scene);
    });
    game_->step(3); // Start: grids, the persistence pass, the rebuild; then the delayed drawing order
}

std::vector<game::FurnitureInfo> HouseRun::save() {
    auto* persistence = house_.persistence.get();
    EXPECT_NE(persistence, nullptr);
    if (!persistence) return {};
    EXPECT_TRUE(persistence->SaveGame());
    game::GameData* data = persistence->GetGameData();
    // Returns a copy, which stays usable after the run is gone. Missing data gives an empty list.
    return data && data->furnitureInfos ? *data->furnitureInfos : std::vector<game::FurnitureInfo>{};
}

std::vector<std::string> HouseRun::savedWallpaperNames() {
    game::GameData* data = house_.persistence ? house_.persistence->GetGameData() : nullptr;
    return data && data->wallpaperNames ? *data->wallpaperNames : std::vector<std::string>{};
}

std::vector<std::string> HouseRun::savedItemsData() {
    game::GameData* data = house_.persistence ? house_.persistence->GetGameData() : nullptr;
    return data && data->itemsData ? *data->itemsData : std::vector<std::string>{};
}

std::vector<int32_t> HouseRun::savedItemsNum() {
    game::GameData* data = house_.persistence ? house_.persistence->GetGameData() : nullptr;
    return data && data->itemsNum ? *data->itemsNum : std::vector<int32_t>{};
}

} // namespace house_test

namespace house_test {

namespace {

const game::FurnitureItem& itemOf(const std::string& key) {
    const game::FurnitureItem* item = game::FurnitureLibrary::returnFurnitureItem(key);
    // Throwing lets the function return a reference, and a mistyped key fails the test with its
    // name in the message.
    if (!item) throw std::runtime_error("no catalogue entry " + key);
    return *item;
}

} // namespace

game::furnitureSize* floorPieceAt(game::house::House& house, const std::string& key, int storey, int a0,
                                  int c0, bool mirrored) {
    const game::FurnitureItem& item = itemOf(key);
    game::iso::Point e = game::iso::floorEye(0, 0, item.width, item.height);
    // The piece's eye (0, 0) has to land on the cell, so its offset from the centre is taken away.
    // With an offset of (-1, 0.5) and a cell at (3, 2) the centre becomes (4, 1.5).
    engine::Vec3 cell = game::house::floorCellCentre(house, storey, a0, c0);
    // The same centre either way: a mirrored square footprint covers the same cells.
    return game::house::placePiece(house, key, {cell.x - e.x, cell.y - e.y, 0}, mirrored);
}

game::furnitureSize* wallPieceAt(game::house::House& house, const std::string& key, int storey, bool right,
                                 int row, int column) {
    const game::FurnitureItem& item = itemOf(key);
    game::iso::Point e = game::iso::wallEye(0, 0, item.width, item.height);
    engine::Vec3 cell = game::house::wallCellCentre(house, storey, right, row, column);
    // The right wall runs the other way, so the sideways offset changes sign. With e.x = 0.5 and a
    // cell at x = 2 the centre is at 1.5 on the left wall and at 2.5 on the right.
    float ex = right ? -e.x : e.x;
    return game::house::placePiece(house, key, {cell.x - ex, cell.y - e.y, 0});
}

game::furnitureSize* onTable(game::house::House& house, const std::string& key, game::furnitureSize& table,
                             int tableEye) {
    const game::FurnitureItem& item = itemOf(key);
    game::iso::Point e = game::iso::floorEye(0, 0, item.width, item.height);
    // The table must already be placed, as its eye's current world position is the target. An
    // index outside the list makes at() throw.
    engine::Vec3 at = table.tableEyes.at(size_t(tableEye))->transform().position();
    return game::house::placePiece(house, key, {at.x - e.x, at.y - e.y, 0});
}

} // namespace house_test
