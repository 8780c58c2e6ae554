// The 2D physics of the engine: one Box2D world for every live scene, added by the runtime
// with engine.addModule<PhysicsWorld>(). Colliders and rigidbodies join it by themselves when
// they are enabled.
//
// Each frame, in preUpdate (before any Start or Update):
//   1. colliders and bodies whose transforms or settings changed are brought up to date;
//   2. the world steps in fixed steps of kFixedTimeStep over the frame's scaled delta time
//      (left-over time carries to the next frame; at most kMaxSubSteps a frame, so a long
//      hitch does not snowball; time scale 0 moves nothing);
//   3. dynamic and kinematic bodies write their positions and rotations to their transforms;
//   4. the contacts that began or ended are sent to CollisionListener components.
// Structural changes (adding, removing, reshaping fixtures) never happen inside a step.
//
// Queries always see the transforms as they are now: a transform moved earlier in the same
// frame is synced before the query runs.
//
// Query order. "First" means the collider nearest the camera: lowest world z of its object
// (as with a camera looking along +z, where the game's table eyes at z - 0.1 sit in front of
// the eyes under them); among equal z, the newest collider (the one that first joined the
// world last). *All queries return every match in that order, each collider once. Disabled
// colliders, inactive objects and objects being destroyed are never returned; triggers are.
#pragma once

#include "engine/core/EngineModule.h"
#include "engine/physics/PhysicsTypes.h"

#include <limits>
#include <memory>
#include <vector>

namespace engine {
class Engine;
class Scene;
} // namespace engine

namespace engine::physics {

class PhysicsBackend;
class Collider2D;
class Rigidbody2D;

class PhysicsWorld final : public EngineModule {
public:
    static constexpr double kFixedTimeStep = 1.0 / 60.0; // seconds of game time per step
    static constexpr int kMaxSubSteps = 5;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    const char* moduleName() const override { return "PhysicsWorld"; }
    // The engine's physics, or null when the runtime did not add it.
    static PhysicsWorld* of(const Engine& engine);

    // World units per second squared; (0, -9.81) by default.
    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    // --- queries (world units, degrees)
    Collider2D* overlapPoint(Vec2 point, LayerMask layerMask = kAllLayers);
    std::vector<Collider2D*> overlapPointAll(Vec2 point, LayerMask layerMask = kAllLayers);
    // Fills `out` (cleared first); for callers that query every frame and keep the vector.
    void overlapPointAll(Vec2 point, LayerMask layerMask, std::vector<Collider2D*>& out);
    // A box of `size` centred on `center`, turned by `angle` degrees.
    Collider2D* overlapBox(Vec2 center, Vec2 size, float angle = 0, LayerMask layerMask = kAllLayers);
    std::vector<Collider2D*> overlapBoxAll(Vec2 center, Vec2 size, float angle = 0,
                                           LayerMask layerMask = kAllLayers);
    // Hits along the ray from `origin` in `direction` (any length) up to `distance`, nearest
    // first; a collider that contains the origin is hit at distance 0. A zero direction makes
    // it a point query at the origin.
    RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = std::numeric_limits<float>::infinity(),
                         LayerMask layerMask = kAllLayers);
    std::vector<RaycastHit2D> raycastAll(Vec2 origin, Vec2 direction,
                                         float distance = std::numeric_limits<float>::infinity(),
                                         LayerMask layerMask = kAllLayers);

    // Brings every collider and body up to date with its transform now. Queries and the
    // frame do this by themselves; it is here for code that reads Box2D state directly.
    void syncTransforms();

    // Colliders and bodies currently in the world (diagnostics and tests).
    size_t colliderCount() const;
    size_t bodyCount() const;

    // --- EngineModule
    void preUpdate(Engine& engine) override;
    void sceneUnloading(Engine& engine, Scene& scene) override;

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    void addCollider(Collider2D& collider);
    void removeCollider(Collider2D& collider);
    void forgetCollider(Collider2D& collider); // from a destructor: no callbacks
    void colliderChanged(Collider2D& collider);
    Rigidbody2D* attachedRigidbody(const Collider2D& collider);
    bool colliderContains(const Collider2D& collider, Vec2 point);
    Rect colliderBounds(const Collider2D& collider);
    void addBody(Rigidbody2D& body);
    void removeBody(Rigidbody2D& body);
    void forgetBody(Rigidbody2D& body);
    void bodyChanged(Rigidbody2D& body);

    std::unique_ptr<PhysicsBackend> backend_;
    double accumulator_ = 0;
    std::vector<Collider2D*> scratch_;
};

} // namespace engine::physics
