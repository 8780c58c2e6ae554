#include "game/house/view/HouseViewLinks.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/GameManager.h"
#include "game/core/PointerOverUi.h"
#include "game/house/DragObject.h"
#include "game/house/furnitureSize.h"
#include "game/house/view/CameraDrag.h"
#include "game/house/view/CameraZoomController.h"

namespace game::house_view {

bool pointerOverInterface(engine::Engine& engine) {
    int uiLayer = engine.layers().nameToLayer("UI");
    return uiLayer >= 0 && pointerOverUiLayer(engine, uiLayer);
}

bool decorationHoldsPointer() {
    return DragObject::isDraggingObject || GameManager::wallpaperSelected;
}

void offerPanSwitch(CameraDrag& pan) {
    GameManager* gm = pan.gameObject().getComponent<GameManager>();
    if (!gm || gm->setCameraDragging) return;
    engine::Ref<CameraDrag> target = &pan;
    gm->setCameraDragging = [target](bool on) {
        if (CameraDrag* p = target.get()) p->setEnabled(on);
    };
}

void offerZoomHooks(CameraZoomController& zoom) {
    GameManager* found = zoom.gameObject().getComponent<GameManager>();
    if (!found) found = zoom.scene().findObjectOfType<GameManager>(true);
    if (!found) return;
    engine::Ref<GameManager> gm = found;
    if (!zoom.pieceSelected)
        zoom.pieceSelected = [gm] {
            const GameManager* g = gm.get();
            const furnitureSize* piece = g ? g->chosenFurnitureSize.get() : nullptr;
            return piece && piece->removable && g->state == "furniture";
        };
    if (!zoom.placementCursorShown)
        zoom.placementCursorShown = [gm] {
            const GameManager* g = gm.get();
            const engine::GameObject* cursor = g ? g->cursor.get() : nullptr;
            return cursor && cursor->activeInHierarchy();
        };
}

} // namespace game::house_view
