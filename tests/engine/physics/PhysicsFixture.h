// An engine with a PhysicsWorld and a live scene, plus shorthands to build colliders.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <string>
#include <vector>

namespace test {

// The engine must be declared before physics: members are initialised in that order, and the
// reference points to a module that the engine hands out.
struct PhysicsScene {
    engine::Engine engine;
    engine::physics::PhysicsWorld& physics;

    PhysicsScene()
        : physics(engine.addModule<engine::physics::PhysicsWorld>()) {
        // The module is already added when the first scene loads. Both scenes start empty; "other"
        // is there for tests that need the first one unloaded.
        engine.log().setStderr(false);
        engine.scenes().add("test", [](engine::Scene&) {});
        engine.scenes().add("other", [](engine::Scene&) {});
        engine.scenes().loadNow("test");
    }
    // Looks up the active scene on each call, so do not keep the reference across a scene change.
    engine::Scene& scene() { return *engine.scenes().activeScene(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(1.0f / 60.0f);
    }

    // The position is in world space even with a parent, so a child given no position lands at the
    // world origin and not at its parent.
    engine::GameObject* object(const std::string& name, engine::Vec3 position = {},
                               engine::GameObject* parent = nullptr) {
        engine::GameObject* go = scene().createGameObject(name, parent);
        go->transform().setPosition(position);
        return go;
    }
    // The layer is set before the collider is added, so the collider joins the world with its
    // final layer.
    engine::physics::BoxCollider2D* box(const std::string& name, engine::Vec3 position,
                                        engine::Vec2 size = {1, 1}, int layer = 0) {
        engine::GameObject* go = object(name, position);
        go->setLayer(layer);
        return go->addComponent<engine::physics::BoxCollider2D>(size);
    }
    // Names of the objects under `point`, in query order.
    std::vector<std::string> namesAt(engine::Vec2 point,
                                     engine::physics::LayerMask mask = engine::physics::kAllLayers) {
        std::vector<std::string> out;
        for (auto* c : physics.overlapPointAll(point, mask))
            out.push_back(c->gameObject().name());
        return out;
    }
    std::string nameAt(engine::Vec2 point, engine::physics::LayerMask mask = engine::physics::kAllLayers) {
        auto* c = physics.overlapPoint(point, mask);
        // A miss gives an empty name, so give objects a name if a test has to tell a hit from a
        // miss.
        return c ? c->gameObject().name() : "";
    }
};

} // namespace test
