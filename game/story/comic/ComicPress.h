// Tells `onDown` when the pointer goes down on this object (grabbing a clock hand), before any
// drag starts. Nothing happens on release: whoever listens watches the pointer from then on.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace game {

class ComicPress final : public engine::Component, public engine::ui::IPointerDownHandler {
    ENGINE_COMPONENT(ComicPress)
public:
    engine::ui::UiEvent<> onDown;
    void OnPointerDown(engine::ui::PointerEventData&) override { onDown.invoke(); }
};

} // namespace game
