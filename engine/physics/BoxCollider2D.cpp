/*
 * Turns a size and an offset into a four-corner polygon, and reports a shape change when the size
 * differs.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine::physics {

BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset)
    : size_(size) {
    setOffset(offset);
    shapeChanged();
}

void BoxCollider2D::setSize(Vec2 size) {
    if (size_ == size) return;
    size_ = size;
    shapeChanged();
}

void BoxCollider2D::buildLocalShape(ColliderShape& shape) const {
    Vec2 h{std::abs(size_.x) / 2, std::abs(size_.y) / 2};
    Vec2 o = offset();
    shape.kind = ColliderShape::Kind::Polygons;
    // Size (2, 4) without offset gives (-1, -2), (1, -2), (1, 2), (-1, 2).
    shape.pieces = {{o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + Vec2{h.x, h.y}, o + Vec2{-h.x, h.y}}};
}

} // namespace engine::physics
