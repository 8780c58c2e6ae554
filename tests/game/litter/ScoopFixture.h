// The real house scene in a test game, with the moves of a scoop: light the button, open the
// tray, strike the clumps with the shovel until they are clean.
#pragma once

#include "engine/testing/TestGame.h"
#include "game/scenes/MainScene.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game {
struct GameData;
}

namespace game::testing {

struct ScoopHouse {
    engine::TestGame game;
    MainSceneParts parts;

    explicit ScoopHouse(engine::TestGameConfig config = {});

    CleanShit& cleaning();
    ShitManager& manager();
    ChanshiTimer& timer();
    GameManager& gm();
    GameData& record();

    // The device clock an hour on, so the scoop button lights.
    void waitAnHour();
    // Presses the scoop button and lets the shovel swing in and the clumps appear.
    void openTray();
    // Strikes every clump with the held shovel until it is clean or `strikesPerClump` ran out.
    void strikeClumps(int strikesPerClump = 12);
    // The screen point over a world point.
    engine::Vec2 screenOf(engine::Vec3 world);
    int grainsLeft();
    std::vector<int32_t> clumpKinds();
};

std::filesystem::path shotFolder();
// Writes a save file of `json` (a partial record) as the newest slot of `dataFolder`.
void writeSlot(const std::filesystem::path& dataFolder, const std::string& json);

} // namespace game::testing
