/*
 * Turns pointer events on a button into animator triggers and log lines. Awake looks both
 * components up once and the handlers read them through references, which remapRefs passes through
 * the map it is given.
 */
#include "game/widgets/buttonHover.h"

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void buttonHover::Awake() {
    button = gameObject().getComponent<engine::ui::Button>();
    animator = gameObject().getComponent<engine::Animator>();
}

void buttonHover::remapRefs(const engine::RefRemap& map) {
    map.apply(button);
    map.apply(animator);
}

void buttonHover::OnPointerEnter(engine::ui::PointerEventData&) {
    log().info("Mouse hover over the button");
    // Without an animator the hover is still logged and no trigger is set.
    if (auto* a = animator.get()) a->SetTrigger("in");
}

void buttonHover::OnPointerExit(engine::ui::PointerEventData&) {
    log().info("Mouse exit from the button");
    if (auto* a = animator.get()) a->SetTrigger("out");
}

void buttonHover::OnPointerClick(engine::ui::PointerEventData&) {
    // The same rule as the button's own click: only while it can be used.
    if (auto* b = button.get(); b && b->isActiveAndEnabled() && b->isInteractable())
        log().info("Button Clicked");
}

} // namespace game
