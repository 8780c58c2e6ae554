/*
 * Assembles the cat part of a scene: it settles on a skeleton, creates the manager's object with
 * the cats' root beneath it, then gives the manager its links and a finished template.
 */
#include "game/cats/CatSetup.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/storage/StorageModule.h"
#include "game/cats/CatManager.h"
#include "game/cats/CatSkeleton.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/storeys/FloorsManager.h"

namespace game {

CatManager* addCatManager(engine::Scene& scene, const CatSetup& setup) {
    engine::Engine& engine = scene.engine();
    auto skeleton = setup.skeleton;
    if (!skeleton) {
        engine::StorageModule* storage = engine::StorageModule::of(engine);
        skeleton = loadCatSkeleton(storage ? &storage->resources() : nullptr, engine.log());
    }
    // Works on a copy, so the caller's setup stays unchanged; a skeleton already set in setup.cat
    // is overwritten.
    CatTemplateSettings settings = setup.cat;
    settings.skeleton = skeleton;

    engine::GameObject* object = scene.createGameObject("Cats", setup.parent);
    engine::GameObject* root = scene.createGameObject("catRoot", object);
    auto* manager = object->addComponent<CatManager>();
    manager->catRoot = root;
    manager->floorsManager = setup.floors;
    manager->furnitureManager = setup.furniture;
    // Ownership passes from the returned unique_ptr to the manager's shared_ptr.
    manager->catTemplate = std::shared_ptr<engine::GameObject>(makeCatTemplate(settings, engine.log()));
    return manager;
}

} // namespace game
