// Registry and mirroring: how colliders and rigidbodies become Box2D bodies and fixtures,
// and how dynamic bodies move their transforms. Contacts are in Box2dContacts.cpp, queries
// in Box2dQueries.cpp.
#include "engine/physics/box2d/Box2dBackend.h"

#include "engine/base/Assert.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/box2d/Box2dScale.h"

#include <algorithm>
#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <cmath>

namespace engine::physics {

namespace {

// Unity's default friction, so that pieces slide the way a Unity-trained designer expects.
constexpr float kFriction = 0.4f;
// Box2D refuses (asserts on) polygons whose area is below its epsilon and circles of no
// size; anything below these is treated as "no area" (a collider scaled to 0 by a tween).
constexpr float kMinPolygonArea = 1e-6f; // square metres
constexpr float kMinRadius = 1e-4f;      // metres
// Solver iterations recommended by Box2D for games.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

bool finite(float v) {
    return std::isfinite(v);
}
bool finite(const b2Vec2& v) {
    return finite(v.x) && finite(v.y);
}
// Box2D asserts on or spreads NaN and infinity, so component values pass through here on their way
// to a body.
float finiteOr(float v, float fallback) {
    return finite(v) ? v : fallback;
}

b2BodyType bodyTypeOf(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Dynamic:
        return b2_dynamicBody;
    case RigidbodyType2D::Kinematic:
        return b2_kinematicBody;
    case RigidbodyType2D::Static:
        return b2_staticBody;
    }
    return b2_dynamicBody;
}

// Where a body sits for an object: its world origin, and the direction of its local x axis.
struct Frame {
    b2Vec2 position;
    float angle = 0; // radians
    // False when the transform holds NaN or infinity; callers must then leave position and angle
    // unused.
    bool valid = true;
};

// Takes only the origin and the direction of the x axis: a = 0, b = 1 gives a quarter turn. Scale,
// skew and mirroring cannot live in a Box2D body, so they end up in the fixtures through
// relativeTo. An x axis scaled to zero has no direction and counts as angle 0.
Frame frameOf(const Transform& t) {
    const Affine2D& m = t.localToWorld();
    Frame f{{toMetres(m.tx), toMetres(m.ty)}, (m.a == 0 && m.b == 0) ? 0.0f : std::atan2(m.b, m.a)};
    f.valid =
        finite(f.position) && finite(f.angle) && finite(m.a) && finite(m.b) && finite(m.c) && finite(m.d);
    return f;
}

// Smallest turn from `from` to `to`, in radians.
float angleDelta(float from, float to) {
    // Body angles grow past a full turn while atan2 stays within half a turn either way, so the
    // difference is wrapped: from 3.0 to -3.0 gives about 0.28, not -6.
    return std::remainder(to - from, 2 * kPi);
}

bool sameFrame(const Frame& f, const b2Body& body) {
    b2Vec2 d = f.position - body.GetPosition();
    return std::abs(d.x) <= 1e-6f && std::abs(d.y) <= 1e-6f &&
           std::abs(angleDelta(body.GetAngle(), f.angle)) <= 1e-6f;
}

// The collider's local space seen from the body (in world units).
Affine2D relativeTo(const b2Body& body, const Affine2D& world) {
    // Undoes the body's turn and position, leaving scale, skew and offset. An unturned body at
    // (10, 0) and a collider at (12, 0) with scale 2 give a = d = 2 and tx = 2.
    const b2Transform& xf = body.GetTransform();
    Affine2D frame{xf.q.c, xf.q.s, -xf.q.s, xf.q.c, toUnits(xf.p.x), toUnits(xf.p.y), 0};
    Affine2D r = frame.inverse() * world;
    r.tz = 0;
    return r;
}

// The tolerance grows with the values: 1e-5 around 0, about 1e-3 around 100. Without it, rounding
// in relativeTo would rebuild the fixtures of a collider that merely travels with its body.
bool nearlyEqual(const Affine2D& x, const Affine2D& y) {
    const float a[] = {x.a, x.b, x.c, x.d, x.tx, x.ty};
    const float b[] = {y.a, y.b, y.c, y.d, y.tx, y.ty};
    for (int i = 0; i < 6; ++i)
        if (std::abs(a[i] - b[i]) > 1e-5f * (1 + std::max(std::abs(a[i]), std::abs(b[i])))) return false;
    return true;
}

// Box2D's own checks on a polygon (it welds corners closer than half its slop, then asserts on
// what is left) done beforehand, so a tiny or squashed piece is skipped instead of aborting.
int preparePolygon(const std::vector<Vec2>& piece, const Affine2D& relative,
                   b2Vec2 (&out)[b2_maxPolygonVertices]) {
    constexpr float weld = 0.5f * b2_linearSlop;
    int n = 0;
    for (Vec2 v : piece) {
        if (n == b2_maxPolygonVertices) break;
        b2Vec2 p = toB2(relative.apply(Vec3{v}).xy());
        // One corner that is not finite drops the whole piece; the remaining corners would
        // describe another shape.
        if (!finite(p)) return 0;
        bool repeated = false;
        for (int j = 0; j < n && !repeated; ++j)
            repeated = b2DistanceSquared(p, out[j]) < weld * weld;
        if (!repeated) out[n++] = p;
    }
    if (n < 3) return 0;
    // Sums a fan of triangles from the first corner, each cross product being twice a triangle's
    // area. A unit square gives 1 + 1, halved to 1. The sign depends on the winding, which a
    // mirrored scale flips, hence the abs below.
    double area = 0;
    for (int i = 1; i + 1 < n; ++i)
        area += double(b2Cross(out[i] - out[0], out[i + 1] - out[0]));
    return std::abs(area) / 2 > kMinPolygonArea ? n : 0;
}

// Box2D lets a resting body sleep and never wakes it when what it rests on moves, changes
// or goes away; it would hang in the air. Everything touching `body` is woken instead.
void wakeTouching(b2Body& body) {
    // The contact list is the only way to the neighbours, so this has to run before a body or its
    // fixtures are destroyed.
    body.SetAwake(true);
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
}

bool parentMirrored(const Transform& t) {
    const Transform* p = t.parent();
    if (!p) return false;
    const Affine2D& m = p->localToWorld();
    // A negative determinant means an odd number of mirrored axes. The matrix covers all
    // ancestors, so two mirrored levels cancel out.
    return m.a * m.d - m.b * m.c < 0;
}

} // namespace

std::unique_ptr<PhysicsBackend> createBox2dBackend() {
    return std::make_unique<Box2dBackend>();
}

Box2dBackend::Box2dBackend()
    : world_(b2Vec2(0, toMetres(-9.81f))) {
    world_.SetContactListener(this);
}

Box2dBackend::~Box2dBackend() {
    // Components can outlive the backend; with world_ cleared, their later calls do not reach for
    // it.
    detachAll();
    world_.SetContactListener(nullptr);
}

Vec2 Box2dBackend::gravity() const {
    return fromB2(world_.GetGravity());
}

void Box2dBackend::setGravity(Vec2 gravity) {
    world_.SetGravity(toB2(gravity));
    // Sleeping bodies would not notice a new gravity.
    for (b2Body* b = world_.GetBodyList(); b; b = b->GetNext())
        b->SetAwake(true);
}

// ---------------------------------------------------------------- registry

int Box2dBackend::allocateCollider() {
    // Slots are reused, last freed first, so the vector grows only when none is free. Growing
    // moves the entries: take a reference to an entry after this call, not before.
    ++colliderCount_;
    if (!freeColliders_.empty()) {
        int slot = freeColliders_.back();
        freeColliders_.pop_back();
        return slot;
    }
    colliders_.emplace_back();
    return int(colliders_.size()) - 1;
}

int Box2dBackend::allocateBody() {
    ++bodyCount_;
    if (!freeBodies_.empty()) {
        int slot = freeBodies_.back();
        freeBodies_.pop_back();
        return slot;
    }
    bodies_.emplace_back();
    return int(bodies_.size()) - 1;
}

// Frees the slot in a fixed order: contacts end while the entry still names its collider and id,
// then the component forgets its slot, and the reset comes last.
void Box2dBackend::releaseCollider(int slot) {
    ColliderEntry& e = colliders_[size_t(slot)];
    releaseHeldExits(e.id);
    {
        // A collider that leaves cannot touch again in the next step, so its contact ends are not
        // held back as they are for a reshaping.
        EndModeScope immediate(*this, EndMode::Immediate);
        if (e.body) wakeTouching(*e.body);
        if (e.ownBody) {
            world_.DestroyBody(e.ownBody); // takes its fixtures along
            e.fixtures.clear();
        } else {
            destroyFixtures(e);
        }
    }
    // The body's mass was spread over fixtures that included these, so its centre and inertia must
    // be worked out again.
    if (e.bodySlot >= 0) bodies_[size_t(e.bodySlot)].massDirty = true;
    if (Collider2D* c = e.collider.get()) {
        c->world_ = nullptr;
        c->slot_ = -1;
    }
    // The reset also sets shapeDirty and attachDirty back to true, so the next collider in this
    // slot is built from scratch.
    e = ColliderEntry{};
    freeColliders_.push_back(slot);
    --colliderCount_;
    dirty_ = true;
}

void Box2dBackend::releaseBody(int slot) {
    BodyEntry& e = bodies_[size_t(slot)];
    auto it = bodiesByObject_.find(e.object);
    // A second Rigidbody2D that was still waiting does not own the map entry; releasing it must
    // leave the first one's entry alone.
    if (it != bodiesByObject_.end() && it->second == slot) {
        bodiesByObject_.erase(it);
        // A second Rigidbody2D on the same object takes over.
        for (size_t i = 0; i < bodies_.size(); ++i)
            if (bodies_[i].inUse && int(i) != slot && bodies_[i].object == e.object) {
                bodiesByObject_[e.object] = int(i);
                break;
            }
    }
    // The body's fixtures go with it. Their contacts end; the ends wait to see whether the
    // next step restores them (the colliders stay, as static ones or on another body).
    if (e.body) {
        EndModeScope held(*this, EndMode::Deferred);
        wakeTouching(*e.body);
        world_.DestroyBody(e.body);
        e.body = nullptr;
    }
    for (auto& c : colliders_)
        if (c.inUse && c.bodySlot == slot) {
            // DestroyBody has already freed these fixtures, so the pointers are dropped, not
            // destroyed again. The two dirty flags make syncColliders look for another body
            // further up, or build a static one.
            c.fixtures.clear();
            c.body = nullptr;
            c.bodySlot = -1;
            c.attachDirty = c.shapeDirty = true;
        }
    if (Rigidbody2D* rb = e.rigidbody.get()) {
        rb->world_ = nullptr;
        rb->slot_ = -1;
    }
    e = BodyEntry{};
    freeBodies_.push_back(slot);
    --bodyCount_;
    dirty_ = true;
}

void Box2dBackend::destroyFixtures(ColliderEntry& e) {
    if (e.body)
        for (b2Fixture* f : e.fixtures)
            e.body->DestroyFixture(f);
    e.fixtures.clear();
}

// The nearest body wins: the object's own first, then its parent's and so on upwards. -1 means the
// collider is static.
int Box2dBackend::findBodyFor(const GameObject* object) const {
    if (bodiesByObject_.empty()) return -1;
    for (; object; object = object->parent()) {
        auto it = bodiesByObject_.find(object);
        if (it != bodiesByObject_.end()) return it->second;
    }
    return -1;
}

// Only registers; the Box2D body and fixtures are made by the next sync. Adding a collider that is
// already registered does nothing.
void Box2dBackend::addCollider(Collider2D& c, PhysicsWorld& owner) {
    if (c.world_) return;
    ENGINE_ASSERT(!world_.IsLocked(), "colliders join the world outside the physics step");
    bind(c.engine());
    int slot = allocateCollider();
    ColliderEntry& e = colliders_[size_t(slot)];
    e.collider = &c;
    e.id = nextEntryId_++;
    e.inUse = true;
    // The serial is given once and kept when the collider leaves and joins again, whereas the
    // entry id above is new for each registration.
    if (!c.serial_) c.serial_ = nextSerial_++;
    c.world_ = &owner;
    c.slot_ = slot;
    dirty_ = true;
    if (!c.shape_.problem.empty())
        c.log().warning(std::string(c.typeName()) + " on '" + c.gameObject().name() +
                        "': " + c.shape_.problem);
}

void Box2dBackend::removeCollider(Collider2D& c, bool notify) {
    if (c.slot_ < 0) return;
    ENGINE_ASSERT(!world_.IsLocked(), "colliders leave the world outside the physics step");
    releaseCollider(c.slot_);
    // Without notify, the contact ends recorded by the removal stay queued for a later flush.
    if (notify) flush();
}

void Box2dBackend::colliderChanged(Collider2D& c) {
    if (c.slot_ < 0) return;
    colliders_[size_t(c.slot_)].shapeDirty = true;
    dirty_ = true;
}

void Box2dBackend::addBody(Rigidbody2D& rb, PhysicsWorld& owner) {
    if (rb.world_) return;
    ENGINE_ASSERT(!world_.IsLocked(), "rigidbodies join the world outside the physics step");
    bind(rb.engine());
    int slot = allocateBody();
    BodyEntry& e = bodies_[size_t(slot)];
    e.rigidbody = &rb;
    e.object = &rb.gameObject();
    e.inUse = true;
    rb.world_ = &owner;
    rb.slot_ = slot;
    dirty_ = true;
    // emplace leaves an existing entry in place, so the first body keeps the object, and
    // releaseBody hands it on when that one leaves.
    if (!bodiesByObject_.emplace(e.object, slot).second) {
        rb.log().warning("'" + rb.gameObject().name() +
                         "' has two Rigidbody2D; the second waits until the first leaves");
        return;
    }
    // Colliders on this object and below it now move with this body.
    for (Collider2D* c : rb.gameObject().getComponentsInChildren<Collider2D>(true))
        if (c->slot_ >= 0) colliders_[size_t(c->slot_)].attachDirty = true;
}

void Box2dBackend::removeBody(Rigidbody2D& rb, bool notify) {
    if (rb.slot_ < 0) return;
    ENGINE_ASSERT(!world_.IsLocked(), "rigidbodies leave the world outside the physics step");
    releaseBody(rb.slot_);
    if (notify) flush();
}

void Box2dBackend::bodyChanged(Rigidbody2D& rb) {
    if (rb.slot_ < 0) return;
    bodies_[size_t(rb.slot_)].dirty = true;
    dirty_ = true;
}

// Colliders go before bodies: released the other way round, they would first be marked to become
// static and then be dropped anyway. Entries whose component is already gone are cleared too,
// whatever their scene. unloading_ stays set until flush has returned.
void Box2dBackend::dropScene(Scene& scene) {
    unloading_ = &scene;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        if (!colliders_[i].inUse) continue;
        Collider2D* c = colliders_[i].collider.get();
        if (!c || c->gameObject().scene() == &scene) releaseCollider(int(i));
    }
    for (size_t i = 0; i < bodies_.size(); ++i) {
        if (!bodies_[i].inUse) continue;
        Rigidbody2D* rb = bodies_[i].rigidbody.get();
        if (!rb || rb->gameObject().scene() == &scene) releaseBody(int(i));
    }
    flush();
    unloading_ = nullptr;
}

void Box2dBackend::detachAll() {
    for (auto& e : colliders_)
        if (Collider2D* c = e.inUse ? e.collider.get() : nullptr) {
            c->world_ = nullptr;
            c->slot_ = -1;
        }
    for (auto& e : bodies_)
        if (Rigidbody2D* rb = e.inUse ? e.rigidbody.get() : nullptr) {
            rb->world_ = nullptr;
            rb->slot_ = -1;
        }
}

Rigidbody2D* Box2dBackend::attachedRigidbody(const Collider2D& c) {
    if (c.slot_ < 0) return nullptr;
    // bodySlot is only brought up to date by a sync, so a collider just added or moved under
    // another parent would otherwise report its old body.
    sync();
    int body = colliders_[size_t(c.slot_)].bodySlot;
    return body >= 0 ? bodies_[size_t(body)].rigidbody.get() : nullptr;
}

// ---------------------------------------------------------------- sync

bool Box2dBackend::scenesMoved() const {
    // Compares the live scenes, in order, with the marks of the last sync. A changed count, a new
    // scene or another order shows up inside the loop; a scene missing from the end shows up in
    // the final size check, as two marks against one live scene.
    bool moved = false;
    size_t i = 0;
    engine_->scenes().forEachLive([&](Scene& s) {
        SceneMark mark{&s, s.transformChangeCount()};
        if (i >= sceneMarks_.size() || !(sceneMarks_[i] == mark)) moved = true;
        ++i;
    });
    return moved || i != sceneMarks_.size();
}

void Box2dBackend::rememberScenes() {
    sceneMarks_.clear();
    engine_->scenes().forEachLive([&](Scene& s) { sceneMarks_.push_back({&s, s.transformChangeCount()}); });
}

// Brings Box2D in line with the components and transforms. With nothing flagged and no scene
// changed it returns early, so callers can use it freely before reading physics state.
void Box2dBackend::sync() {
    if (!engine_ || world_.IsLocked()) return;
    if (!dirty_ && !scenesMoved()) return;
    // Contacts that end while reshaping may come back in the next step.
    EndModeScope held(*this, EndMode::Deferred);
    // The order matters: colliders need the b2Body of their rigidbody to exist, and mass can only
    // be scaled once the fixtures are in place.
    syncBodies();
    syncColliders();
    finishBodies();
    rememberScenes();
    // Cleared last because releases during the passes above set it again, and those passes have
    // already dealt with what they changed.
    dirty_ = false;
}

void Box2dBackend::syncBodies() {
    for (size_t s = 0; s < bodies_.size(); ++s) {
        BodyEntry& e = bodies_[s];
        if (!e.inUse) continue;
        Rigidbody2D* rb = e.rigidbody.get();
        // The component is gone but its entry was still here; releasing it flags its colliders,
        // which syncColliders picks up right after this pass.
        if (!rb) {
            releaseBody(int(s));
            continue;
        }
        Transform& t = rb->transform();
        if (!e.body) {
            createBody(int(s), e, *rb);
            continue;
        }
        if (e.dirty) applySettings(e, *rb);
        uint32_t version = t.worldVersion();
        // writeBack stores the version after its own writes, so a difference here means that
        // something else has moved the object since.
        if (version == e.seenVersion) continue;
        e.seenVersion = version;
        // Moved by someone other than the physics: teleport the body there.
        Frame f = frameOf(t);
        if (!f.valid || sameFrame(f, *e.body)) continue;
        // Keeps the whole turns the body has made. In degrees: a body at 370 whose transform now
        // says 20 gets a delta of 10 and ends at 380, not 20.
        float angle = e.body->GetAngle() + angleDelta(e.body->GetAngle(), f.angle);
        e.body->SetTransform(f.position, angle);
        e.body->SetAwake(true);
        // Recorded as already known, so writeBack does not take the teleport for movement by the
        // physics.
        e.lastPosition = f.position;
        e.lastAngle = angle;
    }
}

void Box2dBackend::createBody(int slot, BodyEntry& e, Rigidbody2D& rb) {
    Frame f = frameOf(rb.transform());
    b2BodyDef def;
    def.type = bodyTypeOf(rb.bodyType_);
    // An unusable transform starts the body at the origin; syncBodies teleports it once the
    // transform changes to finite values.
    def.position = f.valid ? f.position : b2Vec2(0, 0);
    def.angle = f.valid ? f.angle : 0;
    def.gravityScale = finiteOr(rb.gravityScale_, 1);
    def.fixedRotation = rb.freezeRotation_;
    def.enabled = rb.simulated_;
    def.linearDamping = finiteOr(rb.drag_, 0);
    def.angularDamping = finiteOr(rb.angularDrag_, 0);
    // Slot plus one, so that 0 can mean no slot: slot 0 is stored as 1.
    def.userData.pointer = uintptr_t(slot) + 1;
    e.body = world_.CreateBody(&def);
    e.lastPosition = def.position;
    e.lastAngle = def.angle;
    // The body was just placed from this transform, so the next sync must not read it as a move.
    e.seenVersion = rb.transform().worldVersion();
    e.dirty = false;
    e.massDirty = true;
    rb.velocitySet_ = true; // hand the component's velocity to the new body in finishBodies
}

void Box2dBackend::applySettings(BodyEntry& e, Rigidbody2D& rb) {
    b2Body& b = *e.body;
    // Comes before the setters, because changing the type or disabling the body destroys its
    // contacts and with them the way to its neighbours.
    wakeTouching(b);
    b.SetType(bodyTypeOf(rb.bodyType_));
    b.SetGravityScale(finiteOr(rb.gravityScale_, 1));
    b.SetFixedRotation(rb.freezeRotation_);
    b.SetLinearDamping(finiteOr(rb.drag_, 0));
    b.SetAngularDamping(finiteOr(rb.angularDrag_, 0));
    b.SetEnabled(rb.simulated_);
    b.SetAwake(true);
    e.dirty = false;
    // Box2D recomputes mass from the fixtures when the type or fixed rotation changes, which
    // undoes the mass set by applyMass.
    e.massDirty = true;
}

void Box2dBackend::applyMass(BodyEntry& e, Rigidbody2D& rb) {
    e.massDirty = false;
    b2Body& b = *e.body;
    if (b.GetType() != b2_dynamicBody) return;
    // Box2D gives a body the mass of its fixtures' areas; scale that to the wanted mass,
    // keeping the shape of the inertia.
    b.ResetMassData();
    b2MassData md;
    b.GetMassData(&md);
    float mass = finiteOr(rb.mass_, 1);
    if (md.mass <= 0) {
        // No fixtures: Box2D 2.4 would leave the body massless and deaf to gravity. A body
        // without colliders still falls, as the game's designers expect.
        md.mass = mass;
        md.center = b2Vec2(0, 0);
        md.I = 0;
        b.SetMassData(&md);
        return;
    }
    // Box2D gives inertia about the body's origin, so the part due to the offset centre is taken
    // out, the rest scaled, and the offset added back for the new mass. A 2 by 2 metre box centred
    // at (3, 0) has mass 4 and inertia 38.67, of which 36 is offset. For mass 1 the ratio is 0.25:
    // 2.67 becomes 0.67, plus a new offset of 9 gives 9.67.
    double ratio = double(mass) / md.mass;
    double offsetTerm = double(md.mass) * b2Dot(md.center, md.center);
    double centralInertia = (double(md.I) - offsetTerm) * ratio;
    double scaledOffset = double(mass) * b2Dot(md.center, md.center);
    md.mass = mass;
    // Box2D asserts that the central inertia stays positive after its own subtraction in
    // floats: a piece far from the body's origin could round it to zero, so such a body
    // gets no rotational inertia (it does not spin) rather than an abort.
    md.I = centralInertia > 1e-5 * (scaledOffset + 1e-9) ? float(centralInertia + scaledOffset) : 0.0f;
    b.SetMassData(&md);
}

// Velocity goes first, since setting it after the impulse would wipe out the impulse's effect.
// Each value is cleared once handed over, so a second sync does not apply it twice; one that is
// not finite is dropped.
void Box2dBackend::applyMotion(BodyEntry& e, Rigidbody2D& rb) {
    b2Body& b = *e.body;
    if (rb.velocitySet_) {
        rb.velocitySet_ = false;
        b2Vec2 v = toB2(rb.velocity_);
        b.SetLinearVelocity(finite(v) ? v : b2Vec2(0, 0));
        b.SetAngularVelocity(finiteOr(rb.angularVelocity_ * kDegToRad, 0));
    }
    if (!(rb.pendingImpulse_ == Vec2{})) {
        b2Vec2 j = toB2(rb.pendingImpulse_);
        if (finite(j)) b.ApplyLinearImpulseToCenter(j, true);
        rb.pendingImpulse_ = {};
    }
    // Box2D holds the force until its next step, so a sync caused by a query does not lose it.
    // Bodies that are not dynamic ignore forces and impulses, and the pending sums are cleared all
    // the same.
    if (!(rb.pendingForce_ == Vec2{})) {
        b2Vec2 f = toB2(rb.pendingForce_);
        if (finite(f)) b.ApplyForceToCenter(f, true);
        rb.pendingForce_ = {};
    }
}

void Box2dBackend::finishBodies() {
    for (auto& e : bodies_) {
        if (!e.inUse || !e.body) continue;
        Rigidbody2D* rb = e.rigidbody.get();
        if (!rb) continue;
        if (e.massDirty) applyMass(e, *rb);
        applyMotion(e, *rb);
    }
}

void Box2dBackend::warnTransform(ColliderEntry& e, Collider2D& c) {
    // One warning per registration: the flag lives in the entry and goes back to false when the
    // slot is released.
    if (e.warnedTransform) return;
    e.warnedTransform = true;
    c.log().warning(std::string(c.typeName()) + " on '" + c.gameObject().name() +
                    "' is left out of physics: its transform is not a finite number");
}

// Visits only colliders that moved or were flagged. For each it settles which body it belongs to,
// makes sure that body exists and is in place, and rebuilds fixtures only if their shape as seen
// from the body changed.
void Box2dBackend::syncColliders() {
    // With no rigidbody registered, a move cannot attach a collider to one, so static scenes skip
    // the walk up the parents.
    const bool anyBodies = !bodiesByObject_.empty();
    for (size_t s = 0; s < colliders_.size(); ++s) {
        ColliderEntry& e = colliders_[s];
        if (!e.inUse) continue;
        Collider2D* c = e.collider.get();
        if (!c) {
            releaseCollider(int(s));
            continue;
        }
        const Transform& t = c->transform();
        uint32_t version = t.worldVersion();
        bool moved = version != e.seenVersion;
        if (!moved && !e.shapeDirty && !e.attachDirty) continue;
        e.seenVersion = version;

        // A move may be a re-parenting under (or away from) a rigidbody.
        if (e.attachDirty || (moved && (anyBodies || e.bodySlot >= 0))) {
            int body = findBodyFor(&c->gameObject());
            if (body != e.bodySlot) {
                // e.body still names the old body here, which is where these fixtures have to be
                // removed.
                destroyFixtures(e);
                e.bodySlot = body;
                e.shapeDirty = true;
            }
            e.attachDirty = false;
        }

        b2Body* target = nullptr;
        if (e.bodySlot >= 0) {
            if (e.ownBody) {
                // The collider now moves with a rigidbody, so its static body goes, along with the
                // fixtures on it. e.body pointed there too and is cleared so that rebuildFixtures
                // does not touch it.
                world_.DestroyBody(e.ownBody);
                e.ownBody = nullptr;
                e.body = nullptr;
                e.fixtures.clear();
            }
            target = bodies_[size_t(e.bodySlot)].body;
        } else {
            Frame f = frameOf(t);
            if (!f.valid) {
                destroyFixtures(e);
                e.shapeDirty = true; // rebuilt once the transform is sound again
                warnTransform(e, *c);
                continue;
            }
            if (!e.ownBody) {
                // The static body takes the collider's position and angle, leaving just scale and
                // skew for the fixtures. Moving or turning a wall is then a SetTransform, with no
                // rebuild.
                b2BodyDef def;
                def.type = b2_staticBody;
                def.position = f.position;
                def.angle = f.angle;
                e.ownBody = world_.CreateBody(&def);
            } else if (!sameFrame(f, *e.ownBody)) {
                e.ownBody->SetTransform(f.position, f.angle);
                wakeTouching(*e.ownBody);
            }
            target = e.ownBody;
        }
        if (!target) continue;

        Affine2D relative = relativeTo(*target, t.localToWorld());
        // A collider carried along by its body keeps the same relative matrix and so keeps its
        // fixtures and contacts; a new scale or a local shift changes it.
        if (e.shapeDirty || target != e.body || !nearlyEqual(relative, e.relative))
            rebuildFixtures(int(s), e, *c, target, relative);
        e.shapeDirty = false;
    }
}

void Box2dBackend::rebuildFixtures(int slot, ColliderEntry& e, Collider2D& c, b2Body* target,
                                   const Affine2D& relative) {
    // First the neighbours are woken, then the fixtures destroyed, and only then is e.body
    // replaced: both earlier steps work on the old body.
    if (e.body) wakeTouching(*e.body);
    destroyFixtures(e);
    e.body = target;
    e.relative = relative;
    if (e.bodySlot >= 0) bodies_[size_t(e.bodySlot)].massDirty = true;

    b2FixtureDef def;
    // Makes the fixtures' mass equal to their area in square metres, from which applyMass takes
    // the proportions. The wanted mass is not used here.
    def.density = 1;
    def.friction = kFriction;
    def.isSensor = c.isTrigger_;
    def.userData.pointer = uintptr_t(slot) + 1;
    const ColliderShape& shape = c.shape_;
    if (shape.kind == ColliderShape::Kind::Circle) {
        Vec2 center = relative.apply(Vec3{shape.center}).xy();
        // Box2D has no ellipses, so the longer axis decides: radius 0.5 under a scale of 3 by 1
        // becomes a circle of radius 1.5.
        float stretch = std::max(std::hypot(relative.a, relative.b), std::hypot(relative.c, relative.d));
        b2CircleShape circle;
        circle.m_p = toB2(center);
        circle.m_radius = toMetres(shape.radius * stretch);
        // Leaves the collider registered without a fixture. Body and relative matrix are already
        // stored, so it is built again as soon as the scale changes.
        if (!finite(circle.m_p) || !finite(circle.m_radius) || circle.m_radius < kMinRadius) return;
        def.shape = &circle;
        e.fixtures.push_back(target->CreateFixture(&def));
        target->SetAwake(true);
        return;
    }
    // Each convex piece becomes its own fixture, so one collider can have several contacts with
    // another at once. Pieces that preparePolygon rejects are skipped while the others stay.
    for (const auto& piece : shape.pieces) {
        b2Vec2 points[b2_maxPolygonVertices];
        int n = preparePolygon(piece, relative, points);
        if (n < 3) continue;
        b2PolygonShape polygon;
        // Set computes the hull and orders the corners itself, so pieces turned inside out by a
        // mirrored scale need no reversing.
        polygon.Set(points, n);
        def.shape = &polygon;
        // CreateFixture copies the shape, so the local polygon and the shared def can be reused
        // for the next piece.
        e.fixtures.push_back(target->CreateFixture(&def));
    }
    target->SetAwake(true);
}

// ---------------------------------------------------------------- step

void Box2dBackend::step(float seconds) {
    world_.Step(seconds, kVelocityIterations, kPositionIterations);
}

// Runs after the steps and copies velocity and movement from the enabled dynamic and kinematic
// bodies to their components and transforms.
void Box2dBackend::writeBack() {
    for (auto& e : bodies_) {
        if (!e.inUse || !e.body) continue;
        Rigidbody2D* rb = e.rigidbody.get();
        b2Body& b = *e.body;
        if (!rb || b.GetType() == b2_staticBody || !b.IsEnabled()) continue;
        // A velocity set since the last sync has not reached the body yet; reading the body's here
        // would overwrite it.
        if (!rb->velocitySet_) {
            rb->velocity_ = fromB2(b.GetLinearVelocity());
            rb->angularVelocity_ = b.GetAngularVelocity() / kDegToRad;
        }
        b2Vec2 p = b.GetPosition();
        float angle = b.GetAngle();
        // Exact comparison on purpose: a body at rest keeps identical numbers, so its transform is
        // not written and does not count as changed.
        if (p == e.lastPosition && angle == e.lastAngle) continue;
        Transform& t = rb->transform();
        // Adds the turn instead of setting the angle, so the local rotation carries on from its
        // own value: at 350 degrees, a turn of 20 gives 370.
        if (angle != e.lastAngle) {
            // Under a mirrored parent a local turn shows the other way round.
            float turn = (angle - e.lastAngle) / kDegToRad;
            t.setLocalRotation(t.localRotation() + (parentMirrored(t) ? -turn : turn));
        }
        if (!(p == e.lastPosition)) {
            Vec2 w = fromB2(p);
            // Physics knows nothing of depth, so the object's z is passed through unchanged.
            t.setPosition({w.x, w.y, t.position().z});
        }
        e.lastPosition = p;
        e.lastAngle = angle;
        // Taken after both writes, so that the next syncBodies does not see them as a move from
        // outside and teleport the body.
        e.seenVersion = t.worldVersion();
    }
}

} // namespace engine::physics
