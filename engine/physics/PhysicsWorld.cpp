/*
 * Runs the physics frame on a PhysicsBackend and puts the backend's unordered query results in
 * order. Queries sync first, collect raw matches, then pick the first one or sort them and drop
 * repeats. The single-result overlap queries and raycastAll share scratch_, so its contents mean
 * nothing after the call that filled it. Registration calls from colliders and bodies are passed
 * straight to the backend, which holds the simulated state.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsBackend.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

namespace {

// Rays longer than this are cut: nothing in a scene is that far away, and an endless ray
// would make every node of Box2D's tree a candidate.
constexpr float kLongestRay = 1e5f;

float depthOf(const Collider2D* c) {
    return c->transform().position().z;
}

} // namespace

// "First": nearest the camera (lowest z), then newest. See the header.
struct QueryOrder {
    // Lower z wins: -0.1 comes before 0. At equal z the larger joinOrder wins, so 9 comes before
    // 4.
    static bool before(const Collider2D* a, float za, const Collider2D* b, float zb) {
        return za != zb ? za < zb : a->joinOrder() > b->joinOrder();
    }
    bool operator()(const Collider2D* a, const Collider2D* b) const {
        return before(a, depthOf(a), b, depthOf(b));
    }
};

// std::unique drops only neighbouring repeats, so the sort must come first. Entries of one
// collider have the same z and joinOrder, which brings them together.
static void sortAndUnique(std::vector<Collider2D*>& v) {
    if (v.size() < 2) return;
    std::sort(v.begin(), v.end(), QueryOrder{});
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// One pass is enough for a single winner, and repeated entries do no harm. Returns null for an
// empty list.
static Collider2D* firstOf(const std::vector<Collider2D*>& v) {
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (Collider2D* c : v) {
        float z = depthOf(c);
        if (!best || QueryOrder::before(c, z, best, bestZ)) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

PhysicsWorld::PhysicsWorld()
    : backend_(createBox2dBackend()) {}

// Defined here because unique_ptr needs the complete PhysicsBackend to delete it, and the header
// only declares that class.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld* PhysicsWorld::of(const Engine& engine) {
    return engine.findModule<PhysicsWorld>();
}

Vec2 PhysicsWorld::gravity() const {
    return backend_->gravity();
}
void PhysicsWorld::setGravity(Vec2 gravity) {
    backend_->setGravity(gravity);
}

size_t PhysicsWorld::colliderCount() const {
    return backend_->colliderCount();
}
size_t PhysicsWorld::bodyCount() const {
    return backend_->bodyCount();
}

void PhysicsWorld::syncTransforms() {
    backend_->sync();
}

// ---------------------------------------------------------------- queries

Collider2D* PhysicsWorld::overlapPoint(Vec2 point, LayerMask layerMask) {
    backend_->sync();
    scratch_.clear();
    backend_->queryPoint(point, layerMask, scratch_);
    return firstOf(scratch_);
}

std::vector<Collider2D*> PhysicsWorld::overlapPointAll(Vec2 point, LayerMask layerMask) {
    std::vector<Collider2D*> out;
    overlapPointAll(point, layerMask, out);
    return out;
}

void PhysicsWorld::overlapPointAll(Vec2 point, LayerMask layerMask, std::vector<Collider2D*>& out) {
    out.clear();
    backend_->sync();
    backend_->queryPoint(point, layerMask, out);
    sortAndUnique(out);
}

Collider2D* PhysicsWorld::overlapBox(Vec2 center, Vec2 size, float angle, LayerMask layerMask) {
    backend_->sync();
    scratch_.clear();
    backend_->queryBox(center, size, angle, layerMask, scratch_);
    return firstOf(scratch_);
}

std::vector<Collider2D*> PhysicsWorld::overlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                     LayerMask layerMask) {
    std::vector<Collider2D*> out;
    backend_->sync();
    backend_->queryBox(center, size, angle, layerMask, out);
    sortAndUnique(out);
    return out;
}

// Costs as much as raycastAll, since the whole list is built and sorted before its front is taken.
RaycastHit2D PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layerMask) {
    auto hits = raycastAll(origin, direction, distance, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> PhysicsWorld::raycastAll(Vec2 origin, Vec2 direction, float distance,
                                                   LayerMask layerMask) {
    std::vector<RaycastHit2D> hits;
    backend_->sync();
    // Unit length makes `distance` count in world units: direction (0, 5) with distance 3 ends 3
    // units up.
    Vec2 dir = direction.normalized();

    // Colliders around the origin are hit where the ray starts.
    scratch_.clear();
    backend_->queryPoint(origin, layerMask, scratch_);
    sortAndUnique(scratch_);
    for (Collider2D* c : scratch_)
        hits.push_back({c, origin, -dir, 0});

    // Written as a negation so that a NaN distance also stops here, along with zero and negative
    // ones. The colliders around the origin are still returned.
    if (dir == Vec2{} || !(distance > 0)) return hits;
    std::vector<RaycastHit2D> along;
    // The cut also makes the default infinite distance usable: infinity times a zero component of
    // `dir` would be NaN.
    backend_->queryRay(origin, origin + dir * std::min(distance, kLongestRay), layerMask, along);
    // Must run before the filter below, which keeps the first entry of each collider and so its
    // nearest hit.
    std::sort(along.begin(), along.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance != b.distance ? a.distance < b.distance : QueryOrder{}(a.collider, b.collider);
    });
    // Skips further pieces of a collider already listed, including those that contain the origin
    // and were entered at distance 0.
    for (const RaycastHit2D& h : along) {
        bool seen = std::any_of(hits.begin(), hits.end(),
                                [&](const RaycastHit2D& o) { return o.collider == h.collider; });
        if (!seen) hits.push_back(h);
    }
    return hits;
}

// ---------------------------------------------------------------- frame

void PhysicsWorld::preUpdate(Engine& engine) {
    backend_->bind(engine);
    backend_->sync();
    // Time short of a full step is carried over: a frame of 0.04 s runs two steps and leaves about
    // 0.0067 s.
    accumulator_ += engine.time().deltaTime;
    int steps = 0;
    // The small tolerance keeps a frame of exactly 1/60 s (as a float) at one step.
    while (accumulator_ + 1e-7 >= kFixedTimeStep && steps < kMaxSubSteps) {
        backend_->step(float(kFixedTimeStep));
        accumulator_ -= kFixedTimeStep;
        ++steps;
    }
    // After a 0.2 s frame five steps run and the remaining 0.117 s or so is cleared. The second
    // test clears the tiny negative rest that the tolerance above can leave, and a NaN.
    if (accumulator_ >= kFixedTimeStep || !(accumulator_ > 0))
        accumulator_ = 0; // a hitch's backlog is dropped
    // With no step this frame (time scale 0) a zero step still refreshes the contacts, so
    // objects moved by hand start and stop touching and Box2D's move buffer stays small.
    if (steps == 0) backend_->step(0);
    // Transforms are written before contacts are delivered, so listeners find the bodies where the
    // steps put them.
    backend_->writeBack();
    backend_->dispatchAfterStep();
}

void PhysicsWorld::sceneUnloading(Engine& engine, Scene& scene) {
    backend_->bind(engine);
    backend_->dropScene(scene);
}

// ---------------------------------------------------------------- components

void PhysicsWorld::addCollider(Collider2D& c) {
    backend_->addCollider(c, *this);
}
void PhysicsWorld::removeCollider(Collider2D& c) {
    backend_->removeCollider(c, true);
}
// ~Collider2D calls this; passing false keeps listeners from being handed a half-destroyed
// collider.
void PhysicsWorld::forgetCollider(Collider2D& c) {
    backend_->removeCollider(c, false);
}
void PhysicsWorld::colliderChanged(Collider2D& c) {
    backend_->colliderChanged(c);
}
Rigidbody2D* PhysicsWorld::attachedRigidbody(const Collider2D& c) {
    return backend_->attachedRigidbody(c);
}
bool PhysicsWorld::colliderContains(const Collider2D& c, Vec2 point) {
    return backend_->contains(c, point);
}
Rect PhysicsWorld::colliderBounds(const Collider2D& c) {
    return backend_->bounds(c);
}
void PhysicsWorld::addBody(Rigidbody2D& rb) {
    backend_->addBody(rb, *this);
}
void PhysicsWorld::removeBody(Rigidbody2D& rb) {
    backend_->removeBody(rb, true);
}
// Like forgetCollider, this leaves without delivering contact exits, unlike removeBody.
void PhysicsWorld::forgetBody(Rigidbody2D& rb) {
    backend_->removeBody(rb, false);
}
void PhysicsWorld::bodyChanged(Rigidbody2D& rb) {
    backend_->bodyChanged(rb);
}

} // namespace engine::physics
