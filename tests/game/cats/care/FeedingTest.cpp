// Feeding as the player sees it: the price and the balance are checked before a serving is
// taken, the dish is paid and eaten, and the gain stays in the cat's own saved record.
#include "CatCareFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/cats/care/CatInfosController.h"
#include "game/cats/care/FeedingController.h"
#include "game/cats/care/NeedsBars.h"
#include "game/core/CatInfo.h"
#include "game/core/GameData.h"
#include "game/widgets/ProgressBarController.h"

#include <gtest/gtest.h>

namespace {

using catcare_test::CatCareRun;

constexpr const char* kFirstDish = "Canvas/FeedingPanel/Card/Dishes/Food 000";

// Opens the feeding panel for the cat at roster position `index` through the cat panel.
game::FeedingController& openFeeding(CatCareRun& run, size_t index) {
    run.parts().catPanel->Open();
    run.game().step();
    run.parts().catPanel->showCat(index);
    run.game().click("Canvas/CatInfoPanel/Card/Detail/FeedButton");
    run.game().step();
    return *run.parts().feedingPanel;
}

TEST(Feeding, ChecksThePriceAndTheBalanceBeforeItTakesAServing) {
    CatCareRun run;
    game::FeedingController& feeding = openFeeding(run, 0); // 大招: dish "000" first
    game::CatInfo& cat = run.cat("大招");
    game::Food& dish = cat.favorite[0];
    struct Case {
        int32_t count, price, coins;
        bool fed;
        int32_t countAfter, coinsAfter;
    };
    const Case cases[] = {
        {-1, 10, 9, false, -1, 9},  // too dear
        {-1, 10, 10, true, -1, 0},  // the last coins
        {2, 5, 0, false, 2, 0},     // refused: the serving stays
        {2, 5, 7, true, 1, 2},      // a limited dish loses one serving
        {0, 5, 50, false, 0, 50},   // none left: the disabled look, nothing happens
        {-1, 0, 50, false, -1, 50}, // no price: never served
    };
    for (const Case& c : cases) {
        dish.count = c.count;
        dish.price = c.price;
        run.record().money->fishCoin = c.coins;
        cat.needPoop = false;
        int32_t expBefore = cat.exp;
        run.game().step();
        run.game().click(kFirstDish);
        run.game().step();
        EXPECT_EQ(cat.needPoop, c.fed) << c.count << " x " << c.price << " with " << c.coins;
        EXPECT_EQ(cat.exp > expBefore, c.fed);
        EXPECT_EQ(dish.count, c.countAfter);
        EXPECT_EQ(run.coins(), c.coinsAfter);
        if (c.fed) {
            EXPECT_FLOAT_EQ(cat.timeToPoop, 2);
        }
    }
    EXPECT_TRUE(feeding.fedSinceOpen());
}

TEST(Feeding, EatsFromThePlateAndAnUnknownDishLooksLikeTheFirst) {
    CatCareRun run;
    game::FeedingController& feeding = openFeeding(run, 0);
    engine::SkeletonAnimation& figure = *feeding.skeletonGraphic;
    EXPECT_EQ(figure.currentAnimationName(0), "表情5饥饿");
    EXPECT_EQ(figure.skinName(), "大招");
    game::Food& dish = run.cat("大招").favorite[0];
    dish.id = "999";
    run.game().click(kFirstDish);
    run.game().step();
    EXPECT_EQ(figure.currentAnimationName(0), "进食没盘子");
    EXPECT_EQ(figure.attachment("料理"), "料理/蛤仔煎");
    run.game().stepSeconds(2);
    EXPECT_EQ(figure.currentAnimationName(0), "循环");
}

TEST(Feeding, TheGainIsKeptInTheCatsOwnRecordAndSavedWhenThePanelCloses) {
    CatCareRun run;
    game::FeedingController& feeding = openFeeding(run, 1);        // 比比: level 2, 150
    const char* soup = "Canvas/FeedingPanel/Card/Dishes/Food 008"; // 30 coins, +35
    run.game().click(soup);
    run.game().stepSeconds(1.5);
    run.game().click(soup);
    run.game().stepSeconds(0.5);
    // The rise runs on real time while game time stands still, and passes the level step.
    EXPECT_EQ(run.game().engine().time().timeScale, 0);
    game::ProgressBarController& bar = *feeding.attitudeBarController->progressBar;
    run.game().stepSeconds(1);
    EXPECT_FLOAT_EQ(bar.current, 220);
    EXPECT_FLOAT_EQ(bar.minimum, 200);
    EXPECT_EQ(bar.content, "3级");
    game::CatInfo& bibi = run.cat("比比");
    EXPECT_EQ(bibi.exp, 220);
    EXPECT_EQ(bibi.level, 3);
    EXPECT_EQ(run.cat("大招").exp, 0);
    EXPECT_EQ(run.coins(), 0);

    feeding.Close();
    EXPECT_EQ(run.game().engine().time().timeScale, 0) << "the cat panel under it is still open";
    auto saved = run.newestSave();
    ASSERT_TRUE(saved && saved->catInfos);
    for (auto& info : *saved->catInfos)
        if (info.nameCN == "比比") {
            EXPECT_EQ(info.exp, 220);
            EXPECT_EQ(info.level, 3);
        }
    EXPECT_EQ(saved->money->fishCoin, 0);
}

TEST(Feeding, AttitudeAtTheTopStaysFullAndNeverOverflows) {
    CatCareRun run;
    game::CatInfo& cat = run.cat("大招");
    cat.level = 3;
    cat.exp = 290;
    game::FeedingController& feeding = openFeeding(run, 0);
    run.record().money->fishCoin = 500;
    for (int i = 0; i < 3; ++i) {
        run.game().click(kFirstDish);
        run.game().stepSeconds(1.2);
    }
    EXPECT_EQ(cat.exp, 300);
    EXPECT_EQ(cat.level, 3);
    game::ProgressBarController& bar = *feeding.attitudeBarController->progressBar;
    EXPECT_FLOAT_EQ(bar.GetCurrentFill(), 1);
    EXPECT_EQ(feeding.noticeText->text(), "蛤仔煎，它已经最喜欢你啦");
}

} // namespace
