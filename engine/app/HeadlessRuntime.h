// The headless runtime: no window, fixed 1/60 s frames as fast as the machine goes, a
// virtual 1080 x 1920 screen, input only from a script or a test. Screenshots are drawn
// on demand by the offscreen renderer. Ctrl+C (SIGINT) or SIGTERM ends the run cleanly,
// so OnApplicationQuit still runs.
#pragma once

#include "engine/app/Runtime.h"

namespace engine {

class HeadlessRuntime final : public Runtime {
public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    HeadlessRuntime();
    ~HeadlessRuntime() override;

    const char* name() const override { return "headless"; }
    bool open(const LaunchOptions& options, std::string* error) override;
    bool interactive() const override { return false; }
    std::unique_ptr<Platform> createPlatform() override;
    PixelSize screenSize() const override;
    std::filesystem::path defaultDataFolder(std::string* error) override;
    void attach(Engine& engine) override;
    std::optional<float> beginFrame(Engine& engine) override;
    void endFrame(Engine&) override {}
    bool saveScreenshot(Engine& engine, const std::filesystem::path& file, std::string* error) override;
    void detach(Engine& engine) override;

private:
    bool signalsInstalled_ = false;
};

} // namespace engine
