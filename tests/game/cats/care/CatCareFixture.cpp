/*
 * Runs the real game on a temporary data folder that holds one prepared save slot, and lets tests
 * compare the live record with what is written back. The constructor has a strict order: folder,
 * edited save, game, scene, then three frames for the scene to settle. After that, record(), cat()
 * and coins() read the running game's data, while newestSave() goes back to the disk.
 */
#include "CatCareFixture.h"

#include "engine/core/Scene.h"
#include "game/core/CatInfo.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/FileDataHandler.h"
#include "game/core/GameData.h"
#include "game/scenes/SceneRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace catcare_test {

std::filesystem::path sourceDir() {
    // A variable that is set but empty counts as unset, so the built-in default path still
    // applies.
    if (const char* dir = std::getenv("CATHOUSE_SOURCE_DIR"); dir && *dir) return dir;
    return CATHOUSE_SOURCE_DIR_DEFAULT;
}

// A file that cannot be opened gives an empty string, because the iterator of a failed stream
// equals the end iterator at once.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

CatCareRun::CatCareRun(std::function<void(std::string&)> edit) {
    std::string error;
    EXPECT_TRUE(folder_.create("catcare", &error)) << error;
    std::filesystem::create_directories(folder_.path() / "saveSlots");
    std::string save = readText(sourceDir() / "docs/scripts/cats-start.json");
    if (edit) edit(save);
    // The stream is a temporary, so the slot is flushed and closed when this statement ends,
    // before the game is created below.
    std::ofstream(folder_.path() / "saveSlots" / "2024-05-01_11-00-00", std::ios::binary) << save;
    engine::TestGameConfig config;
    config.dataFolder = folder_.path();
    config.registerScenes = [](engine::SceneManager& scenes, const engine::LaunchOptions& options) {
        game::registerScenes(scenes, options);
    };
    game_ = std::make_unique<engine::TestGame>(std::move(config));
    game_->load([this](engine::Scene& s) { parts_ = game::buildMainSceneParts(s, engine::LaunchOptions{}); },
                "mainScene");
    game_->step(3);
}

game::GameData& CatCareRun::record() {
    game::DataPersistenceManager* dpm = game::DataPersistenceManager::Instance();
    EXPECT_NE(dpm, nullptr);
    return *dpm->GetGameData();
}

// An unknown name fails the test but still returns the first record, so the caller gets a valid
// reference; this needs a list with at least one cat.
game::CatInfo& CatCareRun::cat(const std::string& nameCN) {
    for (auto& info : *record().catInfos)
        if (info.nameCN == nameCN) return info;
    ADD_FAILURE() << "no record " << nameCN;
    return record().catInfos->front();
}

int32_t CatCareRun::coins() {
    return record().money->fishCoin;
}

engine::ScriptOutcome CatCareRun::play(const std::string& script) {
    return game_->runScript(readText(sourceDir() / "docs/scripts" / script));
}

std::shared_ptr<game::GameData> CatCareRun::newestSave() {
    std::vector<std::filesystem::path> files;
    for (auto& f : std::filesystem::directory_iterator(folder_.path() / "saveSlots"))
        files.push_back(f.path());
    // Slot names are timestamps with fixed-width fields, largest unit first, so path order is time
    // order and the last file is the newest.
    std::sort(files.begin(), files.end());
    return files.empty() ? nullptr
                         : game::FileDataHandler::fromFileBytes(readText(files.back()), false, "", 0);
}

} // namespace catcare_test
