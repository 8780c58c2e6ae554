/*
 * Starts test games with the house scene, with or without cats, and puts furniture on chosen
 * cells. HouseRun and CatRun both go through startGame, which loads the catalogue, then build the
 * scene inside load and step a few frames so that Start, the load pass and the rebuild are done
 * before a test looks at anything. The placement helpers turn a cell into a world position and
 * leave the placing itself to placePiece.
 */
#include "HouseTestSupport.h"

#include "game/cats/CatController.h"
#include "game/cats/CatManager.h"
#include "game/cats/CatSetup.h"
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
    if (const char* dir = std::getenv("CATHOUSE_SOURCE_DIR"); dir && *dir) return dir;
    return CATHOUSE_SOURCE_DIR_DEFAULT;
}

// The catalogue comes first because the house and the placement helpers look pieces up in it.
std::unique_ptr<engine::TestGame> startGame(const std::filesystem::path& dataFolder, uint32_t seed) {
    loadCatalogue();
    engine::TestGameConfig config;
    config.dataFolder = dataFolder;
    config.seed = seed;
    return std::make_unique<engine::TestGame>(std::move(config));
}

// Null when the house has no persistence or no record; the readers below turn that into an empty
// list.
game::GameData* lastRecord(const game::house::House& house) {
    auto* p = house.persistence.get();
    return p ? p->GetGameData() : nullptr;
}

} // namespace

// Loads once per process and returns at once after that. A failed ASSERT leaves only this
// function, so the caller carries on with the failure recorded.
void loadCatalogue() {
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
    EXPECT_TRUE(folder->create("house-test", &error)) << error;
    return folder;
}

// --- the house

HouseRun::HouseRun(const std::filesystem::path& dataFolder, game::house::HouseOptions options,
                   std::function<void(game::house::House&, engine::Scene&)> configure)
    : game_(startGame(dataFolder, 1)) {
    // configure runs after the house is built but before the first step, so its changes are in
    // place when Start runs.
    game_->load([&](engine::Scene& scene) {
        house_ = game::house::buildHouse(scene, options);
        if (configure) configure(house_, scene);
    });
    game_->step(3); // Start: grids, the persistence pass, the rebuild; then the delayed drawing order
}

// Saves, then returns a copy of the furniture list from the record. With no persistence the check
// fails the test and the early return avoids the null pointer.
std::vector<game::FurnitureInfo> HouseRun::save() {
    auto* persistence = house_.persistence.get();
    EXPECT_NE(persistence, nullptr);
    if (!persistence) return {};
    EXPECT_TRUE(persistence->SaveGame());
    game::GameData* data = persistence->GetGameData();
    return data && data->furnitureInfos ? *data->furnitureInfos : std::vector<game::FurnitureInfo>{};
}

// Reads the record as it stands and does not save, so changes made since the last save need save()
// first. The two readers below work the same way.
std::vector<std::string> HouseRun::savedWallpaperNames() {
    game::GameData* data = lastRecord(house_);
    return data && data->wallpaperNames ? *data->wallpaperNames : std::vector<std::string>{};
}

std::vector<std::string> HouseRun::savedItemsData() {
    game::GameData* data = lastRecord(house_);
    return data && data->itemsData ? *data->itemsData : std::vector<std::string>{};
}

std::vector<int32_t> HouseRun::savedItemsNum() {
    game::GameData* data = lastRecord(house_);
    return data && data->itemsNum ? *data->itemsNum : std::vector<int32_t>{};
}

// --- the house with its cats

CatHouse buildCatHouse(engine::Scene& scene, const CatHouseOptions& options) {
    // The cat manager can be created before or after the house, so tests can cover both orders.
    CatHouse h;
    if (options.catsFirst) h.cats = game::addCatManager(scene, {});
    h.house = game::house::buildHouse(scene, options.house);
    if (!options.catsFirst) {
        h.cats = game::addCatManager(scene, {.floors = h.house.floors, .furniture = h.house.fm});
    } else {
        // The house did not exist when the cats were added, so the links the other branch passes
        // in are filled in here.
        h.cats->floorsManager = h.house.floors;
        h.cats->furnitureManager = h.house.fm;
    }
    return h;
}

CatRun::CatRun(const std::filesystem::path& dataFolder, CatHouseOptions options, uint32_t seed)
    : game_(startGame(dataFolder, seed)) {
    game_->load([&](engine::Scene& scene) { house_ = buildCatHouse(scene, options); });
    // Start (the load pass, the rebuild), the delayed drawing order and the cats' own start.
    game_->step(5);
}

game::GameData* CatRun::record() const {
    return lastRecord(house_.house);
}

// Reports a house without persistence as false; unlike HouseRun::save it records no test failure
// itself.
bool CatRun::save() {
    auto* p = house_.house.persistence.get();
    return p && p->SaveGame();
}

game::CatController* catAt(game::CatManager& cats, size_t index) {
    return cats.cat(index);
}

// --- pieces on given cells

namespace {

// Throws on an unknown key, so the helpers below can use the reference without a check.
const game::FurnitureItem& itemOf(const std::string& key) {
    const game::FurnitureItem* item = game::FurnitureLibrary::returnFurnitureItem(key);
    if (!item) throw std::runtime_error("no catalogue entry " + key);
    return *item;
}

} // namespace

// Places a piece so that its eye falls on the centre of cell (a0, c0). floorEye at the origin
// gives the eye's offset from the piece, which is subtracted from the cell centre: with a centre
// of (3, 2) and an offset of (0.5, 1), the piece goes to (2.5, 1).
game::furnitureSize* floorPieceAt(game::house::House& house, const std::string& key, int storey, int a0,
                                  int c0, bool mirrored) {
    const game::FurnitureItem& item = itemOf(key);
    game::iso::Point e = game::iso::floorEye(0, 0, item.width, item.height);
    engine::Vec3 cell = game::house::floorCellCentre(house, storey, a0, c0);
    // The same centre either way: a mirrored square footprint covers the same cells.
    return game::house::placePiece(house, key, {cell.x - e.x, cell.y - e.y, 0}, mirrored);
}

game::furnitureSize* wallPieceAt(game::house::House& house, const std::string& key, int storey, bool right,
                                 int row, int column) {
    const game::FurnitureItem& item = itemOf(key);
    game::iso::Point e = game::iso::wallEye(0, 0, item.width, item.height);
    engine::Vec3 cell = game::house::wallCellCentre(house, storey, right, row, column);
    // On the right wall the offset runs the other way in x. With a cell at x 3 and an offset of
    // 0.5, the piece goes to 2.5 on the left wall and 3.5 on the right.
    float ex = right ? -e.x : e.x;
    return game::house::placePiece(house, key, {cell.x - ex, cell.y - e.y, 0});
}

game::furnitureSize* onTable(game::house::House& house, const std::string& key, game::furnitureSize& table,
                             int tableEye) {
    const game::FurnitureItem& item = itemOf(key);
    game::iso::Point e = game::iso::floorEye(0, 0, item.width, item.height);
    // Reads the eye's current position, so the table must already stand where it belongs. An index
    // outside tableEyes makes at() throw; a negative one becomes a huge size_t and throws too.
    engine::Vec3 at = table.tableEyes.at(size_t(tableEye))->transform().position();
    return game::house::placePiece(house, key, {at.x - e.x, at.y - e.y, 0});
}

} // namespace house_test
