// The quests' pure rules: the save's list read back, and progress counted from the inventory
// and the placed pieces.
#include "engine/base/Log.h"
#include "game/core/QuestRecord.h"
#include "game/inventory/Inventory.h"
#include "game/quests/QuestData.h"
#include "game/quests/QuestProgress.h"
#include "game/quests/QuestUnit.h"

#include <gtest/gtest.h>

namespace {

using game::QuestData;

// Tests the quest functions without a scene, on plain lists and an Inventory. Saved entries go
// through readSavedQuests, which turns text into quest numbers and warns about each entry it
// leaves out. Progress is counted afresh from the bag and the placed pieces at every call, so it
// can fall as well as rise. The last step turns a count and its goal into the text the panel
// shows.
TEST(SavedQuests, AreReadBackLeavingOutWhatIsNoQuestNumber) {
    struct Case {
        std::vector<std::string> saved;
        std::vector<int32_t> read;
        int warnings;
    };
    // An entry must be a whole decimal number and nothing else: a leading space, a fraction, a hex
    // prefix, an empty text and a value too large for int32_t are each refused with a warning. A
    // repeated number is kept once, also with a warning.
    for (const Case& c : std::vector<Case>{
             {{"0"}, {0}, 0},
             {{"1", "2"}, {1, 2}, 0},
             {{"3"}, {3}, 0}, // the end of the chain is kept
             {{}, {}, 0},
             {{"zwei", "1"}, {1}, 1},
             {{" 1", "1.0", "", "0x1", "99999999999"}, {}, 5},
             {{"2", "2"}, {2}, 1},
             {{"-1"}, {-1}, 0}, // a number the table does not know: kept, the board says so
         }) {
        engine::Log log;
        int warnings = 0;
        // The comparison adds 1 for a warning and 0 for any other line.
        log.addListener(
            [&](const engine::LogLine& line) { warnings += line.level == engine::LogLevel::Warning; });
        auto read = game::readSavedQuests(c.saved, &log);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, c.read);
        EXPECT_EQ(warnings, c.warnings) << (c.saved.empty() ? "" : c.saved[0]);
    }
    // A missing list stays missing, while an empty list reads as an empty one; callers can tell
    // the two apart.
    EXPECT_FALSE(game::readSavedQuests(std::nullopt, nullptr).has_value()) << "no list: the scene's own";
    EXPECT_EQ(game::writeSavedQuests({1, 3}), (std::vector<std::string>{"1", "3"}));
}

TEST(QuestProgress, CountsItemsInTheBagAndAnyLitterBoxInTheHouse) {
    std::vector<QuestData> table = game::makeQuestTable();
    ASSERT_EQ(table.size(), 3u);
    game::Inventory bag;
    EXPECT_EQ(game::questProgress(table[0], bag, {}), 0);
    bag.recieveItem("zishu", 2);
    EXPECT_EQ(game::questProgress(table[0], bag, {}), 2);
    EXPECT_TRUE(game::questFulfilled(table[0], 2));
    bag.loseItemBackground("zishu", 2);
    EXPECT_EQ(game::questProgress(table[0], bag, {}), 0) << "a count that drops is shown dropped";

    std::vector<game::PlacedPiece> house{{"树桩茶几33", "桌子"}};
    EXPECT_EQ(game::questProgress(table[1], bag, house), 0);
    // The two boxes have different names but the same kind, and both count, while the table does
    // not.
    house.push_back({"MX猫砂盆331", "toilet"});
    EXPECT_EQ(game::questProgress(table[1], bag, house), 1) << "any litter box counts";
    house.push_back({"221破旧纸箱猫砂盆", "toilet"});
    EXPECT_EQ(game::questProgress(table[2], bag, house), 2);
    EXPECT_EQ(table[2].nextQuestIndex, 3) << "the chain ends after the third";
}

TEST(QuestProgress, ShowsRedUntilMet) {
    EXPECT_EQ(game::questProgressText(0, 1), "<color=red>0</color>/1");
    // A count above the goal is shown as it is, not cut down to 1.
    EXPECT_EQ(game::questProgressText(2, 1), "<color=#222222>2</color>/1");
}

} // namespace
