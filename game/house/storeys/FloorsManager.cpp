/*
 * Keeps the list of storeys, and adds storeys from a template when the roster of cats needs more.
 * A storey's place in the list is its index, which also sets its object's name, its height and its
 * surface orders. Awake applies names and orders to the storeys already listed; createFloor does
 * the same for each one it adds. LoadData works out the number needed and reaches createFloor
 * through ensureStoreys.
 */
#include "game/house/storeys/FloorsManager.h"

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "game/core/GameData.h"
#include "game/house/storeys/FloorManager.h"
#include "game/house/storeys/LightManager.h"

#include <algorithm>
#include <string>

namespace game {

void FloorsManager::Awake() {
    for (size_t i = 0; i < floorManagers.size(); ++i)
        if (FloorManager* f = floorManagers[i].get()) {
            // The name must equal the list index, because storeyOfCell reads it back as the storey
            // number. An empty entry is skipped but still uses up its index.
            f->gameObject().setName(std::to_string(i));
            f->applySurfaceOrders(int(i));
        }
}

// Returns the new storey's manager, or null with the list unchanged when the template is unset or
// holds no FloorManager.
FloorManager* FloorsManager::createFloor() {
    if (!floorTemplate) {
        log().error("FloorsManager: no storey template; the storey is not added");
        return nullptr;
    }
    engine::GameObject* root = scene().Instantiate(*floorTemplate, &gameObject());
    FloorManager* storeyManager = root->getComponent<FloorManager>();
    if (!storeyManager) storeyManager = root->getComponentInChildren<FloorManager>(true);
    if (!storeyManager) {
        log().error("FloorsManager: the storey template has no FloorManager; the storey is not added");
        // The copy is already in the scene, so it has to be removed again.
        engine::Destroy(root);
        return nullptr;
    }
    // Taken before the append, so it is the new entry's own position: with two storeys listed, the
    // third gets 2.
    int index = int(floorManagers.size());
    floorManagers.emplace_back(storeyManager);
    engine::GameObject& storeyObject = storeyManager->gameObject();
    // The manager may sit on a child of root, and the name goes on the manager's object, while
    // parent, position and scale are set on root.
    storeyObject.setName(std::to_string(index));
    if (engine::GameObject* parent = floorRoot.get()) root->setParent(parent, false);
    if (engine::GameObject* light = storeyManager->m_light.get()) light->SetActive(true);
    // Set after the change of parent, since local values are measured from the new one. Storey 0
    // stands at height 0, storey 2 at twice kStoreyHeight.
    root->transform().setLocalPosition({0, float(index) * kStoreyHeight, 0});
    root->transform().setLocalScale({1, 1, 1});
    if (engine::GameObject* roof = floorRoof.get()) roof->SetActive(false);
    storeyManager->applySurfaceOrders(index);
    // A storey added while the house is lit for the night must not stay dark, nor one added by
    // day stay lit: the look follows the clock at once.
    if (LightManager* lights = lightManager.get()) lights->dayOrNightMainScene();
    return storeyManager;
}

void FloorsManager::ensureStoreys(int count) {
    // A failed createFloor adds nothing, so going on would repeat the same failure without end.
    while (storeyCount() < count)
        if (!createFloor()) return;
}

FloorManager* FloorsManager::storey(int index) const {
    if (index < 0 || size_t(index) >= floorManagers.size()) return nullptr;
    return floorManagers[size_t(index)].get();
}

// Accepts the storey's own object or anything below it; -1 means the object belongs to no listed
// storey.
int FloorsManager::indexOf(const engine::GameObject& object) const {
    for (size_t i = 0; i < floorManagers.size(); ++i)
        if (FloorManager* f = floorManagers[i].get())
            if (&f->gameObject() == &object || object.isChildOf(f->gameObject())) return int(i);
    return -1;
}

void FloorsManager::LoadData(GameData& data) {
    // A missing name list counts as no cats. The division below rounds up, so one cat beyond a
    // full storey asks for another.
    int cats = data.catNames ? int(data.catNames->size()) : 0;
    // An edited save with a huge roster must not build a tower: the house has room for
    // kMaxStoreys storeys, and any further cats share the top one.
    int needed = std::min((cats + kCatsPerStorey - 1) / kCatsPerStorey, kMaxStoreys);
    // Storeys are only added here: a smaller roster leaves the existing ones standing.
    if (needed > storeyCount()) {
        log().info("FloorsManager: " + std::to_string(cats) + " cats need " + std::to_string(needed) +
                   " storeys; adding " + std::to_string(needed - storeyCount()));
        ensureStoreys(needed);
    }
}

void FloorsManager::remapRefs(const engine::RefRemap& map) {
    for (auto& f : floorManagers)
        map.apply(f);
    map.apply(floorRoot);
    map.apply(floorRoof);
    map.apply(lightManager);
}

} // namespace game
