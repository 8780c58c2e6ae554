// Drives the animation components (Animator, SkeletonAnimation, PathAnimator) once per
// frame in postUpdate: after Update and coroutines, before LateUpdate, so LateUpdate sees
// this frame's poses and animation events have run. Components join while active and
// enabled, in the order they were enabled.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Engine;

// Base of components the animation module steps. Subclasses that override OnEnable or
// OnDisable call these versions too.
class AnimatedComponent : public Component {
public:
    // One frame of animation. Each component picks scaled or unscaled time by its own setting.
    virtual void animate(float scaledSeconds, float unscaledSeconds) = 0;

protected:
    AnimatedComponent() = default;
    AnimatedComponent(const AnimatedComponent& other)
        : Component(other) {}
    void OnEnable() override;
    void OnDisable() override;

private:
    bool joined_ = false;
};

class AnimationModule final : public EngineModule {
public:
    const char* moduleName() const override { return "animation"; }
    void postUpdate(Engine& engine) override;

    void join(AnimatedComponent& c);
    void leave(AnimatedComponent& c);
    size_t memberCount() const;

private:
    std::vector<Ref<AnimatedComponent>> members_;
    bool holes_ = false;
};

// Adds the tween manager and the animation module to `engine`, tweens first (once; later
// calls do nothing).
void installAnimation(Engine& engine);

} // namespace engine
