// A run of one input script in the real house scene, from a save prepared in docs/scripts/,
// with the developer keys on: what the scripts of the levels and of the rewarded video share.
#pragma once

#include "engine/app/LaunchOptions.h"
#include "engine/core/Scene.h"
#include "engine/storage/StorageModule.h"
#include "engine/testing/TestGame.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/core/Money.h"
#include "game/scenes/MainScene.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>

namespace house_scripts {

// A set and non-empty environment variable wins; otherwise the path fixed at build time is used.
inline std::filesystem::path sourceDir() {
    if (const char* dir = std::getenv("CATHOUSE_SOURCE_DIR"); dir && *dir) return dir;
    return CATHOUSE_SOURCE_DIR_DEFAULT;
}

// Binary mode keeps line endings as they are. A file that cannot be opened gives an empty string,
// not an error.
inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Members are destroyed in reverse order, so the game is gone before the folder that holds its
// data.
struct ScriptRun {
    engine::TemporaryFolder folder;
    std::unique_ptr<engine::TestGame> game;
    game::MainSceneParts parts;

    explicit ScriptRun(const std::string& save) {
        std::string error;
        EXPECT_TRUE(folder.create("reward-script", &error)) << error;
        // The slot folder must exist before the copy, and the save must be in place before the
        // game starts on this data folder. A save name that does not exist makes copy_file throw.
        std::filesystem::create_directories(folder.path() / "saveSlots");
        std::filesystem::copy_file(sourceDir() / "docs/scripts" / save,
                                   folder.path() / "saveSlots" / "2024-05-01_11-00-00");
        engine::TestGameConfig config;
        config.dataFolder = folder.path();
        game = std::make_unique<engine::TestGame>(std::move(config));
        // Set before load, so the scene is built with the developer keys already on.
        game->storage().settings().setInt("DeveloperKeys", 1);
        game->load(
            [this](engine::Scene& s) { parts = game::buildMainSceneParts(s, engine::LaunchOptions{}); },
            "mainScene");
    }
    // Needs a record that has been loaded, since no pointer on the way is checked.
    int coins() { return parts.house.persistence->GetGameData()->money->fishCoin; }
    int views() { return game->storage().settings().getInt("rewardAd1_count"); }
};

} // namespace house_scripts
