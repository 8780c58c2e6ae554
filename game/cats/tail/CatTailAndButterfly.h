// The tail game's director: the butterfly flies in along its path, the overlay comes in and the
// player wags the tail until the bar is full; then the butterfly flies out along splineOut, the
// grandmother's shadow comes (with the dreamy camera), and the game goes back to the house.
//
//   start          wait waitSeconds + the butterfly's path, then the overlay fades in
//   CompleteEvent  the butterfly takes splineOut and flies; after waitSeconds + that path the
//                  shadow shows (its own path animator moves it); after waitSeconds + the
//                  shadow's path the scene `returnScene` is loaded
// All waits are on real time. The director also sets the time scale to 1 when it starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class PathAnimator;
class SplinePath;
} // namespace engine

namespace game {

class GrandmaCameraController;
class TailUIController;

class CatTailAndButterfly final : public engine::Component {
    ENGINE_COMPONENT(CatTailAndButterfly)
public:
    enum class Step { FlyingIn, Wagging, FlyingOut, Shadow, Leaving };

    engine::Ref<engine::PathAnimator> butterfly;
    engine::Ref<engine::SplinePath> splineOut, splineIn;
    float waitSeconds = 1;
    engine::Ref<TailUIController> tailUI;
    engine::Ref<engine::GameObject> grandmaShadow;
    engine::Ref<GrandmaCameraController> grandmaCamera; // the dream comes with the shadow
    std::string returnScene = "mainScene";

    void Start() override;
    void remapRefs(const engine::RefRemap& map) override;

    Step step() const { return step_; }

private:
    engine::Coroutine flyIn();
    engine::Coroutine flyOut();

    Step step_ = Step::FlyingIn;
};

} // namespace game
