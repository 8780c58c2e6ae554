/*
 * Turns the hub's inventory, two lists of names and counts matched by position, into the panel's
 * buttons, and hides those outside the chosen sub-type. A rebuild fills buttons from the front,
 * copies the template when it runs short, destroys the surplus and then runs the filter. The
 * filter looks each button up again by its itemKey and passes the number left visible on to the
 * width calculation, so the keys must be in place before it runs.
 */
#include "game/house/decorate/FurnitureButtonManager.h"

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/house/catalogue/FurnitureItem.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/decorate/FurnitureButton.h"
#include "game/house/hub/HouseHub.h"

#include <algorithm>

namespace game {

namespace {

bool panelShowsType(const std::string& type0) {
    return type0 == furniture::kOnWall || type0 == furniture::kOnFloor || type0 == furniture::kCarpet ||
           type0 == furniture::kWallpaper || type0 == furniture::kFloorboard;
}

} // namespace

void FurnitureButtonManager::Awake() {
    // A hub that is already set is kept; otherwise the main camera's object is tried first, then
    // the whole scene.
    if (!gm) {
        if (auto* camera = engine::Camera::main(scene())) gm = camera->gameObject().getComponent<HouseHub>();
        if (!gm) gm = scene().findObjectOfType<HouseHub>(true);
    }
}

void FurnitureButtonManager::loadFurnitures() {
    HouseHub* g = gm.get();
    if (!g) {
        log().error("HouseHub is null, cannot load furnitures.");
        return;
    }
    // n counts the buttons filled and i the inventory positions. They drift apart at each skipped
    // entry: if position 1 is skipped, position 2 fills button 1.
    size_t n = 0;
    for (size_t i = 0; i < g->inventory.itemsData.size(); ++i) {
        std::string key = FurnitureLibrary::canonicalItemName(g->inventory.itemsData[i]);
        if (key.empty()) {
            log().warning("Item name is null or empty at index " + std::to_string(i));
            continue;
        }
        m_item = FurnitureLibrary::returnFurnitureItem(key);
        if (!m_item) {
            log().warning("FurnitureItem is null for item name: " + key);
            continue;
        }
        if (!panelShowsType(m_item->type0)) continue;
        // The count list may be shorter than the name list; an item beyond its end still gets a
        // button, showing 0.
        const int32_t count = i < g->inventory.itemsNum.size() ? g->inventory.itemsNum[i] : 0;

        // Null either past the end of the list or where the button in this place no longer exists.
        // In the second case the new copy goes into the same place, which keeps the display order.
        FurnitureButton* button = n < FurnitureButtons.size() ? FurnitureButtons[n].get() : nullptr;
        if (!button) {
            if (!furnitureButton) {
                log().error("FurnitureButtonManager: no button template; the panel shows nothing");
                return;
            }
            engine::GameObject* o = scene().Instantiate(*furnitureButton, itemsRoot.get());
            o->transform().setLocalScale({1, 1, 1});
            button = o->getComponent<FurnitureButton>();
            if (!button) {
                log().error("FurnitureButtonManager: the button template has no FurnitureButton");
                engine::Destroy(o);
                return;
            }
            button->furnitureButtonManager = this;
            if (n < FurnitureButtons.size())
                FurnitureButtons[n] = button;
            else
                FurnitureButtons.emplace_back(button);
        }
        button->itemKey = key;
        if (auto* picture = button->furniture.get()) {
            float scale = pictureScaleFor(key);
            picture->transform().setLocalScale({scale, scale, 1});
            g->checkImage(key);
            g->setImage(*picture, key);
        }
        button->showCount(count);
        ++n;
    }
    // Only the first n buttons were filled in this pass. The rest stand for items that are no
    // longer listed, so their objects go before resize drops the references to them.
    for (size_t k = n; k < FurnitureButtons.size(); ++k)
        if (FurnitureButton* b = FurnitureButtons[k].get()) engine::Destroy(&b->gameObject());
    FurnitureButtons.resize(n);
    // The hint depends on n, before filtering: a tab with no matching items shows an empty panel
    // without the hint.
    if (engine::GameObject* hint = emptyHint.get()) hint->SetActive(n == 0);
    applyFilter();
}

float FurnitureButtonManager::pictureScaleFor(const std::string& key) {
    // With the catalogue not loaded, or for an unknown key, item is null and the picture gets the
    // ordinary scale.
    const FurnitureItem* item =
        FurnitureLibrary::isLoaded() ? FurnitureLibrary::returnFurnitureItem(key) : nullptr;
    bool surface =
        item && (item->type0 == "wallpaper" || item->type0 == "floorboard" || item->type0 == "地毯");
    return surface ? kSurfacePictureScale : kPictureScale;
}

void FurnitureButtonManager::loadFurnituresByType(const std::string& m_type) {
    currentType_ = m_type;
    applyFilter();
}

void FurnitureButtonManager::applyFilter() {
    int shown = 0;
    for (auto& ref : FurnitureButtons) {
        FurnitureButton* b = ref.get();
        if (!b) continue;
        bool show = true;
        if (!currentType_.empty()) {
            const FurnitureItem* item = FurnitureLibrary::returnFurnitureItem(b->itemKey);
            // Tabs compare type1, while the rebuild chose its items by type0. With a tab chosen, a
            // button whose item has no catalogue entry is hidden; with no tab it shows.
            show = item && item->type1 == currentType_;
        }
        b->gameObject().SetActive(show);
        shown += show ? 1 : 0;
    }
    widenFor(shown);
}

void FurnitureButtonManager::widenFor(int shown) {
    if (shown <= kButtonsWithoutScrolling) return; // the content keeps the width it had
    auto* content = rectTransform.get();
    if (!content) return;
    // Adding shown % 2 rounds up to a full column of two. For 19 buttons: (20 x 255 - 4080) / 2 =
    // 510, the same as for 20.
    float right = (float(shown + shown % 2) * kButtonPitch - kBaseContentWidth) / 2;
    engine::Vec2 max = content->offsetMax();
    content->setOffsetMax({right, max.y});
}

FurnitureButton* FurnitureButtonManager::buttonFor(const std::string& key) const {
    for (auto& ref : FurnitureButtons)
        if (FurnitureButton* b = ref.get(); b && b->itemKey == key) return b;
    return nullptr;
}

void FurnitureButtonManager::removeButton(FurnitureButton& button) {
    // The match is by address, not by key. The reference leaves the list before the object is
    // destroyed, so later passes over the list do not meet it. The other buttons stay as they are.
    std::erase_if(FurnitureButtons,
                  [&](const engine::Ref<FurnitureButton>& r) { return r.get() == &button; });
    engine::Destroy(&button.gameObject());
}

void FurnitureButtonManager::remapRefs(const engine::RefRemap& map) {
    map.apply(itemsRoot);
    map.apply(rectTransform);
    map.apply(emptyHint);
    for (auto& r : FurnitureButtons)
        map.apply(r);
    map.apply(gm);
}

} // namespace game
