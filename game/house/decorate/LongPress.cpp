/*
 * Times a press on a panel button and, once it has lasted long enough, makes the drag icon and
 * hands the item's key and button over to it. The pointer events only set or clear isDown;
 * Update() compares the clock and calls takeOut(). From then on pickup blocks further icons until
 * the dragUI clears it. Only the label's number changes here, and dragUI counts on that when it
 * puts the unit back.
 */
#include "game/house/decorate/LongPress.h"

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/house/decorate/FurnitureButton.h"
#include "game/house/decorate/dragUI.h"
#include "game/house/hub/HouseHub.h"

namespace game {

void LongPress::Awake() {
    if (!furnitureButton) furnitureButton = gameObject().getComponent<FurnitureButton>();
    if (!gm) {
        if (auto* camera = engine::Camera::main(scene())) gm = camera->gameObject().getComponent<HouseHub>();
        if (!gm) gm = scene().findObjectOfType<HouseHub>(true);
    }
}

void LongPress::OnPointerDown(engine::ui::PointerEventData&) {
    isDown = true;
    lastIsDownTime = float(time().unscaledTime);
}

void LongPress::OnPointerUp(engine::ui::PointerEventData&) {
    isDown = false;
}
void LongPress::OnPointerExit(engine::ui::PointerEventData&) {
    isDown = false;
}

void LongPress::Update() {
    // While pickup is set, holding on cannot take out a second unit.
    if (!isDown || pickup) return;
    const float now = float(time().unscaledTime);
    if (now - lastIsDownTime < delay) return;
    takeOut();
    lastIsDownTime = now;
}

void LongPress::takeOut() {
    HouseHub* g = gm.get();
    FurnitureButton* button = furnitureButton.get();
    if (!g || !button || !g->furnitureImage) {
        log().warning("LongPress: no game manager, button or icon template; nothing is taken out");
        isDown = false;
        return;
    }
    pickup = true;
    engine::GameObject* icon = scene().Instantiate(*g->furnitureImage, g->furnitureUI.get());
    // The position must be set before drag(), which records the distance from the icon to the
    // pointer.
    icon->transform().setPosition(gameObject().transform().position());
    auto* drag = icon->getComponent<dragUI>();
    if (!drag) {
        log().error("LongPress: the icon template has no dragUI");
        engine::Destroy(icon);
        pickup = false;
        return;
    }
    m_dragUI = drag;
    drag->longPress = this;
    drag->furnitureButton = button;
    drag->key = button->itemKey;
    drag->drag();
    if (engine::ui::Image* image = drag->image.get()) {
        engine::SpritePtr sprite;
        if (engine::ui::Image* picture = button->furniture.get()) sprite = picture->sprite();
        // Without a picture the player still sees what they hold: a plain card.
        if (!sprite) sprite = engine::Sprite::solid({300, 300});
        image->setSprite(sprite);
        image->setNativeSize();
        icon->transform().setLocalScale({kIconScale, kIconScale, 1});
    }
    // Needs the key assigned above: the entry found here decides whether the icon becomes a piece
    // or is laid on a wall or floor.
    drag->lookUpItem();
    if (auto* scroll = g->scrollRect.get()) scroll->setHorizontal(false);
    const int32_t count = button->shownCount();
    // At 1 the button is hidden, not destroyed, and its label goes to 0, so that
    // dragUI::backInPanel() can show it again and count back up to 1.
    if (count == 1) button->gameObject().SetActive(false);
    button->showCount(count - 1);
}

void LongPress::remapRefs(const engine::RefRemap& map) {
    map.apply(furnitureButton);
    map.apply(gm);
    map.apply(m_dragUI);
}

} // namespace game
