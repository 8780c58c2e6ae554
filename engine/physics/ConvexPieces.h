// Turns the outline of a polygon collider into convex pieces that Box2D can hold (a Box2D
// polygon is convex with at most 8 corners). Pure geometry, no Box2D.
//
// The outline may wind either way and may repeat points or have straight corners; those are
// cleaned up. A convex outline with too many corners is cut into fans; a concave one is cut
// into triangles by ear clipping. An outline that crosses itself has no sound inside, so its
// convex hull is used instead and the problem is reported for a log line.
#pragma once

#include "engine/base/Math.h"

#include <cstddef>
#include <span>
#include <vector>

namespace engine::physics {

enum class OutlineProblem { None, TooFewPoints, NoArea, CrossesItself };

struct ConvexPieces {
    std::vector<std::vector<Vec2>> pieces; // each convex, counter-clockwise, 3..maxCorners points
    OutlineProblem problem = OutlineProblem::None;
};

ConvexPieces splitIntoConvexPieces(std::span<const Vec2> outline, size_t maxCorners = 8);

const char* describe(OutlineProblem problem);

} // namespace engine::physics
