/*
 * Describes a circle by radius and offset, and reports a shape change when the radius differs.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace engine::physics {

CircleCollider2D::CircleCollider2D(float radius, Vec2 offset)
    : radius_(radius) {
    setOffset(offset);
    shapeChanged();
}

void CircleCollider2D::setRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    shapeChanged();
}

void CircleCollider2D::buildLocalShape(ColliderShape& shape) const {
    shape.kind = ColliderShape::Kind::Circle;
    shape.center = offset();
    // A negative radius counts as its magnitude: -0.5 gives 0.5.
    shape.radius = std::abs(radius_);
}

} // namespace engine::physics
