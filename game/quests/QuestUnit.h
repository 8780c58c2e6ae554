// One entry of the quest panel: the request, the required picture, the progress "n/m", the
// rewards, the confirm button (usable once the requirement is met) and a helper button that
// shows the player the way: 买一个 (buy the required thing for its price) or 去摆放 (a piece that
// counts is in the bag: go and place it).
//
// The unit keeps the names and counts of its QuestData: what it takes and what it pays never
// depends on which picture happened to load.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/quests/QuestData.h"

#include <cstdint>
#include <string>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace game {

class QuestBoard;

class QuestUnit final : public engine::Component {
    ENGINE_COMPONENT(QuestUnit)
public:
    // What the helper button offers.
    enum class Help { None, Buy, Place };

    int32_t index = -1; // the table index of the quest shown
    engine::Ref<engine::ui::Text> describe, provider;
    int32_t requestNum = 1;
    engine::Ref<engine::ui::Text> requestText; // "n/m", n red while short
    engine::Ref<engine::ui::Image> m_image;    // the required picture
    engine::Ref<engine::ui::Button> confirm;
    engine::Ref<engine::ui::Image> reward0, reward1, reward2;
    engine::Ref<engine::ui::Text> rewardNum0, rewardNum1, rewardNum2;
    engine::Ref<engine::ui::Button> helper;
    engine::Ref<engine::ui::Text> helperText;
    std::string type;
    int32_t nextQuestIndex = -1;

    // Fills the unit from `quest`; it shows progress 0 until the next refresh.
    void loadData(const QuestData& quest, QuestBoard& board);
    // Shows progress `num` and makes the confirm button usable exactly when num >= requestNum.
    void updateNum(int32_t num);
    // The helper button's offer, set by the board at each refresh.
    void setHelp(Help help, int32_t price = 0);
    // The confirm button: the board turns the quest in (it checks the requirement again).
    void getReward();

    const QuestData& quest() const { return quest_; }
    int32_t shownNum() const { return shownNum_; }
    Help help() const { return help_; }

    void remapRefs(const engine::RefRemap& map) override;

private:
    void helperPressed();
    QuestData quest_;
    int32_t shownNum_ = 0;
    Help help_ = Help::None;
    engine::Ref<QuestBoard> board_;
};

// The progress label's text: "<color=red>0</color>/1" while short, "<color=#222222>2</color>/1" once met.
std::string questProgressText(int32_t num, int32_t requestNum);

} // namespace game
