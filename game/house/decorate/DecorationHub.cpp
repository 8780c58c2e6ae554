/*
 * Gives the game manager its links to the decoration panel and the cats by filling its callback
 * slots, so the manager drives both without naming their classes. Awake completes the missing
 * references and installs the callbacks; Start lets an icon drag pause the camera. Both sides
 * share the static flag dragUI::isDraggingUI, which has to drop back to false for the camera to
 * move again.
 */
#include "game/house/decorate/DecorationHub.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/cats/CatManager.h"
#include "game/house/decorate/FurnitureButtonManager.h"
#include "game/house/decorate/dragUI.h"
#include "game/house/decorate/furnitureTypeManager.h"
#include "game/house/hub/HouseHub.h"
#include "game/house/view/CameraDrag.h"

namespace game {

void DecorationHub::Awake() {
    if (!gm) gm = gameObject().getComponent<HouseHub>();
    if (!catManager) catManager = scene().findObjectOfType<CatManager>(true);
    wire();
}

void DecorationHub::wire() {
    HouseHub* g = gm.get();
    if (!g) return;
    // The callbacks hold a Ref to the hub and read its fields when called, so the panel parts may
    // be assigned after this has run, and a vanished hub makes them do nothing.
    engine::Ref<DecorationHub> self(this);
    // A reload callback that is already set stays; the four decoration callbacks below are
    // replaced each time.
    if (!g->reloadFurnitureButtons)
        g->reloadFurnitureButtons = [self] {
            if (DecorationHub* h = self.get())
                if (FurnitureButtonManager* b = h->furnitureButtonManager.get()) b->loadFurnitures();
        };
    g->decoration.refreshTabs = [self] {
        if (DecorationHub* h = self.get())
            if (furnitureTypeManager* t = h->m_furnitureTypeManager.get()) t->refresh();
    };
    g->decoration.resetIconDrag = [] { dragUI::isDraggingUI = false; };
    g->decoration.returnIconInFlight = [self] {
        if (DecorationHub* h = self.get()) h->returnIconsInFlight();
    };
    g->decoration.showCats = [self](bool shown) {
        DecorationHub* h = self.get();
        // Looked up again here, for cats that joined the scene after Awake.
        if (h && !h->catManager) h->catManager = h->scene().findObjectOfType<CatManager>(true);
        CatManager* cats = h ? h->catManager.get() : nullptr;
        if (!cats) return;
        if (shown)
            cats->showCats();
        else
            cats->hideCats();
    };
}

void DecorationHub::Start() {
    // An icon being dragged out of the panel holds the camera, as a dragged piece does.
    if (auto* pan = gameObject().getComponent<CameraDrag>())
        pan->addPauseCondition([] { return dragUI::isDraggingUI; });
}

void DecorationHub::confirmSelection() {
    HouseHub* g = gm.get();
    if (!g) return;
    g->putDownSelection();
    g->chosenFurnitureSize.reset();
    g->wallpaperSelected = false;
    g->SelectedWallpaper.reset();
    if (auto* buttons = g->furnitureFloatUI.get()) {
        // An "appear" trigger not yet consumed would bring the buttons back after they leave.
        buttons->ResetTrigger("appear");
        buttons->SetTrigger("disappear");
    }
    g->houseDIYAppear();
}

void DecorationHub::returnIconsInFlight() {
    for (dragUI* icon : scene().findObjectsOfType<dragUI>(true))
        icon->giveBack();
    // Cleared even when no icon was found, so the camera cannot stay held.
    dragUI::isDraggingUI = false;
}

void DecorationHub::remapRefs(const engine::RefRemap& map) {
    map.apply(gm);
    map.apply(furnitureButtonManager);
    map.apply(m_furnitureTypeManager);
    map.apply(catManager);
}

} // namespace game
