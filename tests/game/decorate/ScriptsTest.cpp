// The input scripts of docs/scripts/decorate-*.txt play in the real house scene, from the prepared
// save docs/scripts/decorate-start.json (a new game with some furniture to place), and end where
// each says it ends. Their screenshots land in build/screenshots/decorate/.
#include "engine/app/LaunchOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestGame.h"
#include "game/core/FileDataHandler.h"
#include "game/core/GameData.h"
#include "game/house/decorate/DecorationInterface.h"
#include "game/house/furniture/DragObject.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/storeys/FloorManager.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/house/storeys/LightManager.h"
#include "game/house/storeys/wallpaper.h"
#include "game/manager/GameManager.h"
#include "game/scenes/MainScene.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>

namespace {

// The environment variable wins over the compiled-in default, so the tests can run from another
// place. A variable that is set but empty counts as not set.
std::filesystem::path sourceDir() {
    if (const char* dir = std::getenv("CATHOUSE_SOURCE_DIR"); dir && *dir) return dir;
    return CATHOUSE_SOURCE_DIR_DEFAULT;
}

// Reads in binary mode so that the bytes arrive unchanged, which matters for saves as well as for
// scripts. A file that cannot be opened gives an empty string, not an error.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The house scene from the prepared save, with decoration mode built into it (unless the scene
// builder does that itself already).
class ScriptRun {
public:
    // The order is fixed: first the folder, then the save inside it, then the game that is pointed
    // at the folder. The scene is built from that data, so the save has to be in place before the
    // load.
    explicit ScriptRun(const std::string& save = "decorate-start.json") {
        std::string error;
        // EXPECT and not ASSERT, since a GoogleTest ASSERT returns from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(folder_.create("decorate-script", &error)) << error;
        std::filesystem::create_directories(folder_.path() / "saveSlots");
        // The copy gets a time stamp as its file name, the form by which `newestSave` orders the
        // slots.
        std::filesystem::copy_file(sourceDir() / "docs/scripts" / save,
                                   folder_.path() / "saveSlots" / "2024-05-01_11-00-00");
        engine::TestGameConfig config;
        config.dataFolder = folder_.path();
        game_ = std::make_unique<engine::TestGame>(std::move(config));
        game_->load(
            [this](engine::Scene& s) {
                // The parts are kept in the member, because the tests reach the house, the
                // selector and the managers through them long after this callback has returned.
                parts_ = game::buildMainSceneParts(s, engine::LaunchOptions{});
                game::GameManager* gm = parts_.house.gm.get();
                // An empty houseDIYAni is the sign that no decoration interface exists yet; with
                // one present, a second must not be built over it.
                if (gm && !gm->houseDIYAni) {
                    game::decorate::DecorationInterfaceOptions d;
                    // Hands over the button that the main screen already has, so the interface is
                    // attached to the one the scripts tap.
                    d.decorateButton = parts_.ui.decorateButton.get();
                    game::decorate::buildDecorationInterface(s, *gm, d);
                }
            },
            "mainScene");
        // A few frames pass before the first script or check, so these meet a scene that is
        // already running.
        game_->step(3);
    }
    engine::TestGame& game() { return *game_; }
    const std::filesystem::path& folder() const { return folder_.path(); }
    game::house::House& house() { return parts_.house; }
    game::MainSceneParts& parts() { return parts_; }
    // Scripts come from the source tree and not from the run's own folder. The outcome is handed
    // back unchecked, so that the caller can assert on it and print the script's own error
    // message.
    engine::ScriptOutcome play(const std::string& name) {
        return game_->runScript(readText(sourceDir() / "docs/scripts" / name));
    }
    int owned(const std::string& key) { return house().gm->itemCount(key); }
    // Storey 0 is the ground floor. In the checks below its slots 0 and 1 hold wallpapers and slot
    // 4 the floorboard.
    std::string slotKey(int k) { return house().floors->storey(0)->slot(k)->currentKey(); }
    // Decodes the save with the greatest file name. Names made of a time stamp with fixed-width
    // fields sort in the order of time. An empty folder gives null.
    std::shared_ptr<game::GameData> newestSave() {
        std::vector<std::filesystem::path> files;
        for (auto& f : std::filesystem::directory_iterator(folder_.path() / "saveSlots"))
            files.push_back(f.path());
        // A directory iterator gives its entries in no particular order, so the last one is the
        // newest only after sorting.
        std::sort(files.begin(), files.end());
        return files.empty() ? nullptr
                             : game::FileDataHandler::fromFileBytes(readText(files.back()), false, "", 0);
    }
    // Returns the first wall piece of that name, or null, so callers assert before they look into
    // it.
    game::furnitureSize* onWall(const std::string& key) {
        for (auto& e : house().fm->furnitureSizesOnWall)
            if (e && e->gameObject().name() == key) return e.get();
        return nullptr;
    }
    // Lists the names of the standing pieces, floor first and then wall, one entry per piece, so
    // duplicates show. Pieces already marked for destruction are left out, as they can still be in
    // the lists until they are gone.
    std::vector<std::string> placed() {
        std::vector<std::string> out;
        for (auto& e : house().fm->furnitureSizesOnFloor)
            if (auto* fs = dynamic_cast<game::furnitureSize*>(e.get());
                fs && !fs->gameObject().isDestroying())
                out.push_back(fs->gameObject().name());
        for (auto& e : house().fm->furnitureSizesOnWall)
            if (e && !e->gameObject().isDestroying()) out.push_back(e->gameObject().name());
        return out;
    }

private:
    // Declared first and therefore destroyed last: the game still has its data folder while it
    // shuts down.
    engine::TemporaryFolder folder_;
    std::unique_ptr<engine::TestGame> game_;
    game::MainSceneParts parts_;
};

} // namespace

namespace {

// A script and what must be true of the house after it. The check runs on the same ScriptRun, once
// the script has played through without an error.
struct Flow {
    const char* script;
    std::function<void(ScriptRun&)> check;
};

// Holds no state of its own; the test body builds a new ScriptRun per parameter, so no script sees
// what another one left.
class Scripts : public ::testing::TestWithParam<Flow> {};

// From a furnished house with three lamps (two of them on the ground floor), at night.
TEST(DecorateScripts, EmptyingAStoreyReturnsAllOfItLampsIncludedAndLeavesNothingToSwitch) {
    ScriptRun run("decorate-furnished.json");
    auto& h = run.house();
    std::map<std::string, int> expected;
    std::vector<std::string> upstairs;
    // Splits the pieces before the script runs: those on the ground floor are counted by name,
    // because that many units must come back, and the others are listed, because they must stay.
    auto sortOut = [&](const game::furnitureSize& fs) {
        if (fs.floorID == 0)
            ++expected[fs.gameObject().name()];
        else
            upstairs.push_back(fs.gameObject().name());
    };
    for (auto& e : h.fm->furnitureSizesOnFloor)
        if (auto* fs = dynamic_cast<game::furnitureSize*>(e.get())) sortOut(*fs);
    for (auto& fs : h.fm->furnitureSizesOnWall)
        sortOut(*fs);
    // Checks the prepared save itself. Without a lamp of both kinds downstairs, the rest could
    // pass without a lamp having been put back.
    ASSERT_EQ(expected.count("0_0016_南瓜22"), 1u) << "a floor lamp downstairs";
    ASSERT_EQ(expected.count("1壁灯22"), 1u) << "a wall lamp downstairs";
    // The wall and floor coverings return too, so they are added to the same counts. If slots 0
    // and 1 carry the same wallpaper, its count becomes 2. They have to be read now, since the
    // script empties the slots.
    for (int k : {0, 1, 4})
        ++expected[run.slotKey(k)];
    ASSERT_EQ(h.lights->registeredCount(), 3u);

    engine::ScriptOutcome outcome = run.play("decorate-empty-storey.txt");
    ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");

    // The comparison is exact, so it relies on a save whose bag holds none of these items at the
    // start.
    for (auto& [key, n] : expected)
        EXPECT_EQ(run.owned(key), n) << key << " is back in the bag";
    std::vector<std::string> left = run.placed();
    // Both lists are sorted because only the set of pieces matters, not their order. As they are
    // lists, two pieces of the same name must still be two.
    std::sort(left.begin(), left.end());
    std::sort(upstairs.begin(), upstairs.end());
    EXPECT_EQ(left, upstairs) << "the upper storey keeps its pieces";
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(h.floors->storey(0)->slot(k)->isEmpty()) << "slot " << k;
    // Two of the three lamps stood downstairs and went with their storey: 3 - 2 = 1.
    EXPECT_EQ(h.lights->registeredCount(), 1u) << "only the upper storey's lamp is still registered";
    EXPECT_FALSE(run.parts().storeys.root->activeSelf()) << "the selector closed";
    EXPECT_EQ(h.gm->state, "normal");
    // Looks at the written file as well as at the house: a piece of the emptied storey left in the
    // save would come back with the next load.
    std::shared_ptr<game::GameData> saved = run.newestSave();
    ASSERT_TRUE(saved);
    for (auto& info : *saved->furnitureInfos)
        EXPECT_EQ(info.floorID, 1) << info.name;

    // A scoop turns the lamps off and back on: only lamps that exist are touched.
    h.lights->switchLampsOff();
    h.lights->restoreLamps();
    // The evening clock makes the running scene deal with its lamps once more, and a few frames
    // give an error time to reach the log.
    run.game().setClock("2024-05-02T19:00:00");
    run.game().step(3);
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(run.game().errors().empty()) << run.game().errors().front();
}

TEST_P(Scripts, PlaysInTheHouseAndEndsAsItSays) {
    ScriptRun run;
    engine::ScriptOutcome outcome = run.play(GetParam().script);
    ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");
    // An ASSERT inside a check leaves only the check's own function, so the drag flag below is
    // tested in any case.
    GetParam().check(run);
    EXPECT_FALSE(run.house().gm->isDraggingObject);
}

const char* kChair = "0_0015_小熊椅子22";
// The plain wallpaper and floorboard are what the house wears before the wallpaper script; when
// they are replaced, a unit of each goes into the bag.
const char* kPlainWall = "Lorrimay-纯色壁纸";
const char* kPlainFloor = "默认地板";

// One test per script, each reported under the name that the function at the end makes from its
// file name.
INSTANTIATE_TEST_SUITE_P(
    Decorate, Scripts,
    ::testing::Values(Flow{"decorate-open.txt",
                           [](ScriptRun& run) {
                               EXPECT_EQ(run.house().gm->state, "normal");
                               EXPECT_TRUE(run.house().gm->mainUI->activeSelf());
                               EXPECT_NE(run.newestSave(), nullptr) << "closing saved";
                           }},
                      Flow{"decorate-place.txt",
                           [](ScriptRun& run) {
                               // The whole list is compared, so a second piece or a piece of
                               // another name fails as well.
                               EXPECT_EQ(run.placed(), std::vector<std::string>{kChair});
                               EXPECT_EQ(run.owned(kChair), 1);
                               EXPECT_EQ(run.house().gm->chosenFurnitureSize.get(), nullptr) << "confirmed";
                           }},
                      Flow{"decorate-invalid.txt",
                           [](ScriptRun& run) {
                               EXPECT_TRUE(run.placed().empty());
                               EXPECT_EQ(run.owned("懒人沙发53"), 1);
                           }},
                      Flow{"decorate-edit.txt",
                           [](ScriptRun& run) {
                               EXPECT_TRUE(run.placed().empty()) << "put back at the end";
                               EXPECT_EQ(run.owned("懒人沙发53"), 1);
                           }},
                      Flow{"decorate-table.txt",
                           [](ScriptRun& run) {
                               EXPECT_TRUE(run.placed().empty()) << "the table took the doll back with it";
                               EXPECT_EQ(run.owned("树桩茶几33"), 1);
                               // Both dolls are in the bag, including the one that stood on the
                               // table, so picking up a table does not lose what it carries.
                               EXPECT_EQ(run.owned("0_0010_小幽灵22"), 2);
                           }},
                      Flow{"decorate-window.txt",
                           [](ScriptRun& run) {
                               game::furnitureSize* window = run.onWall("秋日木窗5X5");
                               game::furnitureSize* lamp = run.onWall("1壁灯22");
                               ASSERT_NE(window, nullptr);
                               ASSERT_NE(lamp, nullptr);
                               // `isImage` tells the two walls apart: false on the left one, true
                               // on the right one.
                               EXPECT_FALSE(window->isImage) << "the window hangs on the left wall";
                               EXPECT_TRUE(lamp->isImage) << "the lamp on the right wall";
                               EXPECT_FALSE(window->removable);
                               EXPECT_FALSE(lamp->removable);
                           }},
                      Flow{"decorate-wallpaper.txt",
                           [](ScriptRun& run) {
                               EXPECT_EQ(run.slotKey(0), "彩点壁纸");
                               // Slot 1 keeps its plain wallpaper although slot 0 got a new one: a
                               // wallpaper changes one wall, not the storey.
                               EXPECT_EQ(run.slotKey(1), kPlainWall);
                               EXPECT_EQ(run.slotKey(4), "藤编地板");
                               // One unit, since one wall was changed; the floorboard below
                               // follows the same rule.
                               EXPECT_EQ(run.owned(kPlainWall), 1);
                               EXPECT_EQ(run.owned(kPlainFloor), 1);
                           }},
                      Flow{"decorate-close.txt",
                           [](ScriptRun& run) {
                               EXPECT_EQ(run.house().gm->state, "normal");
                               auto saved = run.newestSave();
                               // Tests the pointers before they are followed, and the size next,
                               // so that at(0) has an entry to read.
                               ASSERT_TRUE(saved && saved->furnitureInfos && saved->wallpaperNames);
                               ASSERT_EQ(saved->furnitureInfos->size(), 1u);
                               EXPECT_EQ(saved->furnitureInfos->at(0).name, kChair);
                               EXPECT_EQ(saved->wallpaperNames->at(0), "彩点壁纸");
                           }}),
    [](const ::testing::TestParamInfo<Flow>& info) {
        std::string name = info.param.script;
        // "decorate-open.txt" has 17 characters, and 17 - 9 - 4 leaves the 4 of "open". GoogleTest
        // accepts letters, digits and underscores here, so the hyphen and the dot have to go; a
        // script with a further hyphen in its name would not fit.
        name = name.substr(9, name.size() - 9 - 4); // "decorate-" ... ".txt"
        return name;
    });

// The same script in the same house gives the same run, frame for frame: the same log (the data
// folder's name aside, and the catalogue, which a program reads once), every root object where it
// was, the same number of frames.
TEST(DecorateScriptRun, TheSameScriptGivesTheSameRunFrameForFrame) {
    // The whole run lives inside this function, so the first game and its folder are gone before
    // the second one starts and nothing is shared but the process.
    auto play = [] {
        ScriptRun run;
        EXPECT_TRUE(run.play("decorate-edit.txt").ok());
        const std::string folder = run.folder().string();
        std::vector<std::string> trace;
        for (const engine::LogLine& line : run.game().logLines()) {
            // This line may appear in the first run and not in the second, which would shift all
            // entries after it.
            if (line.message.starts_with("Furniture catalogue:")) continue;
            std::string message = line.message;
            // Replaces each occurrence and searches again from the start. The loop ends because
            // the replacement does not contain the folder's path.
            for (size_t at = message.find(folder); at != std::string::npos; at = message.find(folder))
                message.replace(at, folder.size(), "<data>");
            trace.push_back(message);
        }
        // Positions go in as text with six decimals, so a drift smaller than that is not noticed,
        // while a larger one shows up next to the object's name.
        for (engine::GameObject* root : run.game().scene().rootObjects()) {
            engine::Vec3 p = root->transform().position();
            trace.push_back(root->name() + " " + std::to_string(p.x) + " " + std::to_string(p.y));
        }
        trace.push_back("frames " + std::to_string(run.game().frameCount()));
        return trace;
    };
    std::vector<std::string> first = play();
    // Guards the comparison: two empty traces would be equal as well and prove nothing.
    EXPECT_GT(first.size(), 10u);
    EXPECT_EQ(first, play());
}

} // namespace
