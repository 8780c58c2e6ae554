// Grids, eyes and the placement check in the fixture house: cells and eyes on the shared iso
// steps, pieces snapping onto free cells, and the spots the rules refuse.
#include "../HouseTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/furniture/DragObject.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/placement/HouseTags.h"
#include "game/house/placement/IsoGeometry.h"
#include "game/house/placement/PlacementQuery.h"
#include "game/house/placement/floorGrid.h"
#include "game/house/storeys/FloorManager.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/manager/GameManager.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using house_test::floorPieceAt;
using house_test::onTable;
using house_test::wallPieceAt;
using namespace game;

// Slack for world positions, which are built from float sums and products and so may differ in the
// last digits.
constexpr float kNear = 1e-4f;

// Compares x and y only, so a difference in depth (z) passes. Failures are reported in here rather
// than at the call, which is why each caller hands in a label.
void expectNear(engine::Vec3 a, engine::Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, kNear) << what;
    EXPECT_NEAR(a.y, b.y, kNear) << what;
}

// Gives each test a fresh house on its own data folder, so pieces set down in one test take no
// cells in another. The run is declared after the folder and therefore destroyed first, which
// keeps the folder alive for as long as the house uses it.
class Placement : public ::testing::Test {
protected:
    // The folder has to come first, because the run is built from its path.
    void SetUp() override {
        folder_ = house_test::makeDataFolder();
        game::house::HouseOptions options;
        options.persistence = false;
        run_ = std::make_unique<house_test::HouseRun>(folder_->path(), options);
    }
    game::house::House& house() { return run_->house(); }
    FurnitureManager& fm() { return *house().fm; }

    std::unique_ptr<engine::TemporaryFolder> folder_;
    std::unique_ptr<house_test::HouseRun> run_;
};

// A grid is 8 by 8 and listed row by row, so cell (row, column) has index row * 8 + column: index
// 1 is one column on, index 8 one row on, and 63 is cell (7,7).
TEST_F(Placement, GridCellsStepAsTheEyesDoAndAreNamedInOrder) {
    FloorManager* storey = house().floors->storey(0);
    ASSERT_NE(storey, nullptr);
    floorGrid& floor = *storey->floorGrids.at(0);
    ASSERT_EQ(floor.grids.size(), 64u);
    EXPECT_EQ(floor.grids[0]->name(), "0");
    EXPECT_EQ(floor.grids[63]->name(), "63");
    // Steps are measured from cell 0, so the checks hold wherever the storey stands in the world.
    engine::Vec3 origin = floor.grids[0]->transform().position();
    // Next column up-right, next row down-right: the eyes' row and column steps.
    expectNear(floor.grids[1]->transform().position() - origin, {iso::kStepX, iso::kStepY}, "column step");
    expectNear(floor.grids[8]->transform().position() - origin, {iso::kStepX, -iso::kStepY}, "row step");
    EXPECT_NEAR(floor.grids[0]->transform().localScale().x, 1.0f / 8.0f, 1e-6f);

    wallGrid& wall = *storey->wallGrids.at(0);
    ASSERT_EQ(wall.grids.size(), 64u);
    engine::Vec3 w0 = wall.grids[0]->transform().position();
    expectNear(wall.grids[1]->transform().position() - w0, {iso::kStepX, iso::kStepY}, "wall column");
    // Wall columns slant like the floor's, but wall rows hang straight down: x stays the same and
    // y drops by two step heights.
    expectNear(wall.grids[8]->transform().position() - w0, {0, -2 * iso::kStepY}, "wall row");
    // The right wall is the left wall mirrored about the storey's centre line.
    wallGrid& right = *storey->wallGrids.at(1);
    // Flipping the sign of x is enough to test the mirroring because the centre line lies at x =
    // 0.
    engine::Vec3 r0 = right.grids[0]->transform().position();
    EXPECT_NEAR(r0.x, -w0.x, kNear);
    EXPECT_NEAR(r0.y, w0.y, kNear);
    EXPECT_EQ(right.grids[0]->tag(), "rightWall");
}

// The chair is 2 by 2. Its eye (0,0) is aimed at cell (2,3), and the small push off that cell has
// to be gone once the piece has settled.
TEST_F(Placement, AFloorPieceSnapsOntoFreeCellsWithItsEyesOnTheCellCentres) {
    engine::Vec3 cell = house::floorCellCentre(house(), 0, 2, 3);
    // Set down a little off the cells: the check snaps it.
    const FurnitureItem* item = FurnitureLibrary::returnFurnitureItem("0_0015_小熊椅子22");
    ASSERT_NE(item, nullptr);
    // The eye's offset from the piece's own origin. Taking it away from the cell centre gives the
    // position at which eye (0,0) lies exactly on the cell, and the 0.2 and -0.1 added below then
    // spoil that fit.
    iso::Point e = iso::floorEye(0, 0, item->width, item->height);
    furnitureSize* chair =
        house::placePiece(house(), "0_0015_小熊椅子22", {cell.x - e.x + 0.2f, cell.y - e.y - 0.1f, 0});
    ASSERT_NE(chair, nullptr);
    EXPECT_TRUE(chair->settled);
    EXPECT_EQ(chair->state, "settled");
    EXPECT_FALSE(chair->removable);
    ASSERT_EQ(chair->eyes.size(), 4u);
    expectNear(chair->eyes[0]->transform().position(), cell, "eye (0,0)");
    // Index 3 of a two-wide piece is eye (1,1), one row and one column on from eye (0,0), so it
    // belongs on cell (2 + 1, 3 + 1) = (3,4).
    expectNear(chair->eyes[3]->transform().position(), house::floorCellCentre(house(), 0, 3, 4), "eye (1,1)");
    for (auto& eye : chair->eyes)
        EXPECT_EQ(eye->tag(), "furniture");
    EXPECT_EQ(chair->floorID, 0);
}

TEST_F(Placement, EyesSitOnTheSharedGeometry) {
    furnitureSize* sofa = floorPieceAt(house(), "懒人沙发53", 0, 1, 1);
    ASSERT_NE(sofa, nullptr);
    const int W = sofa->widthNum, H = sofa->heightNum;
    // A square footprint would hide swapped rows and columns. With W = 3 and H = 2, eye (1,0) has
    // index i * W + j = 3, while the swapped i * H + j gives 2; with W equal to H both formulas
    // agree.
    ASSERT_NE(W, H) << "a footprint that tells rows from columns";
    ASSERT_EQ(sofa->eyes.size(), size_t(W * H));
    for (int i = 0; i < H; ++i)
        for (int j = 0; j < W; ++j) {
            // Eyes are compared in local space, so the result does not depend on the cell the sofa
            // was set on.
            iso::Point p = iso::floorEye(i, j, W, H);
            engine::Vec3 local = sofa->eyes[size_t(i * W + j)]->transform().localPosition();
            EXPECT_NEAR(local.x, p.x, 1e-5f);
            EXPECT_NEAR(local.y, p.y, 1e-5f);
        }
    // Corners: (0,0), (0,W-1), (H-1,0), (H-1,W-1); the flip corner is (0,W-1).
    ASSERT_EQ(sofa->vertices.size(), 4u);
    // Pointers are compared, not positions: the corners are the eye objects themselves, and a
    // separate object at the same spot would fail.
    EXPECT_EQ(sofa->vertices[0].get(), sofa->eyes[0].get());
    EXPECT_EQ(sofa->vertices[1].get(), sofa->eyes[W - 1].get());
    EXPECT_EQ(sofa->vertices[2].get(), sofa->eyes[(H - 1) * W].get());
    EXPECT_EQ(sofa->vertices[3].get(), sofa->eyes[H * W - 1].get());
    ASSERT_NE(sofa->m_DragObject.get(), nullptr);
    EXPECT_EQ(sofa->m_DragObject->flipTransform.get(), sofa->eyes[W - 1].get());
    expectNear(sofa->picPivot->transform().position(), sofa->eyes[W - 1]->transform().position(),
               "pic pivot");

    furnitureSize* frame = wallPieceAt(house(), "雪花相框33", 0, false, 1, 1);
    ASSERT_NE(frame, nullptr);
    // Wall pieces follow wallEye, whose rows run differently from floorEye's, but they keep the
    // same row-by-row index: eye (1,2) of this 3 by 3 frame is 1 * 3 + 2 = 5.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            iso::Point p = iso::wallEye(i, j, 3, 3);
            engine::Vec3 local = frame->eyes[size_t(i * 3 + j)]->transform().localPosition();
            EXPECT_NEAR(local.x, p.x, 1e-5f);
            EXPECT_NEAR(local.y, p.y, 1e-5f);
        }
}

// With W = H = 1 the corner indices 0, W - 1, (H - 1) * W and H * W - 1 all come to 0. The list
// still has four entries, so code that indexes a corner needs no special case for small pieces.
TEST_F(Placement, AOneByOnePieceListsItsEyeFourTimes) {
    furnitureSize* ink = floorPieceAt(house(), "mygf_0012_11墨水瓶", 0, 4, 4);
    ASSERT_NE(ink, nullptr);
    ASSERT_EQ(ink->eyes.size(), 1u);
    ASSERT_EQ(ink->vertices.size(), 4u);
    for (auto& v : ink->vertices)
        EXPECT_EQ(v.get(), ink->eyes[0].get());
}

// The first chair covers cells (2,2) to (3,3). One at (3,3) shares just that cell and is refused,
// while one at (4,2) covers (4,2) to (5,3) and only touches the first.
TEST_F(Placement, ATakenCellRefusesASecondPiece) {
    ASSERT_NE(floorPieceAt(house(), "0_0015_小熊椅子22", 0, 2, 2), nullptr);
    EXPECT_EQ(floorPieceAt(house(), "0_0015_小熊椅子22", 0, 3, 3), nullptr) << "overlaps one cell";
    EXPECT_NE(floorPieceAt(house(), "0_0015_小熊椅子22", 0, 4, 2), nullptr) << "right next to it";
    // Three pieces were tried and two stand, so a refusal must also take the piece out of the
    // manager's list, not merely return null.
    EXPECT_EQ(fm().furnitureSizesOnFloor.size(), 2u) << "the refused piece left the list";
}

TEST_F(Placement, APieceSetDownOffCentreOnATakenCellIsRefused) {
    // A player's drag rarely lands on a cell centre: anywhere over a taken cell is taken.
    const char* ink = "mygf_0012_11墨水瓶";
    engine::Vec3 centre = game::house::floorCellCentre(house(), 0, 4, 4);
    ASSERT_NE(game::house::placePiece(house(), ink, centre), nullptr);
    // Right, up, slantwise, left and down from the centre, so the piece leans towards a different
    // neighbour each time and may not slip onto it. The first piece stays put throughout, and the
    // check after the loop relies on the refused ones leaving no cell taken.
    for (engine::Vec3 offset :
         {engine::Vec3{0.40f, 0, 0}, engine::Vec3{0, 0.30f, 0}, engine::Vec3{0.30f, 0.15f, 0},
          engine::Vec3{-0.40f, 0, 0}, engine::Vec3{0, -0.30f, 0}}) {
        SCOPED_TRACE(testing::Message() << "offset " << offset.x << "," << offset.y);
        EXPECT_EQ(game::house::placePiece(house(), ink, centre + offset), nullptr);
    }
    EXPECT_NE(game::house::placePiece(house(), ink, game::house::floorCellCentre(house(), 0, 4, 5)), nullptr)
        << "the next cell is still free";
}

// Both orders are tried: a carpet arriving under a chair that already stands, then a chair
// arriving on a carpet that already lies. The second chair starts at (3,0), clear of the first
// one's cells (1,1) to (2,2), so only the carpet is under it.
TEST_F(Placement, CarpetsLieUnderFurnitureButNotOnEachOther) {
    ASSERT_NE(floorPieceAt(house(), "0_0015_小熊椅子22", 0, 1, 1), nullptr);
    furnitureSize* carpet = floorPieceAt(house(), "猫爪地毯5X4 (3)", 0, 0, 0);
    ASSERT_NE(carpet, nullptr) << "a carpet goes under a chair";
    // Carpet eyes carry a tag of their own, which ranks apart from "furniture" and lets the two
    // share a cell.
    for (auto& eye : carpet->eyes)
        EXPECT_EQ(eye->tag(), "blanket");
    EXPECT_EQ(floorPieceAt(house(), "猫爪地毯5X4 (3)", 0, 2, 1), nullptr) << "a carpet over a carpet";
    furnitureSize* onCarpet = floorPieceAt(house(), "0_0015_小熊椅子22", 0, 3, 0);
    ASSERT_NE(onCarpet, nullptr) << "furniture stands on a carpet";
}

// All three refusals look alike to the caller: a null piece, with no word on whether the surface
// was of the wrong kind or there was none.
TEST_F(Placement, FloorPiecesStayOffWallsAndWallPiecesOffTheFloor) {
    engine::Vec3 wallCell = house::wallCellCentre(house(), 0, false, 3, 3);
    EXPECT_EQ(house::placePiece(house(), "0_0015_小熊椅子22", wallCell), nullptr);
    engine::Vec3 floorCell = house::floorCellCentre(house(), 0, 4, 4);
    EXPECT_EQ(house::placePiece(house(), "雪花相框33", floorCell), nullptr);
    EXPECT_EQ(house::placePiece(house(), "0_0015_小熊椅子22", {40, 40, 0}), nullptr) << "over nothing";
}

// The same cell numbers are used on both walls, so this also shows that a piece on one wall does
// not block the other. Mirroring shows as a negative x scale together with isImage.
TEST_F(Placement, AWallPieceOnTheRightWallIsMirrored) {
    furnitureSize* left = wallPieceAt(house(), "雪花相框33", 0, false, 1, 1);
    furnitureSize* right = wallPieceAt(house(), "雪花相框33", 0, true, 1, 1);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_GT(left->transform().localScale().x, 0);
    EXPECT_FALSE(left->isImage);
    EXPECT_LT(right->transform().localScale().x, 0);
    EXPECT_TRUE(right->isImage);
    EXPECT_LT(right->imageTransform->transform().localScale().x, 0);
    // The eye is checked in world space: even with the piece flipped, eye (0,0) has to lie on the
    // named cell of the right wall. The 3 by 3 frame thus covers (1,1) to (3,3), which is why the
    // next one at (2,2) is refused.
    expectNear(right->eyes[0]->transform().position(), house::wallCellCentre(house(), 0, true, 1, 1),
               "right eye");
    EXPECT_EQ(wallPieceAt(house(), "雪花相框33", 0, true, 2, 2), nullptr) << "overlaps the first";
}

// The nine surface eyes run row by row, three to a row: index 4 is the middle, 2 the end of the
// first row and 0 its start. The refusals come before the pot is placed, so its success at index 4
// also shows that they left the surface free.
TEST_F(Placement, APieceOnATableLinksToItAndOneStraddlingTheEdgeIsRefused) {
    furnitureSize* table = floorPieceAt(house(), "树桩茶几33", 0, 4, 1);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->tableEyes.size(), 9u);
    for (auto& eye : table->tableEyes)
        EXPECT_EQ(eye->tag(), "table");
    // The surface eye lies about 0.818 (0.45 / 0.55) above the footprint eye of the same index, so
    // a spot on the surface and a spot on the floor below it have different positions.
    EXPECT_NEAR(table->tableEyes[4]->transform().position().y - table->eyes[4]->transform().position().y,
                0.45f / 0.55f, 1e-4f);

    // A floor piece may not stand on the table's surface.
    EXPECT_EQ(onTable(house(), "0_0015_小熊椅子22", *table, 4), nullptr);
    // A piece with one eye on the surface and one beyond its edge is refused.
    EXPECT_EQ(onTable(house(), "0_0007_茶壶-22", *table, 2), nullptr);

    furnitureSize* pot = onTable(house(), "0_0007_茶壶-22", *table, 4);
    ASSERT_NE(pot, nullptr);
    EXPECT_EQ(pot->fartherFurnitureSize.get(), table);
    EXPECT_EQ(pot->fartherID, table->ID);
    // As a child of the picture, the pot's root moves along with it.
    EXPECT_EQ(pot->root()->parent(), &table->picAni->gameObject()) << "hangs under the table's picture";
    for (auto& eye : pot->eyes)
        EXPECT_EQ(eye->tag(), "furnitureOnTable");
    // The same 5 is added on each of the three layers, so the pot keeps the table's spacing
    // between layers: orders 10, 11, 12 on the table would give 15, 16, 17 on the pot.
    for (int layer = 0; layer < 3; ++layer)
        EXPECT_EQ(pot->layerOrder(layer), table->layerOrder(layer) + 5);
    // The surface is taken where the pot stands.
    EXPECT_EQ(onTable(house(), "mygf_0012_11墨水瓶", *table, 4), nullptr);
    EXPECT_NE(onTable(house(), "mygf_0012_11墨水瓶", *table, 0), nullptr);
}

// placePiece is given a position and no storey, so floorID has to come from the cells found there,
// on floors and walls alike.
TEST_F(Placement, APieceTakesTheStoreyOfTheCellsUnderIt) {
    furnitureSize* upstairs = floorPieceAt(house(), "0_0015_小熊椅子22", 1, 3, 3);
    ASSERT_NE(upstairs, nullptr);
    EXPECT_EQ(upstairs->floorID, 1);
    furnitureSize* wall = wallPieceAt(house(), "雪花相框33", 1, true, 5, 4);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->floorID, 1);
}

// The lower number is removed on purpose, to tell "largest plus one" from "count plus one". With
// numbers 1 and 2, removing 1 leaves a single piece; counting would hand out 2 again, which b
// still holds, while the rule gives 3.
TEST_F(Placement, NewPiecesGetOneMoreThanTheLargestNumber) {
    furnitureSize* a = floorPieceAt(house(), "0_0015_小熊椅子22", 0, 0, 0);
    furnitureSize* b = floorPieceAt(house(), "0_0015_小熊椅子22", 0, 4, 0);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->ID, a->ID + 1);
    fm().removePiece(*a, false);
    EXPECT_EQ(fm().nextFurnitureID(), b->ID + 1) << "a freed number is not handed out again";
}

// The climb goes from cell to grid to part to storey, and the storey's name is read as a number.
// The second argument comes back when that name is no number, or when there are too few parents,
// as for the part, which has only the storey above it. The last call passes 5 so that a fixed -1
// would not pass.
TEST(PlacementQuery, StoreyOfACellIsReadThreeLevelsUp) {
    auto storey = engine::GameObject::createTemplate("2");
    engine::GameObject* part = storey->createChild("floor");
    engine::GameObject* grid = part->createChild("grid");
    engine::GameObject* cell = grid->createChild("17");
    EXPECT_EQ(placement::storeyOfCell(*cell, -1), 2);
    storey->setName("storey two");
    EXPECT_EQ(placement::storeyOfCell(*cell, -1), -1);
    EXPECT_EQ(placement::storeyOfCell(*part, 5), 5);
}

// Only the order is pinned, not the values, so ranks may be renumbered. The chain is furniture,
// table, blanket, floor, with furnitureOnTable level with furniture and rightWall level with
// floor; a rank alone therefore cannot tell a floor from a right wall.
TEST(PlacementQuery, TagRanks) {
    EXPECT_LT(placement::tagRank("furniture"), placement::tagRank("table"));
    EXPECT_EQ(placement::tagRank("furniture"), placement::tagRank("furnitureOnTable"));
    EXPECT_LT(placement::tagRank("table"), placement::tagRank("blanket"));
    EXPECT_LT(placement::tagRank("blanket"), placement::tagRank("floor"));
    EXPECT_EQ(placement::tagRank("floor"), placement::tagRank("rightWall"));
    EXPECT_LT(placement::tagRank("wall"), placement::tagRank("Untagged"));
}

} // namespace
