/*
 * Loads the main scene into a test game and plays a scoop in it through clicks and pointer moves,
 * with readings for the tests to check. The constructor fills `parts`, and the accessors follow
 * its references anew on each call. The moves build on one another: the hour passes, the tray
 * opens, then the clumps are struck.
 */
#include "ScoopFixture.h"

#include "engine/app/LaunchOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/litter/CatShit.h"
#include "game/litter/ChanshiTimer.h"
#include "game/litter/CleanShit.h"
#include "game/litter/ShitManager.h"
#include "game/manager/GameManager.h"

#include <fstream>
#include <gtest/gtest.h>

namespace game::testing {

// `parts` is declared after `game`, so it is destroyed first, while the scene it refers to still
// exists.
ScoopHouse::ScoopHouse(engine::TestGameConfig config)
    : game(std::move(config)) {
    game.load([this](engine::Scene& s) { parts = buildMainSceneParts(s, engine::LaunchOptions{}); },
              "mainScene");
    game.step(2);
}

CleanShit& ScoopHouse::cleaning() {
    return *parts.litter.cleaning.get();
}
ShitManager& ScoopHouse::manager() {
    return *parts.litter.manager.get();
}
ChanshiTimer& ScoopHouse::timer() {
    return *parts.litter.timer.get();
}
GameManager& ScoopHouse::gm() {
    return *parts.house.gm.get();
}
GameData& ScoopHouse::record() {
    return *parts.house.persistence->GetGameData();
}

void ScoopHouse::waitAnHour() {
    game.advanceClock(3600);
    game.step(2);
}

void ScoopHouse::openTray() {
    EXPECT_TRUE(game.click("Canvas/mainUI/ScoopButton/Face"));
    game.stepSeconds(1.0);
}

// A point the camera cannot map comes back as (0,0).
engine::Vec2 ScoopHouse::screenOf(engine::Vec3 world) {
    auto p = game.worldToScreen({world.x, world.y});
    return p ? *p : engine::Vec2{};
}

// The handle is held 1 above the shovel's origin, so the pointer stays 1 above where the shovel
// should be. A strike lifts the shovel to 1.4 over the clump, then brings it 0.2 below the clump's
// position.
void ScoopHouse::strikeClumps(int strikesPerClump) {
    CleanShit& c = cleaning();
    engine::Vec3 shovel = c.shovel->transform().position();
    engine::Vec2 grip = screenOf(shovel + engine::Vec3{0, 1.0f, 0}); // on the handle
    game.press(grip);
    engine::Vec3 offset = engine::Vec3{0, 1.0f, 0};
    for (size_t k = 0; k < c.CatShits.size(); ++k) {
        CatShit* clump = c.CatShits[k].get();
        if (!clump) continue;
        engine::Vec3 at = clump->transform().position();
        for (int i = 0; i < strikesPerClump && !clump->clean(); ++i) {
            game.move(screenOf(at + offset + engine::Vec3{0, 1.4f, 0})); // lift
            game.step(3);
            game.move(screenOf(at + offset + engine::Vec3{0, -0.2f, 0})); // down on the clump
            game.step(3);
        }
    }
    game.release(game.engine().input().pointerPosition());
    game.step(1);
}

int ScoopHouse::grainsLeft() {
    int n = 0;
    for (auto& c : cleaning().CatShits)
        if (c) n += int(c->maoshas.size());
    return n;
}

// Empty slots are skipped, so an index here matches the tray's slot only while all clumps exist.
std::vector<int32_t> ScoopHouse::clumpKinds() {
    std::vector<int32_t> kinds;
    for (auto& c : cleaning().CatShits)
        if (c) kinds.push_back(c->kind);
    return kinds;
}

std::filesystem::path shotFolder() {
    const char* build = std::getenv("CATHOUSE_BUILD_DIR");
    std::filesystem::path dir = std::filesystem::path(build ? build : ".") / "screenshots" / "litter";
    std::filesystem::create_directories(dir);
    return dir;
}

void writeSlot(const std::filesystem::path& dataFolder, const std::string& json) {
    std::filesystem::create_directories(dataFolder / "saveSlots");
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(dataFolder / "saveSlots" / "2024-05-01_08-00-00") << json;
}

} // namespace game::testing
