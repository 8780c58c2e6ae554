// A live scene on a headless engine with the animation modules installed, stepped in fixed
// 1/60 s frames.
#pragma once

#include "engine/anim/AnimationModule.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

#include <cmath>

namespace anim_test {

constexpr float kFrame = 1.0f / 60.0f;

struct TestScene {
    engine::Engine engine;
    engine::Scene* scene = nullptr;

    TestScene() {
        engine.log().setStderr(false);
        engine::installAnimation(engine);
        engine.scenes().add("test", [](engine::Scene&) {});
        engine.scenes().loadNow("test");
        scene = engine.scenes().activeScene();
    }
    engine::TweenManager& tweens() { return engine::TweenManager::of(engine); }
    engine::GameObject* make(const char* name) { return scene->createGameObject(name); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame(kFrame);
    }
    // Frames until `seconds` of frames have passed (rounded to the nearest frame).
    void seconds(double s) { frames(static_cast<int>(std::lround(s / kFrame))); }
};

} // namespace anim_test
