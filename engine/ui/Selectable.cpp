/*
 * Reduces the pointer flags and interactability to one of four states and fades the target graphic
 * to that state's colour. The pointer handlers just set flags and call refreshState, which does
 * nothing while the state equals the one last shown, so Update can poll it every frame. Clearing
 * shownOnce_ makes the next refresh apply its colour regardless.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

const char* toString(SelectionState s) {
    switch (s) {
    case SelectionState::Normal:
        return "normal";
    case SelectionState::Highlighted:
        return "highlighted";
    case SelectionState::Pressed:
        return "pressed";
    case SelectionState::Disabled:
        return "disabled";
    }
    return "?";
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = gameObject().getComponent<Graphic>();
}

void Selectable::OnEnable() {
    refreshState(true);
}

void Selectable::OnDisable() {
    // Forgets the pointer, so enabling again does not start out highlighted or pressed.
    pointerInside_ = pointerDown_ = false;
    shownOnce_ = false;
    if (transition_ == Transition::ColorTint)
        if (Graphic* g = targetGraphic_.get()) g->crossFadeColor(Color::white(), 0);
}

// Catches changes nobody announces: a fading group above switching interactable.
void Selectable::Update() {
    refreshState(false);
}

void Selectable::setInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // Switching back on while the button is still held shows Highlighted, not Pressed, until a new
    // press.
    if (!on) pointerDown_ = false;
    if (isActiveAndEnabled()) refreshState(false);
}

bool Selectable::isInteractable() const {
    return interactable_ && groupStateOf(gameObject()).interactable;
}

void Selectable::setTargetGraphic(Graphic* g) {
    targetGraphic_ = g;
    shownOnce_ = false;
    if (isActiveAndEnabled()) refreshState(true);
}

// The order sets the priority, with Disabled above everything. A held pointer that slides off
// shows Normal, and Pressed again when it comes back.
SelectionState Selectable::currentState() const {
    if (!isInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::refreshState(bool instant) {
    SelectionState s = currentState();
    if (shownOnce_ && s == shown_ && !instant) return;
    // Recorded before the early returns, so the state is tracked even with no tint or no graphic.
    shown_ = s;
    shownOnce_ = true;
    if (transition_ != Transition::ColorTint) return;
    Graphic* g = targetGraphic_.get();
    if (!g) return;
    Color c = s == SelectionState::Disabled      ? colors_.disabledColor
              : s == SelectionState::Pressed     ? colors_.pressedColor
              : s == SelectionState::Highlighted ? colors_.highlightedColor
                                                 : colors_.normalColor;
    // The multiplier scales alpha too: at 2, a channel of 0.4 becomes 0.8.
    Color tinted{c.r * colors_.colorMultiplier, c.g * colors_.colorMultiplier, c.b * colors_.colorMultiplier,
                 c.a * colors_.colorMultiplier};
    g->crossFadeColor(tinted, instant ? 0 : colors_.fadeDuration);
}

bool Selectable::accepts(const PointerEventData& e) const {
    return e.button == PointerButton::Left && isActiveAndEnabled() && isInteractable();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // Tracked even while disabled, so the right state shows as soon as interaction is allowed
    // again.
    pointerInside_ = true;
    refreshState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    refreshState(false);
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (!accepts(e)) return;
    pointerDown_ = true;
    refreshState(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    // Checks only the button, not accepts(), so a release still clears the press if the control
    // was disabled in between.
    if (e.button != PointerButton::Left) return;
    pointerDown_ = false;
    refreshState(false);
}

void Selectable::remapRefs(const RefRemap& map) {
    map.apply(targetGraphic_);
}

} // namespace engine::ui
