/*
 * Builds the real main scene in a test game and plays it with pointer input. The constructor
 * prepares the save folder, fixes seed and clock, loads the scene and keeps a reference to the
 * garden, under which the other methods look things up at each call. Taps read an object's current
 * position and go through tapAt to the screen, so the target has to be in view when they are made.
 * Time moves on through stepUntil, or through the game itself.
 */
#include "GardenFixture.h"

#include "engine/app/LaunchOptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/manager/GameManager.h"
#include "game/minigames/farming/Chop.h"
#include "game/minigames/farming/FarmMode.h"
#include "game/minigames/farming/FarmPoint.h"
#include "game/minigames/farming/farmLand.h"
#include "game/minigames/fishing/Fishing.h"
#include "game/minigames/fishing/fish.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace garden_test {

std::filesystem::path sourceDir() {
    // An empty variable counts as not set, and the path compiled into the test is used instead.
    if (const char* dir = std::getenv("CATHOUSE_SOURCE_DIR"); dir && *dir) return dir;
    return CATHOUSE_SOURCE_DIR_DEFAULT;
}

std::filesystem::path shotFolder() {
    const char* build = std::getenv("CATHOUSE_BUILD_DIR");
    std::filesystem::path dir = std::filesystem::path(build ? build : ".") / "screenshots" / "minigames";
    std::filesystem::create_directories(dir);
    return dir;
}

GardenHouse::GardenHouse(std::filesystem::path dataFolder, bool panDown) {
    engine::TestGameConfig config;
    if (dataFolder.empty()) {
        std::string error;
        // An EXPECT, because GoogleTest's ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(folder_.create("garden", &error)) << error;
        dataFolder = folder_.path();
    }
    config.dataFolder = dataFolder;
    // A fixed seed and clock make the random draws and anything that depends on the time the same
    // in every run.
    config.seed = 7;
    game_ = std::make_unique<engine::TestGame>(std::move(config));
    game_->setClock("2024-05-01T12:00:00");
    game_->load([this](engine::Scene& s) { parts_ = game::buildMainSceneParts(s, engine::LaunchOptions{}); },
                "mainScene");
    // Gives the new scene a few frames to start before the garden is looked up and the camera is
    // dragged.
    game_->step(3);
    garden_ = game_->scene().find("Garden");
    if (panDown) lookAtGarden();
}

void GardenHouse::lookAtGarden() {
    // The camera panned down to the lawn, as a player would drag it.
    game_->drag({540, 700}, {540, 1500}, 0.3);
    // The camera may still be moving when the drag ends, and taps need it at rest.
    game_->stepSeconds(1.5);
}

// Searches inactive objects too, so a component is found while its part of the garden is hidden.
// It throws when there is none, which fails the test with a message instead of handing out a null
// reference.
template <class T> static T& inGarden(engine::GameObject* garden) {
    T* c = garden ? garden->getComponentInChildren<T>(true) : nullptr;
    if (!c) throw std::runtime_error("the garden has no such component");
    return *c;
}

game::minigames::fish& GardenHouse::fish() {
    return inGarden<game::minigames::fish>(garden_.get());
}
game::minigames::Fishing& GardenHouse::fishing() {
    return inGarden<game::minigames::Fishing>(garden_.get());
}
game::minigames::farmLand& GardenHouse::land() {
    return inGarden<game::minigames::farmLand>(garden_.get());
}
game::minigames::FarmMode& GardenHouse::farmMode() {
    return inGarden<game::minigames::FarmMode>(garden_.get());
}
game::minigames::Chop& GardenHouse::tree() {
    return inGarden<game::minigames::Chop>(garden_.get());
}

game::minigames::FarmPoint& GardenHouse::plot(int index) {
    engine::GameObject* o = garden_ ? garden_->find("Farm/Plot" + std::to_string(index)) : nullptr;
    auto* p = o ? o->getComponent<game::minigames::FarmPoint>() : nullptr;
    if (!p) throw std::runtime_error("no such plot");
    return *p;
}

// A point off screen fails the test but does not stop it, so later checks may fail as a result;
// look at the first failure.
void GardenHouse::tapAt(engine::Vec2 world) {
    EXPECT_TRUE(game_->tapWorld(world)) << "the point " << world.x << ", " << world.y << " is off screen";
}

void GardenHouse::tapPier() {
    engine::Vec3 p = garden_->find("Pond/Pier")->transform().position();
    tapAt({p.x, p.y});
}

void GardenHouse::tapTree() {
    engine::Vec3 p = garden_->find("Tree")->transform().position();
    tapAt({p.x, p.y + 3});
}

void GardenHouse::tapPlot(int index) {
    engine::Vec3 p = plot(index).transform().position();
    tapAt({p.x, p.y});
}

void GardenHouse::tapButton(const char* name) {
    engine::Vec3 p = garden_->find(std::string("Farm/") + name)->transform().position();
    tapAt({p.x, p.y});
}

void GardenHouse::click(const std::string& path) {
    EXPECT_TRUE(game_->click(path)) << path;
}

// Counts 60 frames to a second and asks before each one, so a condition that already holds costs
// no time. With 3 seconds it steps at most 180 frames, then asks once more for the last of them.
bool GardenHouse::stepUntil(const std::function<bool()>& done, double seconds) {
    for (int frames = int(seconds * 60); frames > 0; --frames) {
        if (done()) return true;
        game_->step();
    }
    return done();
}

// The hook must be out of the water, since the same tap would otherwise pull it out and no bite
// would come. Gives up after 60 seconds and returns false.
bool GardenHouse::castAndWaitForBite() {
    tapPier();
    return stepUntil([this] { return fish().catchable; }, 60);
}

int GardenHouse::branches() {
    return gm().itemCount("branch");
}

std::string GardenHouse::screenshot(const std::string& name) {
    std::filesystem::path file = shotFolder() / (name + ".png");
    return file.string();
}

} // namespace garden_test
