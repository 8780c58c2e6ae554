// The house screen's levels and rewarded ads: the player's experience (a save participant),
// the level bar and level-up panel wired to the cat roster and the storeys, the video buttons
// (100 fish coins under the clock, a new shop stock in the shop) and the local ad provider that
// plays their video. Build it after the economy, whose counter and shop it uses.
#pragma once

#include "engine/core/Ref.h"
#include "game/progression/LevelWidgets.h"

#include <functional>
#include <memory>

namespace engine {
class Scene;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

namespace game {
class PlayerExperience;
class RewardAdButton;
struct MainSceneParts;
namespace ads {
class LocalAdPlayer;
class RewardedAdSdk;
} // namespace ads
namespace decorate {
class DecorationArt;
}
} // namespace game

namespace game::house_scene {

struct HouseProgression {
    engine::Ref<PlayerExperience> experience;
    LevelWidgets levels;
    engine::Ref<RewardAdButton> ads;
    engine::Ref<ads::LocalAdPlayer> adPlayer;
    std::shared_ptr<ads::RewardedAdSdk> sdk;
    engine::Ref<engine::ui::Button> adButton;
    engine::Ref<engine::ui::Text> adRemaining;
    engine::Ref<engine::ui::Button> shopAdButton; // in the shop: a new stock at once
    engine::Ref<engine::ui::Text> shopAdRemaining;
};

struct HouseProgressionOptions {
    // The provider of the videos; null: the local one (its answers chosen by "LocalAdFill").
    std::shared_ptr<ads::RewardedAdSdk> sdk;
    // Pays the video's fish coins; null: the house's fish-coin counter.
    std::function<void(int)> payFishCoins;
};

// Build it before the scene's first frame, so the persistence manager finds the experience.
HouseProgression addProgression(engine::Scene& scene, MainSceneParts& parts,
                                std::shared_ptr<const decorate::DecorationArt> art,
                                const HouseProgressionOptions& options = {});

} // namespace game::house_scene
