// Contact bookkeeping and delivery. Box2D reports begins and ends per pair of fixtures, from
// inside its step or from inside the call that destroyed a fixture; here they are counted per
// pair of colliders and queued, and delivered to CollisionListener components only once
// Box2D has returned.
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/CollisionListener.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/box2d/Box2dBackend.h"
#include "engine/physics/box2d/Box2dScale.h"

#include <algorithm>
#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <exception>
#include <string>

namespace engine::physics {

Box2dBackend::ColliderEntry* Box2dBackend::entryOf(b2Fixture* fixture) {
    uintptr_t handle = fixture->GetUserData().pointer;
    if (handle == 0 || handle > colliders_.size()) return nullptr;
    ColliderEntry& e = colliders_[handle - 1];
    return e.inUse ? &e : nullptr;
}

Box2dBackend::ContactEvent Box2dBackend::makeEvent(const ColliderEntry& a, const ColliderEntry& b, bool enter,
                                                   bool trigger) const {
    ContactEvent ev;
    ev.enter = enter;
    ev.trigger = trigger;
    ev.key = {std::min(a.id, b.id), std::max(a.id, b.id)};
    ev.a = a.collider;
    ev.b = b.collider;
    if (a.bodySlot >= 0) ev.bodyA = bodies_[size_t(a.bodySlot)].rigidbody;
    if (b.bodySlot >= 0) ev.bodyB = bodies_[size_t(b.bodySlot)].rigidbody;
    return ev;
}

void Box2dBackend::BeginContact(b2Contact* contact) {
    ColliderEntry* a = entryOf(contact->GetFixtureA());
    ColliderEntry* b = entryOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    PairKey key{std::min(a->id, b->id), std::max(a->id, b->id)};
    Pair& pair = pairs_[key];
    if (pair.touching++ > 0) return; // another piece of the same two colliders already touches
    pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    ContactEvent ev = makeEvent(*a, *b, true, pair.trigger);
    if (!pair.trigger) {
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        ev.contactCount = contact->GetManifold()->pointCount;
        ev.normal = {manifold.normal.x, manifold.normal.y};
        if (ev.contactCount > 0) {
            ev.point = fromB2(manifold.points[0]);
            ev.velocityA = fromB2(
                contact->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(manifold.points[0]));
            ev.velocityB = fromB2(
                contact->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(manifold.points[0]));
        }
    }
    events_.push_back(std::move(ev));
}

void Box2dBackend::EndContact(b2Contact* contact) {
    ColliderEntry* a = entryOf(contact->GetFixtureA());
    ColliderEntry* b = entryOf(contact->GetFixtureB());
    if (!a || !b || a == b) return;
    auto it = pairs_.find({std::min(a->id, b->id), std::max(a->id, b->id)});
    if (it == pairs_.end()) return;
    if (--it->second.touching > 0) return;
    bool trigger = it->second.trigger;
    pairs_.erase(it);
    ContactEvent ev = makeEvent(*a, *b, false, trigger);
    (endMode_ == EndMode::Deferred ? heldExits_ : events_).push_back(std::move(ev));
}

void Box2dBackend::releaseHeldExits(uint64_t colliderId) {
    // A collider that leaves cannot come back into touch: its held ends are real.
    auto involved = [colliderId](const ContactEvent& ev) {
        return ev.key.low == colliderId || ev.key.high == colliderId;
    };
    for (auto& ev : heldExits_)
        if (involved(ev)) events_.push_back(ev);
    std::erase_if(heldExits_, involved);
}

void Box2dBackend::dispatchAfterStep() {
    if (!heldExits_.empty()) {
        std::vector<ContactEvent> held;
        held.swap(heldExits_);
        for (auto& exit : held) {
            // The first event of the same pair after the end can only be a begin.
            auto again = std::find_if(events_.begin(), events_.end(), [&](const ContactEvent& ev) {
                return !ev.dropped && ev.key == exit.key;
            });
            if (again != events_.end() && again->enter && again->trigger == exit.trigger) {
                again->dropped = true;
                exit.dropped = true;
            }
        }
        std::erase_if(held, [](const ContactEvent& ev) { return ev.dropped; });
        events_.insert(events_.begin(), held.begin(), held.end());
    }
    flush();
}

void Box2dBackend::flush() {
    // A callback may end more contacts (disabling a collider): those join this same loop.
    if (dispatching_) return;
    // Even if something other than a std::exception escapes a callback, the queue must not
    // stay locked (or be delivered twice).
    struct Done {
        Box2dBackend& b;
        ~Done() {
            b.events_.clear();
            b.dispatching_ = false;
        }
    } done{*this};
    dispatching_ = true;
    for (size_t i = 0; i < events_.size(); ++i) {
        if (events_[i].dropped) continue;
        ContactEvent ev = events_[i]; // the queue may grow while we deliver
        deliver(ev);
    }
}

void Box2dBackend::deliver(const ContactEvent& ev) {
    // Destroyed objects stay in memory until the end of the frame, so a collider that was
    // alive when the contact was recorded is still readable here; only a freed one is skipped.
    Collider2D* a = ev.a.get();
    Collider2D* b = ev.b.get();
    if (!a || !b) return;
    notifySide(*a, *b, ev, true);
    a = ev.a.get();
    b = ev.b.get();
    if (!a || !b) return;
    notifySide(*b, *a, ev, false);
}

void Box2dBackend::notifySide(Collider2D& self, Collider2D& other, const ContactEvent& ev, bool selfIsA) {
    Collision2D collision;
    collision.collider = &other;
    collision.otherCollider = &self;
    collision.rigidbody = (selfIsA ? ev.bodyB : ev.bodyA).get();
    collision.otherRigidbody = (selfIsA ? ev.bodyA : ev.bodyB).get();
    collision.gameObject = &other.gameObject();
    if (ev.enter) {
        collision.contactCount = ev.contactCount;
        collision.point = ev.point;
        collision.normal = selfIsA ? -ev.normal : ev.normal;
        collision.relativeVelocity = selfIsA ? ev.velocityB - ev.velocityA : ev.velocityA - ev.velocityB;
    }
    GameObject& own = self.gameObject();
    callListeners(own, ev, collision, other);
    Rigidbody2D* body = collision.otherRigidbody;
    if (body && &body->gameObject() != &own) callListeners(body->gameObject(), ev, collision, other);
}

void Box2dBackend::callListeners(GameObject& object, const ContactEvent& ev, const Collision2D& collision,
                                 Collider2D& other) {
    if (unloading_ && object.scene() == unloading_) return;
    // By index: a callback may add components to this object.
    for (size_t i = 0; i < object.components().size(); ++i) {
        Component* component = object.components()[i].get();
        if (!component->isActiveAndEnabled()) continue;
        auto* listener = dynamic_cast<CollisionListener*>(component);
        if (!listener) continue;
        try {
            if (ev.trigger) {
                if (ev.enter)
                    listener->OnTriggerEnter2D(&other);
                else
                    listener->OnTriggerExit2D(&other);
            } else {
                if (ev.enter)
                    listener->OnCollisionEnter2D(collision);
                else
                    listener->OnCollisionExit2D(collision);
            }
        } catch (const std::exception& e) {
            const char* what = ev.trigger ? (ev.enter ? "OnTriggerEnter2D" : "OnTriggerExit2D")
                                          : (ev.enter ? "OnCollisionEnter2D" : "OnCollisionExit2D");
            if (engine_)
                engine_->log().exception(std::string(component->typeName()) + "." + what + ": " + e.what());
        }
    }
}

} // namespace engine::physics
