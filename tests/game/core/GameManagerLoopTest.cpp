// The game manager in the fixture house: start-up, the frame loop (clock, frame rate, back key,
// cursor), the tap selection of decoration mode and the panel switches.
#include "../HouseTestSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/storeys/FloorManager.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/house/storeys/wallpaper.h"
#include "game/manager/GameManager.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using house_test::floorPieceAt;
using house_test::HouseRun;
using house_test::onTable;
using namespace game;

// Tests call start() themselves instead of using SetUp, so each can pick its options and wire
// extra objects first. Until start() has run, run_ is null and game(), house() and gm() must not
// be called. The two handlers write into selected_ and panelLowered_, which the tests read as a
// log of what the manager reported.
class GameManagerLoop : public ::testing::Test {
protected:
    void start(game::house::HouseOptions options = {},
               std::function<void(game::house::House&, engine::Scene&)> configure = {}) {
        folder_ = house_test::makeDataFolder();
        run_ = std::make_unique<HouseRun>(folder_->path(), options, std::move(configure));
        // Installed after the house is built, so the log starts empty for the test body. The tag
        // is kept rather than the object because it tells the kinds of piece apart: "furniture",
        // "furnitureOnTable" or "blanket".
        gm().onSelectFurniture = [this](engine::physics::Collider2D& hit) {
            selected_.push_back(hit.gameObject().tag());
        };
        gm().onHouseDIYDisappear1 = [this] { ++panelLowered_; };
    }
    engine::TestGame& game() { return run_->game(); }
    game::house::House& house() { return run_->house(); }
    GameManager& gm() { return *house().gm; }
    // A fatal assertion in a void helper returns from the helper alone; the test that called it
    // carries on after the failure is recorded.
    void tapWorld(engine::Vec3 at) { ASSERT_TRUE(game().tapWorld({at.x, at.y})); }
    size_t slotFiles() const {
        std::filesystem::path dir = folder_->path() / "saveSlots";
        // The directory iterator throws on a missing folder, so a house that has not saved yet is
        // counted as zero here.
        if (!std::filesystem::exists(dir)) return 0;
        return size_t(std::distance(std::filesystem::directory_iterator(dir), {}));
    }

    // Declared before run_ and therefore destroyed after it: the house goes away while its data
    // folder still exists.
    std::unique_ptr<engine::TemporaryFolder> folder_;
    std::unique_ptr<HouseRun> run_;
    std::vector<std::string> selected_;
    int panelLowered_ = 0;
};

game::house::HouseOptions decorating() {
    game::house::HouseOptions o;
    o.state = "furniture";
    return o;
}

TEST_F(GameManagerLoop, StartUpSetsTheFrameRateLabelsAndCursor) {
    engine::GameObject* cursor = nullptr;
    // The callback runs inside start(), before the labels are written, which is why the 37 set
    // here shows up in the label below. The captured pointer is filled by the time start()
    // returns.
    start({}, [&](game::house::House& h, engine::Scene& s) {
        cursor = s.createGameObject("cursor0");
        h.gm->cursor0 = cursor;
        h.gm->xiaoyugan = 37;
    });
    EXPECT_EQ(game().engine().time().targetFrameRate, 60);
    EXPECT_EQ(gm().version, game().engine().version());
    EXPECT_EQ(house().textResolution->text(), "1080 1920");
    EXPECT_EQ(house().textXiaoyugan->text(), "37");
    EXPECT_FLOAT_EQ(gm().cursor0Scale, 0.82f);
    // The cursor keeps its size on screen: at half the orthographic size it is twice as large.
    EXPECT_NEAR(cursor->transform().localScale().x, 0.82f / 14.0f * 14.0f, 1e-5f);
    // Halving the size from 14 to 7 must double the scale: 0.82 / 7 * 14 = 1.64. The scale is
    // recomputed by the frame, so a step has to follow the change.
    house().camera->setOrthographicSize(7);
    game().step();
    EXPECT_NEAR(cursor->transform().localScale().x, 0.82f / 7.0f * 14.0f, 1e-5f);
}

TEST_F(GameManagerLoop, WithoutSkipTutorialTheDialogueShowsInsteadOfTheHouse) {
    engine::GameObject *dialog = nullptr, *houseRoot = nullptr, *ui = nullptr;
    game::house::HouseOptions o;
    o.skipTutorial = false;
    start(o, [&](game::house::House& h, engine::Scene& s) {
        // All three objects are created active, so the two found inactive after start() were
        // switched off by the manager.
        dialog = s.createGameObject("dialog");
        houseRoot = s.createGameObject("mainGame");
        ui = s.createGameObject("mainUI");
        h.gm->dialogUIGO = dialog;
        h.gm->mainGame = houseRoot;
        h.gm->mainUIGO = ui;
    });
    EXPECT_TRUE(dialog->activeSelf());
    EXPECT_FALSE(houseRoot->activeSelf());
    EXPECT_FALSE(ui->activeSelf());
}

TEST_F(GameManagerLoop, TheClockLabelShowsMonthDayAndTime) {
    start();
    game().setClock("2024-12-31T23:59:58");
    game().step();
    EXPECT_EQ(house().timeText->text(), "12-31 23:59:58");
}

TEST_F(GameManagerLoop, TheFrameRateLabelChangesEveryTwentiethFrame) {
    start();
    // Puts the counter at a known place in its cycle. Nineteen steps use up the counts 1 to 19,
    // the next frame sees 20 and writes the label, and twenty more reach 40.
    gm().count = 1;
    house().textFPS->setText("");
    // Start-up may already have updated the label, so the test compares against this value instead
    // of zero.
    int before = gm().fpsUpdates();
    game().step(19); // counts 1 .. 19
    EXPECT_EQ(gm().fpsUpdates(), before);
    EXPECT_EQ(house().textFPS->text(), "");
    game().step(); // count 20
    EXPECT_EQ(gm().fpsUpdates(), before + 1);
    EXPECT_EQ(house().textFPS->text(), "FPS: 60");
    game().step(20);
    EXPECT_EQ(gm().fpsUpdates(), before + 2);
}

TEST_F(GameManagerLoop, TheFrameRateReadsRealTimeUnderTimeScaleZeroAndSkipsEmptyFrames) {
    start();
    game().engine().time().timeScale = 0;
    // Zero is a multiple of twenty, so the very next frame is one that updates the label and no
    // twenty steps are needed.
    gm().count = 0;
    house().textFPS->setText("");
    game().step();
    EXPECT_EQ(house().textFPS->text(), "FPS: 60") << "modal panels stop scaled time, not the label";
    gm().count = 0;
    house().textFPS->setText("kept");
    // The count is again at an updating value, yet a duration of zero gives no rate to compute.
    // The old text stays while the count still moves from 0 to 1.
    game().engine().frame(0.0f);
    EXPECT_EQ(house().textFPS->text(), "kept") << "a frame of no duration says nothing about the rate";
    EXPECT_EQ(gm().count, 1);
}

TEST_F(GameManagerLoop, EscapeQuits) {
    start();
    EXPECT_FALSE(game().engine().quitRequested());
    game().key("Escape");
    EXPECT_TRUE(game().engine().quitRequested());
}

TEST_F(GameManagerLoop, ATapSelectsThePieceOnTheTableOverTheTable) {
    start(decorating());
    furnitureSize* table = floorPieceAt(house(), "树桩茶几33", 0, 4, 1);
    ASSERT_NE(table, nullptr);
    furnitureSize* pot = onTable(house(), "0_0007_茶壶-22", *table, 4);
    ASSERT_NE(pot, nullptr);
    // The pot stands over the table, so both lie under this point; a single entry in the log shows
    // that one tap reports one piece.
    tapWorld(pot->eyes[0]->transform().position());
    ASSERT_EQ(selected_.size(), 1u);
    EXPECT_EQ(selected_[0], "furnitureOnTable");
    // The table itself, beside the pot.
    tapWorld(table->eyes[0]->transform().position());
    ASSERT_EQ(selected_.size(), 2u);
    EXPECT_EQ(selected_[1], "furniture");
}

TEST_F(GameManagerLoop, APieceOverACarpetBeatsTheCarpetAndACarpetAloneIsSelected) {
    start(decorating());
    furnitureSize* carpet = floorPieceAt(house(), "猫爪地毯5X4 (3)", 0, 0, 0);
    ASSERT_NE(carpet, nullptr);
    furnitureSize* chair = floorPieceAt(house(), "0_0015_小熊椅子22", 0, 0, 0);
    ASSERT_NE(chair, nullptr);
    tapWorld(chair->eyes[0]->transform().position());
    // Carpet and chair were placed with the same position arguments, so the carpet's first point
    // may lie under the chair. The last one is used to reach the carpet alone.
    tapWorld(carpet->eyes.back()->transform().position());
    EXPECT_EQ(selected_, (std::vector<std::string>{"furniture", "blanket"}));
}

TEST_F(GameManagerLoop, ADragCancelsTheTap) {
    start(decorating());
    furnitureSize* chair = floorPieceAt(house(), "0_0015_小熊椅子22", 0, 3, 3);
    ASSERT_NE(chair, nullptr);
    auto at = game().worldToScreen(chair->eyes[0]->transform().position().xy());
    ASSERT_TRUE(at.has_value());
    game().drag(*at, {at->x + 40, at->y}, 0.2);
    EXPECT_TRUE(selected_.empty());
    // The same press and release on the chair would be a tap; the single pixel moved in between is
    // what cancels it.
    game().press(*at);
    game().move({at->x + 1, at->y});
    game().release({at->x + 1, at->y});
    EXPECT_TRUE(selected_.empty()) << "a pixel of drag is a drag";
}

TEST_F(GameManagerLoop, OnlyDecorationModeSelects) {
    start();
    furnitureSize* chair = floorPieceAt(house(), "0_0015_小熊椅子22", 0, 3, 3);
    ASSERT_NE(chair, nullptr);
    tapWorld(chair->eyes[0]->transform().position());
    EXPECT_TRUE(selected_.empty());
    // Changing the mode and repeating the identical tap shows that the mode, not the position,
    // kept the first one from selecting.
    gm().state = "furniture";
    tapWorld(chair->eyes[0]->transform().position());
    EXPECT_EQ(selected_.size(), 1u);
}

TEST_F(GameManagerLoop, ATapOverTheInterfaceSelectsNothingWhateverLiesUnderIt) {
    start(decorating());
    furnitureSize* chair = floorPieceAt(house(), "0_0015_小熊椅子22", 0, 3, 3);
    ASSERT_NE(chair, nullptr);
    auto& panel = engine::ui::rectTransformOf(*house().panel);
    panel.setAnchors({0, 0}, {1, 1}); // the panel now covers the whole screen
    panel.setSizeDelta({0, 0});
    // Lets a frame pass with the stretched panel before the tap is sent through it.
    game().step();
    tapWorld(chair->eyes[0]->transform().position());
    EXPECT_TRUE(selected_.empty());
    EXPECT_TRUE(gm().IsPointerOverUIObject());
}

TEST_F(GameManagerLoop, AWallpaperIsSelectedOnlyWhenItsSlotShowsAPicture) {
    start(decorating());
    wallpaper& slot = *house().floors->storey(0)->slot(0);
    engine::Vec3 onTheWall{-4.6f, 3.2f, 0};
    tapWorld(onTheWall);
    EXPECT_FALSE(gm().wallpaperSelected);
    EXPECT_EQ(panelLowered_, 0);

    house().fm->showInSlot(0, 0, "冰雪壁纸"); // no picture of that name in this house
    tapWorld(onTheWall);
    EXPECT_FALSE(gm().wallpaperSelected) << "a slot without a picture";

    // Gives the slot a sprite directly, bypassing the lookup by name that found none above. Name
    // and tap position stay the same, so the picture is the sole difference.
    slot.show("冰雪壁纸", engine::Sprite::solid({100, 100}), nullptr);
    tapWorld(onTheWall);
    EXPECT_TRUE(gm().wallpaperSelected);
    // The selection refers to the slot's own renderer, not to a copy, and the furniture handler
    // stays silent for a wallpaper.
    EXPECT_EQ(gm().SelectedWallpaper.get(), slot.sr.get());
    EXPECT_EQ(panelLowered_, 1);
    EXPECT_TRUE(selected_.empty());
}

TEST_F(GameManagerLoop, TheBoxSendsItsTriggersOncePerChange) {
    start();
    int reloads = 0;
    gm().reloadBoxItems = [&] { ++reloads; };
    gm().BoxAppear();
    gm().BoxAppear();
    EXPECT_EQ(gm().state, "box");
    EXPECT_TRUE(gm().isBoxAppear);
    EXPECT_EQ(reloads, 1);
    gm().boxDisappear();
    EXPECT_FALSE(gm().isBoxAppear);
    // The first close already left the box hidden. Another mode is put in place so that "normal"
    // afterwards can come from the second call alone.
    gm().state = "shop";
    gm().boxDisappear();
    EXPECT_EQ(gm().state, "normal") << "closing a hidden box still sets the mode";
}

TEST_F(GameManagerLoop, ThePhoneSavesWhenItClosesFromItsSettingsOnly) {
    engine::GameObject* phone = nullptr;
    start({}, [&](game::house::House& h, engine::Scene& s) {
        phone = s.createGameObject("phone");
        // Starts hidden, so that finding it active later proves phoneOpen() showed it.
        phone->SetActive(false);
        h.gm->phone = phone;
    });
    std::vector<bool> dragging;
    int home = 0;
    bool settings = false;
    gm().setCameraDragging = [&](bool on) { dragging.push_back(on); };
    gm().resetPhoneHome = [&] { ++home; };
    // Reads the local variable by reference, which lets the test switch to the settings page while
    // the phone is open.
    gm().phoneSettingsOpen = [&] { return settings; };
    size_t files = slotFiles();

    gm().phoneOpen();
    EXPECT_EQ(gm().state, "phone");
    EXPECT_TRUE(phone->activeSelf());
    EXPECT_EQ(home, 1);
    // Slot files are named by the clock down to the second. Without moving it, a save could land
    // on an existing name and leave the file count unchanged, hiding the save this test looks for.
    game().advanceClock(2);
    gm().phoneClose();
    EXPECT_EQ(gm().state, "normal");
    EXPECT_FALSE(phone->activeSelf());
    EXPECT_EQ(slotFiles(), files) << "closed from another page: no save";

    gm().phoneOpen();
    settings = true;
    game().advanceClock(2);
    gm().phoneClose();
    EXPECT_EQ(slotFiles(), files + 1);
    // Each opening turns camera dragging off and each closing turns it back on, whether or not a
    // save took place.
    EXPECT_EQ(dragging, (std::vector<bool>{false, true, false, true}));
}

} // namespace
