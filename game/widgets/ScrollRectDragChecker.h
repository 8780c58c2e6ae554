// Tells whether a scroll view is being dragged: isDragging is true from the drag's begin to
// its end. The house camera holds its pan while either of its two watched lists is dragged, so
// scrolling the decoration panel never moves the house behind it.
//
//   frame  pointer on the list              isDragging
//   0      down                             false
//   1      moved past the drag threshold    true (BeginDrag)
//   2..    moving                           true
//   n      released                         false (EndDrag)
//
// A list hidden or switched off mid-drag reads as not dragged.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine::ui {
class ScrollRect;
}

namespace game {

class ScrollRectDragChecker final : public engine::Component,
                                    public engine::ui::IBeginDragHandler,
                                    public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT(ScrollRectDragChecker)
public:
    engine::Ref<engine::ui::ScrollRect> scrollRect; // taken from its own object when not set
    bool isDragging = false;

    void Awake() override;
    void OnDisable() override { isDragging = false; }
    void remapRefs(const engine::RefRemap& map) override;

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
};

} // namespace game
