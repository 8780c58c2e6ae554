// Blurs what the camera sees of the world before the interface is drawn over it (panels
// open over a softened house). Put it on the camera's object; it follows the camera's
// object being active and its own enabled flag.
#pragma once

#include "engine/core/Component.h"

#include <algorithm>

namespace engine {

class BlurEffect : public Component {
    ENGINE_COMPONENT(BlurEffect)

public:
    // Blur radius in pixels of the 1080-wide reference screen (scaled with the screen).
    float strength() const { return strength_; }
    void setStrength(float pixels) { strength_ = std::clamp(pixels, 0.0f, 64.0f); }

private:
    float strength_ = 8;
};

} // namespace engine
