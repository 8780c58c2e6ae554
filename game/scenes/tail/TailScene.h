// "tailScene": the tail game. The cat sits in the garden at dusk, seen from behind; a butterfly
// flies in, the player wags the cat's tail by dragging it until the bar is full, the butterfly
// flies away, the grandmother's shadow comes in a dream, and the game goes back to the house.
#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Scene;
struct LaunchOptions;
} // namespace engine

namespace game {

class CatTailAndButterfly;
class GrandmaCameraController;
class ProgressBarController;
class TailController;
class TailUIController;

struct TailSceneParts {
    engine::Ref<CatTailAndButterfly> director;
    engine::Ref<TailUIController> overlay;
    engine::Ref<TailController> tail;
    engine::Ref<ProgressBarController> bar;
    engine::Ref<GrandmaCameraController> dream;
};

TailSceneParts buildTailSceneParts(engine::Scene& scene);
void buildTailScene(engine::Scene& scene, const engine::LaunchOptions& options);

} // namespace game
