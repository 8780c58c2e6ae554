// The quest chain in the real house scene, as a new player meets it: the panel comes up by
// itself, the sweet potato is bought and given, a litter box is placed, the chain ends; the
// save keeps each step, so a restart neither pays twice nor forgets one. A save holding a
// broken list is read as far as it makes sense.
#include "engine/app/LaunchOptions.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Button.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/core/Money.h"
#include "game/manager/GameManager.h"
#include "game/quests/QuestBoard.h"
#include "game/quests/QuestUnit.h"
#include "game/scenes/MainScene.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

namespace {

// Takes the quest chain through real starts, purchases, rewards and saves. House owns one
// temporary folder and starts a game on it as often as a test asks, so a second start() reads what
// the first one saved. Tests act through clicks where the panel matters and through the manager or
// the board where it does not, then compare coins, active quests and the saved list. The game must
// be stepped after most actions before the panel is read, and it must be closed before the save
// file is edited.
struct House {
    engine::TemporaryFolder folder;
    std::unique_ptr<engine::TestGame> game;
    game::MainSceneParts parts;

    House() {
        std::string error;
        EXPECT_TRUE(folder.create("quests", &error)) << error;
    }
    void start() {
        // The parts refer to the old scene, so they are dropped before its game. The old game then
        // goes before a new one opens the same folder.
        parts = {};
        game.reset();
        engine::TestGameConfig config;
        config.dataFolder = folder.path();
        game = std::make_unique<engine::TestGame>(std::move(config));
        game->load(
            [this](engine::Scene& s) { parts = game::buildMainSceneParts(s, engine::LaunchOptions{}); },
            "mainScene");
        game->step(3);
    }
    game::QuestBoard& board() { return *parts.quests.board; }
    game::GameManager& gm() { return *parts.house.gm; }
    game::GameData& save() { return *parts.house.persistence->GetGameData(); }
    int coins() { return save().money->fishCoin; }
    // Rewrites the "quests" member of the newest save file, as an editor (or another version) would.
    void editSavedQuests(const std::string& list) {
        std::filesystem::path newest;
        // The slot names begin with the date and end with the time, so the greatest name is the
        // newest save.
        for (const auto& e : std::filesystem::directory_iterator(folder.path() / "saveSlots"))
            if (newest.empty() || e.path().filename() > newest.filename()) newest = e.path();
        std::ifstream in(newest, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Works on the text and not on parsed JSON, so the list given may hold anything. It relies
        // on the key being written without a space before the colon.
        size_t at = text.find("\"quests\":");
        ASSERT_NE(at, std::string::npos);
        // The saved list is flat, so the first closing bracket after the key ends it; the bracket
        // itself is replaced too.
        size_t end = text.find(']', at);
        text.replace(at, end + 1 - at, "\"quests\":" + list);
        std::ofstream(newest, std::ios::binary | std::ios::trunc) << text;
    }
    game::QuestUnit* unit(int32_t index) { return board().unitFor(index); }
    // Also false when the quest has no entry at all, which is why tests check unit() for null
    // where the difference matters.
    bool confirmUsable(int32_t index) { return unit(index) && unit(index)->confirm->interactable(); }
};

// The purse tells the story: 100 at the start, 90 after the sweet potato, 110 with the first
// reward, 90 after the litter box, then 110 and 130 with the other two rewards.
TEST(QuestChain, ANewPlayerFinishesItAndARestartKeepsEachStep) {
    House h;
    h.start();
    EXPECT_EQ(h.coins(), 100) << "a new purse is topped up";
    EXPECT_TRUE(h.board().wantsAttention()) << "the button's badge: a new quest";
    ASSERT_TRUE(h.game->click("Canvas/mainUI/QuestButton"));
    h.game->stepSeconds(0.5);
    EXPECT_TRUE(h.board().isQuestAppear);
    EXPECT_EQ(h.gm().state, "quest");
    EXPECT_FALSE(h.board().wantsAttention()) << "seen, and not met yet";
    ASSERT_NE(h.unit(0), nullptr);
    EXPECT_FALSE(h.confirmUsable(0));
    EXPECT_EQ(h.unit(0)->help(), game::QuestUnit::Help::Buy);

    // 买一个: ten fish coins for a sweet potato; the bag's change refreshes the entry.
    ASSERT_TRUE(h.game->click("Canvas/QuestPanel/Units/Quest0/Helper"));
    h.game->step();
    EXPECT_EQ(h.coins(), 90);
    EXPECT_EQ(h.gm().itemCount("zishu"), 1);
    EXPECT_TRUE(h.confirmUsable(0));
    EXPECT_TRUE(h.board().wantsAttention()) << "it can be turned in";
    ASSERT_TRUE(h.game->click("Canvas/QuestPanel/Units/Quest0/Confirm"));
    h.game->step();
    EXPECT_EQ(h.gm().itemCount("zishu"), 0) << "the cat ate it";
    EXPECT_EQ(h.coins(), 110);
    EXPECT_EQ(h.board().activeQuests, (std::vector<int32_t>{1}));
    // The list is already in the save data here, so the restart below needs no SaveGame() of its
    // own.
    EXPECT_EQ(h.save().quests, (std::vector<std::string>{"1"})) << "turning in saves";

    // Restart: quest 0 is not offered again.
    h.start();
    EXPECT_EQ(h.unit(0), nullptr);
    ASSERT_NE(h.unit(1), nullptr);
    EXPECT_EQ(h.coins(), 110);

    // The litter box: bought from the entry, then standing in the house.
    h.gm().questAppear();
    h.game->stepSeconds(0.5); // the panel slides in
    ASSERT_TRUE(h.game->click("Canvas/QuestPanel/Units/Quest1/Helper"));
    h.game->step();
    EXPECT_EQ(h.gm().state, "quest");
    EXPECT_EQ(h.coins(), 90);
    EXPECT_EQ(h.unit(1)->help(), game::QuestUnit::Help::Place) << "it waits in the bag: 去摆放";
    EXPECT_FALSE(h.confirmUsable(1));
    // The piece is put straight into the house without going through decorating, so the quests
    // have to be told by hand afterwards.
    ASSERT_NE(game::house::placePiece(h.parts.house, "MX猫砂盆331",
                                      game::house::floorCellCentre(h.parts.house, 0, 3, 3)),
              nullptr);
    h.gm().updateQuest(); // as a confirmed placement does
    EXPECT_TRUE(h.confirmUsable(1)) << "any litter box counts";
    h.unit(1)->getReward();
    h.game->step();
    EXPECT_EQ(h.coins(), 110);
    ASSERT_NE(h.unit(2), nullptr);
    // Quest 2 is met as soon as it appears, because progress is counted from what stands in the
    // house and not from what was done since.
    EXPECT_TRUE(h.confirmUsable(2)) << "the same box stands there";
    h.unit(2)->getReward();
    h.game->step();
    EXPECT_EQ(h.coins(), 130);
    EXPECT_TRUE(h.board().quests.empty()) << "the chain ends";
    // The table holds quests 0 to 2, so 3 marks the end of the chain. Saving it keeps a finished
    // chain apart from one that never began.
    EXPECT_EQ(h.save().quests, (std::vector<std::string>{"3"}));
    h.gm().questDisappear();
    EXPECT_EQ(h.gm().state, "normal");

    h.start();
    EXPECT_TRUE(h.board().quests.empty());
    EXPECT_EQ(h.coins(), 130);
    // The end mark has no entry in the table either, yet it must not be reported as an unknown
    // quest.
    EXPECT_FALSE(h.game->logged(engine::LogLevel::Warning, "Saved quest"));
    EXPECT_TRUE(h.game->errors().empty());
}

TEST(QuestChain, AnItemGoneAgainTakesTheButtonAwayAndPaysNothing) {
    House h;
    h.start();
    h.gm().recieveItem("zishu", 1);
    h.game->step();
    ASSERT_TRUE(h.confirmUsable(0));
    h.gm().loseItemBackground("zishu", 1);
    h.game->step();
    EXPECT_FALSE(h.confirmUsable(0));
    EXPECT_EQ(h.unit(0)->shownNum(), 0);
    // Turning in counts the items again by itself and does not rely on the button being disabled;
    // it refuses, pays nothing and leaves the quest active.
    EXPECT_FALSE(h.board().turnIn(*h.unit(0)));
    EXPECT_EQ(h.coins(), 100);
    EXPECT_EQ(h.board().activeQuests, (std::vector<int32_t>{0}));
}

TEST(QuestChain, TheFirstAppearanceOpensThePanelAndCallsTheTutorialAfterTwoSeconds) {
    House h;
    h.start();
    int lines = 0;
    h.board().skipTutorial = false;
    // Set before the first appearance, which starts the two seconds. The call is still outstanding
    // at 1.9 seconds and has come once by 2.1.
    h.board().links.onFirstQuest = [&lines] { ++lines; };
    h.gm().firstQuestAppear();
    EXPECT_TRUE(h.board().isQuestAppear);
    EXPECT_EQ(h.gm().state, "quest");
    h.game->stepSeconds(1.9);
    EXPECT_EQ(lines, 0);
    h.game->stepSeconds(0.2);
    EXPECT_EQ(lines, 1);
    h.gm().questDisappear();
    EXPECT_EQ(h.gm().state, "normal") << "the lamps and the farm answer again";
}

TEST(QuestChain, TooFewCoinsBuyNothing) {
    House h;
    h.start();
    // The sweet potato costs 10, so 5 coins are not enough, and a refused purchase must leave both
    // purse and bag alone.
    h.save().money->fishCoin = 5;
    EXPECT_FALSE(h.board().buyFor(*h.unit(0)));
    EXPECT_EQ(h.gm().itemCount("zishu"), 0);
    EXPECT_EQ(h.coins(), 5);
}

TEST(SavedQuestList, BrokenEntriesAreLoggedAndTheRestIsKept) {
    House h;
    h.start();
    // A save has to exist on disk before its list can be edited.
    ASSERT_TRUE(h.parts.house.persistence->SaveGame());
    // Closed first, so that the running game cannot write over the edited file.
    h.game.reset();
    h.editSavedQuests(R"(["zwei","2","2","17"])");
    h.start();
    EXPECT_TRUE(h.game->logged(engine::LogLevel::Warning, "Saved quest \"zwei\" is not a quest number"));
    EXPECT_TRUE(h.game->logged(engine::LogLevel::Warning, "Saved quest 17 is not in the quest table"));
    // "zwei" is no number and the second "2" is a repeat, so 2 and 17 remain.
    EXPECT_EQ(h.board().activeQuests, (std::vector<int32_t>{2, 17}));
    EXPECT_NE(h.unit(2), nullptr);
    // Both numbers stay active, but only 2 is in the table and gets an entry on the panel.
    EXPECT_EQ(h.board().quests.size(), 1u);
    ASSERT_TRUE(h.parts.house.persistence->SaveGame());
    EXPECT_EQ(h.save().quests, (std::vector<std::string>{"2", "17"})) << "the unknown one is kept";
    EXPECT_TRUE(h.game->errors().empty());

    // Nothing readable at all: the chain starts again instead of staying empty for good.
    h.game.reset();
    // Neither entry is a number, so nothing is left of a list that was not empty, and the chain
    // falls back to quest 0.
    h.editSavedQuests(R"(["?",""])");
    h.start();
    EXPECT_TRUE(h.game->logged(engine::LogLevel::Warning, "No saved quest could be read"));
    EXPECT_EQ(h.board().activeQuests, (std::vector<int32_t>{0}));
    EXPECT_NE(h.unit(0), nullptr);
}

} // namespace
