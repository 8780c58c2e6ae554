// The desktop runtime: an SDL2 window in portrait (as tall as the display, 9:16), the GPU
// renderer where there is one (SDL's software renderer otherwise), SDL events turned into
// engine input in one place (SdlInputEvents.h), text input on for input methods, and
// frames capped at 60 per second (or the game's lower target frame rate).
//
// Without a display (no X11 or Wayland, or SDL's dummy video driver) open() fails with one
// line that shows the headless command, which renders screenshots instead.
//
// The Application drives it through the Runtime interface (engine/app/Runtime.h).
#pragma once

#include "engine/app/ProductInfo.h"
#include "engine/app/Runtime.h"

#include <cstdint>
#include <memory>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class DesktopRuntime final : public Runtime {
public:
    explicit DesktopRuntime(ProductInfo product = {});
    ~DesktopRuntime() override;

    const char* name() const override { return "desktop"; }
    bool open(const LaunchOptions& options, std::string* error) override;
    bool interactive() const override { return true; }
    std::unique_ptr<Platform> createPlatform() override;
    // SDL2_mixer, reading sounds through the storage module.
    std::unique_ptr<AudioDevice> createAudioDevice(Engine& engine) override;
    PixelSize screenSize() const override;
    std::filesystem::path defaultDataFolder(std::string* error) override;
    void attach(Engine& engine) override;
    std::optional<float> beginFrame(Engine& engine) override;
    void endFrame(Engine& engine) override;
    bool saveScreenshot(Engine& engine, const std::filesystem::path& file, std::string* error) override;
    void detach(Engine& engine) override;

private:
    void updateScreenSize(Engine* engine);

    ProductInfo product_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool sdlStarted_ = false;
    PixelSize windowSize_{};
    PixelSize drawableSize_{};
    uint64_t frameStart_ = 0; // performance counter at the start of the current frame
    uint64_t lastFrameStart_ = 0;
};

// A fresh desktop runtime (for chooseRuntime).
std::unique_ptr<Runtime> makeDesktopRuntime(const ProductInfo& product);

} // namespace engine
