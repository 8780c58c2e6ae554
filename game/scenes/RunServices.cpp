#include "game/scenes/RunServices.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/scenes/ErrorOverlay.h"
#include "game/time/network/TimeManager.h"

namespace game {

TimeManager& addNetworkClock(engine::Scene& scene) {
    auto* manager = scene.createGameObject("TimeManager")->addComponent<TimeManager>();
    if (!scene.engine().time().realTimeFrames) {
        // The setting, read at Awake, brings a server back for the runs that want one.
        manager->serverHost.clear();
        manager->handOverAtNextFrame = true;
    }
    return *manager;
}

void addRunServices(engine::Scene& scene, const engine::LaunchOptions&) {
    addNetworkClock(scene);
    addErrorOverlay(scene);
}

} // namespace game
