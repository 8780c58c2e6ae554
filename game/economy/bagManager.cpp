/*
 * Plays out the player's answer in the dialogue through callbacks and optional references, each
 * checked before use. A sale first empties the selected slots, then pays and reports once for the
 * whole sale, and only then moves the dialogue on.
 */
#include "game/economy/bagManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/FishCoinController.h"
#include "game/economy/itemButton.h"

namespace game {

namespace {
constexpr engine::Color kClear{1, 1, 1, 0};
}

void bagManager::preSell() {
    if (m_scene2) m_scene2(kOfferLine);
    gameObject().SetActive(false);
}

void bagManager::sell() {
    bool sold = false;
    for (size_t i = 0; i < itemButtons.size(); ++i) {
        itemButton* slot = itemButtons[i].get();
        if (!slot || !slot->m_selected) continue;
        // Clearing the selection also keeps a second press of sell from paying again for the same
        // slot.
        slot->unselect();
        if (engine::ui::Image* icon = slot->icon.get()) icon->setColor(kClear);
        if (engine::ui::Text* count = slot->m_text.get()) count->setText("");
        if (engine::ui::Image* bg = slot->bg.get(); bg && spriteEmpty) bg->setSprite(spriteEmpty);
        if (engine::ui::Button* b = slot->button.get()) b->setInteractable(false);
        if (soldSlot) soldSlot(int(i));
        sold = true;
    }
    // Three emptied slots still bring 100 coins, not 300. The coins go in before afterSale, so
    // whatever it saves can include them.
    if (sold) {
        if (FishCoinController* purse = fishCoins.get()) purse->Add(kSalePrice);
        if (afterSale) afterSale();
    }
    if (m_scene2) m_scene2(kThanksLine);
}

void bagManager::notSell() {
    resetButtons();
    if (m_scene2) m_scene2(kNotSellingLine);
    gameObject().SetActive(false);
}

} // namespace game
