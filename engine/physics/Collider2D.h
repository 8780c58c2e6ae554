// Base of the 2D colliders. A collider describes an area in its object's local space; the
// PhysicsWorld turns it into Box2D fixtures that follow the object's transform (position, z
// rotation, scale, including mirrored and skewed parents).
//
// A collider counts while it is enabled and its object is active: OnEnable puts it into the
// world, OnDisable takes it out at once (so a destroyed object's collider leaves at the end
// of the frame of its Destroy, and is skipped by queries from the moment of the call).
// It moves with the nearest active Rigidbody2D on its own object or an ancestor; without
// one it is a static body of its own.
//
// Setters may be called at any time; the world picks the change up before the next query
// or physics step.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/physics/ConvexPieces.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::physics {

class PhysicsWorld;
class Rigidbody2D;
class Box2dBackend;

// A collider's area in its object's local space (offset applied).
struct ColliderShape {
    enum class Kind { Circle, Polygons };
    Kind kind = Kind::Polygons;
    Vec2 center;                           // circle
    float radius = 0;                      // circle
    std::vector<std::vector<Vec2>> pieces; // polygons: convex, at most 8 corners each
    std::string problem;                   // non-empty: the authored data was unusable (logged once)
};

class Collider2D : public Component {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& other); // copies the settings; a copy starts outside every world
    ~Collider2D() override;

    // A trigger reports OnTriggerEnter2D/Exit2D and never pushes anything.
    bool isTrigger() const { return isTrigger_; }
    void setIsTrigger(bool trigger);
    // Shift of the area from the object's origin, in the object's local units.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    // The body this collider moves with, or null for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the world point lies in this collider (false while it is not in a world).
    bool overlapPoint(Vec2 worldPoint) const;
    // The world-space box around the collider's current area; empty at the object's
    // position while it is not in a world.
    Rect bounds() const;

    const ColliderShape& localShape() const { return shape_; }
    // When this collider first joined a world, as a count: larger is newer, 0 never joined.
    // Breaks ties in query order.
    uint64_t joinOrder() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Fills `shape` from the concrete collider's settings and offset().
    virtual void buildLocalShape(ColliderShape& shape) const = 0;
    // Call after any setting that changes the area (and from each concrete constructor).
    void shapeChanged();

private:
    friend class PhysicsWorld;
    friend class Box2dBackend;

    ColliderShape shape_;
    bool isTrigger_ = false;
    Vec2 offset_{};
    // Registration, owned by the world: cleared by it when the collider leaves.
    PhysicsWorld* world_ = nullptr;
    int slot_ = -1;
    uint64_t serial_ = 0; // order of first registration; larger is newer
};

} // namespace engine::physics
