// The decoration panel: opening decoration mode, the buttons of the owned items with their counts,
// the category tabs, the width of the scrolling content, and the pictures fitted into buttons.
#include "DecorateFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/house/catalogue/FurnitureItem.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/decorate/FurnitureButton.h"
#include "game/house/decorate/FurnitureButtonManager.h"
#include "game/house/decorate/furnitureTypeManager.h"
#include "game/manager/GameManager.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace decorate_test;

// Collects the tabs' sub-types in list order. An empty entry, or one without the tab component, is
// passed over, so it shows up in a comparison as a shorter list and not as a crash.
std::vector<std::string> tabTypes(DecorateRun& run) {
    std::vector<std::string> out;
    for (auto& tab : run.ui().tabs->furnitureTypeButtons)
        if (auto* t = tab ? tab->getComponent<game::furnitureTypeButton>() : nullptr)
            out.push_back(t->m_type);
    return out;
}

// Finds the first tab of a sub-type by a plain search over the current tabs. It gives null when
// none matches, so callers assert on the result before they tap it.
game::furnitureTypeButton* tab(DecorateRun& run, const std::string& type) {
    for (auto& t : run.ui().tabs->furnitureTypeButtons)
        if (auto* b = t ? t->getComponent<game::furnitureTypeButton>() : nullptr; b && b->m_type == type)
            return b;
    return nullptr;
}

// `n` different furniture keys of the catalogue, in catalogue order.
std::vector<std::string> someFurniture(size_t n) {
    std::vector<std::string> out;
    // The size test sits in the filter, so the loop runs on to the end of the catalogue but adds
    // nothing after `n` names. A catalogue with fewer floor items gives a shorter list.
    for (const game::FurnitureItem& item : game::FurnitureLibrary::furnitureLibrary())
        if (item.type0 == game::furniture::kOnFloor && out.size() < n) out.push_back(item.picName);
    return out;
}

TEST(Panel, OpeningShowsEveryOwnedItemWithItsCountAndOneTabPerSubType) {
    // The stool and the wallpaper have counts other than 1, so the label checks below cannot pass
    // on a fixed text. "zishu" is there to be left out of the buttons and still be owned
    // afterwards.
    DecorateRun run({.inventory = {{kStool, 2},
                                   {"zishu", 1},
                                   {kTable, 1},
                                   {kWindow, 1},
                                   {kWallpaperB, 3},
                                   {kRug, 1},
                                   {kFloorboard, 1}}});
    run.openDecoration();

    game::GameManager& gm = run.gm();
    EXPECT_EQ(gm.state, "furniture");
    EXPECT_TRUE(gm.ishouseDIYAppear);
    EXPECT_TRUE(gm.houseDIYAni->isInState("shown"));
    EXPECT_FALSE(gm.mainUI->activeSelf()) << "the main screen's buttons make way";
    EXPECT_TRUE(gm.floorGridOverlay->activeSelf());
    EXPECT_TRUE(gm.diyButtonAni->GetBool("zoom in"))
        << "the decoration button (hidden with the main screen) zooms in";

    EXPECT_EQ(run.shownButtons(),
              (std::vector<std::string>{kStool, kTable, kWindow, kWallpaperB, kRug, kFloorboard}))
        << "inventory order; zishu is no furniture";
    EXPECT_EQ(run.button(kStool)->m_text->text(), "2");
    EXPECT_EQ(run.button(kWallpaperB)->m_text->text(), "3");
    // The tabs follow the order of the buttons: the stool comes first and so does 椅子, the
    // floorboard last and so does 地板.
    EXPECT_EQ(tabTypes(run), (std::vector<std::string>{"椅子", "桌子", "窗户", "壁纸", "地毯", "地板"}));
    EXPECT_EQ(run.inventoryCount("zishu"), 1) << "opening decoration never throws away non-furniture items";
    EXPECT_FALSE(run.ui().emptyHint->activeSelf());
}

TEST(Panel, ATabShowsOnlyItsSubTypeAndKeepsFilteringWhenThePanelIsRebuilt) {
    // The fourth item has a window in its name but is expected to stay hidden under the 窗户 tab:
    // the filter goes by the sub-type, not by the name.
    DecorateRun run({.inventory = {{kStool, 1}, {kTable, 1}, {kWindow, 1}, {"秋日木窗5X5", 1}}});
    run.openDecoration();
    game::furnitureTypeButton* windows = tab(run, "窗户");
    ASSERT_NE(windows, nullptr);
    // A real tap at the tab's centre sends the choice through the input path, so a tab that is
    // covered or not wired up fails here too.
    run.tap(run.centreOf(windows->gameObject()));
    run.settle(2);
    EXPECT_EQ(run.shownButtons(), (std::vector<std::string>{kWindow}));

    // Two items arrive while the window filter is on. The new window has to appear and the teddy
    // has to stay hidden, which shows that the rebuild applies the chosen filter again.
    run.give("洁净蓝帘窗76", 1);
    run.give(kTeddy, 1);
    run.settle(2);
    EXPECT_EQ(run.shownButtons(), (std::vector<std::string>{kWindow, "洁净蓝帘窗76"}));

    game::furnitureTypeButton* chairs = tab(run, "椅子");
    ASSERT_NE(chairs, nullptr);
    run.tap(run.centreOf(chairs->gameObject()));
    run.settle(2);
    // A second tab replaces the first filter and does not add to it: the windows are gone, and the
    // teddy is no chair.
    EXPECT_EQ(run.shownButtons(), (std::vector<std::string>{kStool}));
}

TEST(Panel, ASubTypeNoButtonHasHidesEveryButton) {
    DecorateRun run({.inventory = {{kStool, 1}, {kTable, 1}}});
    run.openDecoration();
    // The handler is called directly because a stool and a table give no 床 tab that could be
    // tapped.
    run.ui().tabs->typeButtonPressed("床");
    EXPECT_TRUE(run.shownButtons().empty());
}

TEST(Panel, MoreThanSixteenKindsWidenTheContentByWholeColumnsAndFewerKeepTheWidth) {
    DecorateRun run;
    run.openDecoration();
    auto* content = run.ui().itemsContent->getComponent<engine::ui::RectTransform>();
    // Read before anything has widened the content, so it serves as the expected value of the
    // first step with 16 kinds.
    const float before = content->offsetMax().x;
    struct Step {
        size_t kinds;
        // Expected right edge after the rebuild. 17 kinds round up to 18: 18 x 255 = 4590, less
        // 4080 is 510, halved 255. 19 and 20 both count as 20: 5100 - 4080 = 1020, halved 510.
        float rightOffset;
    };
    // ((n + n mod 2) x 255 - 4080) / 2; 16 or fewer leave the edge where it was.
    const Step steps[] = {{16, before}, {17, 255}, {19, 510}, {20, 510}, {16, 510}, {3, 510}};
    // The steps slice up to 20 names off the front of this list, so the catalogue has to hold at
    // least twenty floor items.
    std::vector<std::string> keys = someFurniture(20);
    // The order of the steps matters. The panel stays open between them and the width is not
    // reset, so 16 and 3 kinds at the end still expect the 510 that 20 kinds left behind.
    for (const Step& step : steps) {
        game::GameManager& gm = run.gm();
        // Names and counts are parallel lists matched by index, so both are set to the same length
        // before the buttons are rebuilt from them.
        gm.inventory.itemsData.assign(keys.begin(), keys.begin() + long(step.kinds));
        gm.inventory.itemsNum.assign(step.kinds, 1);
        run.ui().buttons->loadFurnitures();
        EXPECT_EQ(run.shownButtons().size(), step.kinds);
        EXPECT_FLOAT_EQ(content->offsetMax().x, step.rightOffset) << step.kinds << " kinds";
    }
}

TEST(Panel, NamesThatAreNoFurnitureAreSkippedWithAWarningAndStayInTheInventory) {
    DecorateRun run;
    game::GameManager& gm = run.gm();
    // The one real piece stands at index 3, between names that give no button, so a build that
    // stopped at the first bad name would show nothing.
    gm.inventory.itemsData = {"", "zishu", "branch", kStool, "没有这件家具"};
    gm.inventory.itemsNum = {1, 2, 3, 4, 5};
    run.openDecoration();
    // Builds the buttons once more after opening, so the checks below also cover a repeated build:
    // still one stool button and an untouched inventory.
    run.ui().buttons->loadFurnitures();
    EXPECT_EQ(run.shownButtons(), (std::vector<std::string>{kStool}));
    // The index in the message is the position in the inventory, here the empty first name.
    EXPECT_TRUE(run.game().logged(engine::LogLevel::Warning, "Item name is null or empty at index 0"));
    EXPECT_TRUE(run.game().logged(engine::LogLevel::Warning, "FurnitureItem is null for item name: zishu"));
    EXPECT_TRUE(
        run.game().logged(engine::LogLevel::Warning, "FurnitureItem is null for item name: 没有这件家具"));
    EXPECT_EQ(gm.inventory.itemsData,
              (std::vector<std::string>{"", "zishu", "branch", kStool, "没有这件家具"}))
        << "the tabs' refresh removes nothing";
    EXPECT_EQ(tabTypes(run), (std::vector<std::string>{"椅子"}));
}

TEST(Panel, AnEmptyInventorySaysWhereFurnitureComesFrom) {
    DecorateRun run;
    run.openDecoration();
    EXPECT_TRUE(run.shownButtons().empty());
    EXPECT_TRUE(run.ui().emptyHint->activeSelf());
    // The hint is read straight after this call without settling, so it must already be hidden
    // when `give` returns.
    run.give(kStool, 1);
    EXPECT_FALSE(run.ui().emptyHint->activeSelf());
}

TEST(Panel, PicturesAreFittedToOneHundredTwentyPixelsOnTheirLargerSide) {
    DecorateRun run({.inventory = {{kTable, 1}, {kWindow, 1}}});
    run.openDecoration();
    for (const char* key : {kTable, kWindow}) {
        engine::ui::Image* picture = run.button(key)->furniture.get();
        ASSERT_NE(picture->sprite(), nullptr) << key;
        EXPECT_EQ(picture->sprite()->name, key);
        // The native size gives the proportions to keep. A picture of 300 by 150, for example,
        // would be fitted to 120 by 60.
        engine::Vec2 native = picture->nativeSize();
        engine::Vec2 size = engine::ui::rectTransformOf(picture->gameObject()).sizeDelta();
        EXPECT_NEAR(std::max(size.x, size.y), 120.0f, 0.01f) << key;
        EXPECT_NEAR(size.x / size.y, native.x / native.y, 0.01f) << key << " keeps its proportions";
        // The scale comes on top of the fitted size and does not show in sizeDelta: a side of 120
        // appears 240 wide.
        EXPECT_FLOAT_EQ(picture->transform().localScale().x, 2.0f) << "shown at twice the fitted size";
    }

    // A name without a picture: the report, and the image keeps what it showed.
    engine::ui::Image* picture = run.button(kTable)->furniture.get();
    // Keeping the sprite itself lets the last check tell an untouched image from one that was
    // cleared or given another picture.
    engine::SpritePtr before = picture->sprite();
    run.gm().checkImage("没有这张图");
    run.gm().setImage(*picture, "没有这张图");
    EXPECT_TRUE(run.game().logged(engine::LogLevel::Warning, "缺少图片：没有这张图"));
    EXPECT_EQ(picture->sprite(), before);
}

TEST(Panel, FlatPicturesSitInsideTheirButtonsFace) {
    // A wallpaper, a floorboard and a carpet fill their pictures to the edges.
    const char* flat[] = {"彩点壁纸", "藤编地板", "猫爪地毯5X4 (3)"};
    DecorateRun run({.inventory = {{flat[0], 1}, {flat[1], 1}, {flat[2], 1}, {kTable, 1}}});
    run.openDecoration();
    for (const char* key : flat) {
        engine::ui::Image* picture = run.button(key)->furniture.get();
        engine::Vec2 size = engine::ui::rectTransformOf(picture->gameObject()).sizeDelta();
        // sizeDelta leaves the scale out, so the visible side is the product of both. On a face
        // 200 wide the limit would be 140, which a fitted side of 120 reaches at a scale of about
        // 1.16.
        float shown = std::max(size.x, size.y) * picture->transform().localScale().x;
        engine::Vec2 face = engine::ui::rectTransformOf(run.button(key)->gameObject()).sizeDelta();
        EXPECT_LE(shown, 0.7f * face.x) << key << " within the rounded face, clear of its rim";
    }
    // The table is the counterpart in the same panel: the smaller scale must apply to the flat
    // pictures and not to an ordinary piece.
    EXPECT_FLOAT_EQ(run.button(kTable)->furniture->transform().localScale().x, 2.0f)
        << "a piece's art has air around it and shows at twice its fitted size";
}

} // namespace
