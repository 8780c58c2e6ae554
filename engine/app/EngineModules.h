// The engine modules every runtime and every TestGame adds, in the frame order of
// engine/core/EngineModule.h. One list, so the game, its headless runs and its tests run
// the same frame.
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Paths.h"

#include <functional>
#include <memory>

namespace engine {

class Engine;

struct EngineModulesConfig {
    Paths paths;                  // storage: private data, resources, bundles
    PixelSize screen{1080, 1920}; // the Graphics module's screen
    // Makes the sound backend, once storage is in (it reads sounds through it). Unset, or
    // returning null: the recording null device (headless runs, tests).
    std::function<std::unique_ptr<AudioDevice>(Engine&)> makeAudioDevice;
    // Frames are not real time (headless runs, tests): background bundle loads are handed over
    // at the next frame, so a run shows the same frames on any machine and in any build type.
    bool fixedStepFrames = false;
};

// Adds, in this order: storage (settings, resources, bundle hand-over), physics, the
// interface (UiSystem, EventSystem), tweens and animation, audio, graphics.
void installEngineModules(Engine& engine, EngineModulesConfig config);

// Where the game's read-only files are in this build: resources from the source tree's
// data/ and the build tree's generated resources/ (when the art tools have made it), asset
// bundles from the build tree's StreamingAssets/. persistentData is left empty for the caller.
Paths buildTreeAssetPaths();

} // namespace engine
