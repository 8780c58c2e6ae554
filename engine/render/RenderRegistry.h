// The drawing module's registries (engine/core/ComponentRegistry.h): each scene lists its
// enabled sprite renderers, custom renderers, masks, lights and cameras, so the render list and
// Camera::main visit them directly instead of walking every object of the scene each frame.
#pragma once

#include "engine/core/ComponentRegistry.h"

namespace engine::render_registry {

inline constexpr RegistryKind kSprites{"sprite renderers"};
inline constexpr RegistryKind kCustom{"custom renderers"};
inline constexpr RegistryKind kMasks{"sprite masks"};
inline constexpr RegistryKind kLights{"lights"};
inline constexpr RegistryKind kCameras{"cameras"};

} // namespace engine::render_registry
