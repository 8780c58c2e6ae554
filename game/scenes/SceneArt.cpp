/*
 * Both lookups fall back instead of failing: a picture without a file becomes a solid sprite of
 * the caller's size, and a clip without an audio module is made from its path.
 */
#include "game/scenes/SceneArt.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/storage/StorageModule.h"

namespace game::scene_art {

engine::SpritePtr pictureOr(engine::Scene& scene, const std::string& path, engine::PixelSize standIn) {
    if (auto* storage = engine::StorageModule::of(scene.engine());
        storage && storage->resources().exists(path))
        return engine::Sprite::fromTexture(path);
    return engine::Sprite::solid(standIn);
}

// Whether `path` exists is not checked here.
std::shared_ptr<const engine::AudioClip> clipOf(engine::Scene& scene, const std::string& path) {
    if (auto* audio = scene.engine().findModule<engine::AudioModule>()) return audio->clip(path);
    return engine::AudioClip::make(path);
}

} // namespace game::scene_art
