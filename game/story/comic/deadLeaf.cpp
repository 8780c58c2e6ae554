/*
 * Carries a leaf from tap to gone: clicked() starts the fall and leave(), reached through the
 * "leave" event or directly, hides the leaf and reports it to its plant. The flags falling_ and
 * gone_ make each step happen once.
 */
#include "game/story/comic/deadLeaf.h"

#include "engine/core/GameObject.h"
#include "game/story/comic/plant.h"

namespace game {

void deadLeaf::Awake() {
    // An animator wired beforehand takes precedence over the object's own.
    if (!animator) animator = gameObject().getComponent<engine::Animator>();
}

void deadLeaf::Start() {
    engine::Ref<deadLeaf> self = this;
    if (engine::Animator* a = animator.get())
        a->addEventHandler("leave", [self](const engine::AnimatorEvent&) {
            if (self) self->leave();
        });
}

void deadLeaf::remapRefs(const engine::RefRemap& map) {
    map.apply(m_plant);
    map.apply(animator);
}

void deadLeaf::OnPointerClick(engine::ui::PointerEventData&) {
    clicked();
}

void deadLeaf::clicked() {
    if (falling_ || gone_) return;
    falling_ = true;
    if (engine::Animator* a = animator.get())
        a->SetTrigger("a");
    else
        leave(); // nothing to play: it is gone at once
}

void deadLeaf::leave() {
    if (gone_) return;
    gone_ = true;
    falling_ = false;
    engine::Ref<plant> owner = m_plant;
    // Hidden before the plant is told, since leafGone() may finish the plant and move the dialogue
    // on.
    gameObject().SetActive(false);
    if (plant* p = owner.get()) p->leafGone(gameObject());
}

} // namespace game
