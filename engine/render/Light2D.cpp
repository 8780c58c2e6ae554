#include "engine/render/Light2D.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void Light2D::joinRegistries() {
    scene().registry(render_registry::kLights).add(*this);
}

float pointLightFalloff(float distance, float inner, float outer) {
    if (distance <= inner) return 1;
    if (distance >= outer || outer <= inner) return 0;
    float t = (distance - inner) / (outer - inner);
    // Smoothstep down: no visible ring where the full inner circle ends.
    float s = 1 - t;
    return s * s * (3 - 2 * s);
}

} // namespace engine
