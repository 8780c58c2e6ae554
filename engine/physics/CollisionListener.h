// How components hear about contacts. A component that also derives from CollisionListener
// is found by dynamic_cast on the colliding object's components (and on the object of the
// Rigidbody2D the collider moves with), and called after the physics step of the frame,
// never from inside Box2D:
//
//   class Crumb : public engine::Component, public engine::physics::CollisionListener {
//       ENGINE_COMPONENT(Crumb)
//   public:
//       void OnCollisionEnter2D(const engine::physics::Collision2D& c) override { ... }
//   };
//
// Each pair of colliders gets one Enter when they start touching and one Exit when they stop,
// however many fixtures touch. A pair with a trigger (isTrigger) on either side gets the
// Trigger calls instead of the Collision ones. Disabling or destroying a collider that
// touches another sends the Exit to the other side at once (the leaving side is told too while
// its object stays active). Only active, enabled components are called.
#pragma once

#include "engine/base/Math.h"

namespace engine {
class GameObject;
}

namespace engine::physics {

class Collider2D;
class Rigidbody2D;

// What one side of a contact is told. The member names follow the Unity convention:
// `collider` is the other collider, `otherCollider` is the receiver's own.
struct Collision2D {
    Collider2D* collider = nullptr;      // the other collider
    Collider2D* otherCollider = nullptr; // this side's collider
    Rigidbody2D* rigidbody = nullptr;    // the other collider's body; null when it is static
    Rigidbody2D* otherRigidbody = nullptr;
    GameObject* gameObject = nullptr; // the other collider's object
    // Enter only (zero on Exit): the first contact point in world units, the normal pointing
    // from the other collider towards this one, and the other's velocity minus this one's.
    int contactCount = 0;
    Vec2 point;
    Vec2 normal;
    Vec2 relativeVelocity;
};

class CollisionListener {
public:
    virtual ~CollisionListener() = default;
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    // `other` is the other collider; it stays valid for the duration of the call.
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

} // namespace engine::physics
