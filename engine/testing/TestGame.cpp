/*
 * Sets up an engine on a recording platform and a manual clock, then lets a test drive it. The
 * gesture and stepping methods hand this object to the input actions as their FrameHost, and
 * stepFrame runs one frame of fixed length. Scene, clock and log calls go straight to the engine.
 * Wrong use, such as an unknown scene name, is recorded with ADD_FAILURE, so the test is marked
 * failed but keeps running.
 */
#include "engine/testing/TestGame.h"

#include "engine/app/ClockControl.h"
#include "engine/app/EngineModules.h"
#include "engine/app/InputActions.h"
#include "engine/app/InputScript.h"
#include "engine/app/ScreenPoints.h"
#include "engine/app/Screenshot.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/storage/StorageModule.h"

#include <gtest/gtest.h>

namespace engine {

namespace act = input_actions;

// The order matters: the data folder is settled first because the modules receive it in their
// paths, the engine must exist before the modules are installed into it, and scenes are registered
// last.
TestGame::TestGame(TestGameConfig config)
    : config_(std::move(config)) {
    dataFolder_ = config_.dataFolder;
    if (dataFolder_.empty()) {
        std::string error;
        if (!temporary_.create("cathouse-test", &error)) ADD_FAILURE() << "TestGame: " << error;
        dataFolder_ = temporary_.path();
    }
    EngineConfig ec;
    ec.seed = config_.seed;
    ec.clock = std::make_unique<ManualClock>(config_.clock);
    auto platform = config_.mobile ? std::make_unique<RecordingPlatform>("Android", true)
                                   : std::make_unique<RecordingPlatform>("Headless");
    // Taken before the move below empties `platform`. The engine configuration takes over
    // ownership, so platform_ only observes the object.
    platform_ = platform.get();
    ec.platform = std::move(platform);
    engine_ = std::make_unique<Engine>(std::move(ec));
    engine_->log().setStderr(config_.logToStderr);
    // Long scene tests log a line per script command; keep all of them for logged().
    engine_->log().setHistoryLimit(100000);

    Paths paths = config_.assets ? *config_.assets : buildTreeAssetPaths();
    // Replaces the data folder of whichever paths were chosen, so that a test's saved data lands
    // in its own folder.
    paths.persistentData = dataFolder_;
    installEngineModules(*engine_, EngineModulesConfig{paths, config_.screen, {}, /*fixedStepFrames=*/true});
    if (config_.registerScenes) config_.registerScenes(engine_->scenes(), config_.launch);
}

// Shutdown runs while all members still exist. Members then go in reverse order of declaration, so
// engine_ is destroyed before temporary_ and its folder.
TestGame::~TestGame() {
    if (engine_) engine_->shutdown();
}

StorageModule& TestGame::storage() {
    return *StorageModule::of(*engine_);
}

// Registers the builder under a name not yet in use, then loads it. Repeated loads with the
// default name give "Test", "Test#1", "Test#2". The counter is shared by all names, so a first
// clash on "Menu" after those would give "Menu#3".
Scene& TestGame::load(std::function<void(Scene&)> builder, std::string name) {
    SceneManager& scenes = engine_->scenes();
    std::string unique = name;
    while (scenes.buildIndexOf(unique) >= 0)
        unique = name + "#" + std::to_string(++loads_);
    scenes.add(unique, std::move(builder));
    scenes.loadNow(unique);
    return scene();
}

// After a failed load this still returns a scene: the active one, or the persistent scene if none
// is active.
Scene& TestGame::load(const std::string& registeredName) {
    if (!engine_->scenes().loadNow(registeredName))
        ADD_FAILURE() << "TestGame: no scene named '" << registeredName << "' is registered";
    return scene();
}

Scene& TestGame::scene() {
    Scene* s = engine_->scenes().activeScene();
    if (!s) {
        ADD_FAILURE() << "TestGame: no scene is loaded; call load() first";
        // The persistent scene always exists, so the caller still gets a usable scene.
        return engine_->scenes().persistentScene();
    }
    return *s;
}

// Once a quit has been requested, no further frame runs and the result is false. The step is
// always 1/60 second, so results do not depend on the machine's speed.
bool TestGame::stepFrame() {
    if (engine_->quitRequested()) return false;
    engine_->frame(1.0f / 60.0f);
    return true;
}

void TestGame::step(int64_t frames) {
    act::frames(*this, frames);
}
// At 60 frames per second, 0.5 seconds become 30 frames.
void TestGame::stepSeconds(double seconds) {
    act::frames(*this, scriptFramesFor(seconds));
}
int64_t TestGame::frameCount() const {
    return engine_->time().frameCount;
}

void TestGame::press(Vec2 p) {
    act::press(*this, p);
}
void TestGame::move(Vec2 p) {
    act::move(*this, p);
}
void TestGame::release(Vec2 p) {
    act::release(*this, p);
}
void TestGame::tap(Vec2 p) {
    act::tap(*this, p);
}
void TestGame::hold(Vec2 p, double seconds) {
    act::hold(*this, p, seconds);
}
void TestGame::drag(Vec2 from, Vec2 to, double seconds) {
    act::drag(*this, from, to, seconds);
}
void TestGame::wheel(float amount) {
    act::wheel(*this, amount);
}
void TestGame::key(const std::string& name) {
    act::key(*this, name);
}
void TestGame::type(const std::string& utf8) {
    act::type(*this, utf8);
}
// Runs no frame itself, so events of several fingers can be queued before one step().
void TestGame::touch(int fingerId, TouchPhase phase, Vec2 p) {
    engine_->input().pushTouch(fingerId, phase, p);
}

std::optional<Vec2> TestGame::worldToScreen(Vec2 world) {
    std::string error;
    auto p = screenPointOfWorld(*engine_, world, &error);
    if (!p) ADD_FAILURE() << "TestGame: " << error;
    return p;
}

bool TestGame::tapWorld(Vec2 world) {
    auto p = worldToScreen(world);
    if (p) tap(*p);
    return p.has_value();
}

// Both ends are converted before any input is sent. If either fails, no drag starts, and each bad
// end records its own failure.
bool TestGame::dragWorld(Vec2 from, Vec2 to, double seconds) {
    auto a = worldToScreen(from), b = worldToScreen(to);
    if (a && b) drag(*a, *b, seconds);
    return a && b;
}

// The path is resolved to a screen point and tapped there, so the click travels through the normal
// input route instead of calling the element directly.
bool TestGame::click(std::string_view path) {
    std::string error;
    auto p = screenPointOfElement(*engine_, path, &error);
    if (!p) {
        ADD_FAILURE() << "TestGame: " << error;
        return false;
    }
    tap(*p);
    return true;
}

void TestGame::setClock(const DateTime& local) {
    setDeviceClock(*engine_, local);
}

// The text carries no offset, so it is read with the current clock's. Malformed text leaves the
// clock unchanged.
void TestGame::setClock(std::string_view local) {
    auto t = DateTime::parseLocal(local, now().utcOffsetMinutes);
    if (!t) {
        ADD_FAILURE() << "TestGame: '" << local << "' is not YYYY-MM-DDTHH:MM:SS";
        return;
    }
    setClock(*t);
}

void TestGame::advanceClock(double seconds) {
    advanceDeviceClock(*engine_, seconds);
}
DateTime TestGame::now() const {
    return engine_->clock().now();
}
void TestGame::setSeed(uint32_t seed) {
    engine_->random().seed(seed);
}

Log& TestGame::log() {
    return engine_->log();
}
const std::vector<LogLine>& TestGame::logLines() const {
    return engine_->log().history();
}
bool TestGame::logged(std::string_view fragment) const {
    return engine_->log().contains(fragment);
}
bool TestGame::logged(LogLevel level, std::string_view fragment) const {
    return engine_->log().contains(level, fragment);
}

// Built anew from the log history on each call, so the result is a copy that later log lines do
// not change.
std::vector<std::string> TestGame::errors() const {
    std::vector<std::string> out;
    for (const LogLine& l : engine_->log().history())
        if (l.level == LogLevel::Error || l.level == LogLevel::Exception)
            out.push_back("[" + std::string(toString(l.level)) + "] " + l.message);
    return out;
}

// A parse error comes back as a Failed outcome, not as a test failure, and no command of the
// script is played.
ScriptOutcome TestGame::runScript(std::string_view text) {
    ParsedScript parsed = parseInputScript(text);
    if (!parsed.ok()) {
        ScriptOutcome out;
        out.status = ScriptOutcome::Status::Failed;
        out.error = parsed.error;
        return out;
    }
    return playScript(parsed.commands, *this);
}

bool TestGame::saveScreenshot(const std::filesystem::path& file, std::string* error) {
    return renderScreenshot(*engine_, file, error);
}

} // namespace engine
