// Every chapter scene the diary opens is registered, shows its page, and leads back to the house;
// a chapter left half-way starts afresh next time and changes nothing in the house.
#include "engine/core/Scene.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Text.h"
#include "game/core/SaveSlots.h"
#include "game/scenes/SceneRegistry.h"

#include <gtest/gtest.h>
#include <string>

namespace {

std::unique_ptr<engine::TestGame> gameWithScenes() {
    engine::TestGameConfig config;
    config.registerScenes = game::registerScenes;
    config.launch.switches.push_back("--skip-tutorial");
    return std::make_unique<engine::TestGame>(std::move(config));
}

// Leaves the chapter the way a player would: its menu's 回到小屋, or the plain 返回小屋 of a chapter
// without a menu.
bool leave(engine::TestGame& game) {
    if (game.scene().find("Canvas/StoryMenu")) {
        if (!game.click("Canvas/StoryMenu/MenuButton")) return false;
        if (!game.click("Canvas/StoryMenu/Menu/Card/HomeButton")) return false;
        game.stepSeconds(2);
        return true;
    }
    if (!game.click("Canvas/BackButton")) return false;
    game.step(5);
    return true;
}

class ChapterScene : public ::testing::TestWithParam<const char*> {};

TEST_P(ChapterScene, OpensAndLeadsBackToTheHouse) {
    auto game = gameWithScenes();
    game->load(std::string(GetParam()));
    game->step(3);
    EXPECT_EQ(game->scene().name(), GetParam());
    ASSERT_TRUE(leave(*game));
    EXPECT_EQ(game->scene().name(), "mainScene");
    EXPECT_TRUE(game->errors().empty());
}

// A chapter left half-way and opened again starts afresh, writes no save and leaves no error.
TEST(ChapterScenes, LeftHalfWayAndOpenedAgainStartFresh) {
    auto game = gameWithScenes();
    game->load(std::string("Story_02"));
    game->step(3);
    ASSERT_TRUE(game->click("Canvas/Page/Puzzle/Tiles/Tile1"));
    ASSERT_TRUE(game->click("Canvas/Page/Puzzle/Tiles/Tile7"));
    game->stepSeconds(0.8);
    ASSERT_FALSE(game->scene().find("Canvas/Page/Puzzle/Tiles/Tile1")->activeSelf());
    game->drag({540, 250}, {540, 1650}, 0.3); // mid-drag against the puzzle's stop
    ASSERT_TRUE(leave(*game));
    ASSERT_EQ(game->scene().name(), "mainScene");
    auto slots = game::listSlotFiles(game::slotFolderIn(game->dataFolder()));
    game->load(std::string("Story_02"));
    game->step(3);
    EXPECT_TRUE(game->scene().find("Canvas/Page/Puzzle/Tiles/Tile1")->activeSelf())
        << "the puzzle starts again";
    EXPECT_FLOAT_EQ(game->scene().find("Canvas/Page")->transform().localPosition().y, -1960);
    EXPECT_EQ(game::listSlotFiles(game::slotFolderIn(game->dataFolder())).size(), slots.size());
    EXPECT_TRUE(game->errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Diary, ChapterScene,
                         ::testing::Values("Story_01", "Story_02", "Story_03", "Story_04", "Story_05",
                                           "Story_07"));

} // namespace
