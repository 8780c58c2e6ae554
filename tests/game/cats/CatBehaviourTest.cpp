// A cat in the house: its pose, where it stands, the furniture it sits on and its place in the
// floor's drawing order.
#include "../HouseTestSupport.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/CustomRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cats/CatController.h"
#include "game/cats/CatManager.h"
#include "game/cats/CatPlacement.h"
#include "game/cats/CatTemplate.h"
#include "game/core/GameData.h"
#include "game/core/GameLayers.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/SortLayerObject.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/placement/DrawingOrder.h"
#include "game/house/placement/HouseTags.h"
#include "game/house/placement/floorGrid.h"
#include "game/house/storeys/FloorManager.h"
#include "game/house/storeys/FloorsManager.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

using namespace game;
using ::testing::IsEmpty;

namespace {

// The fixture house with one cat, "大招", loaded by hand (no save file).
struct OneCat {
    engine::TestGame game;
    house_test::CatHouse h;

    OneCat() {
        house_test::loadCatalogue();
        house_test::CatHouseOptions o;
        o.house.persistence = false;
        game.load([&](engine::Scene& s) { h = house_test::buildCatHouse(s, o); });
        game.step();
        GameData d;
        d.catNames = std::vector<std::string>{"大招"};
        h.cats->LoadData(d);
        game.step(3);
    }
    CatController& cat() { return *h.cats->cat(0); }
    FurnitureManager& fm() { return *h.house.fm; }
    int timesInFloorList(const SortLayerObject* record) {
        int n = 0;
        for (auto& r : fm().furnitureSizesOnFloor)
            n += r.get() == record;
        return n;
    }
    engine::Vec3 cell(int a) {
        floorGrid* grid = h.house.floors->storey(0)->floorGrids[0].get();
        return grid->grids[size_t(a)]->transform().position();
    }
    int catOrder() { return cat().sortLayerObject->layerOrder(0); }
};

void expectNear(engine::Vec3 a, engine::Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

} // namespace

// Over many starts each of the seven poses comes about as often, and Eat, Poop and Talk never.
TEST(CatBehaviour, PosesAreRolledEvenlyAndEachLoopsItsAnimation) {
    engine::TestGame game;
    constexpr int kCats = 700;
    std::vector<engine::Ref<CatController>> cats;
    game.load([&](engine::Scene& s) {
        // A house without storeys: the cats only roll their poses and wait for a storey.
        auto* house = s.createGameObject("House")->addComponent<FloorsManager>();
        auto tmpl = std::shared_ptr<engine::GameObject>(makeCatTemplate({}, game.log()));
        for (int i = 0; i < kCats; ++i) {
            engine::GameObject* cat = s.Instantiate(*tmpl);
            auto* controller = cat->getComponent<CatController>();
            controller->floorsManager = house;
            cat->SetActive(true);
            cats.emplace_back(controller);
        }
    });
    game.step(2);
    std::map<StateType, int> counts;
    for (auto& c : cats) {
        ++counts[c->curState];
        EXPECT_EQ(c->curState, poseFromRoll(c->state));
        EXPECT_EQ(c->skeletonAnimationFront->currentAnimationName(0), poseAnimation(c->curState));
        EXPECT_TRUE(c->skeletonAnimationFront->current(0).loop());
    }
    EXPECT_EQ(counts.count(StateType::Eat) + counts.count(StateType::Poop) + counts.count(StateType::Talk),
              0u);
    double expected = kCats / 7.0, chi = 0;
    for (int roll = 0; roll < kPoseRolls; ++roll) {
        double n = counts[poseFromRoll(roll)];
        chi += (n - expected) * (n - expected) / expected;
    }
    EXPECT_LT(chi, 22.46) << "6 degrees of freedom, 0.1 % point";
}

TEST(CatBehaviour, ACatStandsBesideTheCellItDrewAndJoinsTheFloorOrderOnce) {
    OneCat w;
    CatController& cat = w.cat();
    ASSERT_TRUE(cat.placed());
    ASSERT_GE(cat.cellIndex(), 0);
    ASSERT_LT(cat.cellIndex(), 64) << "the fixture's storey has one 8 x 8 floor grid";
    if (!cat.seat())
        expectNear(cat.transform().position(),
                   w.cell(cat.cellIndex()) + catplacement::standingOffset(cat.cellIndex()),
                   "beside its cell");
    ASSERT_EQ(cat.eyes.size(), 4u);
    EXPECT_EQ(cat.eyes[1]->name(), "eye01");
    EXPECT_EQ(cat.sortLayerObject->vertices.size(), 4u);
    EXPECT_EQ(cat.sortLayerObject->itemType, "cat");
    EXPECT_TRUE(cat.joinedFloorOrder());
    EXPECT_EQ(w.timesInFloorList(cat.sortLayerObject.get()), 1);

    // Standing again elsewhere, or a second sort, never lists it twice.
    ASSERT_TRUE(cat.placeAt(20));
    w.fm().LayerSortDelay();
    w.game.step(2);
    EXPECT_EQ(w.timesInFloorList(cat.sortLayerObject.get()), 1);
    EXPECT_THAT(w.game.errors(), IsEmpty());
}

// Cell 63: 0.4 to the left; cell 15: 0.23 below; cell 62 of grid 0: 0.4 to its right.
TEST(CatBehaviour, PlacingAtAChosenCellFollowsTheStandingRule) {
    OneCat w;
    for (int a : {63, 15, 62, 0}) {
        ASSERT_TRUE(w.cat().placeAt(a)) << a;
        expectNear(w.cat().transform().position(), w.cell(a) + catplacement::standingOffset(a),
                   "beside the cell");
        EXPECT_EQ(w.cat().cellIndex(), a);
    }
    EXPECT_FALSE(w.cat().placeAt(64)) << "the storey has 64 cells";
}

// The cat behind a piece (higher on the screen) is drawn before it; both are in the floor band.
TEST(CatBehaviour, ACatOnTheFloorTakesItsPlaceInTheDrawingOrder) {
    OneCat w;
    furnitureSize* table =
        house::placePiece(w.h.house, "树桩茶几33", house::floorCellCentre(w.h.house, 0, 5, 2));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(w.cat().placeAt(0 * 8 + 6)); // the top of the floor, far behind the table
    EXPECT_EQ(w.cat().seat(), nullptr);
    w.game.step(2);
    w.fm().layerSort();
    auto& list = w.fm().furnitureSizesOnFloor;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].get(), w.cat().sortLayerObject.get()) << "the cat is behind: first in the list";
    EXPECT_EQ(w.catOrder(), drawing::bandOrder(drawing::Band::FloorPiece, 0, 0));
    EXPECT_LT(w.catOrder(), table->layerOrder(0));

    // In front of the table (lower on the screen) it is drawn after it.
    ASSERT_TRUE(w.cat().placeAt(7 * 8 + 0)); // the bottom corner
    w.fm().layerSort();
    EXPECT_GT(w.catOrder(), table->layerOrder(0));
}

TEST(CatBehaviour, ACatOnAPieceSitsFiveAboveItAndStaysOutOfTheFloorOrder) {
    OneCat w;
    furnitureSize* table =
        house::placePiece(w.h.house, "树桩茶几33", house::floorCellCentre(w.h.house, 0, 5, 2));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(w.cat().placeAt(5 * 8 + 2)); // beside the table's middle cell
    ASSERT_EQ(w.cat().seat(), table);
    EXPECT_FALSE(w.cat().sitsOnCarpet());
    EXPECT_EQ(w.timesInFloorList(w.cat().sortLayerObject.get()), 0);
    EXPECT_FALSE(w.cat().joinedFloorOrder());
    EXPECT_EQ(w.catOrder(), table->layerOrder(0) + 5);
    engine::Vec3 onPicture = table->pic->transform().position();
    EXPECT_NEAR(w.cat().transform().position().x, onPicture.x, 1e-4f);
    EXPECT_NEAR(w.cat().transform().position().y, onPicture.y, 1e-4f);
    EXPECT_EQ(w.cat().gameObject().parent(), w.h.cats->catRoot.get()) << "it hangs under the cats' root";

    // The house re-sorts with a piece behind the table: the table moves up, the cat with it.
    furnitureSize* stool =
        house::placePiece(w.h.house, "树桩茶几33", house::floorCellCentre(w.h.house, 0, 1, 5));
    ASSERT_NE(stool, nullptr);
    w.fm().layerSort();
    w.game.step();
    EXPECT_EQ(w.catOrder(), table->layerOrder(0) + 5);
    EXPECT_THAT(w.game.errors(), IsEmpty());
}

TEST(CatBehaviour, ACatOnACarpetIsAlsoSortedWithTheFloor) {
    OneCat w;
    furnitureSize* carpet =
        house::placePiece(w.h.house, "毛绒地毯6X6", house::floorCellCentre(w.h.house, 0, 4, 4));
    ASSERT_NE(carpet, nullptr);
    ASSERT_TRUE(carpet->isCarpet());
    ASSERT_TRUE(w.cat().placeAt(4 * 8 + 3));
    ASSERT_EQ(w.cat().seat(), carpet);
    EXPECT_TRUE(w.cat().sitsOnCarpet());
    EXPECT_EQ(w.timesInFloorList(w.cat().sortLayerObject.get()), 1);
    w.fm().layerSort();
    EXPECT_GT(w.catOrder(), carpet->layerOrder(0)) << "a cat is drawn over the carpet it sits on";
}

// Hand-made pieces with small tap colliders right under chosen probes: a sofa under the second
// probe and a carpet under the third. The sofa decides; the cat is not sorted with the floor.
TEST(CatBehaviour, TheFirstProbeOverAPieceDecidesAndAPieceBeatsACarpet) {
    OneCat w;
    engine::Scene& scene = w.game.scene();
    const int a = 27;
    engine::Vec3 standAt = w.cell(a) + catplacement::standingOffset(a);
    catplacement::ProbeSettings s{w.cat().widthNum, w.cat().heightNum, w.cat().gridNum,
                                  w.cat().width,    w.cat().height,    w.cat().m_eyeScale};
    auto probe = [&](int p, int q) { return standAt + catplacement::probePosition(p, q, s); };

    auto makePiece = [&](const char* name, bool carpet, engine::Vec3 at, int order) {
        engine::GameObject* root = scene.createGameObject(name, w.h.house.furnitureRoot.get());
        engine::GameObject* placement = scene.createGameObject(name, root);
        auto* fs = placement->addComponent<furnitureSize>();
        fs->ForShop = true; // a fixture piece: no placement checks
        fs->itemType = carpet ? "地毯" : "furnitureOnFloor";
        engine::GameObject* pic = scene.createGameObject("pic", root);
        fs->pic = pic;
        auto* sr = pic->addComponent<engine::SpriteRenderer>();
        sr->setSortingOrder(order);
        fs->spriteRenderer = sr;
        engine::GameObject* tap = scene.createGameObject("tap", placement);
        tap->setTag(std::string(carpet ? tags::kBlanket : tags::kFurniture));
        tap->setLayer(layers::kFurniture);
        tap->addComponent<engine::physics::BoxCollider2D>(engine::Vec2{0.05f, 0.05f});
        tap->transform().setPosition({at.x, at.y, 0});
        return fs;
    };
    furnitureSize* sofa = makePiece("sofa", false, probe(0, 1), 2'000'120);
    makePiece("rug", true, probe(1, 0), 40);
    w.game.step();

    ASSERT_TRUE(w.cat().placeAt(a));
    EXPECT_EQ(w.cat().seat(), sofa);
    EXPECT_EQ(w.catOrder(), 2'000'125);
    EXPECT_EQ(w.timesInFloorList(w.cat().sortLayerObject.get()), 0);
}

TEST(CatBehaviour, TheMenuShowsExactlyWhileGlobalStateIsCat) {
    OneCat w;
    engine::GameObject* menu = w.cat().catMenu.get();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->activeSelf());
    w.cat().globalState = "cat";
    w.game.step();
    EXPECT_TRUE(menu->activeSelf());
    w.cat().globalState = "normal";
    w.game.step();
    EXPECT_FALSE(menu->activeSelf());
}

// Decoration mode hides the cats; the house's re-sorts do not bring them out meanwhile.
TEST(CatBehaviour, HiddenCatsStayHiddenUntilShown) {
    OneCat w;
    w.h.cats->hideCats();
    w.fm().LayerSortDelay();
    w.game.step(3);
    EXPECT_FALSE(w.cat().gameObject().activeSelf());
    w.h.cats->showCats();
    EXPECT_TRUE(w.cat().gameObject().activeSelf());
}
