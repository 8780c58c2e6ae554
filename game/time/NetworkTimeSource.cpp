/*
 * Searches the live scenes for a component that can be cast to NetworkTimeSource and returns it as
 * a plain Component.
 */
#include "game/time/NetworkTimeSource.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace game {

engine::Component* findNetworkTimeSource(engine::Engine& engine) {
    engine::Component* found = nullptr;
    engine.scenes().forEachLive([&](engine::Scene& scene) {
        // The callback cannot stop the walk, so later scenes are passed over; otherwise the last
        // match would win.
        if (found) return;
        for (auto* c : scene.findObjectsOfType<engine::Component>(true))
            if (dynamic_cast<NetworkTimeSource*>(c)) {
                found = c;
                return;
            }
    });
    return found;
}

} // namespace game
