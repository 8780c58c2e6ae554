/*
 * Makes one button per storey, carries the tapped button's number into a confirmation dialog, and
 * has that storey emptied once the player confirms. The number travels as text: the button's label
 * goes through the "selectFloor" message into floorID, and confirmEmptyStorey reads it back from
 * there when no cleanButton is set. Closing deactivates the selector's own object and opening
 * enables it again, which is when the buttons are rebuilt from the current storey count.
 */
#include "game/house/furniture/selectFloorManager.h"

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/cleanFurnitureButton.h"
#include "game/house/storeys/FloorsManager.h"

namespace game {

void selectFloorButton::sendmessage() {
    std::string text = buttonText ? buttonText->text() : std::string();
    SendMessageUpwards("selectFloor", text);
}

void selectFloorButton::remapRefs(const engine::RefRemap& map) {
    map.apply(buttonText);
}

void selectFloorManager::Awake() {
    onMessage("selectFloor", [](engine::Component& self, const std::any& arg) {
        // The pointer form of any_cast gives null when the payload is not a std::string, so such a
        // message shows an empty id instead of throwing.
        const auto* id = std::any_cast<std::string>(&arg);
        static_cast<selectFloorManager&>(self).selectFloor(id ? *id : std::string());
    });
}

void selectFloorManager::OnEnable() {
    if (buttonTemplate && buttonRoot && floorsManager) rebuildButtons();
}

void selectFloorManager::selectFloor(const std::string& id) {
    if (auto* dialog = selectFloorConfirm.get()) dialog->SetActive(true);
    if (auto* text = floorID.get()) text->setText(id);
}

void selectFloorManager::confirmEmptyStorey() {
    // A set cleanButton takes precedence and is not told the storey here. Otherwise the label is
    // parsed, and text that gives no index empties nothing. The dialog closes on every path.
    if (cleanFurnitureButton* button = cleanButton.get()) {
        button->cleanFurnitures();
    } else {
        std::string text = floorID ? floorID->text() : std::string();
        std::optional<int> storey = storeyIndexOf(text);
        if (!storey)
            log().warning("selectFloorManager: \"" + text + "\" is no storey number; nothing is emptied");
        else if (FurnitureManager* manager = fm.get())
            manager->cleanFurnitures(*storey);
    }
    closeDialog();
}

void selectFloorManager::closeDialog() {
    if (auto* dialog = selectFloorConfirm.get()) dialog->SetActive(false);
    gameObject().SetActive(false);
}

void selectFloorManager::selfDestroy() {
    gameObject().SetActive(false);
}

void selectFloorManager::rebuildButtons() {
    // The old copies go before the references are checked, so a missing template, root or floors
    // manager leaves the selector without buttons.
    for (auto& b : buttons_)
        if (auto* o = b.get()) engine::Destroy(o);
    buttons_.clear();
    FloorsManager* floors = floorsManager.get();
    engine::GameObject* root = buttonRoot.get();
    if (!buttonTemplate || !floors || !root) return;
    for (int i = 0; i < floors->storeyCount(); ++i) {
        engine::GameObject* copy = scene().Instantiate(*buttonTemplate, root);
        copy->setName("storey " + std::to_string(i + 1));
        auto* button = copy->getComponent<selectFloorButton>();
        if (!button) button = copy->addComponent<selectFloorButton>();
        if (!button->buttonText) button->buttonText = copy->getComponentInChildren<engine::ui::Text>(true);
        if (auto* text = button->buttonText.get()) text->setText(std::to_string(i + 1));
        if (auto* click = copy->getComponent<engine::ui::Button>()) {
            // Listeners already on the copy are dropped so that one tap sends one message. The
            // handler holds a Ref and tests it at click time, since a rebuild destroys these
            // buttons.
            click->onClick.removeAllListeners();
            engine::Ref<selectFloorButton> target(button);
            click->onClick.addListener([target] {
                if (auto* b = target.get()) b->sendmessage();
            });
        }
        buttons_.emplace_back(copy);
    }
}

void selectFloorManager::remapRefs(const engine::RefRemap& map) {
    map.apply(selectFloorConfirm);
    map.apply(floorID);
    map.apply(buttonRoot);
    map.apply(floorsManager);
    map.apply(fm);
    map.apply(cleanButton);
}

} // namespace game
