/*
 * Finds what lies under a world point by collecting the overlapping colliders and choosing among
 * them by tag. Both queries drop the moving piece through isSelf before they look at a tag;
 * rankedHit then compares tagRank values, while firstHitTagged stops at the first match. They work
 * in the caller's scratch vector, so it must not be shared with a second query while its list is
 * still being walked. storeyOfCell goes from a cell that was hit to its storey's number.
 */
#include "game/house/placement/PlacementQuery.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/house/placement/HouseTags.h"

#include <charconv>

namespace game::placement {

namespace {

// A null self leaves nothing out.
bool isSelf(const engine::GameObject& o, const engine::GameObject* self) {
    return self && (&o == self || o.isChildOf(*self));
}

} // namespace

int tagRank(std::string_view tag) {
    if (tag == tags::kFurniture || tag == tags::kFurnitureOnTable) return 0;
    if (tag == tags::kTable) return 1;
    if (tag == tags::kBlanket) return 2;
    if (tag == tags::kFloor || tag == tags::kWall || tag == tags::kRightWall) return 3;
    return 4;
}

engine::physics::Collider2D* rankedHit(engine::physics::PhysicsWorld& world, engine::Vec2 point,
                                       engine::physics::LayerMask mask, const engine::GameObject* self,
                                       std::vector<engine::physics::Collider2D*>& scratch) {
    world.overlapPointAll(point, mask, scratch);
    engine::physics::Collider2D* best = nullptr;
    // One above the worst rank, so a collider with an unlisted tag (rank 4) is still returned when
    // nothing better lies there.
    int bestRank = 5;
    for (auto* c : scratch) {
        const engine::GameObject& o = c->gameObject();
        if (isSelf(o, self)) continue;
        int rank = tagRank(o.tag());
        // Strictly less keeps the earlier of two equals: a floor cell listed before a wall cell,
        // both rank 3, stays.
        if (rank < bestRank) {
            best = c;
            bestRank = rank;
            if (rank == 0) break;
        }
    }
    return best;
}

engine::physics::Collider2D* firstHitTagged(engine::physics::PhysicsWorld& world, engine::Vec2 point,
                                            engine::physics::LayerMask mask, const engine::GameObject* self,
                                            std::string_view tag1, std::string_view tag2,
                                            std::vector<engine::physics::Collider2D*>& scratch) {
    world.overlapPointAll(point, mask, scratch);
    for (auto* c : scratch) {
        const engine::GameObject& o = c->gameObject();
        if (isSelf(o, self)) continue;
        if (o.tag() == tag1 || o.tag() == tag2) return c;
    }
    return nullptr;
}

int storeyOfCell(const engine::GameObject& cell, int fallback) {
    const engine::GameObject* o = &cell;
    // Stops early at a root, leaving o null.
    for (int i = 0; i < 3 && o; ++i)
        o = o->parent();
    if (!o) return fallback;
    const std::string& name = o->name();
    int value = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole name must be a number: "12" gives 12, while "12b", an empty name, "-1" and a
    // number too large for int give the fallback.
    if (ec != std::errc{} || end != name.data() + name.size() || value < 0) return fallback;
    return value;
}

} // namespace game::placement
