/*
 * Plays scripts against a running test game and checks what the game receives. A probe component
 * appends one record of the input for each frame, so a test can read a gesture back frame by
 * frame. The outcome tells whether the script finished, quit, was ended by the game or failed at a
 * line. Unlike parse errors, the faults here appear only when a command runs, after earlier
 * commands have had their effect.
 */
#include "engine/app/SaveRequest.h"
#include "engine/app/TemporaryFolder.h"
#include "engine/render/Camera.h"
#include "engine/storage/DataFiles.h"
#include "engine/testing/TestGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/app/InputProbe.h"

#include <gtest/gtest.h>

using engine::ScriptOutcome;
using engine::TestGame;
using test::InputFrame;

namespace {

// Compact per-frame pointer states: "D" down, "H" held, "U" up, "-" nothing.
std::string pointerTrace(const std::vector<InputFrame>& frames) {
    std::string s;
    for (const InputFrame& f : frames) {
        // The letters join in a fixed order, so a tap of two frames, pressed then released, reads
        // "DH U".
        std::string st = std::string(f.down ? "D" : "") + (f.held ? "H" : "") + (f.up ? "U" : "");
        s += (st.empty() ? "-" : st) + " ";
    }
    // Drops the space after the last frame; calling pop_back on an empty string would be
    // undefined.
    if (!s.empty()) s.pop_back();
    return s;
}

// The probe keeps a pointer to frames, so frames is declared before game and outlives it. For the
// same reason a ProbeGame must not be copied or moved once built. Records from several scripts add
// up in the one list.
struct ProbeGame {
    std::vector<InputFrame> frames;
    TestGame game;
    ProbeGame() { game.load(test::probeScene(&frames)); }
    // Also fails the test when the script fails, so tests that expect a fault call game.runScript
    // directly.
    ScriptOutcome run(std::string_view script) {
        ScriptOutcome out = game.runScript(script);
        EXPECT_TRUE(out.ok()) << (out.error ? out.error->toString() : "");
        return out;
    }
};

} // namespace

TEST(ScriptPlayer, GesturesUnfoldFrameByFrameAsDocumented) {
    struct Case {
        const char* script;
        const char* trace;
    };
    // At 60 frames per second 0.05 seconds is 3 frames. A hold or drag adds one frame for the
    // press before them and one for the release after, 5 in all. A drag of 0 seconds still gets
    // one frame of movement, so the pointer arrives before it is released.
    const Case cases[] = {
        {"frames 2", "- -"},
        {"wait 0.05", "- - -"},
        {"tap 10 10", "DH U"},
        {"press 10 10\nmove 20 20\nrelease 20 20", "DH H U"},
        {"hold 10 10 0.05", "DH H H H U"},
        {"drag 0 0 30 30 0.05", "DH H H H U"},
        {"drag 0 0 30 30 0", "DH H U"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ProbeGame g;
        g.run(c.script);
        EXPECT_EQ(pointerTrace(g.frames), c.trace);
    }
}

TEST(ScriptPlayer, DragMovesThePointerEvenlyAndReleasesAtTheEnd) {
    ProbeGame g;
    // Three steps cover 300 by 600, so each moves the pointer by 100 by 200. The fifth frame
    // releases without moving.
    g.run("drag 100 200 400 800 0.05");
    ASSERT_EQ(g.frames.size(), 5u);
    EXPECT_EQ(g.frames[0].position, (engine::Vec2{100, 200}));
    EXPECT_EQ(g.frames[1].position, (engine::Vec2{200, 400}));
    EXPECT_EQ(g.frames[2].position, (engine::Vec2{300, 600}));
    EXPECT_EQ(g.frames[3].position, (engine::Vec2{400, 800}));
    EXPECT_TRUE(g.frames[4].up);
    EXPECT_EQ(g.frames[4].position, (engine::Vec2{400, 800}));
}

TEST(ScriptPlayer, KeysWheelAndText) {
    ProbeGame g;
    // The key takes two frames, down then up, and the wheel and the text one each. The wheel must
    // be back at 0 in the frame after its own.
    g.run("key Escape\nwheel -2.5\ntype 小花");
    ASSERT_EQ(g.frames.size(), 4u);
    EXPECT_EQ(g.frames[0].keysDown, std::vector<std::string>{"Escape"});
    EXPECT_EQ(g.frames[1].keysUp, std::vector<std::string>{"Escape"});
    EXPECT_FLOAT_EQ(g.frames[2].wheel, -2.5f);
    EXPECT_FLOAT_EQ(g.frames[3].wheel, 0);
    EXPECT_EQ(g.frames[3].text, "小花");
}

TEST(ScriptPlayer, ScriptPointsAreScaledToTheScreen) {
    std::vector<InputFrame> frames;
    engine::TestGameConfig config;
    // Half the script's 1080x1920 in both directions, so the far corner must land on 540, 960.
    config.screen = {540, 960};
    TestGame game(config);
    game.load(test::probeScene(&frames));
    ASSERT_TRUE(game.runScript("tap 1080 1920").ok());
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames[0].position, (engine::Vec2{540, 960}));
}

TEST(ScriptPlayer, ClockAndAdvanceSetTheDeviceClockBetweenFrames) {
    ProbeGame g;
    // 17:59:00 plus 90 seconds is 18:00:30. The second script continues in the same game, where 60
    // frames add one second.
    g.run("clock 2024-12-24T17:59:00\nadvance 90\n");
    EXPECT_TRUE(g.frames.empty()) << "clock commands take no frames";
    EXPECT_EQ(g.game.now().toLocalString(), "2024-12-24T18:00:30");
    g.run("wait 1");
    EXPECT_EQ(g.game.now().toLocalString(), "2024-12-24T18:00:31") << "the clock then runs with game time";
    g.run("advance -3600");
    EXPECT_EQ(g.game.now().toLocalString(), "2024-12-24T17:00:31");
}

TEST(ScriptPlayer, SaveReachesTheHandlersOfActiveComponents) {
    TestGame game;
    int saves = 0, inactiveSaves = 0;
    game.load([&](engine::Scene& s) {
        auto* manager = s.createGameObject("Persistence")->addComponent<test::InputProbe>();
        manager->onMessage(engine::kSaveRequestedMessage,
                           [&](engine::Component&, const std::any&) { ++saves; });
        // Gets its handler while still active and is switched off afterwards, so a count of 0 is
        // due to the inactive object and not to a missing handler.
        auto* hidden = s.createGameObject("Hidden");
        hidden->addComponent<test::InputProbe>()->onMessage(
            engine::kSaveRequestedMessage, [&](engine::Component&, const std::any&) { ++inactiveSaves; });
        hidden->SetActive(false);
    });
    ASSERT_TRUE(game.runScript("frames 1\nsave\nsave").ok());
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(inactiveSaves, 0);
}

TEST(ScriptPlayer, SaveWithNobodyListeningIsAWarningNotAFailure) {
    ProbeGame g;
    EXPECT_TRUE(g.game.runScript("save").ok());
    EXPECT_TRUE(g.game.logged(engine::LogLevel::Warning, "nothing in the running scenes listens"));
}

TEST(ScriptPlayer, QuitStopsTheScriptAndTheFrames) {
    ProbeGame g;
    ScriptOutcome out = g.run("frames 2\nquit\nframes 5");
    // A quit from the script has its own status but still counts as ok, which run has checked.
    EXPECT_EQ(out.status, ScriptOutcome::Status::Quit);
    EXPECT_EQ(g.frames.size(), 2u);
    EXPECT_TRUE(g.game.engine().quitRequested());
}

TEST(ScriptPlayer, ARunThatEndsFirstEndsTheScriptQuietly) {
    ProbeGame g;
    g.game.engine().quit(); // the game quits by itself, say from a menu
    // The quit request is already there, so not even the tap gets a frame. The status is Ended,
    // not Quit, because the script didn't ask for it.
    ScriptOutcome out = g.game.runScript("tap 5 5\nframes 3");
    EXPECT_EQ(out.status, ScriptOutcome::Status::Ended);
    EXPECT_TRUE(out.ok());
    EXPECT_TRUE(g.frames.empty());
}

TEST(ScriptPlayer, EachCommandIsLoggedWithItsLine) {
    ProbeGame g;
    g.run("# start\ntap 540 960\nwait 0.5");
    EXPECT_TRUE(g.game.logged("script:2: tap 540 960"));
    EXPECT_TRUE(g.game.logged("script:3: wait 0.5"));
}

TEST(ScriptPlayer, TapWorldGoesThroughTheMainCamera) {
    std::vector<InputFrame> frames;
    TestGame game;
    game.load([&](engine::Scene& s) {
        auto* cam = s.createGameObject("Main Camera");
        cam->setTag("MainCamera");
        // The size is half the visible height, so 1920 / (2 * 9.6) gives the 100. The camera looks
        // at 2, 1, which puts the point 3, 2 one unit right of and above the screen's centre.
        cam->addComponent<engine::Camera>()->setOrthographicSize(9.6f); // 100 px per unit
        cam->transform().setPosition({2, 1, -10});
        s.createGameObject("Probe")->addComponent<test::InputProbe>(&frames);
    });
    ASSERT_TRUE(game.runScript("tapworld 3 2").ok());
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_NEAR(frames[0].position.x, 540 + 100, 1e-3);
    EXPECT_NEAR(frames[0].position.y, 960 + 100, 1e-3);
    EXPECT_TRUE(frames[1].up);
}

TEST(ScriptPlayer, RunTimeFaultsStopTheRunWithTheirLine) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"frames 1\ntapworld 0 0\nframes 9", "script:2: tapworld: the running scenes have no camera"},
        {"frames 1\nscreenshot /proc/no-such-folder/shot.png\nframes 9", "script:2: screenshot: "},
        {"frames 1\nclick Canvas/Nowhere\nframes 9",
         "script:2: click Canvas/Nowhere: no object at this path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ProbeGame g;
        ScriptOutcome out = g.game.runScript(c.script);
        ASSERT_FALSE(out.ok());
        // Compares only the start of the message, so the reason the system gives for the failed
        // screenshot may vary.
        EXPECT_EQ(out.error->toString().rfind(c.error, 0), 0u) << out.error->toString();
        EXPECT_EQ(g.frames.size(), 1u) << "nothing after the failing line runs";
        EXPECT_TRUE(g.game.logged(engine::LogLevel::Error, c.error));
    }
}

TEST(ScriptPlayer, TapWorldOffTheScreenIsAFault) {
    TestGame game;
    // This camera has no tag, yet the expected fault is about the screen and not about a missing
    // camera.
    game.load([](engine::Scene& s) { s.createGameObject("Cam")->addComponent<engine::Camera>(); });
    ScriptOutcome out = game.runScript("tapworld 100 0");
    ASSERT_FALSE(out.ok());
    EXPECT_NE(out.error->message.find("is off the screen"), std::string::npos);
}

namespace {
// A canvas with a panel holding an OK button, and a counter of its clicks.
struct ButtonScene {
    int clicks = 0;
    // The click listener captures this, so the object must stay where it is for as long as the
    // button can be clicked.
    void build(engine::Scene& s) {
        auto* canvas = engine::ui::createUiObject(s, "Canvas");
        canvas->addComponent<engine::ui::Canvas>();
        auto* panel = engine::ui::createUiObject(s, "Shop Panel", canvas);
        engine::ui::rectTransformOf(*panel).setSizeDelta({800, 600});
        auto* ok = engine::ui::createUiObject(s, "OK", panel);
        auto& rect = engine::ui::rectTransformOf(*ok);
        rect.setSizeDelta({200, 100});
        // Measured from the centre of the panel, which is itself in the middle of the canvas. On a
        // 1080x1920 screen the button's centre is therefore at 690, 760.
        rect.setAnchoredPosition({150, -200});
        ok->addComponent<engine::ui::Image>();
        ok->addComponent<engine::ui::Button>()->onClick.addListener([this] { ++clicks; });
        // Exists at its path but is inactive, which must give a different fault from a path that
        // leads nowhere.
        auto* hidden = engine::ui::createUiObject(s, "Hidden", panel);
        hidden->addComponent<engine::ui::Image>();
        hidden->SetActive(false);
    }
};
} // namespace

TEST(ScriptPlayer, ClickTapsTheCentreOfTheElementAtItsPath) {
    std::vector<InputFrame> frames;
    ButtonScene scene;
    TestGame game;
    game.load([&](engine::Scene& s) {
        scene.build(s);
        s.createGameObject("Probe")->addComponent<test::InputProbe>(&frames);
    });
    // One idle frame and the two of the tap make 3, so the press is in frames[1].
    ASSERT_TRUE(game.runScript("frames 1\nclick Canvas/Shop Panel/OK").ok());
    EXPECT_EQ(scene.clicks, 1);
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_TRUE(frames[1].down);
    EXPECT_NEAR(frames[1].position.x, 540 + 150, 0.5);
    EXPECT_NEAR(frames[1].position.y, 960 - 200, 0.5);
}

TEST(ScriptPlayer, ClickOnAHiddenOrNonInterfaceObjectIsAFault) {
    ButtonScene scene;
    TestGame game;
    game.load([&](engine::Scene& s) {
        scene.build(s);
        s.createGameObject("World");
    });
    ScriptOutcome hidden = game.runScript("click Canvas/Shop Panel/Hidden");
    ASSERT_FALSE(hidden.ok());
    EXPECT_NE(hidden.error->message.find("not active"), std::string::npos);
    ScriptOutcome world = game.runScript("click World");
    ASSERT_FALSE(world.ok());
    EXPECT_NE(world.error->message.find("no RectTransform"), std::string::npos);
    EXPECT_EQ(scene.clicks, 0);
}

TEST(ScriptPlayer, ScreenshotWritesAPngOfTheScreen) {
    engine::TemporaryFolder dir;
    std::string error;
    ASSERT_TRUE(dir.create("cathouse-shot", &error)) << error;
    TestGame game;
    ButtonScene scene;
    game.load([&](engine::Scene& s) { scene.build(s); });
    // The folder sub doesn't exist yet; the screenshot has to create it.
    auto file = dir.path() / "sub" / "shot.png";
    ScriptOutcome out = game.runScript("frames 2\nscreenshot " + file.string());
    ASSERT_TRUE(out.ok()) << out.error->toString();
    auto bytes = engine::files::readFile(file);
    ASSERT_TRUE(bytes);
    // A PNG file begins with a byte that isn't text, followed by these three letters.
    EXPECT_EQ(bytes->substr(1, 3), "PNG");
}

TEST(ScriptPlayer, WaitlogLetsFramesPassUntilTheLineIsLogged) {
    TestGame game;
    game.load([](engine::Scene&) {});
    // Half a second from now the game says something; the script waits for exactly that.
    game.engine().scheduler().invoke(nullptr, 0.5f, [&game] { game.log().info("the koi is catchable now"); });
    // Counting from here leaves out frames the game has already run. Half a second is 30 frames,
    // and the margin of 2 allows for the frame in which the timer fires and the one in which the
    // script notices.
    int64_t before = game.frameCount();
    ScriptOutcome out = game.runScript("waitlog catchable\n");
    ASSERT_TRUE(out.ok()) << (out.error ? out.error->toString() : "");
    EXPECT_NEAR(double(game.frameCount() - before), 30, 2);
}

TEST(ScriptPlayer, WaitlogFailsWithTheTextWhenTheLineNeverComes) {
    TestGame game;
    game.load([](engine::Scene&) {});
    ScriptOutcome out = game.runScript("# a line that never comes\nwaitlog the moon\n");
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error->line, 2);
    EXPECT_NE(out.error->message.find("'the moon'"), std::string::npos) << out.error->message;
}
