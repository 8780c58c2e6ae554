// A game for GoogleTest: an Engine with the same modules as the real runtimes, on a
// recording platform, a manual device clock and a fixed seed, with a private data folder of
// its own (removed afterwards). Build a scene from a lambda or a registered scene builder,
// then drive it frame by frame with injected input, exactly as an input script would.
//
//   engine::TestGame game;
//   game.load([](engine::Scene& s) { ... build objects ... });
//   game.tap({540, 960});                 // press this frame, release the next
//   game.stepSeconds(0.5);
//   EXPECT_TRUE(game.logged("clicked"));
//
// Gestures follow the frame table of engine/app/InputActions.h. Positions are screen
// pixels of the game's screen (1080 x 1920 unless configured), origin bottom-left.
#pragma once

#include "engine/app/Application.h"
#include "engine/app/FrameHost.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/app/TemporaryFolder.h"
#include "engine/base/Log.h"
#include "engine/core/DateTime.h"
#include "engine/core/Input.h"
#include "engine/core/Platform.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Paths.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class Scene;
class StorageModule;

struct TestGameConfig {
    uint32_t seed = 1;
    // The device clock at start: a Wednesday noon, UTC offset 0, the same on every machine.
    DateTime clock{2024, 5, 1, 12, 0, 0, 0, 0};
    PixelSize screen{1080, 1920};
    // Given to registered scene builders (the game's switches and the like).
    LaunchOptions launch;
    // Registers scenes that load(name) can find (the game's registry, for scene tests).
    SceneRegistrar registerScenes;
    // Read-only folders; nothing: this build's data and generated resources.
    std::optional<Paths> assets;
    // Private data folder; empty: a fresh temporary one, removed by the destructor. Give
    // the same folder to a second TestGame to test what survives a restart.
    std::filesystem::path dataFolder;
    // Mirror log lines to stderr (off: tests read them with logged() and logLines()).
    bool logToStderr = false;
    // Run as on a phone: the platform ("Android") says it is mobile.
    bool mobile = false;
};

class TestGame final : public FrameHost {
public:
    explicit TestGame(TestGameConfig config = {});
    ~TestGame() override;
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    Engine& engine() override { return *engine_; }
    RecordingPlatform& platform() { return *platform_; }
    StorageModule& storage();
    const std::filesystem::path& dataFolder() const { return dataFolder_; }

    // --- scenes: built and activated at once (Awake and OnEnable have run; Start runs in
    // the first frame).
    Scene& load(std::function<void(Scene&)> builder, std::string name = "Test");
    Scene& load(const std::string& registeredName);
    Scene& scene();

    // --- frames
    void step(int64_t frames = 1);
    // Frames that `seconds` last at 60 per second, rounded to the nearest.
    void stepSeconds(double seconds);
    // Frames run so far (Time::frameCount of the last one).
    int64_t frameCount() const;

    // --- input, each running its frames (InputActions.h)
    void press(Vec2 screen);
    void move(Vec2 screen);
    void release(Vec2 screen);
    void tap(Vec2 screen);
    void hold(Vec2 screen, double seconds);
    void drag(Vec2 from, Vec2 to, double seconds);
    void wheel(float amount);
    void key(const std::string& name);
    void type(const std::string& utf8);
    // Queues a touch event for the next frame (several fingers: pinches, two-finger drags).
    void touch(int fingerId, TouchPhase phase, Vec2 screen);

    // World points through the main camera. These fail the test (ADD_FAILURE) and return
    // false when there is no camera or the point is off the screen.
    bool tapWorld(Vec2 world);
    bool dragWorld(Vec2 from, Vec2 to, double seconds);
    std::optional<Vec2> worldToScreen(Vec2 world);
    // Taps the centre of the interface element at `path` ("Canvas/Panel/OkButton").
    bool click(std::string_view path);

    // --- clock and chance
    void setClock(const DateTime& local);
    // "YYYY-MM-DDTHH:MM:SS" with the current clock's UTC offset; fails the test when malformed.
    void setClock(std::string_view local);
    void advanceClock(double seconds);
    DateTime now() const;
    void setSeed(uint32_t seed);

    // --- log
    Log& log();
    const std::vector<LogLine>& logLines() const;
    bool logged(std::string_view fragment) const;
    bool logged(LogLevel level, std::string_view fragment) const;
    // Error and exception lines so far ("[error] ..."), for EXPECT_THAT(game.errors(), IsEmpty()).
    std::vector<std::string> errors() const;

    // --- scripts (the language of docs/input-scripts.md)
    ScriptOutcome runScript(std::string_view text);

    // FrameHost
    bool stepFrame() override;
    Vec2 screenSize() const override { return {float(config_.screen.width), float(config_.screen.height)}; }
    bool saveScreenshot(const std::filesystem::path& file, std::string* error) override;

private:
    TestGameConfig config_;
    TemporaryFolder temporary_;
    std::filesystem::path dataFolder_;
    RecordingPlatform* platform_ = nullptr;
    std::unique_ptr<Engine> engine_;
    int loads_ = 0;
};

} // namespace engine
