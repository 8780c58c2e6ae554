// The seam between the application and the machine it runs on. The headless runtime
// (HeadlessRuntime.h) runs fixed 1/60 s frames on a virtual 1080 x 1920 screen; the desktop
// runtime (sdl/) opens the portrait window, turns SDL events into engine input and paces
// frames at 60 per second. An Android runtime would be a third implementation.
//
// The application calls, in this order:
//   open -> createPlatform, screenSize, defaultDataFolder -> (engine and modules built,
//   createAudioDevice among them)
//   -> attach -> per frame: beginFrame, engine.frame(dt), endFrame -> detach -> (engine gone)
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/render/Sprite.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Engine;
class Platform;
struct LaunchOptions;

class Runtime {
public:
    virtual ~Runtime() = default;

    // "headless", "desktop".
    virtual const char* name() const = 0;

    // Prepares the machine side before the engine exists (a window, the audio device).
    // False, with a one-line `error`, when this runtime cannot run here (no display).
    virtual bool open(const LaunchOptions& options, std::string* error) = 0;

    // True when the player ends the run (the window's frames go on until they quit);
    // false when the run ends by itself once its script and --frames are done.
    virtual bool interactive() const = 0;

    virtual std::unique_ptr<Platform> createPlatform() = 0;

    // The sound backend (SDL2_mixer on the desktop), made once the engine's storage module
    // exists (StorageModule::of(engine) gives the resources to read sounds from); null: the
    // recording null device. Headless keeps the null device: its voices run on game time,
    // so a run does not depend on how fast a sound card plays.
    virtual std::unique_ptr<AudioDevice> createAudioDevice(Engine& engine) {
        (void)engine;
        return nullptr;
    }

    // Screen size in pixels (the window's drawable size, or the virtual screen).
    virtual PixelSize screenSize() const = 0;

    // The private data folder to use when --data-dir is not given (SDL_GetPrefPath on the
    // desktop). Empty when the runtime has none: the application then makes a fresh
    // temporary folder for the run.
    virtual std::filesystem::path defaultDataFolder(std::string* error) = 0;

    // The engine and its modules exist: install the render backend, the draw hook, the
    // audio backend, the text-input handler.
    virtual void attach(Engine& engine) = 0;

    // Queues this frame's input into engine.input() and says how long the frame lasts, in
    // unscaled seconds; nothing when the player closed the window (or the process was asked
    // to stop), which ends the run.
    virtual std::optional<float> beginFrame(Engine& engine) = 0;

    // After engine.frame(): present the drawn frame, wait out the frame cap.
    virtual void endFrame(Engine& engine) = 0;

    // Draws the engine's current state offscreen and writes a PNG. False with `error`.
    virtual bool saveScreenshot(Engine& engine, const std::filesystem::path& file, std::string* error) = 0;

    // The engine is about to shut down: take back anything handed to it in attach().
    virtual void detach(Engine& engine) = 0;
};

} // namespace engine
