// Every scene of the game, by name, in build-index order: the first is the one the game
// starts in without --scene. Each scene's builder lives in a file of its own; adding a
// scene is one line in SceneRegistry.cpp.
#pragma once

#include "engine/app/LaunchOptions.h"

#include <span>
#include <string_view>

namespace engine {
class Scene;
class SceneManager;
} // namespace engine

namespace game {

// Builds a scene's objects. Builders also receive the launch options (--skip-tutorial...).
using SceneBuilder = void (*)(engine::Scene& scene, const engine::LaunchOptions& options);

struct SceneEntry {
    std::string_view name;
    SceneBuilder build;
};

// The table, in build-index order.
std::span<const SceneEntry> sceneTable();

// Adds every scene of the table to `scenes`; builders get a copy of `options`.
void registerScenes(engine::SceneManager& scenes, const engine::LaunchOptions& options);

} // namespace game
