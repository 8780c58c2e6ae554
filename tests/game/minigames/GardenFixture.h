// The real house scene with its garden, driven by pointer input, for the fishing and farming
// tests and their input scripts.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Ref.h"
#include "engine/testing/TestGame.h"
#include "game/scenes/MainScene.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace game::minigames {
class Chop;
class FarmMode;
class FarmPoint;
class Fishing;
class farmLand;
class fish;
} // namespace game::minigames

namespace garden_test {

std::filesystem::path sourceDir();
std::filesystem::path shotFolder();

class GardenHouse {
public:
    // In `dataFolder` when given (a restart reads the saves there), else a fresh folder; with
    // `panDown` the camera is dragged down to the lawn first, as a player would.
    explicit GardenHouse(std::filesystem::path dataFolder = {}, bool panDown = true);

    engine::TestGame& game() { return *game_; }
    void lookAtGarden();
    game::GameManager& gm() { return *parts_.house.gm; }
    game::minigames::fish& fish();
    game::minigames::Fishing& fishing();
    game::minigames::farmLand& land();
    game::minigames::FarmMode& farmMode();
    game::minigames::Chop& tree();
    game::minigames::FarmPoint& plot(int index); // 1..6

    // Taps at a world point through the screen, as a finger would.
    void tapAt(engine::Vec2 world);
    void tapPier();
    void tapTree();
    void tapPlot(int index);
    void tapButton(const char* name); // "DigButton" or "FillButton", where it shows now
    void click(const std::string& path);
    // Steps until `done` holds or `seconds` have passed; true when it held.
    bool stepUntil(const std::function<bool()>& done, double seconds);
    // Casts and steps until the bite's catch window is open.
    bool castAndWaitForBite();
    int branches();
    std::string screenshot(const std::string& name);

private:
    engine::TemporaryFolder folder_;
    std::unique_ptr<engine::TestGame> game_;
    game::MainSceneParts parts_;
    engine::Ref<engine::GameObject> garden_;
};

} // namespace garden_test
