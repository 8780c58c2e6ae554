// What the view tests share: the shipped furniture catalogue, the fixture house lit by its light
// manager with a time-of-day clock and a switch sound.
#pragma once

#include "engine/testing/TestGame.h"
#include "game/scenes/house/HouseBuilder.h"

#include <memory>
#include <string>

namespace game {
class LightManager;
class timeManager;
} // namespace game

namespace view_test {

// Installs data/furniture_catalogue.json in FurnitureLibrary (once per test binary).
void loadCatalogue();

inline constexpr const char* kSwitchSound = "Sounds/lamp_switch";
inline constexpr const char* kFloorLamp = "0_0014_铅笔灯22";
inline constexpr const char* kOtherFloorLamp = "0_0020_枯树灯22";
inline constexpr const char* kTable = "树桩茶几33";

struct LitHouse {
    std::unique_ptr<engine::TestGame> game;
    game::house::House house;
    game::timeManager* clock = nullptr;

    // The fixture house, its device clock starting at `clock` ("YYYY-MM-DDTHH:MM:SS"), after
    // its first frames (Start and the 0.1 s delayed look have run).
    explicit LitHouse(const std::string& clock, game::house::HouseOptions options = {});
    game::LightManager& lights();
    // Places a piece on storey 0's floor cell (row, column); fails the test when it does not fit.
    game::furnitureSize* place(const std::string& key, int row, int column, int storey = 0);
    // The piece's lamp light (null for pieces without one).
    engine::GameObject* lampOf(game::furnitureSize* piece) const;
    int switchSounds();
};

} // namespace view_test
