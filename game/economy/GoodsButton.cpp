/*
 * Sells the item named by the sprite on the card. buttonPressed opens the confirm button, and
 * Perchase looks the name up, checks the purse and only then moves item and coins. A sold card
 * hides its picture, and showsPicture then keeps further presses from opening anything.
 */
#include "game/economy/GoodsButton.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/items/ItemLibrary.h"
#include "game/economy/FishCoinController.h"

#include <algorithm>

namespace game {

namespace {
void setActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) g->SetActive(on);
}
} // namespace

void GoodsButton::remapRefs(const engine::RefRemap& map) {
    map.apply(image);
    map.apply(prize);
    map.apply(num);
    map.apply(perchase);
}

bool GoodsButton::showsPicture() const {
    engine::ui::Image* i = image.get();
    return i && i->gameObject().activeSelf() && i->sprite();
}

std::string GoodsButton::itemName() const {
    engine::ui::Image* i = image.get();
    return i && i->sprite() ? i->sprite()->name : "";
}

void GoodsButton::buttonPressed() {
    // This card's own confirm button is hidden too, and comes back below only if a picture is on
    // show.
    if (allCards)
        for (GoodsButton* card : allCards())
            setActive(card->perchase, false);
    if (showsPicture()) setActive(perchase, true);
}

void GoodsButton::buttonUnpressed() {
    if (showsPicture()) setActive(perchase, false);
}

void GoodsButton::Perchase() {
    std::string name = itemName();
    const Item* item = ItemLibrary::returnItem(name);
    if (!item) {
        engine().log().warning("GoodsButton: \"" + name + "\" is not in the item catalogue; nothing sold");
        return;
    }
    FishCoinController* purse = fishCoins.get();
    if (!purse || !purse->CheckPrice(item->price)) return;
    // Removes the first match only: a second copy of the same good stays listed, and a name
    // missing from the list does not stop the sale.
    if (std::vector<std::string>* goods = goodsData ? goodsData() : nullptr)
        if (auto it = std::find(goods->begin(), goods->end(), name); it != goods->end()) goods->erase(it);
    if (receiveItem) receiveItem(name);
    purse->Minus(item->price);
    setActive(perchase, false);
    if (engine::ui::Image* i = image.get()) i->gameObject().SetActive(false);
    setActive(prize, false);
}

} // namespace game
