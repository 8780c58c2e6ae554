// The consent gate and the main menu, as a player meets them on a first and a later launch.
#include "StoryTestSupport.h"
#include "engine/app/TemporaryFolder.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/core/DataPersistenceManager.h"
#include "game/core/GameData.h"
#include "game/core/SaveSlots.h"
#include "game/scenes/story/FirstRunScenes.h"
#include "game/story/MainMenu.h"
#include "game/story/privatPolicy.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using story_test::activeName;
using story_test::gameOn;

// Walks the start-up path from the consent panel to the menu and on to the opening or the house,
// checking the active scene, the stored consent and the slot files. Some consent tests load the
// scene by name; others build it themselves to replace startServices with a function that records
// its call or returns an error text. The menu tests work on a temporary data folder, and one of
// them opens it with two games in turn to act out a restart.
constexpr const char* kAgree = "Canvas/ConsentPanel/Card/AgreeButton";

// Looks the panel up afresh on each call, since a kept pointer would not outlive the change to the
// menu. Use it only while the consent scene is active.
engine::GameObject* consentPanel(engine::TestGame& game) {
    return game.scene().find("Canvas/ConsentPanel");
}

TEST(ConsentGate, AFirstLaunchAsksAndAgreeingIsStoredAndLeadsToTheMenu) {
    auto game = gameOn();
    game->load(std::string(game::kConsentSceneName));
    game->step(2);
    ASSERT_TRUE(consentPanel(*game)->activeSelf());

    auto* gate = game->scene().find("privatPolicy")->getComponent<game::privatPolicy>();
    gate->agree();
    // No frame runs between the two calls, so the gate itself has to ignore the repeat.
    gate->agree(); // a second press while the first is under way
    game->step(3);
    EXPECT_EQ(activeName(*game), game::kMenuSceneName);
    EXPECT_EQ(game->storage().settings().getInt("PrivacyPolicyAccepted"), 1);
    // Counted line by line, because logged() would not tell one start from two.
    int starts = 0;
    for (const auto& line : game->logLines())
        if (line.message.find("engine services finished initialising") != std::string::npos) ++starts;
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(game->errors().empty());
}

TEST(ConsentGate, OnlyAStoredOneCountsAsAgreed) {
    struct Case {
        int stored;
        bool asks;
    };
    // Only exactly 1 passes. 2 and -1 are there to catch a check that merely tests for non-zero.
    for (Case c : {Case{0, true}, Case{2, true}, Case{-1, true}, Case{1, false}}) {
        auto game = gameOn();
        game->storage().settings().setInt("PrivacyPolicyAccepted", c.stored);
        bool started = false;
        game->load([&](engine::Scene& s) {
            game::buildConsentScene(s, {});
            // Replaced while the scene is being built, before any frame in which the gate could
            // act on the stored value.
            s.find("privatPolicy")->getComponent<game::privatPolicy>()->startServices = [&] {
                started = true;
                return std::string();
            };
        });
        game->step(3);
        if (c.asks) {
            // A scene built from a function goes by the name Test, so this name means the gate has
            // not moved on.
            EXPECT_EQ(activeName(*game), "Test") << c.stored;
            EXPECT_TRUE(consentPanel(*game)->activeSelf()) << c.stored;
        } else {
            EXPECT_EQ(activeName(*game), game::kMenuSceneName);
            EXPECT_FALSE(started) << "services start only after a fresh consent";
        }
    }
}

TEST(ConsentGate, AFailingServiceIsLoggedAndTheMenuStillOpens) {
    auto game = gameOn();
    game->load([](engine::Scene& s) {
        game::buildConsentScene(s, {});
        s.find("privatPolicy")->getComponent<game::privatPolicy>()->startServices = [] {
            // The returned text is the error; it appears in the log after the gate's own prefix,
            // and the menu opens regardless.
            return std::string("没有网络");
        };
    });
    game->step(2);
    game->click(kAgree);
    game->step(3);
    EXPECT_TRUE(game->logged(engine::LogLevel::Error, "服务初始化失败: 没有网络"));
    EXPECT_EQ(activeName(*game), game::kMenuSceneName);
}

TEST(ConsentGate, RefusingQuits) {
    auto game = gameOn();
    game->load(std::string(game::kConsentSceneName));
    game->step(2);
    game->click("Canvas/ConsentPanel/Card/RefuseButton");
    EXPECT_TRUE(game->engine().quitRequested());
    // Checks for the key and not its value, so a refusal that stored 0 would fail here too. With
    // nothing stored, the next launch asks again.
    EXPECT_FALSE(game->storage().settings().hasKey("PrivacyPolicyAccepted"));
}

engine::GameObject* continueButton(engine::TestGame& game) {
    return game.scene().find("Canvas/ContinueButton");
}

// The path must exist and its object must carry a Text, as neither step is checked.
std::string textAt(engine::TestGame& game, const char* path) {
    return game.scene().find(path)->getComponent<engine::ui::Text>()->text();
}

TEST(MainMenu, ContinueIsOfferedOnlyOnceASaveFileWasReadAndShowsItsSeasonAndCats) {
    // Declared before the games, so the folder outlives both of them. The first game ends with its
    // inner block, before the second opens the same folder.
    engine::TemporaryFolder folder;
    ASSERT_TRUE(folder.create("menu-continue", nullptr));
    {
        auto game = gameOn(folder.path());
        game->load(std::string(game::kMenuSceneName));
        game->step(2);
        EXPECT_FALSE(continueButton(*game)->activeSelf()) << "nothing saved yet";
        // rfind with position 0 can match only at the very start, so this is a test for the
        // prefix; the version after it is left open.
        EXPECT_EQ(textAt(*game, "Canvas/VersionText").rfind("版本：", 0), 0u);
        auto* menu = game->scene().find("MainMenu")->getComponent<game::MainMenu>();
        menu->NewGame();
        // Both presses come before the next frame, yet only one slot file may result.
        menu->NewGame(); // pressed twice quickly
        game->step(2);
        EXPECT_EQ(activeName(*game), game::kOpeningSceneName);
        EXPECT_EQ(game::listSlotFiles(game::slotFolderIn(folder.path())).size(), 1u) << "one new save file";
    }
    auto again = gameOn(folder.path());
    again->load(std::string(game::kMenuSceneName));
    again->step(2);
    ASSERT_TRUE(continueButton(*again)->activeSelf());
    EXPECT_EQ(textAt(*again, "Canvas/ContinueButton/WrapText/SeasonText"), "春");
    EXPECT_EQ(textAt(*again, "Canvas/ContinueButton/WrapText/CatCountText"), "1")
        << "the new record holds the first cat before the house ever saved";
    ASSERT_TRUE(again->click("Canvas/ContinueButton"));
    again->step(2);
    EXPECT_EQ(activeName(*again), "mainScene");
    // Still one file: continuing reads the existing slot and adds no new one on the way into the
    // house.
    EXPECT_EQ(game::listSlotFiles(game::slotFolderIn(folder.path())).size(), 1u);
}

TEST(MainMenu, ABrokenSaveFileOffersNoContinue) {
    engine::TemporaryFolder folder;
    ASSERT_TRUE(folder.create("menu-broken", nullptr));
    // The slot folder is made by hand because no game has run here yet and ofstream would not
    // create it.
    std::filesystem::create_directories(game::slotFolderIn(folder.path()));
    { std::ofstream(game::slotFolderIn(folder.path()) / "2024-05-01_11-00-00") << "{ not json"; }
    auto game = gameOn(folder.path());
    game->load(std::string(game::kMenuSceneName));
    game->step(2);
    // A file is present but cannot be parsed, so the offer depends on a successful read and not on
    // the file's existence.
    EXPECT_FALSE(continueButton(*game)->activeSelf());
}

} // namespace
