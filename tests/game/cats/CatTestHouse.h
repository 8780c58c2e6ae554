// What the cat tests share: the shipped furniture catalogue, the fixture house with the cat
// manager built into it the way the house scene does (game/cats/CatSetup.h), and runs of the
// game over one private data folder, so a second run reads what the first one saved.
#pragma once

#include "engine/app/TemporaryFolder.h"
#include "engine/core/Ref.h"
#include "engine/testing/TestGame.h"
#include "game/scenes/house/HouseBuilder.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace game {
class CatController;
class CatManager;
struct GameData;
} // namespace game

namespace cats_test {

void loadCatalogue();
std::unique_ptr<engine::TemporaryFolder> makeDataFolder();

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

} // namespace cats_test
