/*
 * Keeps a polygon's outline together with its convex pieces and builds the collider's local shape
 * from them. New points are split again before shapeChanged() runs; a new offset reuses the
 * existing split, which is stored without the offset.
 */
#include "engine/physics/PolygonCollider2D.h"

namespace engine::physics {

// The default outline is the unit square, like a new box.
PolygonCollider2D::PolygonCollider2D()
    : PolygonCollider2D({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {}

PolygonCollider2D::PolygonCollider2D(std::vector<Vec2> points, Vec2 offset)
    : points_(std::move(points)) {
    // Must come before setOffset, which may already build the shape from split_.
    split();
    setOffset(offset);
    // Still needed after setOffset, which returns early for an unchanged offset such as zero and
    // would leave the shape empty.
    shapeChanged();
}

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    split();
    shapeChanged();
}

void PolygonCollider2D::split() {
    split_ = splitIntoConvexPieces(points_);
}

void PolygonCollider2D::buildLocalShape(ColliderShape& shape) const {
    shape.kind = ColliderShape::Kind::Polygons;
    shape.pieces = split_.pieces;
    Vec2 o = offset();
    if (o != Vec2{})
        for (auto& piece : shape.pieces)
            for (Vec2& v : piece)
                v += o;
    if (split_.problem != OutlineProblem::None) shape.problem = describe(split_.problem);
}

} // namespace engine::physics
