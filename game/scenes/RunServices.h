// The objects every scene brings for the whole run of the game: the network clock and the error
// overlay. The first scene's copies survive scene changes; the copies a
// later scene brings remove themselves, so any scene can be the first (--scene).
#pragma once

#include "engine/app/LaunchOptions.h"

namespace engine {
class Scene;
}

namespace game {

class TimeManager;

// Adds the run's services to `scene`. Where frames are not real time (headless runs, tests) the
// network clock asks no server unless the setting "TimeServerHost" names one, and hands an
// answer over at a fixed frame, so such runs repeat exactly.
void addRunServices(engine::Scene& scene, const engine::LaunchOptions& options);

// The network clock alone, as addRunServices places it.
TimeManager& addNetworkClock(engine::Scene& scene);

} // namespace game
