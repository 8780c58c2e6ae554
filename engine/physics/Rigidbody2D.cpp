/*
 * Keeps a body's settings, velocity and pending forces as plain fields and tells the world when
 * they change; no Box2D call is made here. Setters store the value and go through changed(), which
 * does nothing while the component is unregistered, so values set before OnEnable wait in the
 * fields. OnEnable registers with the engine's PhysicsWorld, and OnDisable leaves it through the
 * world_ pointer that the world set.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <string>

namespace engine::physics {

// Registration and pending forces are left at their defaults, so a copy starts outside the world
// with nothing queued. velocitySet_ is true so that the copied velocity reaches the copy's own
// body.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other)
    , bodyType_(other.bodyType_)
    , gravityScale_(other.gravityScale_)
    , simulated_(other.simulated_)
    , freezeRotation_(other.freezeRotation_)
    , mass_(other.mass_)
    , drag_(other.drag_)
    , angularDrag_(other.angularDrag_)
    , velocity_(other.velocity_)
    , angularVelocity_(other.angularVelocity_)
    , velocitySet_(true) {}

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->forgetBody(*this);
}

void Rigidbody2D::changed() {
    if (world_) world_->bodyChanged(*this);
}

void Rigidbody2D::setBodyType(RigidbodyType2D type) {
    if (bodyType_ == type) return;
    bodyType_ = type;
    changed();
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale_ = scale;
    changed();
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
    velocity_ = velocity;
    velocitySet_ = true;
    changed();
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    velocitySet_ = true;
    changed();
}

void Rigidbody2D::setSimulated(bool simulated) {
    if (simulated_ == simulated) return;
    simulated_ = simulated;
    changed();
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    if (freezeRotation_ == freeze) return;
    freezeRotation_ = freeze;
    changed();
}

void Rigidbody2D::setMass(float mass) {
    // Box2D needs a positive mass for a dynamic body; a tiny one keeps the intent (light).
    mass_ = std::max(mass, 1e-4f);
    changed();
}

void Rigidbody2D::setDrag(float drag) {
    // Negative drag would speed the body up, so -2 is stored as 0.
    drag_ = std::max(drag, 0.0f);
    changed();
}

void Rigidbody2D::setAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.0f);
    changed();
}

// Calls add up until the world takes the sums: two forces of (1, 0) before a sync arrive as (2,
// 0).
void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    (mode == ForceMode2D::Force ? pendingForce_ : pendingImpulse_) += force;
    changed();
}

void Rigidbody2D::OnEnable() {
    auto* world = PhysicsWorld::of(engine());
    if (!world) {
        log().warning("Rigidbody2D on '" + gameObject().name() +
                      "' does nothing: the engine has no PhysicsWorld (engine.addModule<PhysicsWorld>())");
        return;
    }
    world->addBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (world_) world_->removeBody(*this);
}

} // namespace engine::physics
