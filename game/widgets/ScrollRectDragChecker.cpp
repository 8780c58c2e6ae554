/*
 * Turns a list's drag events into a flag that other code can poll.
 */
#include "game/widgets/ScrollRectDragChecker.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

void ScrollRectDragChecker::Awake() {
    // A view assigned beforehand is kept; the flag itself does not depend on finding one.
    if (!scrollRect) scrollRect = gameObject().getComponent<engine::ui::ScrollRect>();
}

void ScrollRectDragChecker::OnBeginDrag(engine::ui::PointerEventData&) {
    isDragging = true;
}

void ScrollRectDragChecker::OnEndDrag(engine::ui::PointerEventData&) {
    isDragging = false;
}

void ScrollRectDragChecker::remapRefs(const engine::RefRemap& map) {
    map.apply(scrollRect);
}

} // namespace game
