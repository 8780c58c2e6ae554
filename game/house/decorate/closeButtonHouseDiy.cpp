/*
 * Offers two ways out of decoration mode, both through the hub's houseDIYDisappear(). They are
 * tied together by the storey selector: once selectFloor() has activated it, close() is refused
 * until it is inactive again.
 */
#include "game/house/decorate/closeButtonHouseDiy.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/hub/HouseHub.h"

namespace game {

void closeButtonHouseDiy::Awake() {
    if (!gameManager) {
        if (auto* camera = engine::Camera::main(scene()))
            gameManager = camera->gameObject().getComponent<HouseHub>();
        if (!gameManager) gameManager = scene().findObjectOfType<HouseHub>(true);
    }
}

void closeButtonHouseDiy::close() {
    // A selector that is not set, or whose parent is inactive, does not block closing.
    if (engine::GameObject* selector = selectFloorGO.get(); selector && selector->activeInHierarchy()) return;
    HouseHub* g = gameManager.get();
    if (!g) return;
    g->houseDIYDisappear();
    // The sound is optional: without a manager, source or clip the mode has still been left.
    if (FurnitureManager* fm = g->fm.get())
        if (auto* source = fm->audioSource.get(); source && fm->closeHouseDIYSound)
            source->PlayOneShot(fm->closeHouseDIYSound);
}

void closeButtonHouseDiy::selectFloor() {
    // The selector opens even when no hub was found.
    if (engine::GameObject* selector = selectFloorGO.get()) selector->SetActive(true);
    if (HouseHub* g = gameManager.get()) g->houseDIYDisappear();
}

void closeButtonHouseDiy::remapRefs(const engine::RefRemap& map) {
    map.apply(selectFloorGO);
    map.apply(gameManager);
}

} // namespace game
