// Taking a piece out of the panel and setting it down: the long press, the icon, the piece under
// the pointer snapping onto free cells, the confirming tap, and the drops that send it back.
#include "DecorateFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/house/decorate/FurnitureButton.h"
#include "game/house/decorate/dragUI.h"
#include "game/house/furniture/DragObject.h"
#include "game/house/furniture/Furniture.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/manager/GameManager.h"

#include <gtest/gtest.h>

namespace {

using namespace decorate_test;
using engine::Vec3;

// Compares positions in the plane to within a thousandth. z is left out, so a difference in depth
// does not fail the check.
void expectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

TEST(Placing, ALongPressAndADragSetAPieceOnTheFloorWhereATapConfirmsIt) {
    DecorateRun run({.inventory = {{kStool, 2}}});
    run.openDecoration();
    ASSERT_NE(run.button(kStool), nullptr);

    // The pointer is still down when this returns. The checks up to the release therefore see a
    // drag in progress, and the test decides itself where and when to let go.
    run.takeOut(kStool);
    game::furnitureSize* piece = run.gm().chosenFurnitureSize.get();
    ASSERT_NE(piece, nullptr) << "the piece follows the pointer once the icon leaves the panel";
    EXPECT_EQ(piece->gameObject().name(), kStool);
    EXPECT_TRUE(run.gm().isDraggingObject);
    EXPECT_EQ(run.inventoryCount(kStool), 1) << "leaving the panel takes one unit out";

    Vec3 cell = run.floorCellWorld(2, 4);
    // The piece is steered by its first eye, not by its own origin, because the eye is what has to
    // land on the cell.
    run.bringEyeTo(*piece, cell);
    EXPECT_TRUE(piece->settled);
    expectNear(piece->eyes[0]->transform().position(), cell, "the first eye snaps onto the cell");
    EXPECT_TRUE(run.gm().cursor->activeSelf()) << "the cursor frames a valid spot";

    run.release();
    // The floating buttons are animated, so their animator needs some time before it can be in its
    // end state.
    run.settle(20);
    EXPECT_FALSE(run.gm().isDraggingObject);
    // `removable` marks a piece that is still being edited. Releasing the pointer leaves it set,
    // and the confirming tap clears it.
    EXPECT_TRUE(piece->removable) << "released but not yet confirmed";
    EXPECT_TRUE(run.gm().furnitureFloatUI->isInState("finish")) << "the floating buttons come up";

    // Confirming ends the edit as a whole: the piece gets its collider, the cursor goes, the
    // selection is emptied and the panel returns. The piece itself stays the same object, so the
    // pointer taken earlier is still good.
    run.tap(run.openHouse());
    run.settle(20);
    EXPECT_FALSE(piece->removable);
    EXPECT_TRUE(piece->furnitureCollider->activeSelf());
    EXPECT_FALSE(run.gm().cursor->activeSelf());
    EXPECT_EQ(run.gm().chosenFurnitureSize.get(), nullptr);
    EXPECT_TRUE(run.gm().ishouseDIYAppear) << "the panel comes back";
    expectNear(piece->eyes[0]->transform().position(), cell, "it stays where it snapped");
}

TEST(Placing, APressShorterThanTheLongPressTakesNothingOut) {
    // Frames counted from the press: at 60 a second the icon comes out on the fifth frame after it
    // (0.083 s > 0.07 s); the fourth (0.067 s) is still too short.
    struct Case {
        // Includes the frame of the press itself, which is why the test steps one frame less. 5
        // held frames are 4 after the press, 4/60 = 0.067 s; 6 are 5 after it, 5/60 = 0.083 s.
        int heldFrames;
        bool takenOut;
    };
    for (Case c : {Case{1, false}, Case{3, false}, Case{5, false}, Case{6, true}}) {
        // A new run for each case, so all of them start with two stools and no icon left from the
        // case before.
        DecorateRun run({.inventory = {{kStool, 2}}});
        run.openDecoration();
        engine::Vec2 at = run.centreOf(run.button(kStool)->gameObject());
        run.press(at);
        run.game().step(c.heldFrames - 1);
        // The icon is looked up in the scene by its type: one object means that the long press was
        // recognised, none that it was still too short.
        EXPECT_EQ(run.game().scene().findObjectsOfType<game::dragUI>().size(), c.takenOut ? 1u : 0u)
            << c.heldFrames << " frames held";
        run.release();
        run.settle(2);
        // This holds for the 6-frame case as well: an icon let go inside the panel gives its unit
        // back.
        EXPECT_EQ(run.inventoryCount(kStool), 2) << "nothing leaves the inventory inside the panel";
        EXPECT_EQ(run.button(kStool)->m_text->text(), "2");
        EXPECT_TRUE(run.game().scene().findObjectsOfType<game::dragUI>().empty());
    }
}

TEST(Panel, TheLastUnitHidesItsButtonAtOnceAndComesBackWhenReleasedInThePanel) {
    DecorateRun run({.inventory = {{kStool, 1}, {kTable, 1}}});
    run.openDecoration();
    // Fetched before the press and kept, because the button is only switched off while the icon is
    // out. The same object has to be active again after the release.
    game::FurnitureButton* chair = run.button(kStool);
    engine::Vec2 at = run.centreOf(chair->gameObject());
    run.press(at);
    // Six frames after the press are 0.1 s, past the long press of 0.07 s.
    run.game().step(6);
    EXPECT_FALSE(chair->gameObject().activeSelf()) << "the last unit's button hides while its icon is out";
    EXPECT_EQ(chair->m_text->text(), "0");
    EXPECT_FALSE(run.gm().scrollRect->horizontal()) << "the panel stops scrolling under the icon";
    run.moveTo({at.x + 60, at.y}, 4); // still over the panel
    run.release();
    run.settle(2);
    EXPECT_TRUE(chair->gameObject().activeSelf());
    EXPECT_EQ(chair->m_text->text(), "1");
    EXPECT_EQ(run.inventoryCount(kStool), 1);
    EXPECT_TRUE(run.gm().scrollRect->horizontal());
    // A static flag, shared by all runs in the process: left set, it would carry over into the
    // next test.
    EXPECT_FALSE(game::dragUI::isDraggingUI);
}

TEST(Placing, LeavingThePanelTakesTheUnitOutAndTheLastUnitTakesItsButton) {
    DecorateRun run({.inventory = {{kStool, 1}, {kTable, 2}}});
    run.openDecoration();
    run.takeOut(kStool);
    // Inside the panel the last unit's button was merely hidden. Once the icon has left the panel
    // the unit is out of the inventory, and the button can no longer be found at all.
    run.settle(1);
    EXPECT_EQ(run.inventoryCount(kStool), 0);
    EXPECT_EQ(run.button(kStool), nullptr);
    EXPECT_FALSE(run.gm().ishouseDIYAppear) << "the panel slides away under the piece";
    run.release();
    run.settle(20);

    // The stool has to be confirmed first: the tap brings back the panel from which the table is
    // then taken.
    run.tap(run.openHouse());
    run.settle(20);
    run.takeOut(kTable);
    EXPECT_EQ(run.inventoryCount(kTable), 1);
    ASSERT_NE(run.button(kTable), nullptr) << "one table is left, so is its button";
    EXPECT_EQ(run.button(kTable)->m_text->text(), "1");
    run.release();
}

TEST(Placing, APieceDroppedWhereItCannotStandGoesBackWithAPuff) {
    DecorateRun run({.inventory = {{kStool, 2}}});
    run.openDecoration();
    run.takeOut(kStool);
    // Held as a Ref and not as a plain pointer, because the refused drop takes the piece away and
    // the Ref can still be tested afterwards.
    engine::Ref<game::furnitureSize> piece = run.gm().chosenFurnitureSize;
    ASSERT_TRUE(piece);
    // Half off the floor, over a wall: a floor piece cannot stand there.
    run.bringEyeTo(*piece, run.wallCellWorld(false, 4, 2));
    EXPECT_FALSE(piece->settled);
    EXPECT_FALSE(run.gm().cursor->activeSelf());
    game::Furniture* look = piece->m_furniture.get();
    ASSERT_NE(look, nullptr);
    // Full green is 1, so anything below it means that the sprite has a tint.
    EXPECT_LT(look->sr->color().g, 1.0f) << "the piece is tinted while its spot is refused";
    EXPECT_EQ(run.puffs(), 0);

    run.release();
    // Kept short on purpose: long enough for the piece to go back, but not so long that the puff
    // has already removed itself before it is counted.
    run.settle(2);
    // Three outcomes count as gone: the Ref is empty, the object is marked for destruction, or it
    // is no longer active.
    EXPECT_TRUE(!piece || piece->gameObject().isDestroying() || !piece->gameObject().activeInHierarchy());
    EXPECT_EQ(run.inventoryCount(kStool), 2) << "the unit is back";
    EXPECT_EQ(run.puffs(), 1);
    EXPECT_TRUE(run.placedPieces().empty());
    EXPECT_FALSE(run.gm().isDraggingObject);
    EXPECT_TRUE(run.gm().ishouseDIYAppear) << "the panel comes back";
    run.settle(240);
    EXPECT_EQ(run.puffs(), 0) << "the puff removes itself";
}

TEST(Placing, NewPiecesAreNumberedAboveTheLargestNumberInTheHouse) {
    DecorateRun run({.inventory = {{kStool, 3}}});
    run.openDecoration();
    game::furnitureSize* a = run.placePiece(kStool, run.floorCellWorld(0, 4));
    game::furnitureSize* b = run.placePiece(kStool, run.floorCellWorld(3, 4));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a->ID, b->ID);
    // Taken before the removal, after which `a` is not touched again. With numbers 1 and 2,
    // removing the first leaves one piece; counting pieces could hand out 2 twice, while the
    // largest number plus one gives 3.
    const int32_t top = std::max(a->ID, b->ID);
    run.fm().removePiece(*a, true); // the first goes: its number would be the list's length
    // Lets the removal finish, so that the first cell is free for the third stool.
    run.settle(1);
    game::furnitureSize* c = run.placePiece(kStool, run.floorCellWorld(0, 4));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->ID, top + 1);
}

TEST(Placing, TheCameraHoldsStillWhileAnIconOrAPieceIsDraggedAndPansOtherwise) {
    DecorateRun run({.inventory = {{kStool, 1}, {kWallpaperB, 1}}});
    run.openDecoration();
    // The one reference for the whole test: both drags must leave the camera exactly here, and the
    // last stroke is measured from here.
    const engine::Vec3 start = run.house().camera->transform().position();

    run.press(run.centreOf(run.button(kWallpaperB)->gameObject()));
    run.game().step(6);
    EXPECT_TRUE(game::dragUI::isDraggingUI);
    // Two long strokes in different directions, so a camera that followed along one axis only
    // would be noticed as well.
    run.moveTo({300, 1500}, 20);
    run.moveTo({800, 1100}, 20);
    expectNear(run.house().camera->transform().position(), start, "the wallpaper's icon holds the camera");
    run.release();
    run.settle(30);

    run.takeOut(kStool);
    run.moveTo({200, 1400}, 20);
    expectNear(run.house().camera->transform().position(), start, "the piece holds the camera");
    run.release();
    run.settle(30);
    // Where the stool ended up decides what is needed: if it is still selected, the done button
    // puts it down; if it went back to the inventory, there is nothing to finish.
    if (run.gm().chosenFurnitureSize) run.tap(run.centreOf(run.ui().doneButton->gameObject()));
    run.settle(30);
    // The last part needs free hands. A wallpaper that was still selected would make the stroke
    // below a different case.
    ASSERT_FALSE(run.gm().wallpaperSelected);

    // Nothing held: the same stroke pans the house.
    run.press({540, 1500});
    run.moveTo({300, 1300}, 20);
    run.release();
    run.settle(60);
    engine::Vec3 after = run.house().camera->transform().position();
    // Adds the movement along both axes, so the check asks whether the camera moved and not in
    // which direction.
    EXPECT_GT(std::abs(after.x - start.x) + std::abs(after.y - start.y), 0.5f);
}

TEST(Placing, TakingOutAnotherPiecePutsDownTheOneStillBeingEdited) {
    DecorateRun run({.inventory = {{kStool, 2}}});
    run.openDecoration();
    // One of the two stools is set down and left unconfirmed, which leaves the second in the panel
    // to be taken out later.
    engine::Ref<game::furnitureSize> first = run.dropPiece(kStool, run.floorCellWorld(0, 4));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->removable) << "released, waiting for the confirming tap";
    // The panel is away while a piece is selected; the done button brings it back without a tap
    // on the house. Here the player reopens the panel with it and takes out the second chair.
    run.tap(run.centreOf(run.ui().doneButton->gameObject()));
    run.settle(30);
    EXPECT_FALSE(first->removable);
    run.takeOut(kStool);
    // Compared with the first stool because both have the same name: the selection must be a new
    // piece and not the old one picked up again.
    EXPECT_NE(run.gm().chosenFurnitureSize.get(), first.get());
    EXPECT_FALSE(first->removable);
    EXPECT_TRUE(first->furnitureCollider->activeSelf()) << "the first chair is placed for good, eyes on";
    run.release();
}

} // namespace
