#include "game/house/view/HouseViewLinks.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/house/view/CameraDrag.h"
#include "game/core/GameManager.h"
#include "game/core/PointerOverUi.h"
#include "game/house/DragObject.h"

namespace game::house_view {

bool pointerOverInterface(engine::Engine& engine) {
    int uiLayer = engine.layers().nameToLayer("UI");
    return uiLayer >= 0 && pointerOverUiLayer(engine, uiLayer);
}

bool decorationHoldsPointer() { return DragObject::isDraggingObject || GameManager::wallpaperSelected; }

void offerPanSwitch(CameraDrag& pan) {
    GameManager* gm = pan.gameObject().getComponent<GameManager>();
    if (!gm || gm->setCameraDragging) return;
    engine::Ref<CameraDrag> target = &pan;
    gm->setCameraDragging = [target](bool on) {
        if (CameraDrag* p = target.get()) p->setEnabled(on);
    };
}

} // namespace game::house_view
