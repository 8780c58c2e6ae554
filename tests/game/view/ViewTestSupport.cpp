/*
 * Builds a lit house inside a test game and gives the view tests short ways to place pieces, reach
 * their lamps and count switch sounds. The constructor needs its order: catalogue, clock, scene,
 * then 0.2 s of frames, so that tests begin after start-up. Placing a piece runs one more frame,
 * which also moves the game on.
 */
#include "ViewTestSupport.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/null/NullAudioDevice.h"
#include "engine/core/Scene.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/furniture/DragObject.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/storeys/LightManager.h"
#include "game/manager/GameManager.h"
#include "game/time/timeManager.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace view_test {

void loadCatalogue() {
    if (game::FurnitureLibrary::isLoaded()) return;
    std::filesystem::path source = CATHOUSE_SOURCE_DIR_DEFAULT;
    // An unset or empty variable leaves the built-in path in place.
    if (const char* dir = std::getenv("CATHOUSE_SOURCE_DIR"); dir && *dir) source = dir;
    std::ifstream in(source / "data" / "furniture_catalogue.json", std::ios::binary);
    ASSERT_TRUE(in) << "the furniture catalogue is missing";
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto error = game::FurnitureLibrary::load(std::string_view(text), "furniture_catalogue.json");
    ASSERT_FALSE(error.has_value()) << *error;
}

LitHouse::LitHouse(const std::string& start, game::house::HouseOptions options) {
    loadCatalogue();
    // This overrides whatever the caller passed in.
    options.persistence = false;
    game = std::make_unique<engine::TestGame>();
    game->setClock(start);
    game->load([&](engine::Scene& scene) {
        house = game::house::buildHouse(scene, options);
        clock = scene.createGameObject("timeManager")->addComponent<game::timeManager>();
        engine::GameObject& lighting = house.lights->gameObject();
        auto* sound = lighting.addComponent<engine::AudioSource>(engine::AudioClip::make(kSwitchSound, 0.2f));
        // A sound played on waking would be counted by switchSounds() before the first tap.
        sound->setPlayOnAwake(false);
        house.lights->audioSource = sound;
    });
    game->stepSeconds(0.2);
}

game::LightManager& LitHouse::lights() {
    return *house.lights;
}

game::furnitureSize* LitHouse::place(const std::string& key, int row, int column, int storey) {
    game::furnitureSize* piece =
        game::house::placePiece(house, key, game::house::floorCellCentre(house, storey, row, column));
    // A function that returns a value cannot use ASSERT, so callers get null here and must check
    // before using the piece.
    EXPECT_NE(piece, nullptr) << key << " does not fit at " << row << "," << column;
    game->step(); // the frame in which it was placed ends (its lamp takes the look of the moment)
    return piece;
}

engine::GameObject* LitHouse::lampOf(game::furnitureSize* piece) const {
    return piece ? piece->m_light.get() : nullptr;
}

int LitHouse::switchSounds() {
    // The cast to a reference throws std::bad_cast if the game runs on another audio device.
    auto& device = dynamic_cast<engine::NullAudioDevice&>(engine::AudioModule::of(game->engine()).device());
    return device.playCount(kSwitchSound);
}

} // namespace view_test
