/*
 * Moves the strip with the pointer, clamps it and fires the ending once. Awake() has to find the
 * rectangle first, as OnDrag() ignores drags without it.
 */
#include "game/story/comicBook.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

void comicBook::Awake() {
    transform = &engine::ui::rectTransformOf(gameObject());
}

void comicBook::OnDrag(engine::ui::PointerEventData& e) {
    if (!enabled() || !transform || switch0) return;
    engine::ui::Canvas* canvas = transform->rootCanvas();
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    // The drag is applied to the anchored position, then the local position is read back and
    // clamped, as the limits are local ones.
    transform->setAnchoredPosition(transform->anchoredPosition() + e.delta / scale);
    engine::Vec3 local = gameObject().transform().localPosition();
    local.x = 0;
    local.z = 0;
    if (local.y < 0) local.y = 0;
    // From y 2400, a drag of 30 pixels at scale 2 leads to 2415, which is put back to 2407 and
    // ends the strip. Stopping at exactly 2407 does not end it yet.
    const bool end = local.y > kEnd;
    if (end) local.y = kEnd;
    gameObject().transform().setLocalPosition(local);
    if (!end) return;
    switch0 = true;
    if (engine::Animator* a = colorGrandpa.get()) a->SetTrigger("color");
    setEnabled(false);
}

void comicBook::remapRefs(const engine::RefRemap& map) {
    map.apply(colorGrandpa);
}

} // namespace game
