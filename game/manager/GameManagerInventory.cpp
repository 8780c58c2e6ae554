// The inventory operations of the game manager: two parallel lists, item names (each at most
// once, furniture under its catalogue key) and counts. An entry whose count would reach 0 or less
// leaves both lists. The fish-coin name "xiaoyugan" never becomes an entry: it adds to the
// house screen's fish-coin count.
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

constexpr std::string_view kFishCoins = "xiaoyugan";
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

std::string GameManager::returnItemName(std::string_view name) const {
    return FurnitureLibrary::canonicalItemName(name);
}

int32_t GameManager::itemCount(std::string_view name) const {
    std::string n = returnItemName(name);
    auto it = std::find(itemsData.begin(), itemsData.end(), n);
    if (it == itemsData.end()) return 0;
    size_t i = size_t(it - itemsData.begin());
    return i < itemsNum.size() ? itemsNum[i] : 0;
}

bool GameManager::addToInventory(const std::string& name, int32_t num, bool refresh) {
    std::string n = returnItemName(name);
    auto it = std::find(itemsData.begin(), itemsData.end(), n);
    if (it != itemsData.end()) {
        size_t i = size_t(it - itemsData.begin());
        if (i >= itemsNum.size()) itemsNum.resize(itemsData.size(), 0);
        itemsNum[i] += num;
        if (itemsNum[i] <= 0) {
            itemsData.erase(itemsData.begin() + long(i));
            itemsNum.erase(itemsNum.begin() + long(i));
        }
        if (refresh && reloadFurnitureButtons) reloadFurnitureButtons();
        return false;
    }
    if (n == kFishCoins) {
        xiaoyugan += num;
        if (refresh) showXiaoyugan();
        return true;
    }
    if (num <= 0) {
        log().warning("GameManager: " + std::to_string(num) + " of \"" + n +
                      "\" cannot start an inventory entry");
        return false;
    }
    itemsData.push_back(n);
    itemsNum.push_back(num);
    if (refresh && reloadFurnitureButtons) reloadFurnitureButtons();
    return true;
}

bool GameManager::recieveItem(const std::string& name, int32_t num) {
    return addToInventory(name, num, true);
}

void GameManager::recieveItemBackground(const std::string& name, int32_t num) {
    addToInventory(name, num, false);
}

void GameManager::loseItemBackground(const std::string& name, int32_t num) {
    std::string n = returnItemName(name);
    auto it = std::find(itemsData.begin(), itemsData.end(), n);
    if (it == itemsData.end()) return;
    size_t i = size_t(it - itemsData.begin());
    if (i < itemsNum.size() && num < itemsNum[i]) {
        itemsNum[i] -= num;
        return;
    }
    itemsData.erase(itemsData.begin() + long(i));
    if (i < itemsNum.size()) itemsNum.erase(itemsNum.begin() + long(i));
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
