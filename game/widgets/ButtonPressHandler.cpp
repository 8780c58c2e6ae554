/*
 * Passes the pointer's release on to the animator as a trigger, and does nothing when none is set.
 */
#include "game/widgets/ButtonPressHandler.h"

#include "engine/anim/Animator.h"

namespace game {

void ButtonPressHandler::OnPointerUp(engine::ui::PointerEventData&) {
    if (auto* a = buttonANI.get()) a->SetTrigger("buttonup");
}

void ButtonPressHandler::remapRefs(const engine::RefRemap& map) {
    map.apply(buttonANI);
}

} // namespace game
