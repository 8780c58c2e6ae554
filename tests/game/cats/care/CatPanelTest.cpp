// The cat information panel: the house's cats storey by storey, the chosen cat's bars, game
// time held while it is open, and cats without records.
#include "CatCareFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cats/CatManager.h"
#include "game/cats/care/CatAvatarController.h"
#include "game/cats/care/CatInfosController.h"
#include "game/cats/care/FeedingController.h"
#include "game/cats/care/NeedsBars.h"
#include "game/core/CatInfo.h"
#include "game/core/GameData.h"
#include "game/widgets/ProgressBarController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using catcare_test::CatCareRun;

// Names come out in child order, which lets the tests check the sequence as well as the members. A
// row without "RowContent" gives an empty list.
std::vector<std::string> namesIn(engine::GameObject& row) {
    std::vector<std::string> out;
    engine::GameObject* content = row.findInDescendants("RowContent");
    for (size_t i = 0; content && i < content->childCount(); ++i)
        out.push_back(content->child(i)->name());
    return out;
}

std::string floorLabel(engine::GameObject& row) {
    return row.findInDescendants("FloorNo")->getComponent<engine::ui::Text>()->text();
}

TEST(CatPanel, TheCatsButtonListsTheHouseCatsStoreyByStoreyAndHoldsGameTime) {
    CatCareRun run;
    run.game().click("Canvas/mainUI/Buttons/CatsButton");
    run.game().step();
    game::CatInfosController& panel = *run.parts().catPanel;
    EXPECT_TRUE(panel.gameObject().activeSelf());
    // A time scale of 0 is how the open panel holds game time; the end of the test expects 1 again
    // once the panel is closed.
    EXPECT_EQ(run.game().engine().time().timeScale, 0);
    ASSERT_EQ(panel.rows().size(), 2u);
    EXPECT_EQ(floorLabel(*panel.rows()[0]), "1楼");
    EXPECT_EQ(namesIn(*panel.rows()[0]), (std::vector<std::string>{"大招", "比比", "乌鸦"}));
    EXPECT_EQ(floorLabel(*panel.rows()[1]), "2楼");
    EXPECT_EQ(namesIn(*panel.rows()[1]), (std::vector<std::string>{"棉裤", "太极"}));

    // The first cat is shown; 太极's avatar wears the "Sick" icon.
    EXPECT_EQ(panel.nameText->text(), "大招");
    // Avatars are numbered across all storeys, not within a row: three cats on the first and two
    // on the second make 太极, second on the upper storey, number 4.
    game::CatAvatarController& taiji = *panel.avatars()[4];
    ASSERT_TRUE(taiji.stateImage() && taiji.stateImage()->sprite());
    EXPECT_EQ(taiji.stateImage()->sprite()->texture, "Images/Cat/CatInfo/Sick");
    EXPECT_EQ(panel.avatars()[1]->levelLabel()->text(), "2级");

    run.game().click("Canvas/CatInfoPanel/Card/CloseButton");
    run.game().step();
    EXPECT_FALSE(panel.gameObject().activeSelf());
    EXPECT_EQ(run.game().engine().time().timeScale, 1);
}

TEST(CatPanel, TheChosenCatShowsItsOwnBars) {
    CatCareRun run;
    game::CatInfosController& panel = *run.parts().catPanel;
    // Opens the panel directly instead of through the house button; the step afterwards lets the
    // list be laid out before a click looks for an avatar in it.
    panel.Open();
    run.game().step();
    // The object "Row 1" is the first storey, rows()[0] in the panel's own list, and each avatar
    // in it is named after its cat.
    run.game().click("Canvas/CatInfoPanel/Card/List/Content/Row 1/RowContent/比比/AvatarButton");
    run.game().step();
    EXPECT_EQ(panel.chosen(), 1);
    EXPECT_EQ(panel.nameText->text(), "比比");
    // The reference stays on the same bar for the whole test, so the later checks see what each
    // refresh writes into it.
    game::ProgressBarController& attitude = *panel.attitudeBar->progressBar;
    // Level 2 covers 100 to 200, so an attitude of 150 stands halfway along the bar.
    EXPECT_FLOAT_EQ(attitude.minimum, 100);
    EXPECT_FLOAT_EQ(attitude.maximum, 200);
    EXPECT_FLOAT_EQ(attitude.current, 150);
    EXPECT_EQ(attitude.content, "2级");
    EXPECT_FLOAT_EQ(panel.hungerBar->progressBar->current, 60);

    // Levels outside the table are read as the nearest step; a bar never divides by zero.
    game::CatInfo& bibi = run.cat("比比");
    // Level 0 lies below the table and is read as level 1, whose range ends at 100. The record is
    // changed behind the panel's back, so the bar shows it only after the next frame.
    bibi.level = 0;
    bibi.exp = 0;
    run.game().step();
    EXPECT_EQ(attitude.content, "1级");
    EXPECT_FLOAT_EQ(attitude.maximum, 100);
    // Level 9 is read as the top level, 3, and 5000 is far above its range, so the fill must stop
    // at 1 instead of running past the end.
    bibi.level = 9;
    bibi.exp = 5000;
    run.game().step();
    EXPECT_EQ(attitude.content, "3级");
    EXPECT_FLOAT_EQ(attitude.GetCurrentFill(), 1);
}

TEST(CatPanel, AHouseCatWithoutARecordIsListedByNameAndCannotBeFed) {
    // 乌鸦's record is renamed: the house cat has no record, and the record has no house cat.
    CatCareRun run([](std::string& save) {
        // The match is on raw text, so the save must spell the member exactly like this, without a
        // space after the colon. A failed ASSERT here leaves only the lambda; the test body goes
        // on.
        auto at = save.find("\"nameCN\":\"乌鸦\"");
        ASSERT_NE(at, std::string::npos);
        save.replace(at, std::string("\"nameCN\":\"乌鸦\"").size(), "\"nameCN\":\"乌鸦鸦\"");
    });
    game::CatInfosController& panel = *run.parts().catPanel;
    panel.Open();
    run.game().step();
    EXPECT_TRUE(
        run.game().logged(engine::LogLevel::Warning, "\"乌鸦\" lives in the house but has no record"));
    // The list follows the cats in the house, not the records: still five entries, with 乌鸦 keeping
    // position 2 and 乌鸦鸦 left out.
    ASSERT_EQ(panel.avatars().size(), 5u) << "the record without a house cat is not listed";
    game::CatAvatarController& wuya = *panel.avatars()[2];
    // Without a record the avatar keeps its name but hides the level, which could only come from
    // the record.
    EXPECT_EQ(wuya.catInfo, nullptr);
    EXPECT_FALSE(wuya.gameObject().find("Level")->activeSelf());
    EXPECT_TRUE(wuya.gameObject().find("Name")->activeSelf());
    panel.showCat(2);
    EXPECT_EQ(panel.nameText->text(), "乌鸦");
    EXPECT_FALSE(panel.feedButton->activeSelf());
    EXPECT_FALSE(panel.barsGO->activeSelf());
    panel.Feed(); // nothing to feed; no crash
    EXPECT_FALSE(run.parts().feedingPanel->gameObject().activeSelf());
}

// The first opening has already built the list for five cats, so the second one must build it
// again instead of showing the old rows.
TEST(CatPanel, ACatThatArrivesLaterIsListedAtTheNextOpening) {
    CatCareRun run;
    game::CatInfosController& panel = *run.parts().catPanel;
    panel.Open();
    run.game().step();
    panel.Close();
    ASSERT_NE(run.parts().cats->addCat("胖墩"), nullptr);
    run.game().step();
    panel.Open();
    run.game().step();
    ASSERT_EQ(panel.avatars().size(), 6u);
    // The newcomer is placed on the second storey, after the cats already there, and so takes the
    // last avatar position, 5.
    EXPECT_EQ(namesIn(*panel.rows()[1]), (std::vector<std::string>{"棉裤", "太极", "胖墩"}));
    EXPECT_NE(panel.avatars()[5]->catInfo, nullptr);
}

} // namespace
