// Wallpaper and floorboards: dragged onto a storey's slots (the old picture goes back to the
// inventory), dropped elsewhere (they come back with a puff), selected by a tap and put back;
// and a window hung on a wall.
#include "DecorateFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/house/decorate/dragUI.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/storeys/FloorManager.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/house/storeys/wallpaper.h"
#include "game/manager/GameManager.h"

#include <gtest/gtest.h>

namespace {

using namespace decorate_test;
using engine::Vec3;

// Points of storey 0: on its left wall, on its floor (world units).
constexpr Vec3 kLeftWall{-3, 5, 0};
// The height tells the two targets apart: y 5 lies on the wall and y 1 on the floor, so the same
// drag ends over a different slot.
constexpr Vec3 kFloor{0, 1, 0};
constexpr const char* kNewGameWall = "Lorrimay-纯色壁纸";
constexpr const char* kNewGameFloor = "默认地板";

// Each test gets a fresh run with decoration mode already open. Slots are addressed by number: 0
// is the left wall, 1 the other wall and 4 the floor, and the highlights use the same numbers.
class Slots : public ::testing::Test {
protected:
    void SetUp() override {
        // Wallpaper B starts with two units and the other three items with one. The counts in the
        // tests below are worked out from these numbers.
        run_ = std::make_unique<DecorateRun>(DecorateOptions{
            .inventory = {{kWallpaperA, 1}, {kWallpaperB, 2}, {kFloorboard, 1}, {kWindow, 1}}});
        run().openDecoration();
    }
    DecorateRun& run() { return *run_; }
    game::GameManager& gm() { return run_->gm(); }
    game::wallpaper& slot(int k, int storey = 0) { return *run().house().floors->storey(storey)->slot(k); }
    // Only storey 0 is looked at, so a test that decorates another storey through slot(k, storey)
    // can't check its highlight here.
    engine::GameObject& highlight(int k) {
        return *run().house().floors->storey(0)->wallpaperUIShadows[size_t(k)];
    }
    // Holds `key`'s icon out of the panel and brings it over `world`; the pointer stays down.
    void carry(const std::string& key, Vec3 world) {
        // The icon's centre is taken before the press, while the button still stands in the panel.
        // The pointer then rests for six frames before it moves, which makes the gesture a hold
        // and then a drag. Callers can look at the highlights on return, and have to call
        // release() themselves to drop the item.
        engine::Vec2 at = run().centreOf(run().button(key)->gameObject());
        run().press(at);
        run().game().step(6);
        run().moveTo(run().screenOf(world), 12);
        run().game().step(1);
    }
    std::unique_ptr<DecorateRun> run_;
};

TEST_F(Slots, ANewHouseHasPlainWallsAndAWoodenFloor) {
    EXPECT_EQ(slot(0).currentKey(), kNewGameWall);
    EXPECT_EQ(slot(1).currentKey(), kNewGameWall);
    EXPECT_EQ(slot(4).currentKey(), kNewGameFloor);
}

// Follows the counts through two swaps. Wallpaper B goes from 2 to 1 when it is lifted out, and
// returns to 2 when A takes its place on the wall. A goes from 1 to 0 and stays there because it
// ends up hanging.
TEST_F(Slots, WallpaperDroppedOnAWallTakesItsPlaceAndTheOldOneComesBack) {
    carry(kWallpaperB, kLeftWall);
    EXPECT_EQ(run().inventoryCount(kWallpaperB), 1) << "the unit left when the icon left the panel";
    EXPECT_TRUE(highlight(0).activeSelf()) << "the wall under the icon lights up";
    EXPECT_FALSE(highlight(1).activeSelf());
    run().release();
    run().settle(20);

    EXPECT_EQ(slot(0).currentKey(), kWallpaperB);
    // The key and the picture are checked separately, since a slot could know its new key and
    // still draw the old sprite.
    EXPECT_EQ(slot(0).sr->sprite()->name, kWallpaperB);
    EXPECT_EQ(slot(1).currentKey(), kNewGameWall) << "the other wall keeps its paper";
    EXPECT_EQ(run().inventoryCount(kNewGameWall), 1) << "the old wallpaper is back in the inventory";
    // The highlight belongs to the drag, so it has to go out once the item is dropped.
    EXPECT_FALSE(highlight(0).activeSelf());
    EXPECT_TRUE(gm().ishouseDIYAppear);
    // The dragged icon is an object of its own, and a drop must not leave one behind in the scene.
    EXPECT_TRUE(run().game().scene().findObjectsOfType<game::dragUI>().empty());

    // And again: the swap works with any paper, the one just hung goes back too.
    carry(kWallpaperA, kLeftWall);
    run().release();
    run().settle(20);
    EXPECT_EQ(slot(0).currentKey(), kWallpaperA);
    EXPECT_EQ(run().inventoryCount(kWallpaperB), 2);
    EXPECT_EQ(run().inventoryCount(kWallpaperA), 0);
}

TEST_F(Slots, AFloorboardGoesOnTheFloorAndWallpaperDoesNot) {
    carry(kFloorboard, kFloor);
    EXPECT_TRUE(highlight(4).activeSelf());
    run().release();
    run().settle(20);
    EXPECT_EQ(slot(4).currentKey(), kFloorboard);
    EXPECT_EQ(run().inventoryCount(kNewGameFloor), 1);

    // Wallpaper over the floor has nowhere to go: it comes back with a puff.
    carry(kWallpaperA, kFloor);
    // Checked while the pointer is still down. The floor slot lit up for the floorboard a moment
    // ago, so darkness here shows that the highlight depends on what kind of item is carried.
    EXPECT_FALSE(highlight(4).activeSelf());
    run().release();
    // A refused drop is looked at after a settle of 2, not the 20 used for an accepted one, so the
    // puff is counted soon after it appears.
    run().settle(2);
    EXPECT_EQ(run().inventoryCount(kWallpaperA), 1);
    EXPECT_EQ(run().puffs(), 1);
    // The refused wallpaper must leave the floorboard laid above in place, neither swapped out nor
    // cleared.
    EXPECT_EQ(slot(4).currentKey(), kFloorboard);
    EXPECT_TRUE(gm().ishouseDIYAppear);
}

TEST_F(Slots, WallpaperDroppedBesideTheHouseComesBackWithAPuff) {
    carry(kWallpaperB, {-7.5f, 17, 0});
    run().release();
    run().settle(2);
    // Back to the starting two: one unit left with the icon and the refused drop returned it.
    EXPECT_EQ(run().inventoryCount(kWallpaperB), 2);
    EXPECT_EQ(run().puffs(), 1);
    EXPECT_EQ(slot(0).currentKey(), kNewGameWall);
    EXPECT_FALSE(gm().isDraggingObject) << "the camera is free again";
}

TEST_F(Slots, ATappedWallpaperIsSelectedAndCanBePutBack) {
    run().tap(run().screenOf(kLeftWall));
    run().settle(20);
    EXPECT_TRUE(gm().wallpaperSelected);
    // The manager remembers the slot's sprite renderer, not the slot itself, so the comparison
    // goes through sr.
    EXPECT_EQ(gm().SelectedWallpaper.get(), slot(0).sr.get());
    EXPECT_FALSE(gm().ishouseDIYAppear);
    EXPECT_FALSE(gm().furnitureFlipButton->interactable()) << "a wall is not mirrored";

    // A copy of the position is kept, because the camera has to be compared with where it stood
    // before the drag.
    const engine::Vec3 camera = run().house().camera->transform().position();
    // A drag down the house from y 14 to y 11, away from the point that was tapped. Only the
    // camera's height is compared afterwards.
    run().press(run().screenOf({-1, 14, 0}));
    run().moveTo(run().screenOf({-3, 11, 0}), 20);
    run().release();
    EXPECT_NEAR(run().house().camera->transform().position().y, camera.y, 1e-4f)
        << "the house stays put while a wallpaper is selected";

    run().tap(run().screenOf(kLeftWall)); // the press hid the buttons; a tap on the wall brings them back
    run().settle(20);
    // The delete button acts on the selection, so going on without one would make every check
    // below meaningless.
    ASSERT_TRUE(gm().wallpaperSelected);
    run().tap(run().centreOf(run().ui().deleteButton->gameObject()));
    run().settle(20);
    EXPECT_FALSE(gm().wallpaperSelected);
    // Putting the paper back leaves a bare slot with no key and no sprite. The starting wallpaper
    // does not fill in for the one removed.
    EXPECT_TRUE(slot(0).isEmpty());
    EXPECT_EQ(slot(0).sr->sprite(), nullptr);
    EXPECT_EQ(run().inventoryCount(kNewGameWall), 1);
    EXPECT_EQ(run().puffs(), 1);
    EXPECT_TRUE(gm().ishouseDIYAppear);
}

// Both ways out are tried in one run, so the wall has to be selected a second time before the done
// button can be tapped. Neither way removes the paper, unlike the delete button.
TEST_F(Slots, ATapBesideTheHouseOrTheDoneButtonEndsAWallpaperSelection) {
    run().tap(run().screenOf(kLeftWall));
    run().settle(20);
    ASSERT_TRUE(gm().wallpaperSelected);
    run().tap(run().offTheHouse());
    run().settle(20);
    EXPECT_FALSE(gm().wallpaperSelected);
    EXPECT_TRUE(gm().ishouseDIYAppear);

    run().tap(run().screenOf(kLeftWall));
    run().settle(20);
    ASSERT_TRUE(gm().wallpaperSelected);
    run().tap(run().centreOf(run().ui().doneButton->gameObject()));
    run().settle(20);
    EXPECT_FALSE(gm().wallpaperSelected);
    EXPECT_TRUE(gm().ishouseDIYAppear);
    EXPECT_EQ(slot(0).currentKey(), kNewGameWall) << "done keeps the wallpaper";
}

TEST_F(Slots, AWindowHangsOnAWall) {
    run().takeOut(kWindow);
    // Kept in a reference of its own, since the manager's choice ends when the piece is placed and
    // the window is still examined after that.
    engine::Ref<game::furnitureSize> window = gm().chosenFurnitureSize;
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isWallPiece());
    // The first argument picks the wall: false is the left one and true the right one, which the
    // isImage checks below confirm.
    run().bringEyeTo(*window, run().wallCellWorld(false, 1, 1));
    EXPECT_TRUE(window->settled);
    ASSERT_TRUE(window->windowMask);
    EXPECT_TRUE(window->windowMask->activeSelf()) << "the opening shows while it is placed";
    run().release();
    run().settle(20);
    // Releasing the pointer only drops the window. The tap on an open part of the house is what
    // fixes it there, after which it is no longer removable and is listed among the wall pieces.
    run().tap(run().openHouse());
    run().settle(20);
    EXPECT_FALSE(window->removable);
    auto& onWall = run().fm().furnitureSizesOnWall;
    // The size must hold before the first entry is read.
    ASSERT_EQ(onWall.size(), 1u);
    EXPECT_EQ(onWall[0].get(), window.get());
    EXPECT_FALSE(window->isImage) << "on the left wall";

    // The right wall mirrors it.
    run().tap(run().pieceOnScreen(*window));
    run().settle(20);
    // Tapping a placed piece chooses it again, and it must be the same object, not a new copy.
    // Only then does the press that follows drag it.
    ASSERT_EQ(gm().chosenFurnitureSize.get(), window.get());
    run().press(run().pieceOnScreen(*window));
    run().bringEyeTo(*window, run().wallCellWorld(true, 1, 1));
    run().bringEyeTo(*window, run().wallCellWorld(true, 1, 1)); // the side turns, then the eyes snap
    run().release();
    run().settle(20);
    EXPECT_TRUE(window->settled);
    EXPECT_TRUE(window->isImage) << "on the right wall";
}

} // namespace
