// One goods card of the tabbed shop: picture, price and units left ("Price", "Count" children),
// its buy and sell buttons shown while it is the active card. Sold out (count 0): the buttons,
// price and count hide and the picture becomes the sold-out sign. A count of -1 is unlimited.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/Shop.h"
#include "game/economy/ShopController.h"

#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace game {

class ShopItemController final : public engine::Component {
    ENGINE_COMPONENT(ShopItemController)
public:
    std::string soldoutImagePath = "Images/06 shop/sold out";
    std::string imagePathPrefix;
    engine::Ref<engine::GameObject> activeButtonGO, descriptionImageGO, buyButtonGO, sellButtonGo, priceGO,
        countGO;
    ShopController::Menu buyOrSell = ShopController::Menu::Buy;
    ShopItem* item = nullptr; // a good of the shop record (the record outlives the screen)
    engine::Ref<ShopController> shop;

    void Start() override;
    void Update() override;

    void Active();
    void Inactive();
    void Buy();
    bool soldOut() const { return item && item->count == 0; }

private:
    void showFace();
    void showSoldOut();
    engine::ui::Text* textOf(const engine::Ref<engine::GameObject>& o) const;
};

} // namespace game
