// Where on the screen a script's `tapworld` and `click` land. Both answer in screen pixels
// (origin bottom-left) or explain, in `error`, why there is no such point.
#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Engine;

// The screen point over `world`, seen through the main camera of the running scenes.
std::optional<Vec2> screenPointOfWorld(Engine& engine, Vec2 world, std::string* error);

// The centre of the screen rectangle of the interface element at `path` (object names from
// a scene root joined by "/"; the active scene is searched first, then the persistent one).
std::optional<Vec2> screenPointOfElement(Engine& engine, std::string_view path, std::string* error);

} // namespace engine
