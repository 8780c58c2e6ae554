// The story pictures this build has, each named by its story picture name (the table's
// `storyPicName`), from Images/story/diary/. A picture the build lacks is left out (and logged).
#pragma once

#include "engine/render/Sprite.h"

#include <string>
#include <vector>

namespace engine {
class Log;
}
namespace game::decorate {
class DecorationArt;
}

namespace game::story_scene {

inline constexpr const char* kStoryPictureFolder = "Images/story/diary/";

std::vector<engine::SpritePtr> storyPictures(const decorate::DecorationArt& art, engine::Log& log);

} // namespace game::story_scene
