/*
 * Holds a collider's settings and cached local shape, and reports changes to the PhysicsWorld it
 * is registered with. While world_ is null, setters only update the collider itself; OnEnable then
 * hands it over in its current state. Changes of area go through shapeChanged(), which rebuilds
 * the shape before telling the world.
 */
#include "engine/physics/Collider2D.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

Collider2D::Collider2D(const Collider2D& other)
    : Component(other)
    , shape_(other.shape_)
    , isTrigger_(other.isTrigger_)
    , offset_(other.offset_) {}

Collider2D::~Collider2D() {
    // The derived part is already destroyed here, so this takes the route that delivers no contact
    // exits.
    if (world_) world_->forgetCollider(*this);
}

void Collider2D::setIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (world_) world_->colliderChanged(*this);
}

void Collider2D::setOffset(Vec2 offset) {
    if (offset_ == offset) return;
    offset_ = offset;
    shapeChanged();
}

void Collider2D::shapeChanged() {
    // buildLocalShape may fill in only some fields; without the reset, an old `problem` would
    // outlive the outline that caused it.
    shape_ = {};
    buildLocalShape(shape_);
    if (world_) world_->colliderChanged(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return world_ ? world_->attachedRigidbody(*this) : nullptr;
}

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
    return world_ && isActiveAndEnabled() && world_->colliderContains(*this, worldPoint);
}

Rect Collider2D::bounds() const {
    if (world_) return world_->colliderBounds(*this);
    Vec3 p = transform().position();
    return {p.x, p.y, 0, 0};
}

void Collider2D::OnEnable() {
    auto* world = PhysicsWorld::of(engine());
    if (!world) {
        log().warning(std::string(typeName()) + " on '" + gameObject().name() +
                      "' does nothing: the engine has no PhysicsWorld (engine.addModule<PhysicsWorld>())");
        return;
    }
    world->addCollider(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->removeCollider(*this);
}

} // namespace engine::physics
