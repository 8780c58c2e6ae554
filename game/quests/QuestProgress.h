// How far a quest has come, from what the house holds now. Pure rules: the quest board asks
// them at every refresh.
//
//   type "item"      the inventory's count of `requireName` (0 when the entry is gone, so a
//                    count that drops is shown dropped)
//   type "houseDIY"  the placed pieces that count: named `requireName`, or, with a
//                    `requireKind`, of that catalogue sub-type (type1)
//   any other type   0: such a quest can never be turned in
#pragma once

#include "game/quests/QuestData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class Inventory;

// A piece standing in the house, as the furniture quests see it.
struct PlacedPiece {
    std::string name;  // the catalogue key
    std::string type1; // its catalogue sub-type
};

int32_t questProgress(const QuestData& quest, const Inventory& inventory,
                      const std::vector<PlacedPiece>& placed);

bool questFulfilled(const QuestData& quest, int32_t progress);

} // namespace game
