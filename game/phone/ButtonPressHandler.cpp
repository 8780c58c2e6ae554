/*
 * Fires the "buttonup" trigger when the pointer lifts; a missing animator is skipped.
 */
#include "game/phone/ButtonPressHandler.h"

#include "engine/anim/Animator.h"

namespace game {

void ButtonPressHandler::OnPointerUp(engine::ui::PointerEventData&) {
    if (auto* a = buttonANI.get()) a->SetTrigger("buttonup");
}

} // namespace game
