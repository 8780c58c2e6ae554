// The house scene from the prepared save docs/scripts/cats-start.json (five cats on two
// storeys, 60 fish coins; 比比 at level 2 with 150, 乌鸦 hungry, 太极 sick), with every scene of
// the game registered so the tail game and the way home can load.
#pragma once

#include "engine/app/TemporaryFolder.h"
#include "engine/testing/TestGame.h"
#include "game/scenes/MainScene.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace game {
struct CatInfo;
struct GameData;
} // namespace game

namespace catcare_test {

std::filesystem::path sourceDir();
std::string readText(const std::filesystem::path& file);

class CatCareRun {
public:
    // `edit` may change the prepared save before the game reads it.
    explicit CatCareRun(std::function<void(std::string& json)> edit = {});
    engine::TestGame& game() { return *game_; }
    game::MainSceneParts& parts() { return parts_; }
    game::GameData& record();
    game::CatInfo& cat(const std::string& nameCN);
    int32_t coins();
    engine::ScriptOutcome play(const std::string& script);
    // The newest save slot in the data folder, read back.
    std::shared_ptr<game::GameData> newestSave();

private:
    engine::TemporaryFolder folder_;
    std::unique_ptr<engine::TestGame> game_;
    game::MainSceneParts parts_;
};

} // namespace catcare_test
