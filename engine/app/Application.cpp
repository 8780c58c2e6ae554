/*
 * Takes a game from its launch options to a process exit code. run checks the input script, opens
 * a runtime, and has start build the engine, its data folder and modules, and load the first
 * scene. Frames then go through stepFrame, driven by the script, the plain loop or both. finish
 * takes everything down in a fixed order and also serves a failed start and the destructor, so it
 * has to cope with an engine that was never made.
 */
#include "engine/app/Application.h"

#include "engine/app/ClockControl.h"
#include "engine/app/EngineModules.h"
#include "engine/app/HeadlessRuntime.h"
#include "engine/app/InputScript.h"
#include "engine/app/Runtime.h"
#include "engine/app/ScriptPlayer.h"
#include "engine/app/sdl/DesktopRuntime.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/storage/DataFiles.h"

#include <iostream>
#include <random>

namespace engine {

namespace {

std::string sceneList(const SceneManager& scenes) {
    std::string names;
    for (int i = 0; i < scenes.sceneCount(); ++i)
        names += (i ? ", " : "") + scenes.nameAt(i);
    return names.empty() ? "(none)" : names;
}

} // namespace

std::unique_ptr<Runtime> chooseRuntime(const LaunchOptions& options, const ProductInfo& product,
                                       std::string*) {
    if (options.headless) return std::make_unique<HeadlessRuntime>();
    return makeDesktopRuntime(product);
}

// Members are initialised in declaration order, so config_ must be declared before runtime_, which
// is moved out of it. If none was supplied, run chooses one from the options.
Application::Application(ApplicationConfig config)
    : config_(std::move(config))
    , runtime_(std::move(config_.runtime)) {}

Application::~Application() {
    // After a completed run the engine is already gone and only the folder removal is repeated;
    // otherwise this does the full shutdown.
    finish();
}

Vec2 Application::screenSize() const {
    PixelSize s = runtime_->screenSize();
    return {float(s.width), float(s.height)};
}

bool Application::saveScreenshot(const std::filesystem::path& file, std::string* error) {
    bool ok = runtime_->saveScreenshot(*engine_, file, error);
    if (ok) engine_->log().info("Screenshot written to " + file.string());
    return ok;
}

bool Application::stepFrame() {
    if (runEnded_ || engine_->quitRequested()) return false;
    const auto& frames = config_.options.frames;
    // Checked before the frame begins, so a limit of 3 runs exactly three frames and the fourth
    // call returns false; a limit of 0 runs none.
    if (frames && framesRun_ >= *frames) return false;
    std::optional<float> seconds = runtime_->beginFrame(*engine_);
    if (!seconds) {
        // Remembered, so that once the runtime has ended the run, later calls return false without
        // asking it for another frame.
        runEnded_ = true;
        return false;
    }
    engine_->frame(*seconds);
    ++framesRun_;
    runtime_->endFrame(*engine_);
    return true;
}

int Application::run() {
    const LaunchOptions& o = config_.options;
    std::string error;

    // The script is read and checked before anything starts: a typo costs no start-up.
    std::vector<ScriptCommand> script;
    if (!o.scriptFile.empty()) {
        auto text = files::readFile(o.scriptFile, &error, 16 << 20);
        if (!text) {
            std::cerr << config_.product.program << ": cannot read the script: " << error << "\n";
            return 1;
        }
        ParsedScript parsed = parseInputScript(*text);
        if (!parsed.ok()) {
            std::cerr << parsed.error->toString() << "\n";
            return 1;
        }
        script = std::move(parsed.commands);
    }
    const bool scripted = !o.scriptFile.empty();

    if (!runtime_) runtime_ = chooseRuntime(o, config_.product, &error);
    // Opened before start, which asks the runtime for its platform, screen size and audio device.
    // There is no engine log yet, so failures go to the error stream.
    if (!runtime_ || !runtime_->open(o, &error)) {
        std::cerr << config_.product.program << ": " << error << "\n";
        return 1;
    }
    if (!start()) {
        // start can fail before or after the engine exists; finish handles both and removes a
        // temporary data folder if one was made.
        finish();
        return 1;
    }

    if (scripted) {
        // A script of comments only is finished at once, like any other finished script.
        if (script.empty()) engine_->log().warning("The script " + o.scriptFile + " holds no commands");
        ScriptOutcome outcome = playScript(script, *this); // logs a failing line itself
        // A failing script does not return early: the loop is skipped, but the screenshot is still
        // taken and the shutdown is orderly, with exit code 1.
        if (!outcome.ok()) exitCode_ = 1;
        // A finished script ends a headless run unless --frames asks for more; a window
        // stays open for the player.
        if (outcome.status == ScriptOutcome::Status::Finished && (runtime_->interactive() || o.frames))
            loop();
    } else {
        if (!o.frames && !runtime_->interactive())
            engine_->log().info(
                "Headless run without --frames or --script: it runs until the game quits (Ctrl+C stops it)");
        loop();
    }

    // Has to come before finish, because taking the picture needs the living engine.
    if (!o.screenshotFile.empty()) {
        std::string why;
        if (!saveScreenshot(o.screenshotFile, &why)) {
            engine_->log().error("Screenshot failed: " + why);
            exitCode_ = 1;
        }
    }
    engine_->log().info("Run ends after " + std::to_string(framesRun_) + " frames");
    finish();
    // Read only after finish, which is where the result of the last save is recorded.
    if (lastSaveFailed_) exitCode_ = 1;
    return exitCode_;
}

bool Application::start() {
    const LaunchOptions& o = config_.options;

    // A --clock time wins in every runtime. Without one, a run that is not interactive gets a
    // manual clock set to the present, and a window gets the system clock.
    std::unique_ptr<DeviceClock> clock;
    std::string clockNote;
    if (!o.clock.empty()) {
        auto t = DateTime::parseLocal(o.clock, 0);
        if (!t) {
            std::cerr << config_.product.program << ": --clock " << o.clock
                      << " is not a date and time like 2024-05-01T18:30:00\n";
            return false;
        }
        clock = std::make_unique<ManualClock>(inLocalZone(*t));
        clockNote = "device clock set to " + o.clock;
    } else if (!runtime_->interactive()) {
        // Headless runs never read the system clock mid-run: the run is then a function
        // of its start time, which the log gives for repeating it.
        DateTime now = SystemClock().now();
        // Cut to whole seconds so that the time given in the log can name the starting moment
        // exactly.
        now.millisecond = 0;
        clock = std::make_unique<ManualClock>(now);
        clockNote = "device clock starts at " + now.toLocalString() + " (pass --clock " +
                    now.toLocalString() + " to repeat this run)";
    } else {
        clock = std::make_unique<SystemClock>();
        clockNote = "device clock is the system clock";
    }

    // The test is for presence, not value, so a given seed of 0 is used as it is. The seed is
    // logged below either way.
    uint32_t seed = o.seed ? *o.seed : std::random_device{}();
    EngineConfig ec;
    ec.seed = seed;
    ec.clock = std::move(clock);
    ec.platform = runtime_->createPlatform();
    ec.version = config_.version;
    engine_ = std::make_unique<Engine>(std::move(ec));
    Log& log = engine_->log();
    // Opened before the first messages are logged, so that the file can hold the clock and seed
    // lines needed to repeat the run.
    if (!o.logFile.empty()) log.openFile(o.logFile); // logs its own failure; the run goes on

    log.info(config_.product.name + " " + config_.version + ", " + runtime_->name() + " runtime");
    log.info(clockNote);
    log.info(o.seed ? "seed " + std::to_string(seed)
                    : "seed " + std::to_string(seed) + " (pass --seed " + std::to_string(seed) +
                          " to repeat this run)");

    Paths paths = config_.assets ? *config_.assets : buildTreeAssetPaths();
    // Fills in paths.persistentData, so it must come before the modules are installed with these
    // paths.
    if (!prepareDataFolder(paths)) return false;
    // The audio callback captures this plain pointer and owns nothing, so the runtime must outlive
    // the engine's modules. finish keeps to that by destroying the engine first.
    Runtime* runtime = runtime_.get();
    EngineModulesConfig modules{paths, runtime_->screenSize(),
                                [runtime](Engine& e) { return runtime->createAudioDevice(e); }};
    // Only a window runs on real time; elsewhere frames are fixed steps as fast as the machine goes.
    modules.fixedStepFrames = !runtime_->interactive();
    installEngineModules(*engine_, std::move(modules));
    runtime_->attach(*engine_);

    SceneManager& scenes = engine_->scenes();
    if (config_.registerScenes) config_.registerScenes(scenes, o);
    if (scenes.sceneCount() == 0) {
        log.error("No scenes are registered; there is nothing to run");
        return false;
    }
    std::string first = o.scene.empty() ? scenes.nameAt(0) : o.scene;
    // A negative index means the name is not registered. Checking here lets the message list the
    // valid names before any loading is tried.
    if (scenes.buildIndexOf(first) < 0) {
        log.error("Unknown scene '" + first + "'; the scenes are: " + sceneList(scenes));
        return false;
    }
    log.info("Starting scene " + first);
    return scenes.loadNow(first);
}

// Tries three places in order: the folder from --data-dir, the runtime's default, then a temporary
// one. It returns false only when the last is needed and cannot be created.
bool Application::prepareDataFolder(Paths& paths) {
    const LaunchOptions& o = config_.options;
    Log& log = engine_->log();
    std::string error;
    if (!o.dataDir.empty()) {
        // Made absolute once, here: paths derived from it are then the same whichever way they
        // are joined, and stay right should anything change the working folder later.
        std::error_code ec;
        // Started in /work, a data folder given as saves becomes /work/saves. If the path cannot
        // be resolved, it is used as it was given.
        paths.persistentData = std::filesystem::absolute(o.dataDir, ec);
        if (ec) paths.persistentData = o.dataDir;
    } else {
        paths.persistentData = runtime_->defaultDataFolder(&error);
        // An empty folder without an error is not worth a warning; both cases go on to the
        // temporary folder below.
        if (paths.persistentData.empty() && !error.empty())
            log.warning("No private data folder from the " + std::string(runtime_->name()) +
                        " runtime: " + error);
    }
    if (paths.persistentData.empty()) {
        if (!temporaryDataFolder_.create(config_.product.program + "-data", &error)) {
            log.error(error + "; pass --data-dir DIR");
            return false;
        }
        paths.persistentData = temporaryDataFolder_.path();
        log.info("Private data folder " + paths.persistentData.string() +
                 " is temporary and removed at exit (pass --data-dir DIR to keep one)");
    } else {
        log.info("Private data folder " + paths.persistentData.string());
    }
    return true;
}

void Application::loop() {
    while (stepFrame()) {
    }
}

void Application::finish() {
    if (engine_) {
        engine_->shutdown(); // OnApplicationQuit, then the scenes unload
        if (engine_->lastSaveSucceeded() == false) {
            // Kept in the application because the engine that knows the answer is destroyed a few
            // lines further on, before run sets the exit code.
            lastSaveFailed_ = true;
            engine_->log().error("The last save failed: the game as played is not on disk");
        }
        // The runtime lets go while the engine still exists, undoing the attach made in start.
        if (runtime_) runtime_->detach(*engine_);
        engine_.reset(); // modules go: settings are flushed
    }
    // Comes last because modules may write to this folder while the engine is being destroyed.
    temporaryDataFolder_.remove();
}

} // namespace engine
