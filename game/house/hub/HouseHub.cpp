/*
 * Looks the hub up afresh on each call, camera first, so callers must be ready for null.
 */
#include "game/house/hub/HouseHub.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace game {

HouseHub* HouseHub::of(engine::Scene& scene) {
    if (auto* camera = engine::Camera::main(scene))
        if (auto* hub = camera->gameObject().getComponent<HouseHub>()) return hub;
    return scene.findObjectOfType<HouseHub>(true);
}

} // namespace game
