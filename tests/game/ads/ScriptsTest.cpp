// The input scripts of the rewarded video (docs/scripts/ads-*.txt) play in the real house scene
// from their prepared save and end where each says it ends. Their screenshots land in
// build/screenshots/ads/.
#include "engine/app/LaunchOptions.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/storage/StorageModule.h"
#include "engine/testing/TestGame.h"
#include "game/cats/CatManager.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/core/Money.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/progression/ExperienceUI.h"
#include "game/progression/PlayerExperience.h"
#include "game/scenes/MainScene.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

namespace {

std::filesystem::path sourceDir() {
    if (const char* dir = std::getenv("CATHOUSE_SOURCE_DIR"); dir && *dir) return dir;
    return CATHOUSE_SOURCE_DIR_DEFAULT;
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct ScriptRun {
    engine::TemporaryFolder folder;
    std::unique_ptr<engine::TestGame> game;
    game::MainSceneParts parts;

    explicit ScriptRun(const std::string& save) {
        std::string error;
        EXPECT_TRUE(folder.create("reward-script", &error)) << error;
        std::filesystem::create_directories(folder.path() / "saveSlots");
        std::filesystem::copy_file(sourceDir() / "docs/scripts" / save,
                                   folder.path() / "saveSlots" / "2024-05-01_11-00-00");
        engine::TestGameConfig config;
        config.dataFolder = folder.path();
        game = std::make_unique<engine::TestGame>(std::move(config));
        game->storage().settings().setInt("DeveloperKeys", 1);
        game->load(
            [this](engine::Scene& s) { parts = game::buildMainSceneParts(s, engine::LaunchOptions{}); },
            "mainScene");
    }
    int coins() { return parts.house.persistence->GetGameData()->money->fishCoin; }
    int views() { return game->storage().settings().getInt("rewardAd1_count"); }
};

struct Flow {
    const char* script;
    const char* save;
    std::function<void(ScriptRun&)> check;
};

class AdsScripts : public ::testing::TestWithParam<Flow> {};

TEST_P(AdsScripts, PlayInTheHouseAndEndAsTheySay) {
    ScriptRun run(GetParam().save);
    engine::ScriptOutcome outcome =
        run.game->runScript(readText(sourceDir() / "docs/scripts" / GetParam().script));
    ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");
    GetParam().check(run);
    EXPECT_TRUE(run.game->errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Ads, AdsScripts,
                         ::testing::Values(Flow{"ads-watch.txt", "ads-start.json",
                                                [](ScriptRun& run) {
                                                    EXPECT_EQ(run.coins(), 120 + 100);
                                                    EXPECT_EQ(run.views(), 1);
                                                }},
                                           Flow{"ads-close-early.txt", "ads-start.json",
                                                [](ScriptRun& run) {
                                                    EXPECT_EQ(run.coins(), 120);
                                                    EXPECT_EQ(run.views(), 1);
                                                }}),
                         [](const ::testing::TestParamInfo<Flow>& info) {
                             std::string name = info.param.script;
                             name = name.substr(0, name.size() - 4);
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

} // namespace
