/*
 * Shows one quest in the panel and passes its button presses on to the board. loadData copies the
 * quest, fills the texts and pictures and hooks up the buttons; after that updateNum and setHelp
 * change only the count, the confirm button and the helper's offer. Widget references are checked
 * before use, so an entry lacking one still works with the rest.
 */
#include "game/quests/QuestUnit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/quests/QuestBoard.h"

#include <array>

namespace game {

std::string questProgressText(int32_t num, int32_t requestNum) {
    const char* colour = num < requestNum ? "<color=red>" : "<color=#222222>";
    // std::to_string gives the first + a std::string on its right, so this joins text and does not
    // add to a pointer.
    return colour + std::to_string(num) + "</color>/" + std::to_string(requestNum);
}

void QuestUnit::loadData(const QuestData& quest, QuestBoard& board) {
    quest_ = quest;
    board_ = &board;
    if (auto* t = describe.get()) t->setText(quest.describe);
    if (auto* t = provider.get()) t->setText(quest.provider);
    requestNum = quest.requireNum;
    if (auto* i = m_image.get()) board.showPicture(*i, quest.requireName);
    std::array<engine::ui::Image*, 3> pictures{reward0.get(), reward1.get(), reward2.get()};
    std::array<engine::ui::Text*, 3> labels{rewardNum0.get(), rewardNum1.get(), rewardNum2.get()};
    std::vector<QuestData::Reward> rewards = quest.rewards();
    // The template's reward slots are hidden; a reward shows its slot.
    for (size_t k = 0; k < pictures.size(); ++k) {
        // rewards() has no gaps, so slot k shows the k-th named reward; a quest with one reward of
        // 20 shows x20 in the first slot and hides the other two.
        bool shown = k < rewards.size();
        if (engine::ui::Image* p = pictures[k]) {
            p->gameObject().SetActive(shown);
            if (shown) board.showPicture(*p, rewards[k].name);
        }
        if (engine::ui::Text* l = labels[k]) {
            l->gameObject().SetActive(shown);
            if (shown) l->setText("x" + std::to_string(rewards[k].num));
        }
    }
    type = quest.type;
    nextQuestIndex = quest.nextQuestIndex;
    if (auto* b = confirm.get()) {
        engine::Ref<QuestUnit> self = this;
        // The listener holds a Ref, not this, so a press after the unit has gone finds nothing and
        // does nothing.
        b->onClick.addListener([self] {
            if (QuestUnit* u = self.get()) u->getReward();
        });
    }
    if (auto* b = helper.get()) {
        engine::Ref<QuestUnit> self = this;
        b->onClick.addListener([self] {
            if (QuestUnit* u = self.get()) u->helperPressed();
        });
    }
    setHelp(Help::None);
    // Needs requestNum from above, since the count is compared with it.
    updateNum(0);
}

void QuestUnit::updateNum(int32_t num) {
    shownNum_ = num;
    if (auto* t = requestText.get()) t->setText(questProgressText(num, requestNum));
    if (auto* b = confirm.get()) b->setInteractable(num >= requestNum);
}

void QuestUnit::setHelp(Help help, int32_t price) {
    help_ = help;
    if (auto* b = helper.get()) b->gameObject().SetActive(help != Help::None);
    if (auto* t = helperText.get()) {
        if (help == Help::Buy) t->setText("买一个 " + std::to_string(price) + "小鱼干");
        if (help == Help::Place) t->setText("去摆放");
    }
}

void QuestUnit::getReward() {
    // The board may remove this unit during the call, so nothing touches its members afterwards.
    if (QuestBoard* b = board_.get()) b->turnIn(*this);
}

void QuestUnit::helperPressed() {
    QuestBoard* b = board_.get();
    if (!b) return;
    // The offer as the player saw it: buying refreshes the entry, which may change the offer.
    Help offered = help_;
    // If a purchase turned Buy into Place, reading help_ again below would also close the panel.
    if (offered == Help::Buy) b->buyFor(*this);
    if (offered == Help::Place) b->goPlace();
}

void QuestUnit::remapRefs(const engine::RefRemap& map) {
    map.apply(describe);
    map.apply(provider);
    map.apply(requestText);
    map.apply(m_image);
    map.apply(confirm);
    map.apply(reward0);
    map.apply(reward1);
    map.apply(reward2);
    map.apply(rewardNum0);
    map.apply(rewardNum1);
    map.apply(rewardNum2);
    map.apply(helper);
    map.apply(helperText);
}

} // namespace game
