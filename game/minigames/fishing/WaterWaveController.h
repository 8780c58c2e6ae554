// On the pond's water: feeds the water surface's material its wave settings every frame, as a
// water shader's properties are fed. Without a water surface on its object it logs
// "No Renderer component found!" once and the water stays still.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class WaterSurfaceRenderer;
}

namespace game::minigames {

class WaterWaveController final : public engine::Component {
    ENGINE_COMPONENT(WaterWaveController)
public:
    float waveSpeed = 1;
    float waveAmount = 0.1f;
    float waveFrequency = 10;
    // The water surface whose own material is fed, found on this object at creation.
    engine::Ref<engine::WaterSurfaceRenderer> material;

    void Awake() override;
    void Update() override;
};

} // namespace game::minigames
