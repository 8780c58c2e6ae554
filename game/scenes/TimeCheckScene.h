// "TimeCheck": the developer screen that asks the time server once a button is pressed and shows
// the answer (TestScript). Not on the way of a player; open it with --scene TimeCheck.
#pragma once

#include "engine/app/LaunchOptions.h"

namespace engine {
class Scene;
}

namespace game {

inline constexpr const char* kTimeCheckSceneName = "TimeCheck";

void buildTimeCheckScene(engine::Scene& scene, const engine::LaunchOptions& options);

} // namespace game
