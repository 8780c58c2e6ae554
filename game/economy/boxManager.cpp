/*
 * Fills a row of slots from two parallel lists and lets slots be selected by index. A slot's
 * message arrives as text, is checked and turned into an index, and toggles that slot. The box
 * compares the live lists with the copies from its last fill in each Update and refills every slot
 * when they differ.
 */
#include "game/economy/boxManager.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/itemButton.h"

#include <any>
#include <charconv>

namespace game {

void ItemGrid::Awake() {
    onMessage("recieveID", [](engine::Component& self, const std::any& arg) {
        // The pointer form of any_cast gives null for an argument of another type, so such a
        // message is ignored instead of throwing.
        if (const auto* id = std::any_cast<std::string>(&arg)) static_cast<ItemGrid&>(self).recieveID(*id);
    });
}

void ItemGrid::recieveID(const std::string& id) {
    size_t index = 0;
    auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), index);
    // The whole text must be a number within the grid: "3" passes, while "", "-1" and "3a" are
    // refused.
    if (ec != std::errc{} || end != id.data() + id.size() || index >= itemButtons.size()) {
        engine().log().warning("ItemGrid: no slot \"" + id + "\"");
        return;
    }
    if (itemButton* b = itemButtons[index].get()) b->select();
}

void ItemGrid::resetButtons() {
    for (auto& ref : itemButtons)
        if (itemButton* b = ref.get()) b->unselect();
}

void boxManager::OnEnable() {
    if (gm.names) loadItemData();
}

void boxManager::Update() {
    if (!gm.names || !gm.counts) return;
    // Compares contents, not addresses, so a list edited in place is noticed as well.
    if (gm.names() != shownNames_ || gm.counts() != shownCounts_) loadItemData();
}

void boxManager::loadItemData() {
    // Static, because the references below may bind to these lists.
    static const std::vector<std::string> kNoNames;
    static const std::vector<int32_t> kNoCounts;
    const std::vector<std::string>& names = gm.names ? gm.names() : kNoNames;
    const std::vector<int32_t>& counts = gm.counts ? gm.counts() : kNoCounts;
    // Remembers the lists as given, even where they are longer than the grid; otherwise Update
    // would refill on each frame.
    shownNames_ = names;
    shownCounts_ = counts;
    for (size_t i = 0; i < itemButtons.size(); ++i) {
        itemButton* slot = itemButtons[i].get();
        if (!slot) continue;
        bool filled = i < names.size();
        if (engine::ui::Image* icon = slot->icon.get()) {
            icon->gameObject().SetActive(filled);
            if (filled && gm.loadUIImage) gm.loadUIImage(*icon, names[i]);
        }
        if (engine::ui::Text* count = slot->m_text.get()) {
            count->gameObject().SetActive(filled);
            // A name without a matching count still shows its picture, with an empty count.
            count->setText(filled && i < counts.size() ? std::to_string(counts[i]) : "");
        }
        if (engine::ui::Image* bg = slot->bg.get(); bg && spriteWhite && spriteEmpty)
            bg->setSprite(filled ? spriteWhite : spriteEmpty);
    }
}

} // namespace game
