/*
 * Carries one unit of an item from the panel into the house, or back. While the pointer is inside
 * the panel's viewport the icon just follows it; once it leaves, UIToCraft() takes the unit out of
 * the inventory. An ordinary piece is then replaced by a real object that takes over the drag,
 * while a wallpaper or floorboard icon lives on until it is dropped on a matching surface or
 * returned. moveOut records which side the unit is on: before it is set only the button's label
 * has to be restored, afterwards the inventory itself.
 */
#include "game/house/decorate/dragUI.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/house/catalogue/FurnitureItem.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/decorate/FurnitureButton.h"
#include "game/house/decorate/FurnitureButtonManager.h"
#include "game/house/decorate/LongPress.h"
#include "game/house/furniture/DragObject.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/hub/HouseHub.h"
#include "game/house/placement/HouseTags.h"
#include "game/house/storeys/FloorManager.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/house/storeys/VideoManager.h"
#include "game/house/storeys/wallpaper.h"

namespace game {

namespace {

// A piece taken out of the panel appears this far above the pointer (world units, the root's
// local y), so the finger that drags it does not cover it.
constexpr float kLiftAbovePointer = 2.5f;
// How strongly a wall or floor shows the picture held over it.
constexpr float kPreviewAlpha = 0.85f;

// Any missing link, from the hub to its furniture manager to the floors, gives null, so callers
// need a single check.
FloorsManager* floorsOf(HouseHub* g) {
    FurnitureManager* fm = g ? g->fm.get() : nullptr;
    return fm ? fm->floorsManager.get() : nullptr;
}

} // namespace

void dragUI::Awake() {
    if (!gm) {
        if (auto* camera = engine::Camera::main(scene())) gm = camera->gameObject().getComponent<HouseHub>();
        if (!gm) gm = scene().findObjectOfType<HouseHub>(true);
    }
    if (!image) image = gameObject().getComponent<engine::ui::Image>();
    if (!videoManager)
        if (engine::GameObject* o = scene().find("VideoManager"))
            videoManager = o->getComponent<VideoManager>();
    lookUpItem();
}

void dragUI::lookUpItem() {
    // An icon without a key takes its picture's sprite name as the key. LongPress sets the key
    // itself, because the picture may be missing or be an older one.
    if (key.empty() && image && image->sprite()) key = image->sprite()->name;
    m_item = key.empty() ? nullptr : FurnitureLibrary::returnFurnitureItem(key);
}

bool dragUI::isSlotItem() const {
    // An item with no catalogue entry counts as an ordinary piece.
    return m_item && (m_item->type0 == furniture::kWallpaper || m_item->type0 == furniture::kFloorboard);
}

// Records the grip, which is the icon's position minus the pointer's, so the icon does not jump
// under the finger. With the icon at (500, 300) and the pointer at (520, 290) the offset is (-20,
// 10); a pointer at (600, 400) then puts the icon at (580, 410).
void dragUI::drag() {
    isDragging = true;
    isDraggingUI = true;
    engine::Vec2 p = input().pointerPosition();
    mousePosition = {p.x, p.y, 0};
    objectPosition = transform().position() - mousePosition;
}

void dragUI::follow() {
    engine::Vec2 p = input().pointerPosition();
    mousePosition = {p.x, p.y, 0};
    engine::Vec3 at = mousePosition + objectPosition;
    transform().setPosition({at.x, at.y, 0});
}

void dragUI::Update() {
    HouseHub* g = gm.get();
    if (!g) return;
    engine::Input& in = input();
    // Runs once per icon, since UIToCraft() sets moveOut or destroys the icon. Without a viewport
    // the icon cannot leave the panel.
    if (!moveOut) {
        engine::ui::RectTransform* view = g->viewPort.get();
        if (view && !view->containsScreenPoint(in.pointerPosition())) {
            if (auto* menu = g->furnitureMenuAni.get()) {
                // A trigger stays set until the animator uses it, so a waiting "appear" is cleared
                // first; otherwise it could open the menu again after it closes.
                menu->ResetTrigger("appear");
                menu->SetTrigger("disappear");
            }
            g->ishouseDIYAppear = false;
            UIToCraft();
            if (!isSlotItem()) return; // the piece has the pointer now; this icon is gone
        }
    }
    // LongPress has already started the drag, so no new press is needed; if one comes, the grip is
    // taken afresh from where the icon is now.
    if (in.pointerDown()) drag();
    if (!isDragging) return;

    if (moveOut && isSlotItem()) {
        const bool floorboard = m_item->type0 == furniture::kFloorboard;
        const bool over = overSlot(floorboard ? tags::kFloorBoard : tags::kWallpaper);
        // Over a slot the wall itself shows the picture; the small icon would only be in the way.
        if (auto* picture = image.get()) picture->setEnabled(!over);
        if (over) {
            if (in.pointerUp()) apply(*slot_);
            // Skips follow(), so the icon stays on the surface where overSlot() put it.
            return;
        }
        follow();
        // overSlot() changes the highlights only when it finds a slot, so the one just left has to
        // be switched off here.
        hideAllHighlights();
    } else {
        follow();
    }
    if (!in.pointerUp()) return;
    if (moveOut)
        backToInventory();
    else
        backInPanel();
}

// Looks for a wallpaper or floorboard surface under the pointer, keeps it in slot_ for apply() and
// lights its highlight. slot_ is cleared first, so it is set only when the result is true.
bool dragUI::overSlot(std::string_view tag) {
    slot_ = nullptr;
    HouseHub* g = gm.get();
    auto* physics = engine::physics::PhysicsWorld::of(engine());
    auto* camera = engine::Camera::main(engine());
    if (!physics || !camera) return false;
    engine::Vec2 p = input().pointerPosition();
    engine::Vec2 world = camera->screenToWorldPoint({p.x, p.y, 0}).xy();
    engine::physics::Collider2D* hit = nullptr;
    // Colliders can overlap at one point; the first one with the wanted tag is taken, so a
    // floorboard is not laid on a wall.
    for (auto* c : physics->overlapPointAll(world, layermask))
        if (c->gameObject().compareTag(tag)) {
            hit = c;
            break;
        }
    wallpaper* slot = hit ? hit->gameObject().getComponentInParent<wallpaper>() : nullptr;
    if (!slot) return false;
    slot_ = slot;
    // The icon sits on the middle of the slot's surface.
    engine::Vec2 middle = hit->bounds().center();
    engine::Vec3 at = camera->worldToScreenPoint({middle.x, middle.y, 0});
    // Only the icon is moved; objectPosition stays, so follow() brings the icon back to the
    // pointer when it leaves the slot.
    transform().setPosition({at.x, at.y, 0});
    // Clearing all first leaves only this slot lit when the pointer slides straight from one
    // surface to the next.
    hideAllHighlights();
    if (FloorsManager* floors = floorsOf(g)) {
        int storey = floors->indexOf(slot->gameObject());
        // The highlight sits at the same index as its slot in a second list. That list may be
        // shorter, in which case the slot is still usable but lights nothing.
        if (FloorManager* f = floors->storey(storey))
            for (size_t k = 0; k < f->m_wallpapers.size(); ++k)
                if (f->m_wallpapers[k].get() == slot && k < f->wallpaperUIShadows.size())
                    if (engine::GameObject* shadow = f->wallpaperUIShadows[k].get()) {
                        shadow->SetActive(true);
                        previewOn(*shadow, *slot);
                    }
    }
    return true;
}

void dragUI::previewOn(engine::GameObject& highlight, const wallpaper& slot) {
    // The highlight shows the new picture over the old one, so the player sees the wall as it
    // will look before letting go.
    auto* look = highlight.getComponent<engine::SpriteRenderer>();
    const engine::ui::Image* picture = image.get();
    // Without a real picture, or with the plain card LongPress makes, the highlight keeps the look
    // it has.
    if (!look || !picture || !picture->sprite() || picture->sprite()->isSolid()) return;
    look->setSprite(picture->sprite());
    look->setColor({1, 1, 1, kPreviewAlpha});
    // Same layer, one order higher: over a wall at order 3 the preview is drawn at 4. Copying the
    // mask setting clips it in the same way as the wall.
    if (const engine::SpriteRenderer* under = slot.sr.get()) {
        look->setSortingLayer(under->sortingLayer());
        look->setSortingOrder(under->sortingOrder() + 1);
        look->setMaskInteraction(under->maskInteraction());
    }
}

void dragUI::hideAllHighlights() {
    if (FloorsManager* floors = floorsOf(gm.get()))
        for (auto& storey : floors->floorManagers)
            if (FloorManager* f = storey.get()) f->hideHighlights();
}

void dragUI::apply(wallpaper& slot) {
    HouseHub* g = gm.get();
    FurnitureManager* fm = g ? g->fm.get() : nullptr;
    // Read before the new picture is shown, because that replaces the slot's key. The old covering
    // goes back to the inventory; the new one was already taken out when the icon left the panel.
    const std::string old = slot.currentKey();
    if (!old.empty() && g) {
        g->recieveItem(old, 1);
        log().info("收到" + old);
    }
    // Stays false when there is no furniture manager, when the slot is in no storey's list or when
    // showInSlot() fails; the slot is then set directly below.
    bool shown = false;
    if (FloorsManager* floors = floorsOf(g)) {
        int storey = floors->indexOf(slot.gameObject());
        if (FloorManager* f = floors->storey(storey))
            for (size_t k = 0; k < f->m_wallpapers.size(); ++k)
                if (f->m_wallpapers[k].get() == &slot && fm) shown = fm->showInSlot(storey, int(k), key);
    }
    if (!shown) {
        // A slot outside the storeys' lists still shows the picture.
        engine::SpritePtr sprite = fm ? fm->spriteNamed(key) : nullptr;
        VideoManager* videos = videoManager.get();
        slot.show(key, std::move(sprite), videos ? videos->GetVideoClip(key) : nullptr);
    }
    hideAllHighlights();
    if (fm)
        if (auto* source = fm->audioSource.get(); source && fm->settledSound)
            source->PlayOneShot(fm->settledSound);
    isDragging = false;
    isDraggingUI = false;
    engine::Destroy(&gameObject());
    // Called last, when the replaced covering is back in the inventory and the slot shows its new
    // picture.
    if (g) g->houseDIYAppear();
}

void dragUI::takeOneOut() {
    HouseHub* g = gm.get();
    if (!g) return;
    // Read before the loss. With 3 owned the button stays, its label already lowered by LongPress;
    // with 1 owned the button goes for good.
    const int32_t owned = g->itemCount(key);
    g->loseItemBackground(key, 1);
    if (owned > 1) return;
    FurnitureButton* button = furnitureButton.get();
    FurnitureButtonManager* manager = button ? button->furnitureButtonManager.get() : nullptr;
    // Goes through the manager where there is one, so that its list drops the button as well.
    if (button && manager)
        manager->removeButton(*button);
    else if (button)
        engine::Destroy(&button->gameObject());
}

// Moves the unit from the panel into the house. A wallpaper or floorboard is only taken out of the
// inventory and keeps this icon. For a piece the real object is made first and the unit taken out
// afterwards, so both failure paths can use backInPanel(), which corrects the label alone.
void dragUI::UIToCraft() {
    HouseHub* g = gm.get();
    if (auto* lp = longPress.get()) lp->pickup = false;
    isDraggingUI = false;
    if (g) g->isDraggingObject = true;
    moveOut = true;
    if (isSlotItem()) {
        takeOneOut();
        return;
    }

    FurnitureManager* fm = g ? g->fm.get() : nullptr;
    if (!fm) {
        log().error("dragUI: no furniture manager; \"" + key + "\" stays in the inventory");
        if (g) g->isDraggingObject = false;
        moveOut = false;
        backInPanel();
        return;
    }
    // Whatever was being edited is put down before the new piece takes the pointer.
    engine::Ref<furnitureSize> previous = g->chosenFurnitureSize;
    g->putDownSelection();
    // The reference was saved before the put-down, which may remove the piece; it is switched off
    // only if it still exists and is not being destroyed.
    if (furnitureSize* still = previous.get(); still && !still->gameObject().isDestroying()) {
        still->setEnabled(false);
        if (DragObject* d = still->m_DragObject.get()) d->setEnabled(false);
    }
    const int32_t id = fm->nextFurnitureID();
    engine::GameObject* root = fm->LoadFurniture(key, 0, id);
    furnitureSize* piece = root ? root->getComponentInChildren<furnitureSize>(true) : nullptr;
    // Covers both a failed load and a loaded object without a furnitureSize. Nothing has left the
    // inventory yet.
    if (!piece) {
        if (g) g->isDraggingObject = false;
        moveOut = false;
        backInPanel();
        return;
    }
    g->beginEditing(*piece);
    engine::Vec3 local = root->transform().localPosition();
    root->transform().setLocalPosition({local.x, local.y + kLiftAbovePointer, local.z});
    if (DragObject* handler = piece->m_DragObject.get()) {
        handler->setEnabled(true);
        handler->beginDrag();
    }
    // Only now, with the piece in the house and being dragged, is the unit taken from the
    // inventory.
    takeOneOut();
    isDragging = false;
    engine::Destroy(&gameObject());
}

// Undoes what LongPress::takeOut() did: a button hidden at 0 shows again with 1, and one showing 2
// goes back to 3. The inventory is left alone, because the unit never left it.
void dragUI::backInPanel() {
    HouseHub* g = gm.get();
    if (FurnitureButton* button = furnitureButton.get()) {
        button->gameObject().SetActive(true);
        button->showCount(button->shownCount() + 1);
    }
    if (LongPress* lp = longPress.get()) {
        lp->pickup = false;
        // With pickup cleared, a press still marked as down would take the unit out again at once.
        lp->isDown = false;
    }
    if (g)
        if (auto* scroll = g->scrollRect.get()) scroll->setHorizontal(true);
    isDragging = false;
    isDraggingUI = false;
    engine::Destroy(&gameObject());
}

// Returns a unit that had already left the inventory. The count is raised before houseDIYAppear(),
// so the panel comes back with the item owned again. Members are still used after Destroy(), so
// this relies on the object not being freed at once.
void dragUI::backToInventory() {
    HouseHub* g = gm.get();
    isDragging = false;
    hideAllHighlights();
    engine::Destroy(&gameObject());
    if (!g) return;
    g->recieveItem(key, 1);
    if (auto* camera = engine::Camera::main(engine())) {
        engine::Vec2 p = input().pointerPosition();
        g->puffAt(camera->screenToWorldPoint({p.x, p.y, 0}));
    }
    g->houseDIYAppear();
    if (auto* scroll = g->scrollRect.get()) scroll->setHorizontal(true);
}

void dragUI::giveBack() {
    // An icon already on its way out has settled its unit; returning it again would add one too
    // many.
    if (gameObject().isDestroying()) return;
    if (moveOut)
        backToInventory();
    else
        backInPanel();
}

void dragUI::remapRefs(const engine::RefRemap& map) {
    map.apply(gm);
    map.apply(image);
    map.apply(furnitureButton);
    map.apply(longPress);
    map.apply(videoManager);
}

} // namespace game
