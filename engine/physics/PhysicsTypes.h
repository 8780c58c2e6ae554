// Small value types shared by the physics components and queries: layer masks, body kinds,
// force modes and ray-cast hits. Positions and distances are world units throughout; the
// conversion to Box2D's metres happens in box2d/ only.
#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace engine::physics {

class Collider2D;

// Bit i selects the objects whose GameObject::layer() is i.
using LayerMask = uint32_t;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
constexpr LayerMask layerBit(int layer) {
    return 1u << layer;
}
constexpr LayerMask allLayersExcept(int layer) {
    return kAllLayers & ~layerBit(layer);
}

// Dynamic bodies fall and are pushed; kinematic ones move only by their velocity; static
// ones never move by themselves (a collider without a Rigidbody2D is static too).
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force: acts over the next physics step (mass x acceleration). Impulse: changes the
// velocity at the next step by impulse / mass.
enum class ForceMode2D { Force, Impulse };

struct RaycastHit2D {
    Collider2D* collider = nullptr; // null: nothing was hit
    Vec2 point;                     // where the ray met the collider (the origin when it started inside)
    Vec2 normal;                    // surface normal at the hit, facing the ray's origin
    float distance = 0;             // from the origin along the ray, world units

    explicit operator bool() const { return collider != nullptr; }
};

} // namespace engine::physics
