// Point queries among 5 000 colliders (the house's cells, eyes and furniture are a few
// thousand): the first collider and all colliders under a point, the cost of the sync a query
// pays after one object moved, and one frame with the colliders plus falling bodies.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>
#include <random>
#include <vector>

using namespace engine;
using namespace engine::physics;

namespace {

constexpr int kColumns = 100, kRows = 50; // 5 000 colliders
constexpr float kFrame = 1.0f / 60.0f;

// A scene of kColumns x kRows colliders one unit apart: diamonds like the floor cells, boxes
// and circles in turn, `size` wide (above 1 they overlap their neighbours), on layers 0..7.
struct Field {
    Engine engine;
    PhysicsWorld& physics;
    std::vector<GameObject*> objects;
    std::vector<Vec2> probes;

    explicit Field(float size)
        : physics(engine.addModule<PhysicsWorld>()) {
        engine.log().setStderr(false);
        engine.scenes().add("bench", [](Scene&) {});
        engine.scenes().loadNow("bench");
        Scene& scene = *engine.scenes().activeScene();
        float h = size / 2;
        for (int y = 0; y < kRows; ++y)
            for (int x = 0; x < kColumns; ++x) {
                GameObject* go = scene.createGameObject("c");
                go->transform().setPosition({float(x), float(y), float((x + y) % 3)});
                go->setLayer((x + y) % 8);
                switch ((x + y) % 3) {
                case 0:
                    go->addComponent<PolygonCollider2D>(std::vector<Vec2>{{-h, 0}, {0, -h}, {h, 0}, {0, h}});
                    break;
                case 1:
                    go->addComponent<BoxCollider2D>(Vec2{size, size});
                    break;
                default:
                    go->addComponent<CircleCollider2D>(h);
                    break;
                }
                objects.push_back(go);
            }
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> px(0, kColumns - 1), py(0, kRows - 1);
        for (int i = 0; i < 1024; ++i)
            probes.push_back({px(rng), py(rng)});
        physics.syncTransforms();
    }
};

void BM_OverlapPoint(benchmark::State& state) {
    Field f(0.9f);
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        Collider2D* c = f.physics.overlapPoint(f.probes[i++ & 1023]);
        hits += c != nullptr;
        benchmark::DoNotOptimize(c);
    }
    state.counters["colliders"] = double(f.physics.colliderCount());
    state.counters["hit rate"] = double(hits) / double(state.iterations());
}
BENCHMARK(BM_OverlapPoint)->Unit(benchmark::kNanosecond);

void BM_OverlapPointWithLayerMask(benchmark::State& state) {
    Field f(0.9f);
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.physics.overlapPoint(f.probes[i++ & 1023], allLayersExcept(7)));
}
BENCHMARK(BM_OverlapPointWithLayerMask)->Unit(benchmark::kNanosecond);

void BM_OverlapPointAll(benchmark::State& state) {
    Field f(2.5f); // about five colliders under each point
    std::vector<Collider2D*> out;
    size_t i = 0, found = 0;
    for (auto _ : state) {
        f.physics.overlapPointAll(f.probes[i++ & 1023], kAllLayers, out);
        found += out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["per query"] = double(found) / double(state.iterations());
}
BENCHMARK(BM_OverlapPointAll)->Unit(benchmark::kNanosecond);

// A query right after one object moved: the sync looks at every collider's transform once.
void BM_OverlapPointAfterAMove(benchmark::State& state) {
    Field f(0.9f);
    size_t i = 0;
    for (auto _ : state) {
        GameObject* moved = f.objects[i % f.objects.size()];
        Vec3 p = moved->transform().position();
        moved->transform().setPosition({p.x, p.y, p.z});
        benchmark::DoNotOptimize(f.physics.overlapPoint(f.probes[i++ & 1023]));
    }
}
BENCHMARK(BM_OverlapPointAfterAMove)->Unit(benchmark::kMicrosecond);

// One whole frame: 5 000 static colliders and 200 grains falling onto them, then resting.
void BM_FrameWithFallingBodies(benchmark::State& state) {
    Field f(0.9f);
    Scene& scene = *f.engine.scenes().activeScene();
    for (int i = 0; i < 200; ++i) {
        GameObject* grain = scene.createGameObject("grain");
        grain->transform().setPosition({float(i % 100) + 0.3f, float(kRows + 2 + i / 100), 0});
        grain->addComponent<CircleCollider2D>(0.2f);
        grain->addComponent<Rigidbody2D>();
    }
    for (auto _ : state)
        f.engine.frame(kFrame);
}
BENCHMARK(BM_FrameWithFallingBodies)->Unit(benchmark::kMicrosecond);

} // namespace
