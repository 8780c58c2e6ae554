/*
 * Lists a custom renderer in its scene's kCustom registry when joinRegistries is called.
 */
#include "engine/render/CustomRenderer.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void CustomRenderer::joinRegistries() {
    scene().registry(render_registry::kCustom).add(*this);
}

} // namespace engine
