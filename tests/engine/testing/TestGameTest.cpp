/*
 * Checks the TestGame harness that other tests can build on: frame stepping, simulated gestures,
 * the clock, the random seed, the captured log, scene loading and the data folder. Most tests
 * create a TestGame, load a scene through a builder lambda and drive it with calls that run whole
 * frames. A Watcher component placed in that scene counts the updates and pointer events it sees,
 * and the test compares those counters with the expected frames and points. The last two tests
 * depend on scope instead, because they look at what happens when a TestGame is destroyed.
 */
#include "engine/testing/TestGame.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/storage/StorageModule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using engine::TestGame;
using engine::Vec2;

namespace {

// Counts what it sees; the test reads the counters.
class Watcher : public engine::Component {
    ENGINE_COMPONENT(Watcher)
public:
    // updates counts frames; downs and ups count the frames in which the pointer went down or up.
    int updates = 0, downs = 0, ups = 0, quits = 0;
    Vec2 lastDown, lastUp;
    double seconds = 0;
    void Update() override {
        ++updates;
        seconds += time().deltaTime;
        // The comma keeps both steps under the one if, so the position is recorded just for a
        // frame with a press.
        if (input().pointerDown()) ++downs, lastDown = input().pointerPosition();
        if (input().pointerUp()) ++ups, lastUp = input().pointerPosition();
    }
    // Points at a counter owned by the test, which can still be read after the component has gone
    // with its game.
    int* quitsOutside = nullptr;
    void OnApplicationQuit() override {
        ++quits;
        if (quitsOutside) ++*quitsOutside;
    }
};

// Hands the component back so that a builder lambda can pass it out to the test, which reads its
// counters after load.
Watcher* addWatcher(engine::Scene& s) {
    return s.createGameObject("Watcher")->addComponent<Watcher>();
}

} // namespace

TEST(TestGame, StepsFramesAndSecondsOfFixedLength) {
    TestGame game;
    Watcher* w = nullptr;
    game.load([&](engine::Scene& s) { w = addWatcher(s); });
    game.step(3);
    EXPECT_EQ(w->updates, 3);
    // One second is 60 frames of 1/60 s, so the count goes from 3 to 63.
    game.stepSeconds(1.0);
    EXPECT_EQ(w->updates, 63);
    EXPECT_NEAR(w->seconds, 63.0 / 60.0, 1e-4);
    EXPECT_EQ(game.frameCount(), 63);
}

TEST(TestGame, GesturesArriveAtTheirPoints) {
    TestGame game;
    Watcher* w = nullptr;
    game.load([&](engine::Scene& s) { w = addWatcher(s); });
    // A tap has to produce one press and one release, both seen by Update.
    game.tap({100, 200});
    EXPECT_EQ(w->downs, 1);
    EXPECT_EQ(w->ups, 1);
    EXPECT_EQ(w->lastUp, (Vec2{100, 200}));
    game.drag({10, 10}, {500, 900}, 0.25);
    EXPECT_EQ(w->lastDown, (Vec2{10, 10}));
    EXPECT_EQ(w->lastUp, (Vec2{500, 900}));
    int before = w->updates;
    game.hold({5, 5}, 1.0);
    // 1 + 60 + 1 frames.
    EXPECT_EQ(w->updates - before, 62) << "press frame, a second held, release frame";
}

TEST(TestGame, WorldPointsGoThroughTheMainCamera) {
    TestGame game;
    Watcher* w = nullptr;
    game.load([&](engine::Scene& s) {
        auto* cam = s.createGameObject("Main Camera");
        cam->setTag("MainCamera");
        // The size is half the visible height: 19.2 units over 1920 px gives 100 px a unit. World
        // (1, -2) therefore lands at 540 + 100 = 640 and 960 - 200 = 760.
        cam->addComponent<engine::Camera>()->setOrthographicSize(9.6f);
        w = addWatcher(s);
    });
    auto p = game.worldToScreen({1, -2});
    // ASSERT rather than EXPECT, because p is dereferenced on the next lines.
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, 640, 1e-3);
    EXPECT_NEAR(p->y, 760, 1e-3);
    EXPECT_TRUE(game.tapWorld({1, -2}));
    EXPECT_NEAR(w->lastUp.x, 640, 1e-3);
}

TEST(TestGame, ClockStartsFixedAndCanBeSetAndAdvanced) {
    TestGame game;
    game.load([](engine::Scene&) {});
    EXPECT_EQ(game.now().toLocalString(), "2024-05-01T12:00:00");
    // Stepping frames moves the clock along with game time.
    game.stepSeconds(2);
    EXPECT_EQ(game.now().toLocalString(), "2024-05-01T12:00:02");
    game.setClock("2024-05-01T18:00:00");
    // Moves the clock by 30 seconds without running a frame.
    game.advanceClock(30);
    EXPECT_EQ(game.now().toLocalString(), "2024-05-01T18:00:30");
}

TEST(TestGame, TheSeedDecidesTheRandomSequence) {
    auto draws = [](uint32_t seed) {
        engine::TestGameConfig config;
        config.seed = seed;
        TestGame game(config);
        std::vector<int> out;
        for (int i = 0; i < 5; ++i)
            out.push_back(game.engine().random().range(0, 1000));
        // Five numbers have been drawn by now; reseeding makes the sixth draw equal the first.
        game.setSeed(seed);
        EXPECT_EQ(game.engine().random().range(0, 1000), out[0]) << "setSeed restarts the sequence";
        return out;
    };
    EXPECT_EQ(draws(3), draws(3));
    EXPECT_NE(draws(3), draws(4));
}

TEST(TestGame, TheLogIsReadableAndQuiet) {
    TestGame game;
    game.load([](engine::Scene& s) { s.engine().log().error("the sofa fell over"); });
    EXPECT_TRUE(game.logged("sofa fell"));
    EXPECT_TRUE(game.logged(engine::LogLevel::Error, "sofa"));
    // The level has to match exactly: an error is not found when asking for warnings.
    EXPECT_FALSE(game.logged(engine::LogLevel::Warning, "sofa"));
    EXPECT_THAT(game.errors(), testing::ElementsAre("[error] the sofa fell over"));
}

TEST(TestGame, RegisteredScenesAndLaunchOptionsReachTheBuilders) {
    engine::TestGameConfig config;
    config.launch.switches.push_back("--skip-tutorial");
    config.registerScenes = [](engine::SceneManager& scenes, const engine::LaunchOptions& options) {
        // options is captured by value, because the builder runs later, when the scene is loaded,
        // and not during this callback.
        scenes.add("Home", [options](engine::Scene& s) {
            s.createGameObject(options.has("--skip-tutorial") ? "NoTutorial" : "Tutorial");
        });
    };
    TestGame game(config);
    engine::Scene& s = game.load(std::string("Home"));
    EXPECT_EQ(s.name(), "Home");
    EXPECT_NE(s.find("NoTutorial"), nullptr);
}

TEST(TestGame, LoadingTwiceGivesTheNewScene) {
    TestGame game;
    game.load([](engine::Scene& s) { s.createGameObject("First"); });
    engine::Scene& second = game.load([](engine::Scene& s) { s.createGameObject("Second"); });
    // load returns the current scene, so the reference from an earlier load should not be used
    // after a second one.
    EXPECT_EQ(&second, &game.scene());
    EXPECT_NE(second.find("Second"), nullptr);
    EXPECT_EQ(second.find("First"), nullptr);
}

TEST(TestGame, ItsDataFolderIsPrivateAndCanBeReusedForARestart) {
    std::filesystem::path folder;
    {
        // This outer game owns the temporary folder and has to outlive the two games below that
        // borrow it.
        TestGame game;
        folder = game.dataFolder();
        EXPECT_TRUE(std::filesystem::is_directory(folder));
        game.storage().settings().setInt("Coins", 5);
        {
            engine::TestGameConfig again;
            again.dataFolder = folder;
            {
                // The inner scope ends this game before the next one opens the folder, so Fish has
                // to come back from disk. It also shows that a game given a dataFolder leaves it
                // in place when it ends.
                TestGame first(again);
                first.storage().settings().setInt("Fish", 9);
            }
            TestGame restarted(again);
            EXPECT_EQ(restarted.storage().settings().getInt("Fish"), 9)
                << "the same folder survives a restart";
        }
    }
    EXPECT_FALSE(std::filesystem::exists(folder)) << "the temporary folder is removed";
}

TEST(TestGame, LeavingTheGameSendsOnApplicationQuitOnce) {
    // Declared outside the block, since the quit event arrives while the game is being destroyed.
    int quits = 0;
    {
        TestGame game;
        game.load([&](engine::Scene& s) { addWatcher(s)->quitsOutside = &quits; });
        game.step();
    }
    EXPECT_EQ(quits, 1);
}
