// The seam between PhysicsWorld and the library that simulates: PhysicsWorld runs the frame
// and orders query results, a backend holds bodies and fixtures. The only backend is Box2D
// (box2d/); nothing outside box2d/ includes a Box2D header.
#pragma once

#include "engine/physics/PhysicsTypes.h"

#include <memory>
#include <vector>

namespace engine {
class Engine;
class Scene;
} // namespace engine

namespace engine::physics {

class Collider2D;
class PhysicsWorld;
class Rigidbody2D;

class PhysicsBackend {
public:
    virtual ~PhysicsBackend() = default;

    virtual Vec2 gravity() const = 0;
    virtual void setGravity(Vec2 gravity) = 0;

    // --- registry. `notify`: deliver the contact exits this causes at once (false from destructors).
    virtual void addCollider(Collider2D& collider, PhysicsWorld& owner) = 0;
    virtual void removeCollider(Collider2D& collider, bool notify) = 0;
    virtual void colliderChanged(Collider2D& collider) = 0;
    virtual void addBody(Rigidbody2D& body, PhysicsWorld& owner) = 0;
    virtual void removeBody(Rigidbody2D& body, bool notify) = 0;
    virtual void bodyChanged(Rigidbody2D& body) = 0;
    // Takes out everything of `scene`; its own objects hear nothing, the others their exits.
    virtual void dropScene(Scene& scene) = 0;
    virtual Rigidbody2D* attachedRigidbody(const Collider2D& collider) = 0;
    virtual size_t colliderCount() const = 0;
    virtual size_t bodyCount() const = 0;

    // --- frame
    virtual void bind(Engine& engine) = 0;
    // Brings bodies and fixtures up to date with transforms and settings; cheap when nothing
    // changed since the last call.
    virtual void sync() = 0;
    virtual void step(float seconds) = 0;
    // Moves the transforms of dynamic and kinematic bodies to where the steps put them.
    virtual void writeBack() = 0;
    // Delivers the contacts that began or ended since the last delivery.
    virtual void dispatchAfterStep() = 0;

    // --- raw queries: unordered; a collider made of several pieces may appear more than once
    virtual void queryPoint(Vec2 point, LayerMask mask, std::vector<Collider2D*>& out) = 0;
    virtual void queryBox(Vec2 center, Vec2 size, float angleDegrees, LayerMask mask,
                          std::vector<Collider2D*>& out) = 0;
    virtual void queryRay(Vec2 from, Vec2 to, LayerMask mask, std::vector<RaycastHit2D>& out) = 0;
    virtual bool contains(const Collider2D& collider, Vec2 point) = 0;
    virtual Rect bounds(const Collider2D& collider) = 0;
};

std::unique_ptr<PhysicsBackend> createBox2dBackend();

} // namespace engine::physics
