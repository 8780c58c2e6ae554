// A disc around the object's origin plus offset. Under a non-uniform scale the radius
// follows the larger axis, so the disc stays round and covers the scaled area.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine::physics {

class CircleCollider2D final : public Collider2D {
    ENGINE_COMPONENT(CircleCollider2D)
public:
    explicit CircleCollider2D(float radius = 0.5f, Vec2 offset = {});

    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    void buildLocalShape(ColliderShape& shape) const override;

private:
    float radius_;
};

} // namespace engine::physics
