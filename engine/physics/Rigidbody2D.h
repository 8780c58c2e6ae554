// Makes its object (and the colliders on it and below it) a Box2D body. The world writes a
// dynamic or kinematic body's position and rotation back to the transform after each frame's
// physics steps; moving the transform yourself teleports the body.
//
// Settings are kept here and handed to Box2D before the next step. velocity() is the body's
// velocity after the last step (or the value last set). Forces and impulses take effect at
// the next physics step. Units: world units, seconds, degrees.
//
// Disabling the component (or deactivating its object) takes the body out of the world; its
// colliders become static until it comes back.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine::physics {

class PhysicsWorld;
class Box2dBackend;

class Rigidbody2D final : public Component {
    ENGINE_COMPONENT(Rigidbody2D)
public:
    explicit Rigidbody2D(RigidbodyType2D type = RigidbodyType2D::Dynamic)
        : bodyType_(type) {}
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void setBodyType(RigidbodyType2D type);
    // Multiplies the world's gravity for this body: 0 floats, 1 falls normally.
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 velocity);
    float angularVelocity() const { return angularVelocity_; } // degrees per second, counter-clockwise
    void setAngularVelocity(float degreesPerSecond);
    // A body that is not simulated neither moves nor collides, and its colliders are not
    // found by queries.
    bool simulated() const { return simulated_; }
    void setSimulated(bool simulated);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);
    // Mass of the whole body, whatever the size of its colliders (as a new Unity body: 1).
    float mass() const { return mass_; }
    void setMass(float mass);
    // Velocity lost per second, as a fraction (0: none).
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);

    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Box2dBackend;
    void changed();

    RigidbodyType2D bodyType_;
    float gravityScale_ = 1;
    bool simulated_ = true;
    bool freezeRotation_ = false;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    Vec2 velocity_{};
    float angularVelocity_ = 0;
    bool velocitySet_ = false; // velocity_ / angularVelocity_ wait to be handed to the body
    Vec2 pendingForce_{};
    Vec2 pendingImpulse_{};
    // Registration, owned by the world.
    PhysicsWorld* world_ = nullptr;
    int slot_ = -1;
};

} // namespace engine::physics
