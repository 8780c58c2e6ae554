#include "engine/app/HeadlessRuntime.h"

#include "engine/app/Screenshot.h"
#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"

#include <atomic>
#include <csignal>

namespace engine {

namespace {
// Set from the signal handler; only read by the main loop.
std::atomic<bool> gStopRequested{false};

extern "C" void onStopSignal(int) {
    gStopRequested.store(true);
}

using Handler = void (*)(int);
Handler gPreviousInt = SIG_DFL;
Handler gPreviousTerm = SIG_DFL;
} // namespace

HeadlessRuntime::HeadlessRuntime() = default;

HeadlessRuntime::~HeadlessRuntime() {
    if (signalsInstalled_) {
        std::signal(SIGINT, gPreviousInt);
        std::signal(SIGTERM, gPreviousTerm);
    }
}

bool HeadlessRuntime::open(const LaunchOptions&, std::string*) {
    gStopRequested.store(false);
    gPreviousInt = std::signal(SIGINT, onStopSignal);
    gPreviousTerm = std::signal(SIGTERM, onStopSignal);
    signalsInstalled_ = true;
    return true;
}

std::unique_ptr<Platform> HeadlessRuntime::createPlatform() {
    return std::make_unique<RecordingPlatform>("Headless");
}

PixelSize HeadlessRuntime::screenSize() const {
    return Graphics::kReferenceScreen;
}

std::filesystem::path HeadlessRuntime::defaultDataFolder(std::string*) {
    // None: every headless run without --data-dir starts from an empty folder of its own,
    // so the same script, clock and seed give the same run whatever ran before.
    return {};
}

void HeadlessRuntime::attach(Engine&) {}

std::optional<float> HeadlessRuntime::beginFrame(Engine& engine) {
    if (gStopRequested.load()) {
        engine.log().info("Headless run stopped by a signal");
        return std::nullopt;
    }
    return kFrameSeconds;
}

bool HeadlessRuntime::saveScreenshot(Engine& engine, const std::filesystem::path& file, std::string* error) {
    return renderScreenshot(engine, file, error);
}

void HeadlessRuntime::detach(Engine&) {}

} // namespace engine
