/*
 * Counts a quest's progress afresh from the inventory or the placed pieces; judging the count is a
 * separate step.
 */
#include "game/quests/QuestProgress.h"

#include "game/inventory/Inventory.h"

namespace game {

int32_t questProgress(const QuestData& quest, const Inventory& inventory,
                      const std::vector<PlacedPiece>& placed) {
    if (quest.type == QuestData::kItem) return inventory.itemCount(quest.requireName);
    if (quest.type != QuestData::kHouseDIY) return 0;
    int32_t n = 0;
    for (const PlacedPiece& piece : placed) {
        bool counts =
            quest.requireKind.empty() ? piece.name == quest.requireName : piece.type1 == quest.requireKind;
        n += counts ? 1 : 0;
    }
    return n;
}

bool questFulfilled(const QuestData& quest, int32_t progress) {
    // A requirement of 0 still needs progress 1, since 0 >= 0 would pass with nothing there.
    return quest.requireNum > 0 ? progress >= quest.requireNum : progress > 0;
}

} // namespace game
