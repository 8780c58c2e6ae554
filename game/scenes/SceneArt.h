// Pictures and sounds of the demo scene by resource path (the house uses decorate::DecorationArt,
// which also reads the art manifest's pivots and borders), with a plain stand-in when this
// build has no generated art (so the scene still runs from a bare checkout).
#pragma once

#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace engine {
class AudioClip;
class Scene;
} // namespace engine

namespace game::scene_art {

engine::SpritePtr pictureOr(engine::Scene& scene, const std::string& path, engine::PixelSize standIn);
std::shared_ptr<const engine::AudioClip> clipOf(engine::Scene& scene, const std::string& path);

} // namespace game::scene_art
