/*
 * Pushes the three wave settings into the water material every frame, so a value changed at run
 * time takes effect at the next Update(); until Awake() has found a surface, Update() does
 * nothing.
 */
#include "game/minigames/fishing/WaterWaveController.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/effects/WaterSurface.h"

namespace game::minigames {

void WaterWaveController::Awake() {
    auto* surface = gameObject().getComponent<engine::WaterSurfaceRenderer>();
    if (!surface) {
        log().error("No Renderer component found!");
        return;
    }
    material = surface;
}

void WaterWaveController::Update() {
    engine::WaterSurfaceRenderer* surface = material.get();
    if (!surface) return;
    surface->material().SetFloat("_WaveSpeed", waveSpeed);
    surface->material().SetFloat("_WaveAmount", waveAmount);
    surface->material().SetFloat("_WaveFrequency", waveFrequency);
}

} // namespace game::minigames
