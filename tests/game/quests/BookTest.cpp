// The book in the real house scene: the achievement cards of what the save holds, sorted by id,
// three a row, covered until achieved, with the ticks of the reached stages; the tabs.
#include "engine/app/LaunchOptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestGame.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/progression/book/AchievementController.h"
#include "game/progression/book/BookController.h"
#include "game/progression/book/BookTabController.h"
#include "game/scenes/MainScene.h"
#include "game/story/DiaryController.h"

#include <gtest/gtest.h>

namespace {

using game::Achievement;

// Opens the book in a running house and checks which cards, covers, ticks and tabs it shows. Each
// test describes its achievements with record() and hands them to Book, which starts a new game
// and puts them into the game data before the book is opened. The book is then driven by clicks on
// its buttons, with steps in between so that the scene can follow. What is visible is read from
// the active flags of the objects.
Achievement record(std::string id, bool check, std::optional<std::vector<bool>> stages = std::nullopt) {
    Achievement a;
    a.id = std::move(id);
    a.check = check;
    if (stages) {
        // Creates the list even when it has no entries, because a record without a list differs
        // from one whose list is empty.
        a.stageChecks.emplace();
        // Stages are numbered from 1: {true, false, true} becomes stages 1, 2 and 3 with the
        // second one open.
        for (size_t k = 0; k < stages->size(); ++k)
            a.stageChecks->push_back({int32_t(k + 1), (*stages)[k]});
    }
    return a;
}

struct Book {
    // Declared before the game, so the folder is removed only after the game that uses it is gone.
    engine::TemporaryFolder folder;
    std::unique_ptr<engine::TestGame> game;
    game::MainSceneParts parts;

    explicit Book(std::vector<Achievement> list) {
        std::string error;
        EXPECT_TRUE(folder.create("book", &error)) << error;
        engine::TestGameConfig config;
        config.dataFolder = folder.path();
        game = std::make_unique<engine::TestGame>(std::move(config));
        game->load(
            [this](engine::Scene& s) { parts = game::buildMainSceneParts(s, engine::LaunchOptions{}); },
            "mainScene");
        // The game data is replaced only after the game has loaded; set earlier, the list would
        // have no data to go into.
        game->step(2);
        parts.house.persistence->GetGameData()->achievements = std::move(list);
        // The book keeps its own copy of the record, so without this reset it would go on showing
        // what it had before.
        book().achievements.reset(); // as a save that held them: Open() reads the record
    }
    game::BookController& book() { return *parts.book.book; }
    // Reads the object's own flag and not that of its parents; an empty reference counts as
    // hidden.
    bool shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
};

TEST(AchievementBook, CardsAreSortedByIdThreeARowCoveredUntilAchievedWithTheirTicks) {
    // The records are passed out of order as b, a, d, c, so the order on the page can only come
    // from sorting.
    Book b({record("b", true, std::vector<bool>{true, false, true}),
            record("a", false, std::vector<bool>{true}), record("d", true),
            record("c", true, std::vector<bool>{true, true, true})});
    ASSERT_TRUE(b.game->click("Canvas/mainUI/BookButton"));
    b.game->step(2);
    ASSERT_EQ(b.book().cards().size(), 4u);
    // Four cards at three a row fill one row and start a second; rows are named from 0, so the
    // last card sits in Row1.
    EXPECT_EQ(b.book().rowCount(), 2u);
    std::string order;
    for (const auto& c : b.book().cards())
        order += c->achievement.id;
    EXPECT_EQ(order, "abcd");
    EXPECT_EQ(b.book().cards()[3]->gameObject().parent()->name(), "Row1") << "d alone in the second row";

    // Card a holds a reached stage but is not achieved, and the cover wins over the stage.
    const game::AchievementController& a = *b.book().cards()[0];
    EXPECT_TRUE(b.shown(a.mask)) << "not achieved: covered";
    EXPECT_FALSE(b.shown(a.stages)) << "and no stages, whatever it holds";
    const game::AchievementController& ticks = *b.book().cards()[1];
    EXPECT_FALSE(b.shown(ticks.mask));
    EXPECT_TRUE(b.shown(ticks.stages));
    EXPECT_TRUE(b.shown(ticks.stageCheck1GO));
    EXPECT_FALSE(b.shown(ticks.stageCheck2GO));
    EXPECT_TRUE(b.shown(ticks.stageCheck3GO));
    EXPECT_FALSE(b.shown(b.book().cards()[3]->stages)) << "no stage list: no strip";
    EXPECT_TRUE(b.game->errors().empty());
}

TEST(AchievementBook, ItOpensOnTheAchievementsAndATabTappedTwiceMovesOnce) {
    Book b({});
    ASSERT_TRUE(b.game->click("Canvas/mainUI/BookButton"));
    b.game->stepSeconds(0.6);
    EXPECT_TRUE(b.book().cards().empty()) << "a new game has none";
    EXPECT_TRUE(b.shown(b.parts.book.achievementContent));
    EXPECT_FALSE(b.shown(b.parts.book.diaryContent));
    // The order of the tabs is fixed: the diary comes first, the achievements second.
    game::BookTabController& diary = *b.book().tabs[0];
    game::BookTabController& achievements = *b.book().tabs[1];
    EXPECT_EQ(achievements.localState, game::BookTabController::LocalState::Active);

    int raised = 0;
    // Added after the book has opened, so only the taps that follow are counted.
    diary.tabActiveEvent.addListener([&raised] { ++raised; });
    ASSERT_TRUE(b.game->click("Canvas/Book/Card/DiaryTab"));
    b.game->stepSeconds(0.6);
    // The second tap comes when the diary is already active; it must neither raise the event again
    // nor switch the tab back.
    ASSERT_TRUE(b.game->click("Canvas/Book/Card/DiaryTab"));
    b.game->stepSeconds(0.6);
    EXPECT_EQ(raised, 1) << "a tap on the active tab does nothing";
    EXPECT_EQ(diary.localState, game::BookTabController::LocalState::Active);
    EXPECT_EQ(achievements.localState, game::BookTabController::LocalState::UnActive);
    EXPECT_TRUE(b.shown(b.parts.book.diaryContent));
    EXPECT_FALSE(b.shown(b.parts.book.achievementContent));

    int closed = 0;
    b.book().closeEvent.addListener([&closed] { ++closed; });
    ASSERT_TRUE(b.game->click("Canvas/Book/Card/CloseButton"));
    b.game->step();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(b.book().gameObject().activeSelf());

    ASSERT_TRUE(b.game->click("Canvas/mainUI/BookButton"));
    b.game->stepSeconds(0.6);
    // The diary's button lies in the diary's content, so that tab has to be in front before the
    // button can be tapped.
    ASSERT_TRUE(b.game->click("Canvas/Book/Card/DiaryTab"));
    b.game->stepSeconds(0.6);
    // 日记 leads to the diary's own screen.
    ASSERT_TRUE(b.game->click("Canvas/Book/Card/DiaryContent/ReadDiary"));
    b.game->step(2);
    // Reading the diary closes the book as well, so the two screens do not lie over each other.
    EXPECT_FALSE(b.book().gameObject().activeSelf());
    ASSERT_TRUE(b.parts.story.diary);
    EXPECT_TRUE(b.parts.story.diary->gameObject().activeInHierarchy()) << "the diary is open";
}

} // namespace
