// Puts the cats into a house scene the way a scene builder must: the cat manager on an object of
// its own with the cats' root under it, the cat template from CatTemplate.h, and the links to the
// storeys and the furniture manager. The house scene's builder and the tests share it.
//
//   auto* cats = game::addCatManager(scene, {.floors = house.floors, .furniture = house.fm,
//                                            .skeleton = game::loadCatSkeleton(&resources, log)});
//
// Build it before the scene's first frame, so the persistence manager finds the cat manager
// among the participants when it loads the save.
#pragma once

#include "engine/core/Ref.h"
#include "game/cats/CatTemplate.h"

#include <memory>

namespace engine {
class GameObject;
class Scene;
class SkeletonData;
} // namespace engine

namespace game {

class CatManager;
class FloorsManager;
class FurnitureManager;

struct CatSetup {
    engine::Ref<FloorsManager> floors;
    engine::Ref<FurnitureManager> furniture;
    // The cat skeleton; null: read "animations/cat" through the engine's resources, falling back
    // to the built-in one.
    std::shared_ptr<const engine::SkeletonData> skeleton;
    CatTemplateSettings cat;              // its `skeleton` is filled from the one above
    engine::GameObject* parent = nullptr; // where the "Cats" object goes (a root when null)
};

// Creates "Cats" (CatManager) with its child "catRoot", wired as above; returns the manager.
CatManager* addCatManager(engine::Scene& scene, const CatSetup& setup);

} // namespace game
