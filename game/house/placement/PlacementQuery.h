// The point queries of the placement check and the rules that read their results.
//
// Cells and the eyes of placed pieces overlap at cell centres, and which of two overlapping
// colliders a physics query lists first is the engine's business. So a query collects every
// collider under the point and takes the best by tag, ties going to query order:
//
//   rank 0  "furniture", "furnitureOnTable"   the cell is taken
//   rank 1  "table"                           a table surface
//   rank 2  "blanket"                         a carpet
//   rank 3  "floor", "wall", "rightWall"      a free cell
//   rank 4  anything else
//
// The placement check refines this per kind of piece (furnitureSize.cpp): a floor piece takes a
// floor cell before a wall cell (an upper storey's floor lies over the walls below), a carpet is
// stopped by another carpet even under furniture, a wall piece looks at walls only, and a table's
// own floor eyes under its surface do not hide the surface.
//
// The moving piece never finds itself: colliders on the piece's own root and below it (its
// eyes, table eyes, tap collider, and the pieces standing on it) are left out.
#pragma once

#include "engine/base/Math.h"
#include "engine/physics/PhysicsTypes.h"

#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}
namespace engine::physics {
class Collider2D;
class PhysicsWorld;
} // namespace engine::physics

namespace game::placement {

int tagRank(std::string_view tag);

// The best-ranked collider under `point` on the layers of `mask`, or null. `self` (may be null)
// and its descendants are left out. `scratch` is reused between calls.
engine::physics::Collider2D* rankedHit(engine::physics::PhysicsWorld& world, engine::Vec2 point,
                                       engine::physics::LayerMask mask, const engine::GameObject* self,
                                       std::vector<engine::physics::Collider2D*>& scratch);

// The first collider under `point` (in query order) whose tag is `tag1` or `tag2`, leaving out
// `self` and its descendants.
engine::physics::Collider2D* firstHitTagged(engine::physics::PhysicsWorld& world, engine::Vec2 point,
                                            engine::physics::LayerMask mask, const engine::GameObject* self,
                                            std::string_view tag1, std::string_view tag2,
                                            std::vector<engine::physics::Collider2D*>& scratch);

// The storey of a grid cell: the object three levels above it (cell, grid, storey part, storey)
// is named with the storey's index. Nothing readable there gives `fallback`.
int storeyOfCell(const engine::GameObject& cell, int fallback);

} // namespace game::placement
