/*
 * Moves a tall page by drag and clamps it at stops whose switches are still off. OnDrag converts
 * the pointer's movement and hands it to dragBy, which checks the stops; stopShake, accept and
 * moveToDoor turn on switches that later drags read.
 */
#include "game/story/moveUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
void trigger(const engine::Ref<engine::Animator>& animator, const char* name) {
    if (auto* a = animator.get()) a->SetTrigger(name);
}
} // namespace

void moveUI::Awake() {
    if (!transform) transform = gameObject().getComponent<engine::ui::RectTransform>();
}

void moveUI::remapRefs(const engine::RefRemap& map) {
    map.apply(transform);
    map.apply(phone);
    map.apply(boy);
}

// Falls back to 1 without a page or canvas, or when the scale is not positive, so OnDrag never
// divides by zero.
float moveUI::canvasScale() const {
    engine::ui::RectTransform* page = transform.get();
    engine::ui::Canvas* canvas = page ? page->rootCanvas() : nullptr;
    float scale = canvas ? canvas->scaleFactor() : 1;
    return scale > 0 ? scale : 1;
}

void moveUI::OnDrag(engine::ui::PointerEventData& e) {
    dragBy(e.delta / canvasScale()); // the pointer moves in screen pixels, the page in canvas units
}

void moveUI::dragBy(engine::Vec2 delta) {
    engine::ui::RectTransform* page = transform.get();
    if (!page) return;
    engine::Vec2 at = page->anchoredPosition() + delta;
    at.x = 0;
    // Same order as kStops. With switch2 on and switch3 off, a drag from 1700 by 300 asks for
    // 2000, passes the open stop at 900 and ends at 1800, starting the phone.
    const bool held[] = {!switch2, !switch3, !switch4, !switch5, !switch6};
    if (at.y < 0) at.y = 0;
    for (size_t i = 0; i < std::size(kStops); ++i) {
        if (at.y <= kStops[i] || !held[i]) continue;
        at.y = kStops[i];
        if (i == 1 && !m_switch3) {
            m_switch3 = true;
            trigger(phone, "shake");
        }
        break; // the lowest stop that holds wins
    }
    page->setAnchoredPosition(at);
}

void moveUI::stopShake() {
    trigger(phone, "stop");
    switch3 = true;
}

void moveUI::accept() {
    trigger(phone, "stop");
    switch4 = true;
}

// The stop at 4500 keeps holding through the first call, since switch5 is set only from the second
// one on.
void moveUI::moveToDoor() {
    if (!m_switch5) {
        m_switch5 = true;
        trigger(boy, "move");
        return;
    }
    trigger(boy, "move1");
    switch5 = true;
}

} // namespace game
