// An area bounded by an outline of points in local units (plus offset), in either winding.
// Concave outlines are fine: they are cut into convex pieces once, when the points change.
// An outline with fewer than 3 points or no area gives no collider (with a warning when it
// joins the world); one that crosses itself uses its convex hull (with a warning).
#pragma once

#include "engine/physics/Collider2D.h"

#include <vector>

namespace engine::physics {

class PolygonCollider2D final : public Collider2D {
    ENGINE_COMPONENT(PolygonCollider2D)
public:
    PolygonCollider2D();
    explicit PolygonCollider2D(std::vector<Vec2> points, Vec2 offset = {});

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

protected:
    void buildLocalShape(ColliderShape& shape) const override;

private:
    void split();

    std::vector<Vec2> points_;
    ConvexPieces split_; // of points_, without the offset
};

} // namespace engine::physics
