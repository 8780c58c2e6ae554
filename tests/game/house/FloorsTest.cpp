// Storeys, picture slots, the storey selector, and the drawing order as the furniture manager
// hands it out in the fixture house (bands, tables, cats, single elements).
#include "../HouseTestSupport.h"
#include "engine/audio/VideoClip.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/standins/SkeletonFigureRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/SortLayerObject.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/furniture/selectFloorManager.h"
#include "game/house/placement/DrawingOrder.h"
#include "game/house/placement/IsoGeometry.h"
#include "game/house/storeys/FloorManager.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/house/storeys/VideoManager.h"
#include "game/house/storeys/wallpaper.h"
#include "game/manager/GameManager.h"

#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

using house_test::floorPieceAt;
using house_test::HouseRun;
using house_test::onTable;
using namespace game;

// Starts the fixture house on a temporary data folder with saving off, drives its managers as the
// game would and reads back the state of the scene's objects. The storey tests add floors by
// level, clock or number of cats, the slot tests switch what a wallpaper shows, and the selector
// test empties a storey. The drawing-order tests place pieces, call layerSort and read the three
// layer orders of each element. Orders follow a move only after another layerSort. Placement
// results are checked for null before they are used.
game::house::HouseOptions noSaving() {
    game::house::HouseOptions o;
    o.persistence = false;
    return o;
}

class Storeys : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each one starts from a data folder of its
    // own.
    void SetUp() override { folder_ = house_test::makeDataFolder(); }
    const std::filesystem::path& folder() const { return folder_->path(); }
    // Held by the fixture so that the folder outlives the HouseRun, which is a local of the test
    // body and reads from it.
    std::unique_ptr<engine::TemporaryFolder> folder_;
};

TEST_F(Storeys, ReachingLevelSevenWithTwoStoreysBringsTheThirdBackOnRestore) {
    // The level is replaced inside the setup callback. The storeys are counted right after
    // construction, with no call in between that would add one.
    HouseRun run(folder(), noSaving(),
                 [](game::house::House& h, engine::Scene&) { h.fm->currentLevel = [] { return 7; }; });
    auto& h = run.house();
    ASSERT_EQ(h.floors->storeyCount(), 3);
    // Storeys count from 0, so the third is storey(2) and its object is named "2".
    FloorManager* third = h.floors->storey(2);
    EXPECT_EQ(third->gameObject().name(), "2");
    EXPECT_NEAR(third->gameObject().transform().localPosition().y, 13.78f, 1e-4f);
    EXPECT_FALSE(h.floors->floorRoof->activeSelf()) << "the roof goes";
    EXPECT_FALSE(third->m_light->activeSelf()) << "at noon the new storey's light is off";
    // Its grids work: a piece placed there belongs to storey 2.
    furnitureSize* chair = floorPieceAt(h, "0_0015_小熊椅子22", 2, 3, 3);
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->floorID, 2);
}

TEST_F(Storeys, AStoreyAddedAtNightIsLit) {
    HouseRun run(folder(), noSaving());
    // The clock is set before the storey is created, because the light is read straight afterwards
    // without the game running on.
    run.game().setClock("2024-05-01T20:30:00");
    FloorManager* added = run.house().floors->createFloor();
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(added->m_light->activeSelf());
    EXPECT_EQ(run.house().floors->storeyCount(), 3);
}

TEST_F(Storeys, EnoughStoreysForTheCatsBeforeTheyAreGivenOne) {
    HouseRun run(folder(), noSaving());
    GameData data;
    // Two storeys hold six cats, so the seventh needs a third one.
    data.catNames = std::vector<std::string>{"大招", "a", "b", "c", "d", "e", "f"};
    run.house().floors->LoadData(data);
    EXPECT_EQ(run.house().floors->storeyCount(), 3) << "seven cats, three to a storey";
    data.catNames = std::vector<std::string>{"大招"};
    run.house().floors->LoadData(data);
    EXPECT_EQ(run.house().floors->storeyCount(), 3) << "storeys are never taken away";
}

// picture and video say what show() is given, the expect fields what must be visible afterwards.
// The animation depends on the key alone.
struct SlotCase {
    const char* what;
    std::string key;
    bool picture, video;
    bool expectAnimation, expectVideo, expectPictureShown;
};

TEST_F(Storeys, SlotDisplayModes) {
    HouseRun run(folder(), noSaving());
    // One slot goes through all the cases without being cleared in between, so each case also
    // checks that the display of the one before is switched off.
    wallpaper& slot = *run.house().floors->storey(0)->slot(1);
    auto clip = std::make_shared<engine::VideoClip>();
    clip->name = "雨天壁纸";
    clip->frames = {"Videos/rain/000", "Videos/rain/001"};
    // The last two rows share a key: given both a picture and a clip, the slot plays the clip and
    // leaves the picture undrawn.
    const SlotCase cases[] = {
        {"a plain wallpaper", "冰雪壁纸", true, false, false, false, true},
        {"the animated wallpaper", std::string(wallpaper::kAnimatedWallpaper), true, false, true, false,
         false},
        {"a video wallpaper", "雨天壁纸", false, true, false, true, false},
        {"a key with a picture and a video of its name", "雨天壁纸", true, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A null sprite or clip stands for "nothing of that name was found".
        slot.show(c.key, c.picture ? engine::Sprite::solid({10, 10}) : nullptr, c.video ? clip : nullptr);
        EXPECT_EQ(slot.currentKey(), c.key);
        EXPECT_EQ(slot.spineAnimation->activeSelf(), c.expectAnimation);
        EXPECT_EQ(slot.videoPlayer->gameObject().activeSelf(), c.expectVideo);
        if (c.expectVideo) {
            EXPECT_TRUE(slot.videoPlayer->isPlaying());
        }
        EXPECT_EQ(slot.sr->enabled(), c.expectPictureShown);
        // showsPicture follows the sprite that was given, not whether it is drawn: the animated
        // wallpaper has a picture, so this is true while the renderer checked above is off.
        EXPECT_EQ(slot.showsPicture(), c.picture);
    }
    // The last case left a video playing, so clearing has something to stop.
    slot.clear();
    EXPECT_TRUE(slot.isEmpty());
    EXPECT_FALSE(slot.showsPicture());
    EXPECT_FALSE(slot.spineAnimation->activeSelf());
    EXPECT_FALSE(slot.videoPlayer->gameObject().activeSelf());
}

TEST_F(Storeys, TheVideoLookupOfTheFurnitureManagerPicksTheClip) {
    HouseRun run(folder(), noSaving());
    auto clip = std::make_shared<engine::VideoClip>();
    clip->name = "雨天壁纸";
    clip->frames = {"Videos/rain/000"};
    // The clip is found by its name, which must equal the key passed to showInSlot.
    run.house().videos->videos.push_back(clip);
    ASSERT_TRUE(run.house().fm->showInSlot(0, 2, "雨天壁纸"));
    wallpaper& slot = *run.house().floors->storey(0)->slot(2);
    EXPECT_EQ(slot.videoPlayer->clip(), clip);
    // A storey or slot out of range is refused with false.
    EXPECT_FALSE(run.house().fm->showInSlot(5, 0, "冰雪壁纸")) << "no such storey";
    EXPECT_FALSE(run.house().fm->showInSlot(0, 7, "冰雪壁纸")) << "no such slot";
}

// The selector with a confirmation dialog and a button template, under an interface root.
struct Selector {
    // Plain pointers into the scene. They are null until addSelector fills them and valid as long
    // as the HouseRun that owns the scene.
    selectFloorManager* manager = nullptr;
    engine::GameObject* dialog = nullptr;
    engine::ui::Text* chosen = nullptr;
};

// Builds the least interface the selector needs: a dialog with a text, a parent for the buttons,
// and a template to copy them from. It wires these to the house's managers and returns with the
// selector switched off.
Selector addSelector(game::house::House& h, engine::Scene& scene) {
    namespace ui = engine::ui;
    Selector s;
    engine::GameObject* root = ui::createUiObject(scene, "selector");
    s.manager = root->addComponent<selectFloorManager>();
    s.dialog = ui::createUiObject(scene, "confirm", root);
    engine::GameObject* label = ui::createUiObject(scene, "floorID", s.dialog);
    s.chosen = label->addComponent<ui::Text>("");
    engine::GameObject* buttons = ui::createUiObject(scene, "buttons", root);
    // The template needs its components and its "Text" child before it is handed to the manager
    // below, since tmpl gives up ownership there.
    auto tmpl = engine::GameObject::createTemplate("storey button");
    tmpl->addComponent<ui::RectTransform>();
    tmpl->addComponent<ui::Button>();
    tmpl->addComponent<selectFloorButton>();
    engine::GameObject* text = tmpl->createChild("Text");
    text->addComponent<ui::RectTransform>();
    text->addComponent<ui::Text>("?");
    s.manager->selectFloorConfirm = s.dialog;
    s.manager->floorID = s.chosen;
    s.manager->buttonTemplate = std::shared_ptr<engine::GameObject>(std::move(tmpl));
    s.manager->buttonRoot = buttons;
    s.manager->floorsManager = h.floors;
    s.manager->fm = h.fm;
    // Both start inactive, so that switching the selector on in the test is a real change of
    // state; the test reads the buttons after that.
    s.dialog->SetActive(false);
    root->SetActive(false);
    return s;
}

TEST_F(Storeys, TheSelectorOffersEveryStoreyAndEmptiesTheChosenOne) {
    // Declared before the run, because the setup callback captures it by reference and fills it
    // while the run is being constructed.
    Selector selector;
    HouseRun run(folder(), noSaving(),
                 [&](game::house::House& h, engine::Scene& scene) { selector = addSelector(h, scene); });
    auto& h = run.house();
    ASSERT_NE(floorPieceAt(h, "0_0015_小熊椅子22", 1, 3, 3), nullptr);
    ASSERT_NE(floorPieceAt(h, "0_0015_小熊椅子22", 0, 3, 3), nullptr);
    // Added before the selector opens, so the button count also shows that storeys are counted at
    // opening time.
    h.floors->createFloor();

    selector.manager->gameObject().SetActive(true);
    ASSERT_EQ(selector.manager->buttons().size(), 3u) << "one button per storey, the new one too";
    auto* second = selector.manager->buttons()[1]->getComponent<engine::ui::Button>();
    ASSERT_NE(second, nullptr);
    second->press();
    EXPECT_TRUE(selector.dialog->activeSelf());
    // Buttons are labelled from 1 while the list counts from 0: index 1 reads "2" and stands for
    // storey 1.
    EXPECT_EQ(selector.chosen->text(), "2");

    selector.manager->confirmEmptyStorey();
    EXPECT_FALSE(selector.manager->gameObject().activeSelf()) << "the dialog and the selector close";
    // One chair stood on each of two storeys. Emptying one puts its chair back into the stock, and
    // the other stays in the floor list.
    EXPECT_EQ(h.gm->itemCount("0_0015_小熊椅子22"), 1) << "storey 2 on the buttons is storey 1";
    ASSERT_EQ(h.fm->furnitureSizesOnFloor.size(), 1u);
    EXPECT_EQ(h.fm->furnitureSizesOnFloor[0]->floorID, 0);

    selector.manager->gameObject().SetActive(true);
    // This text has no digit to read a storey from. Confirming must then log a warning and leave
    // the remaining chair where it is.
    selector.manager->selectFloor("二楼");
    selector.manager->confirmEmptyStorey();
    EXPECT_TRUE(run.game().logged(engine::LogLevel::Warning, "no storey number"));
    EXPECT_EQ(h.fm->furnitureSizesOnFloor.size(), 1u);
}

// --- the drawing order in the house

TEST_F(Storeys, OrdersFollowTheBandsWithTablesFiveAboveAndCatsAmongThePieces) {
    HouseRun run(folder(), noSaving());
    auto& h = run.house();
    furnitureSize* table = floorPieceAt(h, "树桩茶几33", 0, 4, 1);
    ASSERT_NE(table, nullptr);
    furnitureSize* pot = onTable(h, "0_0007_茶壶-22", *table, 4);
    ASSERT_NE(pot, nullptr);
    furnitureSize* carpet = floorPieceAt(h, "猫爪地毯5X4 (3)", 0, 0, 5);
    ASSERT_NE(carpet, nullptr);
    furnitureSize* upstairs = floorPieceAt(h, "0_0015_小熊椅子22", 1, 3, 3);
    ASSERT_NE(upstairs, nullptr);

    // A cat: its own four points and a figure renderer.
    engine::GameObject* catObject = run.game().scene().createGameObject("cat");
    // The cat stands on the ground floor, the same storey as the table, the pot and the carpet.
    catObject->transform().setPosition(game::house::floorCellCentre(h, 0, 7, 7));
    auto* cat = catObject->addComponent<SortLayerObject>();
    cat->itemType = "cat";
    auto* figure = catObject->addComponent<engine::SkeletonFigureRenderer>();
    // Links the figure to the sorted element, so that the orders reach something that is drawn;
    // the test compares the two further down.
    cat->skeletonRenderer = figure;
    // The corners are children of the cat, given relative to it, so they lie around wherever it
    // stands.
    for (engine::Vec2 p :
         {engine::Vec2{-0.3f, 0}, engine::Vec2{0, 0.2f}, engine::Vec2{0.3f, 0}, engine::Vec2{0, -0.2f}}) {
        engine::GameObject* v = run.game().scene().createGameObject("corner", catObject);
        v->transform().setLocalPosition({p.x, p.y, 0});
        cat->vertices.emplace_back(v);
    }
    // Cats are not placed through the piece helpers, so the element is added to the floor list by
    // hand before sorting.
    h.fm->furnitureSizesOnFloor.emplace_back(cat);
    h.fm->layerSort();

    using drawing::Band;
    // The list goes storey by storey; each element's orders follow its place on its storey.
    auto& list = h.fm->furnitureSizesOnFloor;
    // Table, pot, carpet, the chair upstairs and the cat.
    ASSERT_EQ(list.size(), 5u);
    std::map<int, int> place;
    int lastStorey = -1;
    for (size_t k = 0; k < list.size(); ++k) {
        SortLayerObject* e = list[k].get();
        EXPECT_GE(e->floorID, lastStorey) << "storey by storey";
        lastStorey = e->floorID;
        // The position on the storey counts from 0 across carpets and other pieces together. A
        // carpet first and a table second gives the table slot 1 of its own band, not slot 0.
        int onStorey = place[e->floorID]++;
        // The pot takes its orders from the table instead of its own place, but it has already
        // used up a position, so this comes after the count.
        if (e == pot) continue;
        Band band = e->isCarpet() ? Band::Carpet : Band::FloorPiece;
        EXPECT_EQ(e->layerOrder(0), drawing::bandOrder(band, e->floorID, onStorey)) << k;
    }
    EXPECT_EQ(figure->sortingOrder(), cat->layerOrder(0));
    EXPECT_GE(cat->layerOrder(0), drawing::bandOrder(Band::FloorPiece, 0, 0));
    for (int layer = 0; layer < 3; ++layer)
        EXPECT_EQ(pot->layerOrder(layer), table->layerOrder(layer) + 5);
    // Compares the carpet's uppermost order with the table's lowest, so none of their layers can
    // interleave.
    EXPECT_LT(carpet->layerOrder(2), table->layerOrder(0)) << "carpets lie under the furniture";
    EXPECT_GT(upstairs->layerOrder(0), pot->layerOrder(2)) << "the storey above covers the one below";
    EXPECT_NE(h.fm->finalAnswerOnFloor, "");
}

TEST_F(Storeys, ASingleElementKeepsTheOrdersItHad) {
    HouseRun run(folder(), noSaving());
    auto& h = run.house();
    furnitureSize* chair = floorPieceAt(h, "0_0015_小熊椅子22", 1, 3, 3);
    ASSERT_NE(chair, nullptr);
    // Marker values chosen by hand. With one element on the floor there is nothing to order, so
    // they must survive the sort.
    chair->setLayerOrders(42, 43, 44);
    h.fm->layerSort();
    EXPECT_EQ(chair->layerOrder(0), 42);
    EXPECT_EQ(chair->layerOrder(2), 44);
}

TEST_F(Storeys, WallPiecesAreOrderedPerWallAndAWindowKeepsItsMaskOrder) {
    HouseRun run(folder(), noSaving());
    auto& h = run.house();
    furnitureSize* frame = house_test::wallPieceAt(h, "雪花相框33", 0, false, 0, 0);
    furnitureSize* window = house_test::wallPieceAt(h, "秋日木窗5X5", 0, false, 3, 3);
    furnitureSize* right = house_test::wallPieceAt(h, "雪花相框33", 0, true, 1, 1);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(right, nullptr);
    // Changes only the third order and keeps the first two, so the check for 777 shows that the
    // sort leaves that one alone on a window.
    window->setLayerOrders(window->layerOrder(0), window->layerOrder(1), 777);
    h.fm->layerSort();
    EXPECT_EQ(h.fm->furnitureSizesOnWallLeft.size(), 2u);
    EXPECT_EQ(h.fm->furnitureSizesOnWallRight.size(), 1u);
    EXPECT_EQ(window->layerOrder(2), 777);
    // The two walls are numbered separately: this piece has position 0 although the left wall
    // holds two pieces.
    EXPECT_EQ(right->layerOrder(0), drawing::bandOrder(drawing::Band::WallPiece, 0, 0));
    for (auto* p : {frame, window})
        EXPECT_GE(p->layerOrder(0), drawing::bandOrder(drawing::Band::WallPiece, 0, 0));
}

// Every element's three orders, in floor-list order, then the wall lists'.
std::vector<std::pair<const SortLayerObject*, std::array<int32_t, 3>>> ordersOf(FurnitureManager& fm) {
    // Pairs each element with its orders, so comparing two snapshots catches a change in a list's
    // sequence as well as in the numbers.
    std::vector<std::pair<const SortLayerObject*, std::array<int32_t, 3>>> out;
    auto add = [&](const SortLayerObject& e) {
        out.push_back({&e, {e.layerOrder(0), e.layerOrder(1), e.layerOrder(2)}});
    };
    for (auto& e : fm.furnitureSizesOnFloor)
        add(*e);
    for (auto* side : {&fm.furnitureSizesOnWallLeft, &fm.furnitureSizesOnWallRight})
        for (auto& e : *side)
            add(*e);
    return out;
}

// Two storeys with pieces that overlap on the screen (pairs the corner test cannot order), a
// table with a pot, a carpet and pieces on both walls.
struct OverlappingHouse {
    // Owns the scene that the pointers below refer to, so they are valid only as long as this
    // struct.
    HouseRun run;
    // Null if the house refused the piece. A constructor cannot use ASSERT, so the tests check
    // these pointers themselves.
    furnitureSize* chair = nullptr;
    furnitureSize* upstairs = nullptr;
    furnitureSize* lampUpstairs = nullptr;
    furnitureSize* carpet = nullptr;

    explicit OverlappingHouse(const std::filesystem::path& folder)
        : run(folder, noSaving()) {
        auto& h = run.house();
        furnitureSize* table = floorPieceAt(h, "树桩茶几33", 0, 4, 1);
        // The pot needs a table to stand on, and the table is passed by reference, so a refused
        // table must not be dereferenced.
        if (table) onTable(h, "0_0007_茶壶-22", *table, 4);
        carpet = floorPieceAt(h, "猫爪地毯5X4 (3)", 0, 0, 5);
        chair = floorPieceAt(h, "0_0015_小熊椅子22", 0, 1, 1);
        floorPieceAt(h, "0_0016_南瓜22", 0, 2, 3); // beside the chair, its picture over the chair's
        upstairs = floorPieceAt(h, "0_0015_小熊椅子22", 1, 3, 3);
        lampUpstairs = floorPieceAt(h, "0_0016_南瓜22", 1, 3, 5); // beside the chair
        house_test::wallPieceAt(h, "雪花相框33", 0, false, 0, 0);
        house_test::wallPieceAt(h, "秋日木窗5X5", 0, false, 3, 3);
        house_test::wallPieceAt(h, "雪花相框33", 1, true, 1, 1);
        // The first sort happens here, so the tests begin with orders that have already been
        // settled once.
        h.fm->layerSort();
    }
};

// A pair the corner test cannot decide is out of order both ways, so sorting it afresh could
// exchange the two each time and make them flicker. Sorting an unchanged house must therefore
// leave sequence and numbers alone.
TEST_F(Storeys, AnUnchangedHouseIsNeverReordered) {
    OverlappingHouse house(folder());
    FurnitureManager& fm = *house.run.house().fm;
    ASSERT_NE(house.chair, nullptr);
    ASSERT_NE(house.upstairs, nullptr);
    auto before = ordersOf(fm);
    for (int i = 0; i < 3; ++i) {
        fm.layerSort();
        EXPECT_EQ(ordersOf(fm), before) << "sort " << i;
    }
}

TEST_F(Storeys, OnlyTheStoreyWhereSomethingChangedIsOrderedAgain) {
    OverlappingHouse house(folder());
    FurnitureManager& fm = *house.run.house().fm;
    ASSERT_NE(house.upstairs, nullptr);
    ASSERT_NE(house.carpet, nullptr);
    // Takes a snapshot of one storey by filtering the full list, so the ground floor can be
    // compared before and after changes upstairs.
    auto storey = [&](int s) {
        auto all = ordersOf(fm);
        std::erase_if(all, [&](auto& e) { return e.first->floorID != s; });
        return all;
    };
    auto ground = storey(0);

    // The chair upstairs set down in front of the lamp, then behind it, as a drag leaves it.
    ASSERT_NE(house.lampUpstairs, nullptr);
    // The root object is what gets moved; the chair's corners must follow it for the sort to
    // notice.
    engine::GameObject* root = house.upstairs->root();
    ASSERT_NE(root, nullptr);
    const engine::Vec3 home = root->transform().localPosition();
    // Counts from the remembered home position, not from where the chair is now: rowsDown(-3)
    // after rowsDown(3) ends three rows behind home. A row down is one step right and one step
    // down the screen.
    auto rowsDown = [&](int rows) { // from row 3 to row 3 + rows, same column
        root->transform().setLocalPosition(
            {home.x + float(rows) * game::iso::kStepX, home.y - float(rows) * game::iso::kStepY, home.z});
        fm.layerSort();
    };
    rowsDown(3);
    // The chair's lowest order must exceed the lamp's highest, so that no layer of the lamp shows
    // through.
    EXPECT_GT(house.upstairs->layerOrder(0), house.lampUpstairs->layerOrder(2)) << "in front: drawn over";
    EXPECT_EQ(storey(0), ground) << "nothing moved on the ground floor";
    rowsDown(-3);
    EXPECT_LT(house.upstairs->layerOrder(2), house.lampUpstairs->layerOrder(0)) << "behind: drawn under";
    EXPECT_EQ(storey(0), ground);

    // A carpet lifted for editing drops below the house; the next sort gives its orders back.
    int32_t carpetOrder = house.carpet->layerOrder(0);
    // The corners stay as they were and only the orders differ, so the sort has to notice the
    // change from the orders alone. The carpet's place in the list is the same, so its former
    // number comes back.
    house.carpet->setLayerOrders(-90, -90, -90);
    fm.layerSort();
    EXPECT_EQ(house.carpet->layerOrder(0), carpetOrder);
    EXPECT_EQ(storey(0), ground);
}

} // namespace
