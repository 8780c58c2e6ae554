/*
 * Builds the quest chain and packs a quest's three reward slots into a list; a quest's place in
 * the table is the index the others name in nextQuestIndex, so moving an entry means renumbering
 * the links and startingQuests.
 */
#include "game/quests/QuestData.h"

namespace game {

std::vector<QuestData::Reward> QuestData::rewards() const {
    std::vector<Reward> out;
    // Slots are tested by name alone and leave no gaps: with only reward0 and reward2 set, reward2
    // comes second.
    for (const auto& [name, num] :
         {std::pair{&reward0, rewardNum0}, std::pair{&reward1, rewardNum1}, std::pair{&reward2, rewardNum2}})
        if (!name->empty()) out.push_back({*name, num});
    return out;
}

std::vector<QuestData> makeQuestTable() {
    // The litter-box quests show the plain cardboard box, the one a new player can afford first.
    constexpr const char* kLitterBox = "221破旧纸箱猫砂盆";
    QuestData potato{.provider = "比比",
                     .describe = "想吃新鲜的紫薯",
                     .requireName = "zishu",
                     .requireNum = 1,
                     .reward0 = "xiaoyugan",
                     .rewardNum0 = 20,
                     .nextQuestIndex = 1,
                     .type = QuestData::kItem};
    QuestData box{.provider = "比比",
                  .describe = "放置一个猫砂盆",
                  .requireName = kLitterBox,
                  .requireNum = 1,
                  .reward0 = "xiaoyugan",
                  .rewardNum0 = 20,
                  .nextQuestIndex = 2,
                  .type = QuestData::kHouseDIY,
                  .requireKind = "toilet"};
    QuestData secondBox = box;
    // The links run 0, 1, 2, 3; with three entries, 3 names no quest and the chain ends.
    secondBox.nextQuestIndex = 3;
    return {potato, box, secondBox};
}

std::vector<int32_t> startingQuests() {
    return {0};
}

} // namespace game
