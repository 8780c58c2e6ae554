// A dead leaf on a plant: a tap makes it fall (trigger "a" on its animator); the fall's end
// (the animation event "leave", or leave() called directly) takes it off its plant and hides it.
// A leaf falls once: taps while it falls, or after, do nothing.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class plant;

class deadLeaf final : public engine::Component, public engine::ui::IPointerClickHandler {
    ENGINE_COMPONENT(deadLeaf)
public:
    engine::Ref<plant> m_plant;
    engine::Ref<engine::Animator> animator; // taken from the object at creation

    void Awake() override;
    void Start() override;
    void remapRefs(const engine::RefRemap& map) override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;

    void clicked();
    void leave();
    bool falling() const { return falling_; }

private:
    bool falling_ = false;
    bool gone_ = false;
};

} // namespace game
