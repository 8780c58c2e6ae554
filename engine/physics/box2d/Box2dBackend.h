// The Box2D side of PhysicsWorld: the b2World, one entry per registered collider and
// rigidbody, the mirroring of transforms into bodies and fixtures, the contact bookkeeping
// and the raw queries. It does not order query results or run the frame; PhysicsWorld does.
//
// Handles, not pointers: a fixture's user data is its collider's slot number + 1, and every
// entry names its component through a Ref, so nothing Box2D holds can dangle. Components
// keep their slot number and clear it through the world when they leave.
//
// Box2D's world lock: fixtures and bodies are created and destroyed only outside a step.
// No user code runs inside a step (the contact listener only records), so removals happen
// at once; contact callbacks are delivered after the step, or right after the Box2D call
// that removed a touching fixture.
//
// Reshaping without flicker: when a collider is rebuilt (new scale, size, body), Box2D ends
// its contacts. Those ends are held back until after the next step; if the step finds the
// pair touching again, the end and the new begin cancel out and nobody hears of it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsBackend.h"

#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {
class Engine;
class GameObject;
class Scene;
} // namespace engine

namespace engine::physics {

class Collider2D;
class PhysicsWorld;
class Rigidbody2D;
struct Collision2D;

class Box2dBackend final : public PhysicsBackend, private b2ContactListener {
public:
    Box2dBackend();
    ~Box2dBackend() override;
    Box2dBackend(const Box2dBackend&) = delete;
    Box2dBackend& operator=(const Box2dBackend&) = delete;

    Vec2 gravity() const override;
    void setGravity(Vec2 gravity) override;

    void addCollider(Collider2D& collider, PhysicsWorld& owner) override;
    void removeCollider(Collider2D& collider, bool notify) override;
    void colliderChanged(Collider2D& collider) override;
    void addBody(Rigidbody2D& body, PhysicsWorld& owner) override;
    void removeBody(Rigidbody2D& body, bool notify) override;
    void bodyChanged(Rigidbody2D& body) override;
    void dropScene(Scene& scene) override;
    Rigidbody2D* attachedRigidbody(const Collider2D& collider) override;
    size_t colliderCount() const override { return colliderCount_; }
    size_t bodyCount() const override { return bodyCount_; }

    void bind(Engine& engine) override { engine_ = &engine; }
    void sync() override;
    void step(float seconds) override;
    void writeBack() override;
    void dispatchAfterStep() override;

    void queryPoint(Vec2 point, LayerMask mask, std::vector<Collider2D*>& out) override;
    void queryBox(Vec2 center, Vec2 size, float angleDegrees, LayerMask mask,
                  std::vector<Collider2D*>& out) override;
    void queryRay(Vec2 from, Vec2 to, LayerMask mask, std::vector<RaycastHit2D>& out) override;
    bool contains(const Collider2D& collider, Vec2 point) override;
    Rect bounds(const Collider2D& collider) override;

private:
    struct ColliderEntry {
        Ref<Collider2D> collider;
        uint64_t id = 0; // unique per registration; contact pairs are keyed by it
        bool inUse = false;
        bool shapeDirty = true;
        bool attachDirty = true;
        bool warnedTransform = false;
        uint32_t seenVersion = 0;
        int bodySlot = -1;         // the Rigidbody2D entry it moves with, -1: static
        b2Body* ownBody = nullptr; // its static body when bodySlot is -1
        b2Body* body = nullptr;    // the body its fixtures are on
        std::vector<b2Fixture*> fixtures;
        Affine2D relative; // collider's local space -> body space, as the fixtures were built
    };
    struct BodyEntry {
        Ref<Rigidbody2D> rigidbody;
        const GameObject* object = nullptr; // key in bodiesByObject_, never dereferenced
        bool inUse = false;
        bool dirty = true;
        bool massDirty = true;
        uint32_t seenVersion = 0;
        b2Body* body = nullptr;
        b2Vec2 lastPosition{0, 0}; // as last synced or written back
        float lastAngle = 0;
    };
    struct PairKey {
        uint64_t low = 0, high = 0;
        bool operator==(const PairKey&) const = default;
    };
    struct PairKeyHash {
        size_t operator()(const PairKey& k) const {
            return std::hash<uint64_t>()(k.low * 0x9E3779B97F4A7C15ull ^ k.high);
        }
    };
    struct Pair {
        int touching = 0; // fixture contacts between the two colliders
        bool trigger = false;
    };
    struct ContactEvent {
        bool enter = false;
        bool trigger = false;
        bool dropped = false;
        PairKey key;
        Ref<Collider2D> a, b;
        Ref<Rigidbody2D> bodyA, bodyB;
        int contactCount = 0;
        Vec2 point, normal; // normal from a towards b
        Vec2 velocityA, velocityB;
    };
    struct SceneMark {
        const Scene* scene = nullptr;
        uint64_t changes = 0;
        bool operator==(const SceneMark&) const = default;
    };
    enum class EndMode { Immediate, Deferred };
    class EndModeScope {
    public:
        EndModeScope(Box2dBackend& b, EndMode m)
            : backend_(b)
            , saved_(b.endMode_) {
            b.endMode_ = m;
        }
        ~EndModeScope() { backend_.endMode_ = saved_; }

    private:
        Box2dBackend& backend_;
        EndMode saved_;
    };

    // registry
    int allocateCollider();
    int allocateBody();
    void releaseCollider(int slot);
    void releaseBody(int slot);
    void destroyFixtures(ColliderEntry& e);
    int findBodyFor(const GameObject* object) const;

    // sync
    bool scenesMoved() const;
    void rememberScenes();
    void syncBodies();
    void syncColliders();
    void finishBodies();
    void createBody(int slot, BodyEntry& e, Rigidbody2D& rb);
    void applySettings(BodyEntry& e, Rigidbody2D& rb);
    void applyMass(BodyEntry& e, Rigidbody2D& rb);
    void applyMotion(BodyEntry& e, Rigidbody2D& rb);
    void rebuildFixtures(int slot, ColliderEntry& e, Collider2D& c, b2Body* target, const Affine2D& relative);
    void warnTransform(ColliderEntry& e, Collider2D& c);

    void detachAll(); // before the world goes away: components forget it

    // contacts (Box2dContacts.cpp)
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    ColliderEntry* entryOf(b2Fixture* fixture);
    Collider2D* queryable(b2Fixture* fixture, LayerMask mask);
    ContactEvent makeEvent(const ColliderEntry& a, const ColliderEntry& b, bool enter, bool trigger) const;
    void releaseHeldExits(uint64_t colliderId);
    void flush();
    void deliver(const ContactEvent& event);
    void notifySide(Collider2D& self, Collider2D& other, const ContactEvent& event, bool selfIsA);
    void callListeners(GameObject& object, const ContactEvent& event, const Collision2D& collision,
                       Collider2D& other);

    Engine* engine_ = nullptr;
    b2World world_;
    std::vector<ColliderEntry> colliders_;
    std::vector<BodyEntry> bodies_;
    std::vector<int> freeColliders_, freeBodies_;
    size_t colliderCount_ = 0, bodyCount_ = 0;
    std::unordered_map<const GameObject*, int> bodiesByObject_;
    uint64_t nextEntryId_ = 1;
    uint64_t nextSerial_ = 1;
    bool dirty_ = false;
    std::vector<SceneMark> sceneMarks_;

    std::unordered_map<PairKey, Pair, PairKeyHash> pairs_;
    std::vector<ContactEvent> events_;    // waiting for delivery
    std::vector<ContactEvent> heldExits_; // ends from reshaping, kept until after the next step
    EndMode endMode_ = EndMode::Immediate;
    bool dispatching_ = false;
    const Scene* unloading_ = nullptr;
};

} // namespace engine::physics
