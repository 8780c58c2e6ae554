/*
 * Builds the fixture house with its cats and runs the game on it. A run loads the shared catalogue
 * first, then builds the scene over the given data folder and steps it until the cats are placed.
 * Saving goes through the house's persistence manager, so a later run over the same folder reads
 * the result. The folder object must outlive the runs that use it.
 */
#include "CatTestHouse.h"

#include "game/cats/CatController.h"
#include "game/cats/CatManager.h"
#include "game/cats/CatSetup.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/house/catalogue/FurnitureLibrary.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace cats_test {

namespace {

// A variable that is set but empty counts as not set.
std::filesystem::path sourceDir() {
    if (const char* dir = std::getenv("CATHOUSE_SOURCE_DIR"); dir && *dir) return dir;
    return CATHOUSE_SOURCE_DIR_DEFAULT;
}

} // namespace

// The library is shared by the whole process, so later calls return at once. The function returns
// void because the ASSERT macros need that.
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
    EXPECT_TRUE(folder->create("cats-test", &error)) << error;
    return folder;
}

// With `catsFirst` the manager exists before the house and starts without references, so they are
// filled in afterwards, before the first step can use them.
CatHouse buildCatHouse(engine::Scene& scene, const CatHouseOptions& options) {
    CatHouse h;
    if (options.catsFirst) h.cats = game::addCatManager(scene, {});
    h.house = game::house::buildHouse(scene, options.house);
    if (!options.catsFirst) {
        h.cats = game::addCatManager(scene, {.floors = h.house.floors, .furniture = h.house.fm});
    } else {
        h.cats->floorsManager = h.house.floors;
        h.cats->furnitureManager = h.house.fm;
    }
    return h;
}

// The order matters: the catalogue before the house that is built from it, and folder and seed
// before the game is created.
CatRun::CatRun(const std::filesystem::path& dataFolder, CatHouseOptions options, uint32_t seed) {
    loadCatalogue();
    engine::TestGameConfig config;
    config.dataFolder = dataFolder;
    config.seed = seed;
    game_ = std::make_unique<engine::TestGame>(std::move(config));
    game_->load([&](engine::Scene& scene) { house_ = buildCatHouse(scene, options); });
    // Start (the load pass, the rebuild), the delayed drawing order and the cats' own start.
    game_->step(5);
}

// Null when the house was built without persistence.
game::GameData* CatRun::record() const {
    auto* p = house_.house.persistence.get();
    return p ? p->GetGameData() : nullptr;
}

bool CatRun::save() {
    auto* p = house_.house.persistence.get();
    return p && p->SaveGame();
}

game::CatController* catAt(game::CatManager& cats, size_t index) {
    return cats.cat(index);
}

} // namespace cats_test
