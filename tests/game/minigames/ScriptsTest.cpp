// The input scripts of docs/scripts/minigames-*.txt play in the real house scene and end where each
// says it ends. Their screenshots land in build/screenshots/minigames/.
#include "GardenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/manager/GameManager.h"
#include "game/minigames/farming/FarmPoint.h"
#include "game/minigames/fishing/Fishing.h"
#include "game/minigames/fishing/fish.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

using garden_test::GardenHouse;

namespace {

// Reads the whole file byte for byte. A file that cannot be opened gives an empty string and no
// failure here, so a wrong name has to show up later, in the script's outcome or in the checks.
std::string readScript(const std::string& name) {
    std::ifstream in(garden_test::sourceDir() / "docs/scripts" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One row of the suite: a script's file name and the checks on the house it leaves behind. A new
// script needs a row here, since nothing searches the folder for them.
struct Flow {
    const char* script;
    std::function<void(GardenHouse&)> check;
};

class GardenScripts : public ::testing::TestWithParam<Flow> {};

TEST_P(GardenScripts, PlayInTheHouseAndEndAsTheySay) {
    GardenHouse h({}, false);
    engine::ScriptOutcome outcome = h.game().runScript(readScript(GetParam().script));
    // Fatal on purpose: after a script that stopped half way, the checks would describe a house
    // that was never played to the end. The message is read only if an error is present.
    ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");
    GetParam().check(h);
}

INSTANTIATE_TEST_SUITE_P(
    Garden, GardenScripts,
    ::testing::Values(Flow{"minigames-catch.txt",
                           [](GardenHouse& h) {
                               EXPECT_EQ(h.fish().curState, game::minigames::StateTypeFish::round);
                               EXPECT_TRUE(h.fishing().fishLine->activeSelf());
                           }},
                      Flow{"minigames-miss.txt",
                           [](GardenHouse& h) {
                               // Passes in every state except `round`, so the two hook checks
                               // below carry the rest of the proof of a miss.
                               EXPECT_NE(h.fish().curState, game::minigames::StateTypeFish::round);
                               EXPECT_FALSE(h.fishing().m_hook);
                               EXPECT_FALSE(h.fishing().fishHook->activeSelf());
                           }},
                      Flow{"minigames-farm.txt",
                           [](GardenHouse& h) {
                               EXPECT_EQ(h.gm().state, "normal");
                               EXPECT_TRUE(h.plot(1).soil->activeSelf()) << "dug again after the fill";
                               EXPECT_FALSE(h.plot(1).planted()) << "the fill buried the carrot";
                           }},
                      Flow{"minigames-branch.txt", [](GardenHouse& h) { EXPECT_EQ(h.branches(), 1); }}),
    [](const ::testing::TestParamInfo<Flow>& info) {
        std::string name = info.param.script;
        // "minigames-" is 10 characters and ".txt" is 4. "minigames-catch.txt" has 19, so this
        // takes 19 - 14 = 5 characters from position 10: "catch". GoogleTest wants these suffixes
        // unique and made of letters, digits and underscores, so NAME must hold no dash.
        name = name.substr(10, name.size() - 14); // minigames-NAME.txt
        return name;
    });

} // namespace
