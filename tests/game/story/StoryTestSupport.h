// A test game with every scene of the game registered, on a data folder that can be shared by a
// second game to play a restart.
#pragma once

#include "engine/core/Scene.h"
#include "engine/storage/StorageModule.h"
#include "engine/testing/TestGame.h"
#include "game/scenes/SceneRegistry.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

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

inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

#ifdef CATHOUSE_SOURCE_DIR_DEFAULT
// The repository: CATHOUSE_SOURCE_DIR when set, else the tree the test was built from.
inline std::filesystem::path sourceDir() {
    if (const char* dir = std::getenv("CATHOUSE_SOURCE_DIR"); dir && *dir) return dir;
    return CATHOUSE_SOURCE_DIR_DEFAULT;
}
#endif

} // namespace story_test
