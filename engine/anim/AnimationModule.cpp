/*
 * Steps the enabled animation components in the order they joined, through a list of references
 * that can go empty. Components add themselves when enabled and leave when disabled, and a flag of
 * their own keeps them from joining twice. Leaving only empties a slot; the list is compacted
 * after the frame's pass, so indices hold while animation code switches components on or off.
 */
#include "engine/anim/AnimationModule.h"

#include "engine/anim/TweenManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

void AnimatedComponent::OnEnable() {
    if (joined_) return;
    if (auto* m = engine().findModule<AnimationModule>()) {
        m->join(*this);
        joined_ = true;
    } else {
        log().error(std::string(typeName()) + " on '" + gameObject().name() +
                    "' will not animate: the engine has no AnimationModule (call engine::installAnimation)");
    }
}

void AnimatedComponent::OnDisable() {
    if (!joined_) return;
    // Cleared before the lookup, so the component can join again even if the module is gone.
    joined_ = false;
    if (auto* m = engine().findModule<AnimationModule>()) m->leave(*this);
}

void AnimationModule::join(AnimatedComponent& c) {
    members_.emplace_back(&c);
}

void AnimationModule::leave(AnimatedComponent& c) {
    for (auto& m : members_)
        if (m.get() == &c) {
            m.reset();
            holes_ = true;
            return;
        }
}

// Counts live references, as the list may still hold emptied slots.
size_t AnimationModule::memberCount() const {
    return static_cast<size_t>(
        std::count_if(members_.begin(), members_.end(), [](auto& m) { return m.get(); }));
}

void AnimationModule::postUpdate(Engine& engine) {
    const float scaled = engine.time().deltaTime;
    const float unscaled = engine.time().unscaledDeltaTime;
    // Members that join during this pass (an event enabling an object) start next frame.
    const size_t count = members_.size();
    // Goes by index because a join during animate can reallocate the vector.
    for (size_t i = 0; i < count; ++i) {
        AnimatedComponent* c = members_[i].get();
        if (!c) {
            holes_ = true;
            continue;
        }
        if (!c->isActiveAndEnabled()) continue;
        // An exception costs only this component its frame; the others still run.
        try {
            c->animate(scaled, unscaled);
        } catch (const std::exception& e) {
            engine.log().exception(std::string(c->typeName()) + ".animate: " + e.what());
        }
    }
    if (holes_) {
        std::erase_if(members_, [](const Ref<AnimatedComponent>& m) { return !m.get(); });
        holes_ = false;
    }
}

void installAnimation(Engine& engine) {
    if (!engine.findModule<TweenManager>()) engine.addModule<TweenManager>(engine);
    if (!engine.findModule<AnimationModule>()) engine.addModule<AnimationModule>();
}

} // namespace engine
