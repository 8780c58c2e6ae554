#include "engine/app/EngineModules.h"

#include "engine/anim/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Graphics.h"
#include "engine/storage/StorageModule.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void installEngineModules(Engine& engine, EngineModulesConfig config) {
    // Storage comes first: every later module (the sound device, the renderer) reads its
    // files through it, and bundles handed over at the start of preUpdate are there for the
    // whole frame, before any Start or Update.
    auto& storage = engine.addModule<StorageModule>(config.paths, engine.log());
    storage.bundles().setHandOverAtNextPoll(config.fixedStepFrames);
    engine.time().realTimeFrames = !config.fixedStepFrames;
    // Physics steps next in preUpdate, so queries, contacts and the interface's pointer see
    // the bodies where this frame puts them.
    engine.addModule<physics::PhysicsWorld>();
    // The interface casts the pointer in preUpdate, so "is the pointer over the interface"
    // is already answered in the Update of the frame the finger went down.
    ui::installInterface(engine);
    // Tweens, then animator and skeleton poses, in postUpdate: LateUpdate sees this frame's.
    installAnimation(engine);
    // Sound runs on real time; its device advances in preUpdate so isPlaying is current.
    installAudio(engine, config.makeAudioDevice ? config.makeAudioDevice(engine) : nullptr);
    // Drawing preparation comes last: it lists what every other module left.
    engine.addModule<Graphics>(config.screen);
}

Paths buildTreeAssetPaths() {
    Paths p;
    p.resources = std::filesystem::path(CATHOUSE_SOURCE_DIR) / "data";
    // The art tools write the bundles here (tools/artgen: CATHOUSE_STREAMING_ASSETS_DIR).
    p.streamingAssets = std::filesystem::path(CATHOUSE_BINARY_DIR) / "StreamingAssets";
    // Generated art exists only once the art tools have run in this build tree; a build
    // without it still runs (pictures fall back to placeholders), so it is not an error.
    std::filesystem::path generated = std::filesystem::path(CATHOUSE_BINARY_DIR) / "resources";
    std::error_code ec;
    if (std::filesystem::is_directory(generated, ec)) p.extraResources.push_back(generated);
    return p;
}

} // namespace engine
