// The farm's tap handler. In farm mode a press on the farm (one finger, away from the
// interface) acts on what lies under it, the nearest thing first:
//
//   under the press          pointer holds a seed        otherwise
//   an untouched plot        nothing                     select it: marker on it, dig button
//                                                        over it (fill button hidden)
//   the dig button           -                           dig, unless a dig plays: the digging
//                                                        figure plays "watu" on the plot, its soil
//                                                        shows (clear until the dig ends), the soil
//                                                        collider goes on, the plot's own off
//   dug soil (not busy)      plant the seed there; the   select it: marker, fill button over it
//                            seed stays in hand
//   the fill button          -                           fill, unless a fill plays: the filling
//                                                        figure plays "watu"; soil and crop hide
//   nothing                  nothing (the seed is kept)  nothing
//
// Each figure's end event hides it and finishes its own plot: a dig tints the soil opaque, a
// fill tints it clear and switches the plot's own collider back on. Each tap's flag is cleared
// by its own animation's end (wadiAniPlaying by the digging figure, tianpingPlaying by the
// filling one), so digging and filling go on for as long as the player likes.
//
// In every mode the secondary button closes the seed bag (trigger "in", unless it is already in
// "in"). Leaving farm mode hides the marker and both buttons and drops the seed; a dig or fill
// still playing ends by its own event as usual.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Animator;
class GameObject;
class SkeletonAnimation;
class SpriteRenderer;
struct SkeletonEvent;
struct SkeletonEventData;
} // namespace engine

namespace game {
class MouseController;
}

namespace game::minigames {

class FarmPoint;
struct MinigameHost;

class farmLand final : public engine::Component {
    ENGINE_COMPONENT(farmLand)
public:
    engine::Vec3 mousePosition{};
    engine::Vec3 startPosition{};
    engine::Ref<engine::GameObject> cursor;    // the marker over the selected plot
    engine::Ref<engine::GameObject> digButton; // tag "wadi"
    engine::Ref<engine::Animator> buttonAni;
    engine::Ref<engine::GameObject> fillButton; // tag "tianping"
    engine::Ref<engine::Animator> buttonAni1;
    engine::Ref<engine::GameObject> spineFarm; // the digging figure
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::string eventName = "end";
    const engine::SkeletonEventData* eventData = nullptr;
    engine::Ref<engine::GameObject> spineFarm1; // the filling figure
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation1;
    std::string eventName1 = "end";
    const engine::SkeletonEventData* eventData1 = nullptr;
    bool logDebugMessage = false;
    engine::Ref<FarmPoint> farmPoint;            // the plot last tapped
    engine::Ref<engine::SpriteRenderer> m_soil;  // the soil of the plot being dug
    engine::Ref<engine::SpriteRenderer> m_soil1; // the soil of the plot being filled
    engine::Ref<engine::Animator> seedBag;
    engine::Ref<MouseController> pointer;
    std::shared_ptr<const MinigameHost> gameManager;
    bool wadiAniPlaying = false;  // a dig plays: dig taps wait for its end
    bool tianpingPlaying = false; // a fill plays: fill taps wait for its end
    // Where the buttons stand above the plot they act on (world units).
    engine::Vec3 buttonOffset{0, 1.1f, -1};
    // The crop a seed grows into (the seed picture when empty).
    std::function<engine::SpritePtr(const engine::SpritePtr& seed)> cropFor;
    // Told when a dig starts ("dig") and ends ("dug"), a seed is planted ("plant"), a fill starts
    // ("fill") and ends ("filled"): for a word of feedback.
    std::function<void(const std::string& what)> onAction;

    void Start() override;
    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;

    void playWadiAnimation();
    void HandleAnimationStateEvent(const engine::SkeletonEvent& e);
    void tianpingHandleAnimationStateEvent(const engine::SkeletonEvent& e);

    // The tap of frame-loop step 2 at world point `world` (tests call it through the pointer).
    void tapAt(engine::Vec3 world);
    bool holdingSeed() const;
    void dropSeed();

private:
    void select(FarmPoint& plot, engine::GameObject& button, engine::Animator* ani);
    void dig();
    void fill();
    void finishDig();
    void finishFill();
    void plantOn(FarmPoint& plot);
    void leaveFarm();
    void showAt(engine::GameObject* o, engine::Vec3 world) const;
    engine::Ref<FarmPoint> digging_, filling_;
    bool wasFarming_ = false;
};

} // namespace game::minigames
