// The input scripts of the levels (docs/scripts/progression-*.txt) play in the real house scene
// from their prepared saves, with the developer keys on, and end where each says it ends. Their
// screenshots land in build/screenshots/progression/.
#include "../HouseScriptRun.h"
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

using house_scripts::readText;
using house_scripts::ScriptRun;
using house_scripts::sourceDir;

// Runs each input script against its prepared save and then checks the state the house is left in.
// A Flow ties a script to its save and to the check that belongs to it. The one parameterised test
// builds a ScriptRun from the save, plays the script to its end and calls the check only if the
// script succeeded. A new script therefore needs only another Flow in the list below.
struct Flow {
    const char* script;
    const char* save;
    std::function<void(ScriptRun&)> check;
};

class ProgressionScripts : public ::testing::TestWithParam<Flow> {};

TEST_P(ProgressionScripts, PlayInTheHouseAndEndAsTheySay) {
    ScriptRun run(GetParam().save);
    engine::ScriptOutcome outcome =
        run.game->runScript(readText(sourceDir() / "docs/scripts" / GetParam().script));
    // The error is optional, so its message is read only when there is one.
    ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");
    GetParam().check(run);
    // A script can reach its end while the game has logged errors on the way, so these are checked
    // separately.
    EXPECT_TRUE(run.game->errors().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Progression, ProgressionScripts,
    ::testing::Values(Flow{"progression-level-up.txt", "progression-start.json",
                           [](ScriptRun& run) {
                               EXPECT_EQ(run.parts.progression.experience->currentLevel, 2);
                               EXPECT_EQ(run.parts.cats->catNames.size(), 2u);
                               // The level-up opens the panel, so the script itself must have
                               // closed it again.
                               EXPECT_FALSE(run.parts.progression.levels.ui->panelShown());
                           }},
                      Flow{"progression-storey.txt", "progression-storey-start.json",
                           [](ScriptRun& run) {
                               EXPECT_EQ(run.parts.progression.experience->currentLevel, 7);
                               EXPECT_EQ(run.parts.house.floors->storeyCount(), 3);
                               EXPECT_FALSE(run.parts.progression.levels.ui->panelShown());
                               EXPECT_GT(run.parts.house.camera->transform().position().y, 12)
                                   << "the camera went up to the new storey";
                           }}),
    [](const ::testing::TestParamInfo<Flow>& info) {
        std::string name = info.param.script;
        // Test names may hold only letters, digits and underscores. Cutting four characters drops
        // ".txt", so "progression-level-up.txt" becomes "progression_level_up"; a script with a
        // longer extension would keep part of it. Names must also differ, so one script cannot be
        // listed twice.
        name = name.substr(0, name.size() - 4);
        for (char& c : name)
            if (c == '-') c = '_';
        return name;
    });

} // namespace
