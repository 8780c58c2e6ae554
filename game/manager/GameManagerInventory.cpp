// The game manager's side of the inventory (game/inventory holds the lists and their rules): the
// panel's buttons are rebuilt after a change the player should see, fish coins go to the house
// screen's count; and the pictures of items on buttons and goods.
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/items/ItemLibrary.h"
#include "game/house/catalogue/FurnitureLibrary.h"
#include "game/house/catalogue/PictureManager.h"
#include "game/manager/GameManager.h"

#include <algorithm>

namespace game {

namespace {

// Item pictures on buttons are fitted to this many pixels on their larger side.
constexpr float kFittedPictureSide = 120;

// The picture of a goods button: its child "Image", else the first image below it.
engine::ui::Image* goodsImageOf(engine::GameObject& button) {
    if (engine::GameObject* child = button.find("Image"))
        if (auto* image = child->getComponent<engine::ui::Image>()) return image;
    for (size_t i = 0; i < button.childCount(); ++i)
        if (auto* image = button.child(i)->getComponentInChildren<engine::ui::Image>(true)) return image;
    return button.getComponent<engine::ui::Image>();
}

} // namespace

// The inventory is this object's own member and a copy of it carries no listener, so `this`
// outlives every call. A purse the scene wired before Awake (the economy's) stays.
void GameManager::wireInventory() {
    inventory.setLog(&log());
    inventory.addListener([this](const InventoryChange& change) {
        if (!change.quiet && reloadFurnitureButtons) reloadFurnitureButtons();
    });
    if (!inventory.fishCoins)
        inventory.fishCoins = [this](int32_t num, bool quiet) {
            xiaoyugan += num;
            if (!quiet) showXiaoyugan();
        };
}

void GameManager::showXiaoyugan() {
    if (auto* label = textXiaoyugan.get()) label->setText(std::to_string(xiaoyugan));
}

void GameManager::loadUIImage(engine::ui::Image& image, const std::string& name) {
    PictureManager* pictures = pictureManager.get();
    engine::SpritePtr sprite = pictures ? pictures->lastSprite(name) : nullptr;
    if (!sprite) {
        log().warning("缺少图片：" + name);
        return;
    }
    image.setSprite(sprite);
    image.setNativeSize();
    float width = engine::ui::rectTransformOf(image.gameObject()).size().x;
    if (width > 0) image.transform().setLocalScale({100.0f / width, 100.0f / width, 1});
}

void GameManager::setImage(engine::ui::Image& image, const std::string& name) {
    if (setImageHandler) {
        setImageHandler(image, name);
        return;
    }
    // The last loaded picture of that name, at native size, then fitted: its larger side 120 px.
    // Without one the image keeps whatever it showed (checkImage reports the gap).
    PictureManager* pictures = pictureManager.get();
    engine::SpritePtr sprite = pictures ? pictures->lastSprite(name) : nullptr;
    if (!sprite) return;
    image.setSprite(std::move(sprite));
    image.setNativeSize();
    auto& rect = engine::ui::rectTransformOf(image.gameObject());
    engine::Vec2 size = rect.sizeDelta();
    float larger = std::max(size.x, size.y);
    if (larger > 0) rect.setSizeDelta(size * (kFittedPictureSide / larger));
}

void GameManager::loadGoods() {
    size_t food = 0, furnitureButtons = 0;
    for (const std::string& name : goodsData) {
        const Item* item = ItemLibrary::returnItem(name);
        if (!item) {
            log().warning("GameManager: the goods \"" + name + "\" are not in the item catalogue; skipped");
            continue;
        }
        engine::GameObject* button = nullptr;
        if (item->type0 == "food") {
            if (food < goodsButtonFood.size()) button = goodsButtonFood[food].get();
            ++food;
        } else if (item->type0 == "furniture") {
            if (furnitureButtons < goodsButtonFurniture.size())
                button = goodsButtonFurniture[furnitureButtons].get();
            ++furnitureButtons;
        } else {
            continue;
        }
        if (!button) {
            log().warning("GameManager: no goods button left for \"" + name + "\"");
            continue;
        }
        if (engine::ui::Image* image = goodsImageOf(*button)) setImage(*image, name);
        if (engine::GameObject* badge = button->find("price")) {
            badge->SetActive(true);
            if (auto* label = badge->getComponentInChildren<engine::ui::Text>(true))
                label->setText(std::to_string(item->price));
        }
    }
}

} // namespace game
