/*
 * Runs one goods card: Start finds its parts by child name and draws it, Active opens the button
 * for the current mode, and Buy passes the good to the ShopController. A count of -1 marks a good
 * without a stock count: its count label is hidden and Buy leaves the number alone. Stock lives in
 * the item, and Update copies it to the label.
 */
#include "game/economy/ShopItemController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
void setActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.get()) g->SetActive(on);
}
} // namespace

// Null when the object or its Text is missing; the callers test for it.
engine::ui::Text* ShopItemController::textOf(const engine::Ref<engine::GameObject>& o) const {
    engine::GameObject* g = o.get();
    return g ? g->getComponentInChildren<engine::ui::Text>(true) : nullptr;
}

void ShopItemController::Start() {
    // These lookups come first, because the drawing below works through the references they fill.
    engine::GameObject& me = gameObject();
    activeButtonGO = me.find("ActiveButton");
    descriptionImageGO = me.find("DescriptionImage");
    buyButtonGO = me.find("BuyButton");
    sellButtonGo = me.find("SellButton");
    priceGO = me.find("Price");
    countGO = me.find("Count");
    if (!shop)
        if (engine::GameObject* tagged = scene().findWithTag("Shop", true))
            shop = tagged->getComponent<ShopController>();
    setActive(buyButtonGO, false);
    setActive(sellButtonGo, false);
    if (soldOut())
        showSoldOut();
    else
        showFace();
}

void ShopItemController::showFace() {
    if (!item || buyOrSell != ShopController::Menu::Buy) return;
    ShopController* s = shop.get();
    // A picture that cannot be found leaves the card's present sprite in place.
    if (engine::GameObject* d = descriptionImageGO.get())
        if (auto* image = d->getComponent<engine::ui::Image>(); image && s && s->pictureOf)
            if (engine::SpritePtr sprite = s->pictureOf(imagePathPrefix + item->image))
                image->setSprite(sprite);
    if (engine::ui::Text* price = textOf(priceGO)) price->setText(std::to_string(item->buyPrice));
    setActive(countGO, item->count != -1);
    if (engine::ui::Text* count = textOf(countGO)) count->setText(std::to_string(item->count));
}

void ShopItemController::showSoldOut() {
    setActive(activeButtonGO, false);
    // May still be open when the last piece has just been bought.
    setActive(buyButtonGO, false);
    setActive(priceGO, false);
    setActive(countGO, false);
    ShopController* s = shop.get();
    if (engine::GameObject* d = descriptionImageGO.get())
        if (auto* image = d->getComponent<engine::ui::Image>(); image && s && s->pictureOf)
            if (engine::SpritePtr sprite = s->pictureOf(soldoutImagePath)) image->setSprite(sprite);
}

void ShopItemController::Update() {
    if (!item || item->count == -1) return;
    if (engine::ui::Text* count = textOf(countGO)) {
        std::string text = std::to_string(item->count);
        if (count->text() != text) count->setText(std::move(text));
    }
}

void ShopItemController::Active() {
    // Reported even for a sold-out card, so the card pressed before still closes its buttons.
    if (ShopController* s = shop.get()) s->OnActiveItem(*this);
    if (soldOut()) return;
    setActive(buyButtonGO, buyOrSell == ShopController::Menu::Buy);
    setActive(sellButtonGo, buyOrSell == ShopController::Menu::Sell);
}

void ShopItemController::Inactive() {
    setActive(buyButtonGO, false);
    setActive(sellButtonGo, false);
}

void ShopItemController::Buy() {
    ShopController* s = shop.get();
    if (!item || !s || soldOut()) return;
    // Stock falls only after the shop has taken the price, so a refused purchase leaves it as it
    // was. A count of 3 becomes 2 here, and Update writes the new label.
    if (!s->OnBuyingItem(*item)) return;
    if (item->count != -1) --item->count;
    if (soldOut()) showSoldOut();
}

} // namespace game
