// Every chapter scene the diary opens is registered, shows its page, and leads back to the house.
#include "engine/core/Scene.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Text.h"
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

class ChapterScene : public ::testing::TestWithParam<const char*> {};

TEST_P(ChapterScene, OpensAndLeadsBackToTheHouse) {
    auto game = gameWithScenes();
    game->load(std::string(GetParam()));
    game->step(3);
    EXPECT_EQ(game->scene().name(), GetParam());
    ASSERT_NE(game->scene().find("Canvas/BackButton"), nullptr);
    ASSERT_TRUE(game->click("Canvas/BackButton"));
    game->step(5);
    EXPECT_EQ(game->scene().name(), "mainScene");
    EXPECT_TRUE(game->errors().empty());
}

INSTANTIATE_TEST_SUITE_P(Diary, ChapterScene,
                         ::testing::Values("Story_01", "Story_02", "Story_03", "Story_04", "Story_05",
                                           "Story_07"));

} // namespace
