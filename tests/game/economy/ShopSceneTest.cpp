// The furniture shop in the real house scene, played by pointer input from prepared saves: the
// goods panel, a purchase end to end into the next save file, too few coins, the stock kept and
// replaced, the shopkeeper's night, the bag. The input scripts of docs/scripts/economy-*.txt play here
// too; their screenshots land in build/screenshots/shop/.
#include "engine/app/LaunchOptions.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Text.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/FileDataHandler.h"
#include "game/core/GameData.h"
#include "game/economy/FishCoinController.h"
#include "game/economy/FloatingText.h"
#include "game/economy/ShopManager.h"
#include "game/economy/boxManager.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/manager/GameManager.h"
#include "game/scenes/MainScene.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// The folder comes from the environment; when the variable is unset or empty the current directory
// is used, so the tests then have to be started from the source tree.
fs::path sourceDir() {
    const char* dir = std::getenv("CATHOUSE_SOURCE_DIR");
    return dir && *dir ? dir : ".";
}

// Read in binary so that the bytes reach the save reader unchanged. A file that can't be opened
// gives an empty string, not an error.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The screen point over a shop slot's tap area (the shop fills the screen, camera fixed).
engine::Vec2 slotOnScreen(engine::TestGame& game, const game::ShopManager::Slot& slot) {
    // The slot's depth is dropped and only x and y are converted. The result is dereferenced
    // directly, so the slot has to be at a place that maps to the screen.
    engine::Vec3 at = slot.root->transform().position();
    return *game.worldToScreen({at.x, at.y});
}

// A whole house scene with a temporary data folder of its own, so the saves written by one test
// are not seen by another. The constructor puts the prepared save in place, sets the clock, loads
// the scene and lets 30 frames pass.
class ShopRun {
public:
    explicit ShopRun(const char* save = "economy-start.json", const char* clock = "2024-05-01T12:00:00") {
        std::string error;
        // EXPECT and not ASSERT, because GoogleTest's fatal checks return from the function and
        // can't be used in a constructor.
        EXPECT_TRUE(folder_.create("shop-scene", &error)) << error;
        fs::create_directories(folder_.path() / "saveSlots");
        // Passing null leaves the save folder empty, which is how a test asks for a new game.
        // Otherwise the save gets a name that dates it one hour before the default clock.
        if (save)
            fs::copy_file(sourceDir() / "docs/scripts" / save,
                          folder_.path() / "saveSlots/2024-05-01_11-00-00");
        engine::TestGameConfig config;
        config.dataFolder = folder_.path();
        config.clock = *engine::DateTime::parseLocal(clock, 0);
        game_ = std::make_unique<engine::TestGame>(std::move(config));
        game_->load(
            [this](engine::Scene& s) { parts_ = game::buildMainSceneParts(s, engine::LaunchOptions{}); },
            "mainScene");
        // Takes the place of the link that reports earned experience, so the tests see the points
        // themselves.
        shop().links.experienceEarned = [this](int32_t points) { experience_.push_back(points); };
        game_->step(30);
    }
    engine::TestGame& game() { return *game_; }
    game::ShopManager& shop() { return *parts_.economy.shop; }
    game::GameManager& gm() { return *parts_.house.gm; }
    game::boxManager& box() { return *parts_.economy.box; }
    game::FishCoinController& fishCoins() { return *parts_.economy.fishCoins; }
    // Null when no floating label is wired to the purse, so a test should check it before reading
    // the text.
    engine::ui::Text* coinChange() {
        auto* rising = parts_.economy.fishCoins->floatingText.get();
        return rising ? rising->floatingText.get() : nullptr;
    }
    int32_t coins() { return parts_.economy.fishCoins->balance(); }
    const std::vector<int32_t>& experience() const { return experience_; }
    std::string panelText(const engine::Ref<engine::ui::Text>& t) { return t ? t->text() : ""; }
    bool panelUp() { return shop().panel.root->activeSelf(); }

    // A failed ASSERT leaves only this helper and the calling test goes on, so the checks after it
    // may then fail too.
    void openShop() {
        ASSERT_TRUE(game_->click("Canvas/mainUI/Buttons/ShopButton"));
        game_->step(3);
    }
    // Two frames are needed because the panel opens on the frame after the release.
    void tapSlot(const game::ShopManager::Slot& slot) {
        game_->tap(slotOnScreen(*game_, slot));
        game_->step(2);
    }
    // Gives back the outcome without checking it; the caller has to test ok() before trusting the
    // state the script left.
    engine::ScriptOutcome play(const std::string& name) {
        return game_->runScript(readText(sourceDir() / "docs/scripts" / name));
    }
    std::vector<fs::path> saves() {
        std::vector<fs::path> files;
        for (auto& f : fs::directory_iterator(folder_.path() / "saveSlots"))
            files.push_back(f.path());
        // Save names start with the year and go down to the second, so sorting them as text also
        // puts them in order of time: 2024-05-01_11-00-00 comes before 2024-05-01_12-00-00.
        // newestSave() relies on this and takes the last one.
        std::sort(files.begin(), files.end());
        return files;
    }
    // Null when the folder holds no save yet, so callers check the pointer before they look
    // inside.
    std::shared_ptr<game::GameData> newestSave() {
        auto files = saves();
        return files.empty() ? nullptr
                             : game::FileDataHandler::fromFileBytes(readText(files.back()), false, "", 0);
    }

private:
    // Declared ahead of the game so that it is destroyed after it: the folder must outlast the
    // game that keeps its saves there.
    engine::TemporaryFolder folder_;
    std::unique_ptr<engine::TestGame> game_;
    game::MainSceneParts parts_;
    std::vector<int32_t> experience_;
};

const char* kChair = "0_0015_小熊椅子22"; // 90 fish coins, on the first plinth of the prepared stock

TEST(Shop, OpensOnTheSavedStockWithItsShopkeeper) {
    ShopRun run;
    run.openShop();
    EXPECT_EQ(run.gm().state, "shop");
    EXPECT_FALSE(run.gm().mainUI->activeInHierarchy()) << "the house's buttons make room";
    EXPECT_EQ(run.shop().stock.floor[0], kChair);
    EXPECT_EQ(run.shop().stock.wall[0], "秋日木窗5X5");
    // Floor and wall slots together make 12; the wallpaper on sale has a slot of its own beside
    // them.
    EXPECT_EQ(run.shop().floorSlots.size() + run.shop().wallSlots.size(), 12u);
    for (auto& slot : run.shop().floorSlots)
        EXPECT_TRUE(slot.layers[0]->sprite()) << "every plinth shows its piece";
    EXPECT_TRUE(run.game().click("Canvas/ShopUI/BackButton"));
    run.game().step(2);
    EXPECT_EQ(run.gm().state, "normal");
    EXPECT_TRUE(run.gm().mainUI->activeInHierarchy());
}

// Pins the limit between a tap and a drag from both sides. The offset (6, 8) is the square root of
// 36 + 64, exactly 10 pixels, and still counts as a tap; 11 pixels do not.
TEST(Shop, ATapOpensTheGoodsPanelAFrameLaterAndADragOpensNothing) {
    ShopRun run;
    run.openShop();
    engine::Vec2 at = slotOnScreen(run.game(), run.shop().floorSlots[0]);
    run.game().drag(at, at + engine::Vec2{11, 0}, 0.1);
    run.game().step(2);
    EXPECT_FALSE(run.panelUp()) << "11 px is a drag";
    run.game().press(at);
    run.game().move(at + engine::Vec2{6, 8}); // 10 px
    run.game().release(at + engine::Vec2{6, 8});
    // The pointer is up, but the panel waits for the next frame. A test that looks straight after
    // a release would find it closed.
    EXPECT_FALSE(run.panelUp()) << "not in the frame of the release";
    run.game().step(1);
    ASSERT_TRUE(run.panelUp());
    EXPECT_EQ(run.panelText(run.shop().panel.name), "小熊椅子");
    EXPECT_EQ(run.panelText(run.shop().panel.price), "90");
    EXPECT_EQ(run.panelText(run.shop().panel.owned), "已拥有 0 件");
    EXPECT_FALSE(run.panelText(run.shop().panel.discribe).empty());
}

TEST(Shop, BuyingTakesThePriceGivesThePieceAndIsInTheNextSave) {
    ShopRun run;
    run.openShop();
    // Counted after opening, because opening the shop can write a save of its own when it draws
    // new stock.
    size_t savesBefore = run.saves().size();
    run.tapSlot(run.shop().floorSlots[0]);
    ASSERT_TRUE(run.panelUp());
    ASSERT_TRUE(run.game().click("Canvas/GoodsPanel/Card/BuyButton"));
    run.game().step(1);
    // The prepared save holds 1000 coins, and 1000 - 90 = 910.
    EXPECT_EQ(run.coins(), 910);
    ASSERT_TRUE(run.coinChange());
    EXPECT_EQ(run.coinChange()->text(), "-90");
    EXPECT_TRUE(run.fishCoins().audioSource && run.fishCoins().minusMoneySound) << "the coin sound is wired";
    // 90 / 10 = 9 points, reported once for the purchase.
    EXPECT_EQ(run.experience(), (std::vector<int32_t>{9})) << "a tenth of the price";
    EXPECT_EQ(run.gm().itemCount(kChair), 1);
    EXPECT_FALSE(run.panelUp());
    EXPECT_TRUE(run.shop().floorSlots[0].soldOutSign->activeSelf());
    // Exactly one new file: the purchase is saved at once and not several times over.
    EXPECT_EQ(run.saves().size(), savesBefore + 1);
    auto saved = run.newestSave();
    ASSERT_TRUE(saved && saved->shopFurnitureNames && saved->itemsData);
    EXPECT_EQ(saved->money->fishCoin, 910);
    // The saved list has two entries ahead of the floor pieces, so position 2 is the first plinth,
    // the one just bought from.
    EXPECT_EQ(saved->shopFurnitureNames->at(2), "sold out");
    EXPECT_EQ(*saved->itemsData, std::vector<std::string>{kChair});

    // A sold-out slot opens nothing; a wallpaper stays on sale.
    run.tapSlot(run.shop().floorSlots[0]);
    EXPECT_FALSE(run.panelUp());
    run.tapSlot(run.shop().wallpaperSlot);
    ASSERT_TRUE(run.panelUp());
    ASSERT_TRUE(run.game().click("Canvas/GoodsPanel/Card/BuyButton"));
    run.game().step(3);
    EXPECT_EQ(run.shop().stock.wallpaper, "彩点壁纸");
    // The wallpaper costs 90 as well: 910 - 90 = 820. Its name is still in the stock, where the
    // chair's was replaced by the sold-out mark.
    EXPECT_EQ(run.coins(), 820);
}

// The save holds 60 coins against a price of 90. A refusal has to leave everything as it was:
// coins, inventory, experience, stock and the number of saves.
TEST(Shop, TooFewCoinsTakeNothingAndGiveNothing) {
    ShopRun run("economy-poor.json");
    run.openShop();
    size_t savesBefore = run.saves().size();
    run.tapSlot(run.shop().floorSlots[0]);
    ASSERT_TRUE(run.game().click("Canvas/GoodsPanel/Card/BuyButton"));
    run.game().step(2);
    EXPECT_EQ(run.coins(), 60);
    EXPECT_EQ(run.gm().itemCount(kChair), 0);
    EXPECT_TRUE(run.experience().empty());
    EXPECT_TRUE(run.panelUp()) << "the panel stays, saying why";
    EXPECT_FALSE(run.panelText(run.shop().panel.hint).empty());
    EXPECT_EQ(run.shop().stock.floor[0], kChair);
    EXPECT_EQ(run.saves().size(), savesBefore);
}

// The last refresh was at 11:00 and the clock starts at 12:00. One more hour makes the stock 2
// hours old and it is kept; another four make it 6 hours old, past the limit of three.
TEST(Shop, TheStockStaysForThreeHoursThenANewOneIsDrawnOnce) {
    ShopRun run;
    run.openShop();
    std::vector<std::string> first = run.shop().stock.names();
    ASSERT_TRUE(run.game().click("Canvas/ShopUI/BackButton"));
    run.game().advanceClock(3600); // 2 h after the last refresh
    run.game().step(2);
    run.openShop();
    EXPECT_EQ(run.shop().stock.names(), first);
    ASSERT_TRUE(run.game().click("Canvas/ShopUI/BackButton"));
    run.game().advanceClock(4 * 3600);
    run.game().step(2);
    // The new stock is drawn on the way in, so the shop has to be left and opened again for the
    // age to matter.
    run.openShop();
    EXPECT_NE(run.shop().stock.names(), first);
    auto saved = run.newestSave();
    ASSERT_TRUE(saved && saved->shopFurnitureNames);
    EXPECT_EQ(*saved->shopFurnitureNames, run.shop().stock.names()) << "the new stock is saved at once";
}

TEST(Shop, ANewGameDrawsItsFirstStockAtTheFirstOpening) {
    ShopRun run(nullptr);
    EXPECT_EQ(run.coins(), 100) << "an empty purse is topped up";
    run.openShop();
    std::vector<std::string> names = run.shop().stock.names();
    // The 12 slots for floor and wall pieces account for all but two of the 14 names. None may be
    // marked as sold out in a fresh stock.
    ASSERT_EQ(names.size(), 14u);
    EXPECT_EQ(std::count(names.begin(), names.end(), "sold out"), 0);
    // With no save to begin with, a file found here must have been written during this run, with
    // the stock that was drawn.
    auto saved = run.newestSave();
    ASSERT_TRUE(saved && saved->shopFurnitureNames);
    EXPECT_EQ(*saved->shopFurnitureNames, names);
}

// One clock time and whether the shopkeeper should be asleep then.
struct Hour {
    const char* name;
    const char* clock;
    bool sleeps;
};

// As with any parameterised GoogleTest suite, the names must be unique and hold only letters and
// digits, hence At2200 and not 22:00.
std::string hourName(const ::testing::TestParamInfo<Hour>& info) {
    return info.param.name;
}

class KeeperHours : public ::testing::TestWithParam<Hour> {};

TEST_P(KeeperHours, TheShopkeeperSleepsFromTenAtNightToSixInTheMorning) {
    ShopRun run("economy-start.json", GetParam().clock);
    run.openShop();
    const engine::SpritePtr& pose = run.shop().shopkeeper->sprite();
    ASSERT_TRUE(pose);
    // Pose 3 is the sleeping one. The same sprite object is compared, and while awake any other
    // pose will do.
    EXPECT_EQ(pose == run.shop().keeperPoses[3], GetParam().sleeps) << GetParam().clock;
}

// The four times stand one minute apart around each limit: 21:59 awake and 22:00 asleep, 05:59
// asleep and 06:00 awake. The night runs across midnight, so a plain check for an hour between two
// limits would not cover it.
INSTANTIATE_TEST_SUITE_P(Clock, KeeperHours,
                         ::testing::Values(Hour{"At2200", "2024-05-01T22:00:00", true},
                                           Hour{"At0559", "2024-05-02T05:59:00", true},
                                           Hour{"At0600", "2024-05-01T06:00:00", false},
                                           Hour{"At2159", "2024-05-01T21:59:00", false}),
                         hourName);

TEST(Bag, OpensOnTheInventoryAndFollowsItWhileShown) {
    ShopRun run;
    // Two chairs make one entry, since the box shows a slot for each kind of item and not for each
    // unit.
    run.gm().recieveItem(kChair, 2);
    ASSERT_TRUE(run.game().click("Canvas/mainUI/Buttons/BagButton"));
    run.game().step(2);
    game::boxManager& box = run.box();
    EXPECT_EQ(box.shownCount(), 1u);
    run.gm().recieveItem("树桩茶几33", 1);
    run.game().step(1);
    EXPECT_EQ(box.shownCount(), 2u) << "reloaded while shown";
    // Taking both units away removes the entry itself, so only the table is left in the box.
    run.gm().loseItemBackground(kChair, 2);
    run.game().step(1);
    EXPECT_EQ(box.shownCount(), 1u);
    EXPECT_EQ(run.gm().state, "box");
}

} // namespace

namespace {

TEST(ShopScripts, BuyingAPieceAndPlacingIt) {
    ShopRun run;
    engine::ScriptOutcome outcome = run.play("economy-buy-and-place.txt");
    // When a script stops early its own error message is printed, which says more than the failed
    // state checks below would.
    ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");
    EXPECT_EQ(run.coins(), 910);
    // The inventory and the house are checked as a pair: the chair bought must have moved from one
    // to the other, neither lost nor doubled.
    EXPECT_EQ(run.gm().itemCount(kChair), 0) << "it left the inventory for the house";
    EXPECT_EQ(run.gm().fm->returnItemNumber(kChair), 1);
    EXPECT_EQ(run.gm().chosenFurnitureSize.get(), nullptr) << "confirmed";
    auto saved = run.newestSave();
    ASSERT_TRUE(saved && saved->furnitureInfos);
    // The size is checked first because the next line reads entry 0.
    ASSERT_EQ(saved->furnitureInfos->size(), 1u) << "leaving decoration mode saved the placed chair";
    EXPECT_EQ(saved->furnitureInfos->at(0).name, kChair);
}

TEST(ShopScripts, TooFewCoins) {
    ShopRun run("economy-poor.json");
    engine::ScriptOutcome outcome = run.play("economy-too-few-coins.txt");
    ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");
    EXPECT_EQ(run.coins(), 60);
    EXPECT_EQ(run.gm().itemCount(kChair), 0);
    // The script ends with the goods panel closed but the shop still open, so the refusal didn't
    // send the player back to the house.
    EXPECT_FALSE(run.panelUp());
    EXPECT_EQ(run.gm().state, "shop");
}

} // namespace

namespace {

// Walks up the parents and puts each name in front, giving a full path from the root such as
// Canvas/mainUI/infoButton. The click helper takes such paths, while a search by name gives only
// the object.
std::string pathOf(engine::GameObject& o) {
    std::string path = o.name();
    for (engine::GameObject* p = o.parent(); p; p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

// Coins handed over as an item must not stay in the inventory: 20 of them turn 1000 into 1020,
// float like any other gain and leave no entry behind.
TEST(Coins, FishCoinsReceivedAsAnItemGoToTheOnePurse) {
    ShopRun run;
    EXPECT_TRUE(run.gm().recieveItem("xiaoyugan", 20)) << "a quest's reward";
    run.game().step(1);
    EXPECT_EQ(run.coins(), 1020);
    EXPECT_EQ(run.coinChange()->text(), "+20");
    EXPECT_EQ(run.gm().itemCount("xiaoyugan"), 0);
    EXPECT_TRUE(run.gm().inventory.itemsData.empty());
    // The test saves by hand to prove that the new balance reaches the file. The manager is
    // checked first, so a missing one fails the test instead of crashing it.
    ASSERT_TRUE(run.gm().dataPersistenceManager && run.gm().dataPersistenceManager->SaveGame());
    EXPECT_EQ(run.newestSave()->money->fishCoin, 1020);
}

TEST(Shop, DecorationShowsTheGoodsPanelOfTheSelectedWallpaperAndGoesBackToThePanel) {
    ShopRun run;
    ASSERT_TRUE(run.game().click("Canvas/mainUI/Buttons/DecorateButton"));
    // Decoration mode gets half a second to open before the wall is tapped.
    run.game().stepSeconds(0.5);
    // A fixed point in screen pixels, so it is tied to the test screen's size and to where the
    // camera stands on entering decoration mode.
    run.game().tap({264, 799}); // the ground floor's left wall
    run.game().stepSeconds(0.4);
    ASSERT_TRUE(run.gm().wallpaperSelected);
    engine::GameObject* info = run.game().scene().findByName("infoButton", true);
    ASSERT_TRUE(info);
    // The button is found by name and clicked by its full path, so the test doesn't depend on
    // where the button hangs in the canvas.
    ASSERT_TRUE(run.game().click(pathOf(*info)));
    run.game().step(2);
    ASSERT_TRUE(run.panelUp());
    EXPECT_EQ(run.panelText(run.shop().panel.name), "宣麻壁纸");
    // Two walls on each of two storeys make 4: pieces already hung count as owned, even with none
    // in the inventory.
    EXPECT_EQ(run.panelText(run.shop().panel.owned), "已拥有 4 件") << "on both walls of both storeys";
    EXPECT_FALSE(run.shop().panel.buyButton->activeSelf()) << "nothing is sold from decoration mode";
    ASSERT_TRUE(run.game().click("Canvas/GoodsPanel/Card/CloseButton"));
    run.game().stepSeconds(0.5);
    EXPECT_FALSE(run.panelUp());
    // Closing the panel returns to decoration and not to the shop, although the panel is the
    // shop's own.
    EXPECT_EQ(run.gm().state, "furniture");
    EXPECT_TRUE(run.gm().ishouseDIYAppear) << "the decoration panel is back";
}

} // namespace
