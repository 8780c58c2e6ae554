// The input scripts docs/scripts/cats-feeding.txt and docs/scripts/cats-tail-game.txt play in the real
// scenes and end where they say; their screenshots land in build/screenshots/catcare/.
#include "CatCareFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/CatInfo.h"
#include "game/core/GameData.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using catcare_test::CatCareRun;

// Does nothing when the folder already exists, so each test can call it without depending on which
// one runs first.
void makeShotFolder() {
    std::filesystem::create_directories(catcare_test::sourceDir() / "build/screenshots/catcare");
}

TEST(CatCareScripts, FeedingACat) {
    makeShotFolder();
    CatCareRun run;
    engine::ScriptOutcome outcome = run.play("cats-feeding.txt");
    // The message is read only if an error is present; otherwise the failure is reported with an
    // empty text.
    ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");
    // These totals equal two servings of the soup used in the feeding tests, at 30 coins and +35
    // each: 150 + 70 = 220, past the step to level 3, and 60 - 60 = 0 coins.
    EXPECT_EQ(run.cat("比比").exp, 220);
    EXPECT_EQ(run.cat("比比").level, 3);
    EXPECT_EQ(run.coins(), 0);
    EXPECT_EQ(run.game().engine().time().timeScale, 1);
    EXPECT_TRUE(std::filesystem::exists(catcare_test::sourceDir() /
                                        "build/screenshots/catcare/feeding-5-level-up.png"));
    // Reading the slot back shows that the payment reached the disk and not only the live record.
    auto saved = run.newestSave();
    ASSERT_TRUE(saved && saved->catInfos);
    EXPECT_EQ(saved->money->fishCoin, 0);
}

TEST(CatCareScripts, TheTailGameFromTheHouseAndBack) {
    makeShotFolder();
    CatCareRun run;
    // The way in: 猫咪, then 逗猫 for the chosen cat.
    run.game().click("Canvas/mainUI/Buttons/CatsButton");
    run.game().step();
    run.game().click("Canvas/CatInfoPanel/Card/Detail/PlayButton");
    run.game().step(2);
    // The script plays in whatever scene is active, so the test stops here if the tail scene has
    // not been entered.
    ASSERT_EQ(run.game().engine().scenes().activeScene()->name(), "tailScene");
    engine::ScriptOutcome outcome = run.play("cats-tail-game.txt");
    ASSERT_TRUE(outcome.ok()) << (outcome.error ? outcome.error->message : "");
    // The script itself has to bring the game home, as nothing between it and this check changes
    // the scene.
    EXPECT_EQ(run.game().engine().scenes().activeScene()->name(), "mainScene");
    EXPECT_TRUE(
        std::filesystem::exists(catcare_test::sourceDir() / "build/screenshots/catcare/tail-5-grandma.png"));
}

} // namespace
