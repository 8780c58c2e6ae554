/*
 * Drives the demo scene through simulated pointer, key and clock input and checks what a player
 * would see or hear. Each test that plays the scene starts its own game from the shared
 * configuration, loads the scene by name, sends input and then reads positions, colours, log lines
 * or the audio device. Drags are given in world units, and time passes only as the test steps it,
 * which lets one test demand two identical runs.
 */
#include "engine/audio/AudioModule.h"
#include "engine/audio/null/NullAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/DataFiles.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Text.h"
#include "game/scenes/SceneRegistry.h"
#include "game/scenes/demo/DemoLayout.h"
#include "game/scenes/demo/DraggablePiece.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using engine::TestGame;
using engine::Vec2;

namespace {

// Registering the scenes is what lets the tests load "demo" by its name instead of passing a
// builder.
engine::TestGameConfig demoConfig() {
    engine::TestGameConfig config;
    config.registerScenes = game::registerScenes;
    return config;
}

// Dereferences the find result directly, so the scene must be loaded and still hold an object
// named CatBed.
Vec2 bedPosition(TestGame& game) {
    return game.scene().find("CatBed")->transform().position().xy();
}

// Compares each axis on its own with a tolerance of 0.001 world units, enough for float rounding
// but far below a cell's width.
void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}

} // namespace

TEST(DemoScene, IsRegisteredAfterTheHouseWhereTheGameStarts) {
    // Has to be an ASSERT: the lines below index entries 0 and 1 and must not run on a shorter
    // table.
    ASSERT_GE(game::sceneTable().size(), 2u);
    EXPECT_EQ(game::sceneTable()[0].name, "mainScene");
    EXPECT_EQ(game::sceneTable()[1].name, "demo");
}

TEST(DemoScene, HasAGridOfCellsALabelAndAButton) {
    TestGame game(demoConfig());
    engine::Scene& s = game.load(std::string("demo"));
    game.step();
    EXPECT_EQ(s.find("Grid")->childCount(), size_t(game::demo::kGridSize * game::demo::kGridSize));
    auto* title = s.find("Canvas/Title")->getComponent<engine::ui::Text>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "拖动小猫窝到格子上");
    EXPECT_NE(s.find("Canvas/HelloButton"), nullptr);
    EXPECT_THAT(game.errors(), testing::IsEmpty());
}

TEST(DemoScene, TheBedSnapsToTheCellUnderIt) {
    TestGame game(demoConfig());
    game.load(std::string("demo"));
    game.step();
    // Grab the bed a little off its centre and let go near, not on, the centre of cell 3,1.
    Vec2 grab = game::demo::kPieceStart + Vec2{0.2f, 0.1f};
    Vec2 drop = game::demo::cellCentre(3, 1) + Vec2{0.3f, 0.15f};
    // The pointer ends at the drop point plus the same (0.2, 0.1) by which it missed the bed's
    // centre at the start. A bed that keeps its grab offset is therefore let go with its centre
    // (0.3, 0.15) away from the cell's, and only snapping can bring it to the exact centre.
    ASSERT_TRUE(game.dragWorld(grab, drop + Vec2{0.2f, 0.1f}, 0.5));
    game.stepSeconds(0.3);
    expectNear(bedPosition(game), game::demo::cellCentre(3, 1));
    EXPECT_TRUE(game.logged("placed on Cell 3,1"));
}

TEST(DemoScene, DroppedOffTheGridTheBedGoesBack) {
    TestGame game(demoConfig());
    game.load(std::string("demo"));
    game.step();
    // Places the bed on a cell first, so that going back means its last cell and cannot be
    // confused with its starting place.
    game.dragWorld(game::demo::kPieceStart, game::demo::cellCentre(0, 0), 0.3);
    game.stepSeconds(0.3);
    game.dragWorld(game::demo::cellCentre(0, 0), {-4.5f, -7}, 0.3);
    game.stepSeconds(0.3);
    // Cell 0,0 is expected, not kPieceStart: the return goes to the last valid place.
    expectNear(bedPosition(game), game::demo::cellCentre(0, 0));
    EXPECT_TRUE(game.logged("off the grid"));
}

TEST(DemoScene, ATapElsewhereDoesNotMoveTheBed) {
    TestGame game(demoConfig());
    game.load(std::string("demo"));
    game.step();
    // Both ends of the drag are grid cells away from the bed, which still stands at its starting
    // place.
    game.dragWorld(game::demo::cellCentre(2, 2), game::demo::cellCentre(4, 4), 0.3);
    game.stepSeconds(0.2);
    expectNear(bedPosition(game), game::demo::kPieceStart);
}

TEST(DemoScene, TheButtonLogsALineAndKeepsItsPressFromTheWorld) {
    TestGame game(demoConfig());
    engine::Scene& s = game.load(std::string("demo"));
    game.step();
    // Put the bed right behind the button, then press the button.
    auto* bed = s.find("CatBed");
    auto buttonWorld = Vec2{0, 2.5f - 9.6f}; // the button's centre, 250 px above the bottom
    bed->transform().setPosition({buttonWorld, -1});
    ASSERT_TRUE(game.click("Canvas/HelloButton"));
    EXPECT_TRUE(game.logged("the button says hello"));
    // The press starts on the button with the bed behind it, then moves away. If the press also
    // reached the world, the bed would be dragged along to cell 2,2.
    game.dragWorld(buttonWorld, game::demo::cellCentre(2, 2), 0.3);
    EXPECT_FALSE(bed->getComponent<game::demo::DraggablePiece>()->dragging());
    expectNear(bedPosition(game), buttonWorld);
}

TEST(DemoScene, TheLampGlowsOnlyAtNight) {
    TestGame game(demoConfig());
    engine::Scene& s = game.load(std::string("demo"));
    auto* lamp = s.find("Lamp/Glow")->getComponent<engine::Light2D>();
    auto* ambient = s.find("Lighting")->getComponent<engine::Light2D>();
    struct Case {
        const char* clock;
        bool night;
    };
    // The times sit on both sides of each switch: 17:59:59 is still day and 18:00:00 is night,
    // 05:59:00 is still night and 06:00:00 is day. The dates run on past midnight, so the clock
    // only moves forward.
    for (Case c : {Case{"2024-05-01T12:00:00", false}, Case{"2024-05-01T17:59:59", false},
                   Case{"2024-05-01T18:00:00", true}, Case{"2024-05-02T05:59:00", true},
                   Case{"2024-05-02T06:00:00", false}}) {
        SCOPED_TRACE(c.clock);
        game.setClock(c.clock);
        // The lights follow the clock during a frame, so a step is needed between setting it and
        // looking.
        game.step();
        EXPECT_EQ(lamp->enabled(), c.night);
        EXPECT_EQ(ambient->enabled(), c.night);
    }
}

TEST(DemoScene, EscapeQuits) {
    TestGame game(demoConfig());
    game.load(std::string("demo"));
    game.key("Escape");
    EXPECT_TRUE(game.engine().quitRequested());
}

TEST(DemoScene, TheDocumentedScriptPlaysThrough) {
    TestGame game(demoConfig());
    game.load(std::string("demo"));
    // The path comes from a macro fixed when the test is built, so it does not depend on the
    // working directory.
    auto text = engine::files::readFile(std::filesystem::path(CATHOUSE_SOURCE_DIR) / "docs/scripts/demo.txt");
    ASSERT_TRUE(text);
    engine::ScriptOutcome out = game.runScript(*text);
    ASSERT_TRUE(out.ok()) << out.error->toString();
    expectNear(bedPosition(game), game::demo::cellCentre(3, 1));
    EXPECT_TRUE(game.logged("the button says hello"));
    EXPECT_TRUE(game.logged("night falls"));
    EXPECT_THAT(game.errors(), testing::IsEmpty());
}

TEST(DemoScene, MusicLoopsAndPlacingTheBedSoundsOnce) {
    TestGame game(demoConfig());
    game.load(std::string("demo"));
    game.stepSeconds(1);
    // Casting to a reference throws if the game runs on another kind of device, which ends the
    // test here instead of reading counts that do not exist.
    auto& device = dynamic_cast<engine::NullAudioDevice&>(engine::AudioModule::of(game.engine()).device());
    ASSERT_FALSE(device.voices().empty());
    const auto& music = device.voices().front();
    EXPECT_EQ(music.clip, "Music/bgm_loop");
    EXPECT_TRUE(music.loop);
    EXPECT_EQ(music.group, engine::AudioGroup::Music);

    game.dragWorld(game::demo::kPieceStart, game::demo::cellCentre(1, 1), 0.3);
    // An exact count, so a sound started again on each frame after the drop would fail as surely
    // as a missing one.
    EXPECT_EQ(device.playCount("Sounds/settle"), 1);
    game.click("Canvas/HelloButton");
    EXPECT_EQ(device.playCount("Sounds/click"), 1);
}

TEST(DemoScene, TheCellUnderTheDraggedBedLightsUpUntilItIsDropped) {
    TestGame game(demoConfig());
    engine::Scene& s = game.load(std::string("demo"));
    game.step();
    auto* tile = s.find("Grid/Cell 2,2")->getComponentInChildren<engine::SpriteRenderer>();
    ASSERT_NE(tile, nullptr);
    // The colours are taken before the press, as they may come from art or from a placeholder and
    // cannot be written as constants.
    engine::Color before = tile->color();
    auto* corner = s.find("Grid/Cell 0,0")->getComponentInChildren<engine::SpriteRenderer>();
    engine::Color cornerBefore = corner->color();
    // Press, move and release are sent separately here, because a complete drag would leave no
    // moment to look at the tile while the bed is held.
    game.press(*game.worldToScreen(game::demo::kPieceStart));
    game.move(*game.worldToScreen(game::demo::cellCentre(2, 2)));
    EXPECT_NE(tile->color(), before) << "highlighted while the bed is over it";
    game.move(*game.worldToScreen(game::demo::cellCentre(0, 0)));
    EXPECT_EQ(tile->color(), before) << "back to its own colour once the bed moves on";
    game.release(*game.worldToScreen(game::demo::cellCentre(0, 0)));
    EXPECT_EQ(corner->color(), cornerBefore)
        << "the drop cell shows its own colour (art or placeholder) again";
}

TEST(DemoScene, TheSameScriptGivesTheSameRunFrameForFrame) {
    auto play = [] {
        TestGame game(demoConfig());
        game.load(std::string("demo"));
        auto text =
            engine::files::readFile(std::filesystem::path(CATHOUSE_SOURCE_DIR) / "docs/scripts/demo.txt");
        // The && keeps the script from running when the file could not be read; the lambda returns
        // a value, so an ASSERT could not be used in it.
        EXPECT_TRUE(text && game.runScript(*text).ok());
        std::vector<std::string> trace;
        for (const engine::LogLine& line : game.logLines())
            trace.push_back(line.message);
        // Root objects are enough to include the bed's final place, and to_string writes six
        // decimals, so even a small drift between runs shows as a different line.
        for (engine::GameObject* root : game.scene().rootObjects()) {
            engine::Vec3 p = root->transform().position();
            trace.push_back(root->name() + " " + std::to_string(p.x) + " " + std::to_string(p.y));
        }
        trace.push_back("frames " + std::to_string(game.frameCount()));
        return trace;
    };
    std::vector<std::string> first = play();
    EXPECT_EQ(first, play());
    // Equality alone would also hold for two runs that both stopped early; the fixed frame count
    // rules that out.
    EXPECT_THAT(first, testing::Contains("frames 210"));
}
