// A test game with every scene of the game registered, on a data folder that can be shared by a
// second game to play a restart.
#pragma once

#include "engine/core/Scene.h"
#include "engine/storage/StorageModule.h"
#include "engine/testing/TestGame.h"
#include "game/scenes/SceneRegistry.h"

#include <filesystem>
#include <memory>

namespace story_test {

inline std::unique_ptr<engine::TestGame> gameOn(const std::filesystem::path& folder = {}) {
    engine::TestGameConfig config;
    config.registerScenes = game::registerScenes;
    config.dataFolder = folder;
    return std::make_unique<engine::TestGame>(std::move(config));
}

inline const std::string& activeName(engine::TestGame& game) {
    return game.scene().name();
}

} // namespace story_test
