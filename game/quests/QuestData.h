// One quest of the cats' chain, and the chain itself.
//
// A quest asks either for items from the inventory (type "item": `requireNum` of `requireName`)
// or for furniture standing in the house (type "houseDIY": `requireNum` placed pieces). A
// furniture quest with a `requireKind` counts any placed piece of that catalogue sub-type
// (`type1`), so "放置一个猫砂盆" is met by whichever litter box the player likes; `requireName`
// is then only the picture the quest shows. Turning a quest in activates `nextQuestIndex`; an
// index the table has no quest for ends the chain.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct QuestData {
    std::string provider;    // the cat that asks
    std::string describe;    // the request text
    std::string requireName; // the item, or the furniture picture shown
    int32_t requireNum = 1;
    std::string reward0;
    int32_t rewardNum0 = 0;
    std::string reward1;
    int32_t rewardNum1 = 0;
    std::string reward2;
    int32_t rewardNum2 = 0;
    int32_t nextQuestIndex = -1;
    std::string type;        // kItem or kHouseDIY
    std::string requireKind; // houseDIY: the catalogue type1 that counts ("" = requireName only)

    static constexpr const char* kItem = "item";
    static constexpr const char* kHouseDIY = "houseDIY";

    // The rewards whose name is not "", in slot order.
    struct Reward {
        std::string name;
        int32_t num = 0;
        bool operator==(const Reward&) const = default;
    };
    std::vector<Reward> rewards() const;
};

// The chain every house starts with: 比比 wants a fresh purple sweet potato, then a litter box
// twice. Each pays 20 fish coins.
std::vector<QuestData> makeQuestTable();

// The active list of a house whose save holds none yet: the chain's first quest.
std::vector<int32_t> startingQuests();

} // namespace game
