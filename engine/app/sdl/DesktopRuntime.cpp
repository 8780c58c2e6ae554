#include "engine/app/sdl/DesktopRuntime.h"

#include "engine/app/LaunchOptions.h"
#include "engine/app/sdl/PortraitWindow.h"
#include "engine/app/sdl/SdlInputEvents.h"
#include "engine/app/sdl/SdlPlatform.h"
#include "engine/audio/sdl/SdlMixerDevice.h"
#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/storage/StorageModule.h"

#include <SDL.h>
#include <algorithm>
#include <string_view>
#include <utility>

namespace engine {

namespace {
// A frame longer than this (a debugger stop, a dragged window) counts as this long, so
// game time never jumps ahead by seconds at once.
constexpr float kLongestFrame = 0.1f;

const char* kHeadlessHint =
    "scripts/play --headless --frames 120 --screenshot shot.png (renders the game to a PNG without a window)";

} // namespace

std::unique_ptr<Runtime> makeDesktopRuntime(const ProductInfo& product) {
    return std::make_unique<DesktopRuntime>(product);
}

DesktopRuntime::DesktopRuntime(ProductInfo product)
    : product_(std::move(product)) {}

DesktopRuntime::~DesktopRuntime() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool DesktopRuntime::open(const LaunchOptions&, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error)
            *error = "no display to open the game window on (" + why + "); instead run " + kHeadlessHint;
        return false;
    };
    // Mouse clicks stay mouse clicks; real fingers arrive as touches and as the pointer.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail(SDL_GetError());
    sdlStarted_ = true;
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "dummy" || driver == "offscreen")
        return fail("SDL video driver \"" + std::string(driver) + "\"");

    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return fail(SDL_GetError());
    PixelSize size = portraitWindowSize(mode.h);
    window_ = SDL_CreateWindow(product_.windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.width, size.height, SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return fail(SDL_GetError());
    // The GPU where there is one; SDL's software renderer draws the same frames otherwise.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) return fail(std::string("no renderer: ") + SDL_GetError());
    updateScreenSize(nullptr);
    return true;
}

void DesktopRuntime::updateScreenSize(Engine* engine) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    windowSize_ = {w, h};
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    drawableSize_ = {w, h};
    if (engine)
        if (Graphics* g = Graphics::of(*engine)) g->setScreenSize(drawableSize_);
}

std::unique_ptr<Platform> DesktopRuntime::createPlatform() {
    return std::make_unique<SdlPlatform>();
}

std::unique_ptr<AudioDevice> DesktopRuntime::createAudioDevice(Engine& engine) {
    SdlMixerOptions options;
    options.log = &engine.log();
    if (StorageModule* storage = StorageModule::of(engine)) options.resources = &storage->resources();
    return std::make_unique<SdlMixerDevice>(options);
}

PixelSize DesktopRuntime::screenSize() const {
    return drawableSize_;
}

std::filesystem::path DesktopRuntime::defaultDataFolder(std::string* error) {
    char* path = SDL_GetPrefPath(product_.dataFolder.c_str(), product_.dataFolder.c_str());
    if (!path) {
        if (error) *error = std::string("no private data folder: ") + SDL_GetError();
        return {};
    }
    std::filesystem::path out = path;
    SDL_free(path);
    return out;
}

void DesktopRuntime::attach(Engine& engine) {
    updateScreenSize(&engine);
    if (Graphics* graphics = Graphics::of(engine)) {
        std::string error;
        auto backend = SdlRenderBackend::createForRenderer(renderer_, renderOptionsFor(engine), &error);
        if (backend) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(renderer_, &info);
            engine.log().info(std::string("Desktop window ") + std::to_string(drawableSize_.width) + "x" +
                              std::to_string(drawableSize_.height) + ", renderer " +
                              (info.name ? info.name : "?"));
            graphics->setBackend(std::move(backend));
        } else {
            engine.log().error("Desktop: cannot draw: " + error);
        }
        engine.setDrawHook([&engine, graphics] { graphics->renderFrame(engine); });
    }
    // Text input stays on: typed text and input-method composition reach the focused
    // text input (the interface ignores typing when none has focus).
    SDL_StartTextInput();
    lastFrameStart_ = SDL_GetPerformanceCounter();
}

std::optional<float> DesktopRuntime::beginFrame(Engine& engine) {
    SdlInputFrame frame{windowSize_, drawableSize_};
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (translateSdlEvent(event, engine.input(), frame)) {
        case SdlEventOutcome::Quit:
            return std::nullopt;
        case SdlEventOutcome::Resized:
            updateScreenSize(&engine);
            frame = {windowSize_, drawableSize_};
            break;
        case SdlEventOutcome::Paused:
            engine.setPaused(true);
            break;
        case SdlEventOutcome::Resumed:
            engine.setPaused(false);
            break;
        default:
            break;
        }
    }
    frameStart_ = SDL_GetPerformanceCounter();
    double seconds = double(frameStart_ - lastFrameStart_) / double(SDL_GetPerformanceFrequency());
    lastFrameStart_ = frameStart_;
    return std::clamp(float(seconds), 0.0f, kLongestFrame);
}

void DesktopRuntime::endFrame(Engine& engine) {
    // The frame was presented by the draw hook; wait out the rest of its share of a second.
    double budget = 1.0 / desktopFrameCap(engine.time().targetFrameRate);
    double freq = double(SDL_GetPerformanceFrequency());
    for (;;) {
        double elapsed = double(SDL_GetPerformanceCounter() - frameStart_) / freq;
        double left = budget - elapsed;
        if (left <= 0) break;
        // Sleep while more than 2 ms remain, then spin: SDL_Delay oversleeps by a millisecond or so.
        if (left > 0.002) SDL_Delay(Uint32((left - 0.001) * 1000));
    }
}

bool DesktopRuntime::saveScreenshot(Engine& engine, const std::filesystem::path& file, std::string* error) {
    Graphics* graphics = Graphics::of(engine);
    if (!graphics) {
        if (error) *error = "cannot write " + file.string() + ": the engine has no Graphics module";
        return false;
    }
    // The same frame, drawn offscreen by the software renderer: a shot never depends on
    // what the window's GPU renderer and its back buffer allow.
    std::string why;
    auto offscreen =
        SdlRenderBackend::createOffscreen(graphics->screenSize(), renderOptionsFor(engine), &why);
    if (!offscreen) {
        if (error) *error = "cannot write " + file.string() + ": " + why;
        return false;
    }
    offscreen->draw(graphics->buildFrame(engine));
    return offscreen->saveScreenshot(file.string(), error);
}

void DesktopRuntime::detach(Engine& engine) {
    SDL_StopTextInput();
    engine.setDrawHook(nullptr);
    // The backend holds textures of this window's renderer: it goes before the renderer.
    if (Graphics* graphics = Graphics::of(engine)) graphics->setBackend(nullptr);
}

} // namespace engine
