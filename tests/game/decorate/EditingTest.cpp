// Editing placed pieces: selecting by a tap, moving, mirroring, putting back, the done button,
// switching between pieces, and small pieces standing on tables.
#include "DecorateFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/house/decorate/FurnitureButton.h"
#include "game/house/furniture/DragObject.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/manager/GameManager.h"

#include <gtest/gtest.h>

namespace {

using namespace decorate_test;
using engine::Vec3;

// Compares x and y only, so a difference in depth does not count. The text tells which step of a
// test failed.
void expectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
}

// Each test gets a fresh house with decoration mode already open. The inventory counts below are
// the starting numbers for the tests: with two stools given, one is left after one is placed.
class Editing : public ::testing::Test {
protected:
    void SetUp() override {
        run_ = std::make_unique<DecorateRun>(
            DecorateOptions{.inventory = {{kStool, 2}, {kTable, 1}, {kTeddy, 2}, {kRug, 1}, {kWindow, 1}}});
        run().openDecoration();
    }
    DecorateRun& run() { return *run_; }
    game::GameManager& gm() { return run_->gm(); }
    // The extra frames let the floating buttons finish appearing, which the tests check right
    // after selecting.
    void select(const game::furnitureSize& piece) {
        run().tap(run().pieceOnScreen(piece));
        run().settle(20);
    }
    // The button must exist and be on screen, as its centre is read at the moment of the tap.
    void tapButton(const engine::Ref<engine::ui::Button>& button) {
        run().tap(run().centreOf(button->gameObject()));
        run().settle(20);
    }
    std::unique_ptr<DecorateRun> run_;
};

TEST_F(Editing, ATapSelectsAPlacedPieceAndADragMovesItToNewCells) {
    // Pieces are kept as Refs across frames, because a Ref reads null once its piece is gone while
    // a raw pointer would dangle.
    engine::Ref<game::furnitureSize> chair = run().placePiece(kStool, run().floorCellWorld(2, 4));
    ASSERT_TRUE(chair);
    // The piece is confirmed at this point, so removable turning true below can only come from the
    // tap.
    ASSERT_FALSE(chair->removable);

    select(*chair);
    EXPECT_EQ(gm().chosenFurnitureSize.get(), chair.get());
    EXPECT_TRUE(chair->removable);
    EXPECT_FALSE(chair->furnitureCollider->activeSelf()) << "a piece being moved never finds itself";
    EXPECT_TRUE(gm().furnitureFloatUI->isInState("finish"));
    EXPECT_FALSE(gm().ishouseDIYAppear) << "the panel makes way for the selection";

    Vec3 target = run().floorCellWorld(4, 1);
    // The collider is off while the piece is selected, so this press lands on the piece's own
    // position.
    run().press(run().pieceOnScreen(*chair));
    // The animation may still be running or may already have ended on this frame, so either state
    // counts as hidden.
    EXPECT_TRUE(gm().furnitureFloatUI->isInState("disappear") || gm().furnitureFloatUI->isInState("out"));
    run().bringEyeTo(*chair, target);
    run().release();
    run().settle(20);
    // The first eye is the reference point: bringEyeTo steers it to the target cell, and the snap
    // must leave it exactly there.
    expectNear(chair->eyes[0]->transform().position(), target, "moved and snapped");
    EXPECT_TRUE(gm().furnitureFloatUI->isInState("finish")) << "the buttons come back after the move";

    run().tap(run().openHouse());
    run().settle(20);
    EXPECT_FALSE(chair->removable);
    expectNear(chair->eyes[0]->transform().position(), target, "confirmed where it was moved");
}

TEST_F(Editing, MirroringTurnsAFloorPieceAboutItsFlipCorner) {
    engine::Ref<game::furnitureSize> chair = run().placePiece(kStool, run().floorCellWorld(2, 4));
    ASSERT_TRUE(chair);
    select(*chair);
    ASSERT_EQ(gm().chosenFurnitureSize.get(), chair.get());
    // The corner is read before the mirror, because the piece's root may move to keep this point
    // in place.
    const Vec3 corner = chair->m_DragObject->flipTransform->transform().position();
    EXPECT_TRUE(gm().furnitureFlipButton->interactable());

    tapButton(run().ui().flipButton);
    // A mirror is a negative x scale on the root, so -1 means flipped and 1 means unflipped.
    EXPECT_FLOAT_EQ(chair->root()->transform().localScale().x, -1.0f);
    expectNear(chair->m_DragObject->flipTransform->transform().position(), corner,
               "the flip corner stays put");
    EXPECT_TRUE(chair->settled);
    EXPECT_FALSE(gm().isFurnitureFlit) << "the check accepted the mirrored piece";

    tapButton(run().ui().doneButton);
    EXPECT_FALSE(chair->removable);
    auto saved = run().readNewestSave();
    run().closeDecoration();
    // Leaving decoration mode writes a save, so the record to check is read after closing.
    saved = run().readNewestSave();
    ASSERT_TRUE(saved && saved->furnitureInfos);
    // Asserted, not just expected, because the next line reads the first entry.
    ASSERT_EQ(saved->furnitureInfos->size(), 1u);
    EXPECT_TRUE(saved->furnitureInfos->at(0).flip);
}

TEST_F(Editing, AMirrorThatWouldLeaveTheFloorIsUndone) {
    // A 5 x 3 rug in the far corner: mirrored about its flip corner it would reach past the grid.
    engine::Ref<game::furnitureSize> rug = run().placePiece(kRug, run().floorCellWorld(3, 5));
    ASSERT_TRUE(rug);
    select(*rug);
    ASSERT_EQ(gm().chosenFurnitureSize.get(), rug.get());
    const Vec3 before = rug->root()->transform().position();
    // A marker that no position in this house equals. If the tap did nothing, the rug would also
    // end up unmoved and unflipped, and the test would pass for the wrong reason. The marker being
    // replaced by the starting position shows that the mirror was begun and then undone.
    gm().tempPosition = {99, 99, 99};
    tapButton(run().ui().flipButton);
    expectNear(gm().tempPosition, before, "the mirror was tried");
    EXPECT_FLOAT_EQ(rug->root()->transform().localScale().x, 1.0f);
    expectNear(rug->root()->transform().position(), before, "back where it was");
    EXPECT_FALSE(gm().isFurnitureFlit);
    EXPECT_TRUE(rug->settled);
}

TEST_F(Editing, WallPiecesAreNotMirroredByTheButton) {
    engine::Ref<game::furnitureSize> window = run().placePiece(kWindow, run().wallCellWorld(false, 1, 1));
    ASSERT_TRUE(window);
    select(*window);
    // The selection is asserted first, since a button that is off proves nothing unless a wall
    // piece is the chosen one.
    ASSERT_EQ(gm().chosenFurnitureSize.get(), window.get());
    EXPECT_FALSE(gm().furnitureFlipButton->interactable());
}

TEST_F(Editing, PuttingAPieceBackReturnsItToTheInventoryWithAPuff) {
    engine::Ref<game::furnitureSize> chair = run().placePiece(kStool, run().floorCellWorld(2, 4));
    ASSERT_TRUE(chair);
    // Two stools were given and one now stands in the house, so one is left. Putting it back must
    // bring the count to two again, both in the inventory and on the panel button.
    EXPECT_EQ(run().inventoryCount(kStool), 1);
    select(*chair);
    tapButton(run().ui().deleteButton);
    EXPECT_TRUE(run().placedPieces().empty());
    EXPECT_EQ(run().inventoryCount(kStool), 2);
    // The puff is counted after the waiting frames of tapButton, so it must last at least that
    // long.
    EXPECT_EQ(run().puffs(), 1);
    EXPECT_EQ(gm().chosenFurnitureSize.get(), nullptr);
    EXPECT_TRUE(gm().ishouseDIYAppear);
    EXPECT_EQ(run().button(kStool)->m_text->text(), "2");
}

TEST_F(Editing, TheDoneButtonConfirmsTheSelection) {
    // Dropped but not confirmed, so that the done button is what ends the selection.
    engine::Ref<game::furnitureSize> chair = run().dropPiece(kStool, run().floorCellWorld(2, 4));
    ASSERT_TRUE(chair);
    EXPECT_TRUE(chair->removable);
    tapButton(run().ui().doneButton);
    EXPECT_FALSE(chair->removable);
    EXPECT_TRUE(chair->furnitureCollider->activeSelf());
    EXPECT_EQ(gm().chosenFurnitureSize.get(), nullptr);
    EXPECT_TRUE(gm().ishouseDIYAppear);
    EXPECT_TRUE(gm().furnitureFloatUI->isInState("out") || gm().furnitureFloatUI->isInState("disappear"));
}

TEST_F(Editing, TappingAnotherPieceConfirmsTheFirstAndSelectsTheSecond) {
    // The two chairs are four rows apart, so their 2 x 2 footprints do not overlap and each tap
    // finds its own chair.
    engine::Ref<game::furnitureSize> a = run().placePiece(kStool, run().floorCellWorld(0, 4));
    engine::Ref<game::furnitureSize> b = run().placePiece(kStool, run().floorCellWorld(4, 4));
    ASSERT_TRUE(a && b);
    select(*a);
    EXPECT_TRUE(a->removable);
    // There is no tap on the open house in between: selecting the second chair must itself confirm
    // the first.
    select(*b);
    EXPECT_EQ(gm().chosenFurnitureSize.get(), b.get());
    EXPECT_TRUE(b->removable);
    EXPECT_FALSE(a->removable);
    // With its collider on again, the first chair can be found by a later tap.
    EXPECT_TRUE(a->furnitureCollider->activeSelf());
}

TEST_F(Editing, ASmallPieceStandsOnATableAndIsDrawnOverIt) {
    engine::Ref<game::furnitureSize> table = run().placePiece(kTable, run().floorCellWorld(2, 3));
    ASSERT_TRUE(table);
    ASSERT_FALSE(table->tableEyes.empty());
    engine::Ref<game::furnitureSize> teddy =
        run().placePiece(kTeddy, table->tableEyes[0]->transform().position());
    ASSERT_TRUE(teddy);
    // The link is kept twice, as a reference to the table and as its ID. The ID is what the save
    // can store.
    EXPECT_EQ(teddy->fartherFurnitureSize.get(), table.get());
    EXPECT_EQ(teddy->fartherID, table->ID);
    EXPECT_EQ(teddy->furnitureCollider->tag(), "furnitureOnTable");
    EXPECT_GT(teddy->layerOrder(0), table->layerOrder(0)) << "drawn over the table it stands on";

    run().closeDecoration();
    auto saved = run().readNewestSave();
    ASSERT_TRUE(saved && saved->furnitureInfos);
    ASSERT_EQ(saved->furnitureInfos->size(), 2u);
    // The table is recorded before the piece standing on it, so the indices 0 and 1 are fixed.
    const auto& tableRecord = saved->furnitureInfos->at(0);
    const auto& teddyRecord = saved->furnitureInfos->at(1);
    EXPECT_EQ(tableRecord.name, kTable);
    EXPECT_EQ(teddyRecord.name, kTeddy);
    EXPECT_EQ(teddyRecord.fartherID, tableRecord.id) << "the record names the table it stands on";
}

TEST_F(Editing, PuttingATableBackTakesThePiecesOnItWithIt) {
    engine::Ref<game::furnitureSize> table = run().placePiece(kTable, run().floorCellWorld(2, 3));
    ASSERT_TRUE(table);
    engine::Ref<game::furnitureSize> teddy =
        run().placePiece(kTeddy, table->tableEyes[0]->transform().position());
    ASSERT_TRUE(teddy && teddy->fartherFurnitureSize.get() == table.get());
    // A second teddy on the floor serves as the control. Both teddies are out now, so the
    // inventory holds none, and exactly one must return with the table.
    engine::Ref<game::furnitureSize> other = run().placePiece(kTeddy, run().floorCellWorld(6, 6));
    ASSERT_TRUE(other);

    // The table's own surface, away from the teddy.
    run().tap(run().screenOf(table->tableEyes.back()->transform().position()));
    run().settle(20);
    ASSERT_EQ(gm().chosenFurnitureSize.get(), table.get());
    tapButton(run().ui().deleteButton);

    EXPECT_EQ(run().inventoryCount(kTable), 1);
    EXPECT_EQ(run().inventoryCount(kTeddy), 1)
        << "the teddy on the table came back, the one on the floor stays";
    std::vector<game::furnitureSize*> left = run().placedPieces();
    ASSERT_EQ(left.size(), 1u);
    // Compares the object itself, since both teddies have the same key and a name would not tell
    // which one is left.
    EXPECT_EQ(left[0], other.get());
}

} // namespace
