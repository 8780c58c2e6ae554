/*
 * Builds the decoration panel's row of category tabs from the inventory and turns a click on a tab
 * into a filtered panel. A press travels up the parent chain as a message carrying the sub-type,
 * is caught on the tab row and ends in typeButtonPressed, which has the panel load that sub-type
 * and then redraws the tab faces. Tabs are told apart by their sub-type string alone, which also
 * selects their picture and the chosen face.
 */
#include "game/house/decorate/furnitureTypeManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/decorate/FurnitureButtonManager.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/hub/HouseHub.h"

#include <algorithm>
#include <any>

namespace game {

namespace {
constexpr const char* kPressedMessage = "typeButtonPressed";
}

void furnitureTypeButton::press() {
    // The receiver unpacks exactly a std::string, so m_type has to go out as one; a payload of
    // another type is dropped there without a word.
    SendMessageUpwards(kPressedMessage, std::any(m_type));
}

void furnitureTypeButton::remapRefs(const engine::RefRemap& map) {
    map.apply(m_image);
    map.apply(face);
    map.apply(label);
}

typeButtons::typeButtons() {
    onMessage(kPressedMessage, [](engine::Component& self, const std::any& arg) {
        auto& me = static_cast<typeButtons&>(self);
        const std::string* type = std::any_cast<std::string>(&arg);
        if (furnitureTypeManager* m = me.m_furnitureTypeManager.get(); m && type) m->typeButtonPressed(*type);
    });
}

void typeButtons::remapRefs(const engine::RefRemap& map) {
    map.apply(m_furnitureTypeManager);
}

void furnitureTypeManager::Awake() {
    if (!gm) {
        if (auto* camera = engine::Camera::main(scene())) gm = camera->gameObject().getComponent<HouseHub>();
        if (!gm) gm = scene().findObjectOfType<HouseHub>(true);
    }
}

void furnitureTypeManager::refresh() {
    HouseHub* g = gm.get();
    if (!g) return;
    furnitureTypes = {};
    for (const std::string& name : g->inventory.itemsData) {
        const FurnitureItem* item =
            FurnitureLibrary::returnFurnitureItem(FurnitureLibrary::canonicalItemName(name));
        // Not a catalogue key: no tab. The item itself stays: quests and farming need "zishu"
        // and "branch", and the panel's buttons skip such names on their own.
        if (!item || item->type1.empty()) continue;
        // A sub-type is added only the first time it turns up: items of sub-types A, B, A give the
        // two tabs A and B.
        if (std::find(furnitureTypes.begin(), furnitureTypes.end(), item->type1) == furnitureTypes.end())
            furnitureTypes.push_back(item->type1);
    }
    for (auto& tab : furnitureTypeButtons)
        if (engine::GameObject* o = tab.get()) engine::Destroy(o);
    furnitureTypeButtons.clear();
    if (!typeButton) return;
    for (const std::string& type : furnitureTypes) {
        engine::GameObject* o = scene().Instantiate(*typeButton, buttonRoot.get());
        furnitureTypeButtons.emplace_back(o);
        auto* tab = o->getComponent<furnitureTypeButton>();
        if (!tab) continue;
        tab->m_type = type;
        // Only the label is reworded. The tab's m_type keeps the catalogue's sub-type, because the
        // picture search, the panel filter and showChosen compare against that.
        if (auto* label = tab->label.get()) label->setText(type == furniture::kLitterBox ? "猫砂盆" : type);
        engine::SpritePtr picture;
        // With several pictures of the same name the last one wins; with none, picture stays null
        // and the image object is hidden below.
        for (const auto& s : typeSprite)
            if (s && s->name == type) picture = s;
        if (auto* image = tab->m_image.get()) {
            image->setSprite(picture);
            image->setNativeSize();
            image->gameObject().SetActive(picture != nullptr);
        }
    }
    // The tabs are new and carry no chosen face yet, so the sub-type the panel shows now is marked
    // again.
    if (FurnitureButtonManager* buttons = furnitureButtonManager.get()) showChosen(buttons->currentType());
}

void furnitureTypeManager::typeButtonPressed(const std::string& m_type) {
    if (FurnitureButtonManager* buttons = furnitureButtonManager.get()) buttons->loadFurnituresByType(m_type);
    showChosen(m_type);
    if (HouseHub* g = gm.get())
        if (FurnitureManager* fm = g->fm.get())
            if (auto* source = fm->audioSource.get(); source && fm->sortButtonSound)
                source->PlayOneShot(fm->sortButtonSound);
}

void furnitureTypeManager::showChosen(const std::string& m_type) {
    for (auto& ref : furnitureTypeButtons) {
        engine::GameObject* o = ref.get();
        auto* tab = o ? o->getComponent<furnitureTypeButton>() : nullptr;
        if (!tab) continue;
        engine::ui::Image* face = tab->face.get();
        const engine::SpritePtr& look = tab->m_type == m_type ? tabOn : tabOff;
        if (face && look) face->setSprite(look);
    }
}

void furnitureTypeManager::remapRefs(const engine::RefRemap& map) {
    map.apply(gm);
    for (auto& r : furnitureTypeButtons)
        map.apply(r);
    map.apply(buttonRoot);
    map.apply(furnitureButtonManager);
}

} // namespace game
