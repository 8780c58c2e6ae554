// The level display: the level bar of the house screen, and the level-up panel with its reward.
//
// Level bar: on every gain, level-up and load it shows the current LevelInfo: the bar's fill =
// progress, the level label "{level}级", the experience label "{into} / {to next}" ("已满级" at
// the top level), the progress label "{progress, one decimal}%". A label that is not set is skipped.
//
// Level-up, once for each level crossed (PlayerExperience raises one event per level):
//   - the reward is given at once, so it is never lost, even if the player never looks:
//       level 7         a storey is added above the top one (lit for the time of day)
//       other levels    the next cat is drawn by weight and moves into the house (a storey is
//                       added first when the top one is full); once every name is given, none
//   - the panel shows one reward at a time; several levels at once queue their panels, and
//     closing one shows the next.
// Panel, frame by frame (unscaled time, so it plays over a paused game):
//   new cat      background "animation1" once, the cat (its skin) pops in; when "animation1"
//                completes: "animation2" loops and the close button shows
//   level 7      the new-floor figure loops "2循环"; the close button shows at once
//   level only   as a new cat, with a star in the cat's place (the figure's "default" skin)
// close(): hides the close button, the panel and the new-floor figure, brings the reward's
// storey into view (the new storey, or the new cat's), then shows the next panel.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/progression/LevelInfo.h"
#include "game/progression/LevelUpHouse.h"

#include <deque>
#include <optional>
#include <string>

namespace engine {
class SkeletonAnimation;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace engine

namespace game {

class PlayerExperience;

class ExperienceUI final : public engine::Component {
    ENGINE_COMPONENT(ExperienceUI)
public:
    // The panel's animations, by name.
    static constexpr const char* kBackgroundIntro = "animation1";
    static constexpr const char* kBackgroundLoop = "animation2";
    static constexpr const char* kNewFloorLoop = "2循环";

    // --- level bar
    engine::Ref<engine::ui::Image> experienceBar; // a filled image: fill amount = progress
    engine::Ref<engine::ui::Text> levelText, experienceText, progressText;
    engine::Ref<PlayerExperience> playerExperience; // found in the scene when unset

    // --- level-up panel
    engine::Ref<engine::GameObject> NewCat; // the whole panel
    engine::Ref<engine::SkeletonAnimation> NewCatSpine, NewCatBGSpine, NewFloorSpine;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Text> newCatText, titleText, hintText;
    std::string catName; // the cat just granted

    LevelUpHouse house;

    enum class RewardKind { Cat, Storey, LevelOnly };
    struct Reward {
        int32_t level = 0;
        RewardKind kind = RewardKind::LevelOnly;
        std::string cat;        // RewardKind::Cat
        bool newStorey = false; // the cat needed a storey of its own
        int storey = -1;        // where the reward is: the new storey, or the new cat's
    };

    void Start() override;
    void OnDestroy() override;

    void UpdateUI(const LevelInfo& info);
    // Gives the reward of level info.level and queues its panel.
    void LevelUp(const LevelInfo& info);
    void close();

    bool panelShown() const;
    const std::optional<Reward>& shownReward() const { return shown_; }
    size_t queuedPanels() const { return queue_.size(); }

private:
    void showNext();
    void showCloseButton();
    PlayerExperience* experience();

    std::deque<Reward> queue_;
    std::optional<Reward> shown_;
    uint32_t gainedListener_ = 0, levelListener_ = 0, loadListener_ = 0, levelUpListener_ = 0;
    engine::Ref<PlayerExperience> subscribedTo_;
};

} // namespace game
