/*
 * Invokes onClick from two entry points, a pointer click and a direct press.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData& e) {
    if (!accepts(e)) return;
    onClick.invoke();
}

void Button::press() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    onClick.invoke();
}

} // namespace engine::ui
