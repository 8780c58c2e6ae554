// One whole frame of the game loop with 10 000 objects, each with a small component that
// moves and turns its object every Update: the bare core frame, and the frame with every
// engine module the runtimes add (physics, interface, tweens, animation, audio, storage,
// graphics building its render list through the null renderer).
#include "engine/app/EngineModules.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"

#include <benchmark/benchmark.h>
#include <cmath>

using namespace engine;

namespace {

constexpr int kObjects = 10000;
constexpr float kFrame = 1.0f / 60.0f;

// Bobs up and down and turns slowly, as idle decorations do.
class Bobber : public Component {
    ENGINE_COMPONENT(Bobber)
public:
    explicit Bobber(float phase = 0)
        : phase_(phase) {}
    void Update() override {
        phase_ += time().deltaTime * 2.0f;
        Vec3 p = transform().localPosition();
        transform().setLocalPosition({p.x, base_ + 0.1f * std::sin(phase_), p.z});
        transform().setLocalRotation(transform().localRotation() + 30.0f * time().deltaTime);
    }
    void Start() override { base_ = transform().localPosition().y; }

private:
    float phase_;
    float base_ = 0;
};

void buildObjects(Scene& scene) {
    for (int i = 0; i < kObjects; ++i) {
        GameObject* o = scene.createGameObject("Object" + std::to_string(i));
        o->transform().setPosition({float(i % 100) * 0.1f, float(i / 100) * 0.1f, 0});
        o->addComponent<Bobber>(float(i) * 0.01f);
    }
}

void runFrames(benchmark::State& state, Engine& engine) {
    engine.scenes().add("bench", buildObjects);
    engine.scenes().loadNow("bench");
    engine.frame(kFrame); // Start runs in the first frame
    for (auto _ : state)
        engine.frame(kFrame);
    state.SetItemsProcessed(state.iterations() * kObjects);
    state.counters["objects"] = kObjects;
}

void BM_FrameCoreOnly(benchmark::State& state) {
    Engine engine;
    engine.log().setStderr(false);
    runFrames(state, engine);
}
BENCHMARK(BM_FrameCoreOnly)->Unit(benchmark::kMillisecond);

void BM_FrameAllModules(benchmark::State& state) {
    Engine engine;
    engine.log().setStderr(false);
    installEngineModules(engine, EngineModulesConfig{Paths{}, Graphics::kReferenceScreen, {}});
    Graphics* graphics = Graphics::of(engine);
    engine.setDrawHook([&] { graphics->renderFrame(engine); });
    runFrames(state, engine);
}
BENCHMARK(BM_FrameAllModules)->Unit(benchmark::kMillisecond);

} // namespace
