/*
 * Builds a tab's cards once at Start and afterwards just switches objects on and off. Which tab is
 * selected is not stored in a field: the state of the \"active\" child is the record, and
 * selected() reads it back. A click shows this tab and then hides the content of its siblings,
 * found through the common parent.
 */
#include "game/economy/ShopTabController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/core/Guid.h"
#include "game/economy/ShopController.h"
#include "game/economy/ShopItemController.h"

#include <algorithm>
#include <cmath>

namespace game {

void ShopTabController::Start() {
    if (!items)
        if (ShopController* s = shop.get()) items = s->listFor(*this);
    // Pointers into the shop's own list, which the cards keep. The list must not grow or shrink
    // afterwards, or they could dangle.
    std::vector<ShopItem*> sorted;
    if (items)
        for (ShopItem& item : *items)
            sorted.push_back(&item);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ShopItem* a, const ShopItem* b) { return a->order < b->order; });
    // A fraction is cut off, so 4.7 gives 4 cards; anything below 1 gives 1, which avoids dividing
    // by zero.
    size_t perRow = rowItemCount >= 1 ? size_t(rowItemCount) : 1;
    // Rounds up: 11 goods at 5 per row give (11 + 4) / 5 = 3 rows, the last with one card.
    rows_ = (sorted.size() + perRow - 1) / perRow;
    engine::GameObject* content = tabContentGO.get();
    engine::GameObject* rowsParent = content && content->childCount() > 0 ? content->child(0) : content;
    if (rowsParent && rowTemplate && itemTemplate)
        for (size_t r = 0; r < rows_; ++r) {
            engine::GameObject* row = scene().Instantiate(*rowTemplate, rowsParent);
            for (size_t k = r * perRow; k < std::min(sorted.size(), (r + 1) * perRow); ++k) {
                engine::GameObject* card = scene().Instantiate(*itemTemplate, row);
                if (auto* c = card->getComponent<ShopItemController>()) {
                    c->item = sorted[k];
                    c->buyOrSell = ShopController::Menu::Buy;
                    c->shop = shop;
                }
            }
        }
    show(initActive);
}

bool ShopTabController::selected() const {
    engine::GameObject* on = gameObject().find("active");
    return on && on->activeSelf();
}

void ShopTabController::show(bool on) {
    if (engine::GameObject* a = gameObject().find("active")) a->SetActive(on);
    if (engine::GameObject* i = gameObject().find("inactive")) i->SetActive(!on);
    if (engine::GameObject* c = tabContentGO.get()) c->SetActive(on);
}

void ShopTabController::OnClick() {
    // A second click changes nothing, so a click cannot leave the tabs with none selected.
    if (selected()) return;
    show(true);
    if (engine::GameObject* parent = gameObject().parent())
        for (size_t i = 0; i < parent->childCount(); ++i)
            if (auto* tab = parent->child(i)->getComponent<ShopTabController>(); tab && tab != this)
                tab->show(false);
}

void ShopTabController::GenerateGuid() {
    id = newGuid();
}

} // namespace game
