// The demo scene (it goes once the house exists): an isometric diamond grid, a piece to
// drag that snaps to the cell under it, a Chinese label and a button that logs a line.
#pragma once

#include "engine/app/LaunchOptions.h"

namespace engine {
class Scene;
}

namespace game {

void buildDemoScene(engine::Scene& scene, const engine::LaunchOptions& options);

} // namespace game
