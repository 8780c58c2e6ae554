// Something in chapter 2 that is turned with the finger (the pump's crank, the clock's minute
// hand): pressing it starts the turn; dragging it turns it instead of moving the page.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

#include <functional>

namespace game {

class TurnHandle final : public engine::Component,
                         public engine::ui::IPointerDownHandler,
                         public engine::ui::IBeginDragHandler,
                         public engine::ui::IDragHandler,
                         public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT(TurnHandle)
public:
    std::function<void()> onPress;

    void OnPointerDown(engine::ui::PointerEventData&) override {
        if (onPress) onPress();
    }
    void OnBeginDrag(engine::ui::PointerEventData&) override {}
    void OnDrag(engine::ui::PointerEventData&) override {}
    void OnEndDrag(engine::ui::PointerEventData&) override {}
};

} // namespace game
