// One frame of the tween manager with 5 000 tweens running: plain values, transform moves on
// 5 000 objects of a live scene, and the same count spread over 200 sequences.
#include "engine/anim/TweenManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace engine;

namespace {

// Every benchmark here runs this many tweens, so their times can be compared directly.
constexpr int kTweens = 5000;
constexpr float kFrame = 1.0f / 60.0f;

void BM_ValueTweens(benchmark::State& state) {
    TweenManager tweens;
    std::vector<float> values(kTweens, 0.0f);
    for (int i = 0; i < kTweens; ++i) {
        // The getter and setter keep this raw pointer, so the vector is sized up front and must
        // not grow while the tweens run.
        float* v = &values[static_cast<size_t>(i)];
        // Endless yoyo loops keep the tweens from finishing, so the load stays the same however
        // many iterations run.
        tweens.to<float>([v] { return *v; }, [v](float x) { *v = x; }, 100.0f + static_cast<float>(i), 2.0f)
            .setEase(Ease::InOutQuad)
            .setLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        tweens.update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["tweens"] = static_cast<double>(tweens.activeCount());
}
BENCHMARK(BM_ValueTweens)->Unit(benchmark::kMicrosecond);

void BM_TransformTweensInAScene(benchmark::State& state) {
    Engine engine;
    engine.log().setStderr(false);
    auto& tweens = engine.addModule<TweenManager>(engine);
    engine.scenes().add("bench", [](Scene&) {});
    // Loading has to come first, because activeScene() is dereferenced on the next line.
    engine.scenes().loadNow("bench");
    Scene& scene = *engine.scenes().activeScene();
    for (int i = 0; i < kTweens; ++i) {
        GameObject* o = scene.createGameObject("piece");
        // Targets form a grid 100 wide and 50 high: i = 4999 moves to (99, 49). Every second tween
        // snaps, so both paths are timed.
        tweens.localMove(o->transform(), {static_cast<float>(i % 100), static_cast<float>(i / 100), 0}, 1.5f)
            .setLoops(-1, LoopType::Yoyo)
            .setSnapping(i % 2 == 0);
    }
    // The manager is updated directly instead of through a whole engine frame, which keeps the
    // other modules out of the measurement.
    for (auto _ : state)
        tweens.update(kFrame, kFrame);
    state.counters["tweens"] = static_cast<double>(tweens.activeCount());
}
BENCHMARK(BM_TransformTweensInAScene)->Unit(benchmark::kMicrosecond);

void BM_TweensInSequences(benchmark::State& state) {
    TweenManager tweens;
    tweens.setCapacity(kTweens, 200);
    std::vector<float> values(kTweens, 0.0f);
    constexpr int kSequences = 200;
    for (int s = 0; s < kSequences; ++s) {
        Sequence seq = tweens.sequence();
        for (int i = 0; i < kTweens / kSequences; ++i) {
            // Gives each tween its own float: with 25 tweens to a sequence, s = 3 and i = 4 use
            // element 79.
            float* v = &values[static_cast<size_t>(s * (kTweens / kSequences) + i)];
            Tween t = tweens.to<float>([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f);
            // Indices 0, 5, 10, 15 and 20 append and the rest join, so a sequence is five steps of
            // five parallel tweens.
            if (i % 5 == 0)
                seq.append(t);
            else
                seq.join(t);
        }
        seq.setLoops(-1, LoopType::Restart);
    }
    for (auto _ : state) {
        tweens.update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["sequences"] = static_cast<double>(tweens.activeCount());
}
BENCHMARK(BM_TweensInSequences)->Unit(benchmark::kMicrosecond);

} // namespace
