// The whole life of the game binary: chooses the runtime, builds the Engine with its clock
// and seed, adds the engine modules, sets up the data folders, registers the scenes, boots
// the first one, runs the loop (playing the input script when there is one) and shuts down.
//
//   engine::ApplicationConfig config;
//   config.options = parsedFlags;
//   config.registerScenes = game::registerScenes;
//   return engine::Application(std::move(config)).run();
//
// Clock: --clock sets a manual device clock; without it the desktop reads the system clock
// and a headless run starts a manual clock at the system time (logged, so the run can be
// repeated). Seed: --seed, else a fresh one, logged. Data folder: --data-dir, else the
// runtime's (SDL_GetPrefPath on the desktop), else a fresh temporary folder removed at exit.
#pragma once

#include "engine/app/FrameHost.h"
#include "engine/app/LaunchOptions.h"
#include "engine/app/ProductInfo.h"
#include "engine/app/Runtime.h"
#include "engine/app/TemporaryFolder.h"
#include "engine/storage/Paths.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Engine;
class SceneManager;

// Adds the game's scenes; the first one added is the one that starts without --scene.
using SceneRegistrar = std::function<void(SceneManager& scenes, const LaunchOptions& options)>;

struct ApplicationConfig {
    LaunchOptions options;
    SceneRegistrar registerScenes;
    std::string version = "0.1.0";
    ProductInfo product; // the names the run shows (log line, error messages, temporary folder)
    // Null: the headless runtime with --headless, else the desktop window.
    std::unique_ptr<Runtime> runtime;
    // Read-only folders; persistentData is decided by run(). Nothing: this build's folders
    // (buildTreeAssetPaths in EngineModules.h).
    std::optional<Paths> assets;
};

class Application final : public FrameHost {
public:
    explicit Application(ApplicationConfig config);
    ~Application() override;

    // Returns the process exit code: 0 for a run that ended normally (the game or the
    // script quit, the frames ran out, the window closed), 1 when it could not start, a
    // script line or the final screenshot failed, or the game's last save (at quit, say) failed.
    int run();

    // FrameHost: valid while run() is running (scene builders and components may use it).
    Engine& engine() override { return *engine_; }
    bool stepFrame() override;
    Vec2 screenSize() const override;
    bool saveScreenshot(const std::filesystem::path& file, std::string* error) override;

    int64_t framesRun() const { return framesRun_; }

private:
    bool start();
    bool prepareDataFolder(Paths& paths);
    void loop();
    void finish();

    ApplicationConfig config_;
    std::unique_ptr<Runtime> runtime_;
    std::unique_ptr<Engine> engine_;
    TemporaryFolder temporaryDataFolder_;
    int64_t framesRun_ = 0;
    bool runEnded_ = false; // the window closed or a stop signal came
    int exitCode_ = 0;
    bool lastSaveFailed_ = false; // seen at shutdown: the run then exits with 1
};

// The runtime the options ask for: headless with --headless, else the desktop window
// (whose open() says so when there is no display).
std::unique_ptr<Runtime> chooseRuntime(const LaunchOptions& options, const ProductInfo& product,
                                       std::string* error);

} // namespace engine
