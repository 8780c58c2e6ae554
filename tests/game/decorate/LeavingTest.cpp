// Leaving decoration mode: everything the player did is in the save written on the way out, and a
// restart rebuilds it; a save made in the middle of an edit stores the house as it should be.
#include "DecorateFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/house/decorate/closeButtonHouseDiy.h"
#include "game/house/decorate/dragUI.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/storeys/FloorManager.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/house/storeys/wallpaper.h"
#include "game/manager/GameManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace decorate_test;
using engine::Vec3;

// Keeps the order of the record, which some tests compare. A record without a furniture list gives
// an empty result, just like an empty list.
std::vector<std::string> recordNames(const game::GameData& data) {
    std::vector<std::string> out;
    if (data.furnitureInfos)
        for (const auto& info : *data.furnitureInfos)
            out.push_back(info.name);
    return out;
}

// Names and counts are two parallel lists, so the position of a name is also the position of its
// count. With names a, b and counts 3, 1, asking for b finds position 1 and returns 1. An unlisted
// key or a missing list counts as 0.
int owned(const game::GameData& data, const std::string& key) {
    if (!data.itemsData || !data.itemsNum) return 0;
    auto it = std::find(data.itemsData->begin(), data.itemsData->end(), key);
    return it == data.itemsData->end() ? 0 : data.itemsNum->at(size_t(it - data.itemsData->begin()));
}

// Furnishes storey 0 through the panel: a chair, a table with a teddy on it, a window, new wallpaper
// on the left wall and a new floorboard.
void furnish(DecorateRun& run) {
    // A failed assertion ends only this helper, not the test that called it, so the caller checks
    // the number of placed pieces afterwards.
    run.openDecoration();
    ASSERT_TRUE(run.placePiece(kStool, run.floorCellWorld(0, 4)));
    // The table has to stand before the teddy, because the teddy's target is read from the table's
    // eyes.
    game::furnitureSize* table = run.placePiece(kTable, run.floorCellWorld(4, 1));
    ASSERT_TRUE(table);
    ASSERT_TRUE(run.placePiece(kTeddy, table->tableEyes[0]->transform().position()));
    ASSERT_TRUE(run.placePiece(kWindow, run.wallCellWorld(false, 1, 1)));
    // Wallpaper and floorboard are icons, not pieces, so there is no eye to aim and no confirming
    // tap: the release itself applies them. The first point lies on the left wall, the second on
    // the floor.
    for (auto [key, at] : {std::pair{kWallpaperB, Vec3{-3, 5, 0}}, std::pair{kFloorboard, Vec3{0, 1, 0}}}) {
        run.press(run.centreOf(run.button(key)->gameObject()));
        run.game().step(6);
        run.moveTo(run.screenOf(at), 12);
        run.release();
        run.settle(20);
    }
}

TEST(Leaving, ClosingSavesTheHouseAsDecoratedAndARestartRebuildsIt) {
    std::filesystem::path folder;
    // The folder is owned by the test, not by a run, so it outlives the first run and the second
    // one finds its save.
    std::unique_ptr<engine::TemporaryFolder> keep = std::make_unique<engine::TemporaryFolder>();
    std::string error;
    ASSERT_TRUE(keep->create("decorate-leave", &error)) << error;
    folder = keep->path();
    {
        DecorateRun run(
            {.dataFolder = folder,
             .inventory = {
                 {kStool, 1}, {kTable, 1}, {kTeddy, 1}, {kWindow, 1}, {kWallpaperB, 1}, {kFloorboard, 1}}});
        furnish(run);
        // Chair, table, teddy and window make four. Wallpaper and floorboard fill slots of the
        // storey and are not counted as pieces.
        ASSERT_EQ(run.placedPieces().size(), 4u);
        run.closeDecoration();

        game::GameManager& gm = run.gm();
        EXPECT_EQ(gm.state, "normal");
        EXPECT_TRUE(gm.mainUI->activeSelf());
        EXPECT_FALSE(gm.floorGridOverlay->activeSelf());
        EXPECT_FALSE(gm.ishouseDIYAppear);
        EXPECT_TRUE(gm.houseDIYAni->isInState("hidden"));

        auto saved = run.readNewestSave();
        ASSERT_TRUE(saved);
        // Floor pieces first, then what stands on tables, then the wall pieces.
        EXPECT_EQ(recordNames(*saved), (std::vector<std::string>{kStool, kTable, kTeddy, kWindow}));
        ASSERT_TRUE(saved->wallpaperNames);
        // On this storey, entry 0 is the left wall's paper and entry 4 is the floorboard.
        EXPECT_EQ(saved->wallpaperNames->at(0), kWallpaperB);
        EXPECT_EQ(saved->wallpaperNames->at(4), kFloorboard);
        EXPECT_EQ(owned(*saved, "Lorrimay-纯色壁纸"), 1) << "the old wallpaper is owned again";
        EXPECT_EQ(owned(*saved, "默认地板"), 1);
        // The only stool stands in the house, so none is left to own. A count of 1 here would
        // duplicate it on the next start.
        EXPECT_EQ(owned(*saved, kStool), 0);
        // By the order checked above, entry 2 is the teddy and entry 1 the table it stands on.
        EXPECT_EQ(saved->furnitureInfos->at(2).fartherID, saved->furnitureInfos->at(1).id);
    }

    // No inventory is given this time, so whatever this house holds comes from the save.
    DecorateRun again({.dataFolder = folder});
    std::vector<std::string> names;
    for (game::furnitureSize* fs : again.placedPieces())
        names.push_back(fs->gameObject().name());
    // Both lists are sorted, so the test asks only that the same pieces return, in whatever order
    // they are rebuilt.
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected{kStool, kTable, kTeddy, kWindow};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected);
    game::FloorManager* storey = again.house().floors->storey(0);
    EXPECT_EQ(storey->slot(0)->currentKey(), kWallpaperB);
    EXPECT_EQ(storey->slot(4)->currentKey(), kFloorboard);
    EXPECT_EQ(again.inventoryCount(kStool), 0) << "placed pieces are not owned twice";
}

TEST(Leaving, ASaveWhileAPieceStandsOnAValidSpotKeepsItPlaced) {
    DecorateRun run({.inventory = {{kStool, 1}}});
    run.openDecoration();
    // Dropped but not confirmed: the piece is still selected when the save begins.
    engine::Ref<game::furnitureSize> chair = run.dropPiece(kStool, run.floorCellWorld(0, 4));
    ASSERT_TRUE(chair && chair->removable);
    // Saving must end the edit before it writes, or the chair would be missing from both the house
    // and the inventory.
    ASSERT_TRUE(run.house().persistence->SaveGame()); // as quitting or a pause would
    EXPECT_FALSE(chair->removable) << "confirmed where it stood";
    auto saved = run.readNewestSave();
    ASSERT_TRUE(saved);
    EXPECT_EQ(recordNames(*saved), (std::vector<std::string>{kStool}));
    EXPECT_EQ(owned(*saved, kStool), 0);
}

TEST(Leaving, ASaveWhileAPieceStandsOnARefusedSpotReturnsItFirst) {
    DecorateRun run({.inventory = {{kStool, 1}}});
    run.openDecoration();
    run.takeOut(kStool);
    engine::Ref<game::furnitureSize> chair = run.gm().chosenFurnitureSize;
    ASSERT_TRUE(chair);
    // A chair is a floor piece, so a wall cell is a spot it cannot settle on. The pointer stays
    // held there.
    run.bringEyeTo(*chair, run.wallCellWorld(false, 4, 2));
    ASSERT_FALSE(chair->settled);
    ASSERT_TRUE(run.house().persistence->SaveGame()); // the finger is still down
    auto saved = run.readNewestSave();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(recordNames(*saved).empty()) << "a piece in a refused spot is never saved there";
    // The unit taken out for the drag is back in the inventory before the record is written, so
    // the save neither loses the chair nor misplaces it.
    EXPECT_EQ(owned(*saved, kStool), 1);
    // The drag ends only now, after the save has already returned the piece. The count must stay
    // 1, where a second return would make it 2.
    run.release();
    run.settle(5);
    EXPECT_EQ(run.inventoryCount(kStool), 1) << "and it is not given back twice";
}

TEST(Leaving, ASaveWhileAWallpaperIconIsOutReturnsTheUnit) {
    DecorateRun run({.inventory = {{kWallpaperB, 1}}});
    run.openDecoration();
    run.press(run.centreOf(run.button(kWallpaperB)->gameObject()));
    run.game().step(6);
    run.moveTo(run.screenOf({-3, 5, 0}), 12);
    // Taking the icon out already removes the unit, although the wall has not changed yet. A save
    // at this moment could lose it.
    ASSERT_EQ(run.inventoryCount(kWallpaperB), 0);
    ASSERT_TRUE(run.house().persistence->SaveGame());
    auto saved = run.readNewestSave();
    ASSERT_TRUE(saved);
    EXPECT_EQ(owned(*saved, kWallpaperB), 1);
    // The wall still has its old paper in the record, as the new one was never dropped.
    EXPECT_EQ(saved->wallpaperNames->at(0), "Lorrimay-纯色壁纸");
    // The pointer is still over the wall, where a release would normally apply the paper. After
    // the save has cancelled the drag it must change nothing.
    run.release();
    run.settle(5);
    EXPECT_EQ(run.inventoryCount(kWallpaperB), 1);
    EXPECT_EQ(run.house().floors->storey(0)->slot(0)->currentKey(), "Lorrimay-纯色壁纸");
    // This flag is shared by the whole program, not kept per run, so leaving it set would carry
    // over into later tests.
    EXPECT_FALSE(game::dragUI::isDraggingUI);
}

TEST(Leaving, TheStoreyButtonOpensTheSelectorAndLeavesDecorationMode) {
    // A selector of its own here: the fixture has none.
    DecorateRun run({.inventory = {{kStool, 1}}});
    run.openDecoration();
    engine::GameObject* selector = run.game().scene().createGameObject("selectFloor");
    // Starts hidden, so that finding it active later shows that the button opened it.
    selector->SetActive(false);
    run.ui().closer->selectFloorGO = selector;
    // Switched on by hand so that the tap below can reach the button.
    run.ui().storeyButton->gameObject().SetActive(true);
    run.settle(2);
    run.tap(run.centreOf(run.ui().storeyButton->gameObject()));
    run.settle(20);
    EXPECT_TRUE(selector->activeSelf());
    EXPECT_EQ(run.gm().state, "normal");
    ASSERT_TRUE(run.readNewestSave()) << "leaving saved";

    // With the selector open the close button waits for it.
    run.gm().houseDIYAppear();
    run.settle(20);
    // The selector is still active from the first half of the test. The close button must
    // therefore do nothing, and the state stays furniture instead of going to normal.
    run.tap(run.centreOf(run.ui().closeButton->gameObject()));
    run.settle(20);
    EXPECT_EQ(run.gm().state, "furniture");
}

} // namespace
