/*
 * Answers the camera's questions about the house and installs callbacks between the camera
 * components and the HouseHub. The callbacks hold engine::Ref handles and resolve them on each
 * call, so they see the hub's current state, and they answer false or do nothing when a handle is
 * empty. A hook that is already set is left alone.
 */
#include "game/house/view/HouseViewLinks.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/hub/HouseHub.h"
#include "game/house/view/CameraDrag.h"
#include "game/house/view/CameraZoomController.h"
#include "game/widgets/PointerOverUi.h"

namespace game::house_view {

bool pointerOverInterface(engine::Engine& engine) {
    return pointerOverUi(engine);
}

bool decorationHoldsPointer(const engine::GameObject& camera) {
    // A hub on the camera's own object wins over one found through its scene; with neither,
    // nothing holds the pointer.
    const HouseHub* hub = camera.getComponent<HouseHub>();
    if (!hub && camera.scene()) hub = HouseHub::of(*camera.scene());
    return hub && (hub->isDraggingObject || hub->wallpaperSelected);
}

void offerPanSwitch(CameraDrag& pan) {
    HouseHub* gm = pan.gameObject().getComponent<HouseHub>();
    if (!gm || gm->setCameraDragging) return;
    engine::Ref<CameraDrag> target = &pan;
    gm->setCameraDragging = [target](bool on) {
        if (CameraDrag* p = target.get()) p->setEnabled(on);
    };
}

void offerZoomHooks(CameraZoomController& zoom) {
    HouseHub* found = zoom.gameObject().getComponent<HouseHub>();
    if (!found) found = zoom.scene().findObjectOfType<HouseHub>(true);
    if (!found) return;
    engine::Ref<HouseHub> gm = found;
    if (!zoom.pieceSelected)
        zoom.pieceSelected = [gm] {
            const HouseHub* g = gm.get();
            const furnitureSize* piece = g ? g->chosenFurnitureSize.get() : nullptr;
            // All three must hold: a chosen piece that is not removable does not block the zoom,
            // nor does one left chosen in another state.
            return piece && piece->removable && g->state == "furniture";
        };
    if (!zoom.placementCursorShown)
        zoom.placementCursorShown = [gm] {
            const HouseHub* g = gm.get();
            const engine::GameObject* cursor = g ? g->cursor.get() : nullptr;
            return cursor && cursor->activeInHierarchy();
        };
}

} // namespace game::house_view
