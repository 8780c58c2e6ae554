// The input scripts of the rewarded video (docs/scripts/ads-*.txt) play in the real house scene
// from their prepared save and end where each says it ends. Their screenshots land in
// build/screenshots/ads/.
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

// Plays each input script from its named save in a ScriptRun of its own, then hands that run to
// the row's check, which compares the coins and views left at the end. One test body serves all
// rows, so a new script needs only its files and another Flow in the list below.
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
    // Stops here on a failed script, so the check does not judge a half-played run.
    ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");
    GetParam().check(run);
    EXPECT_TRUE(run.game->errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Ads, AdsScripts,
                         ::testing::Values(Flow{"ads-watch.txt", "ads-start.json",
                                                [](ScriptRun& run) {
                                                    // The save starts with 120 coins; the watched video
                                                    // adds 100, making 220.
                                                    EXPECT_EQ(run.coins(), 120 + 100);
                                                    EXPECT_EQ(run.views(), 1);
                                                }},
                                           Flow{"ads-close-early.txt", "ads-start.json",
                                                [](ScriptRun& run) {
                                                    // The coins stay at 120, yet the view still counts.
                                                    EXPECT_EQ(run.coins(), 120);
                                                    EXPECT_EQ(run.views(), 1);
                                                }}),
                         [](const ::testing::TestParamInfo<Flow>& info) {
                             std::string name = info.param.script;
                             // gtest names cannot hold dots or dashes and must be unique, so two
                             // rows cannot share a script. Dropping the four characters of ".txt"
                             // turns "ads-watch.txt" into "ads-watch", and the loop makes it
                             // "ads_watch".
                             name = name.substr(0, name.size() - 4);
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

} // namespace
