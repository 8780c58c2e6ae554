// A button: onClick fires when a press that went down on it is released on it, while it is
// interactable (states and their colours: Selectable.h). A drag that a scroll view takes
// over cancels the click (EventSystem.h).
#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(Button)
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Clicks as if pressed (the input script's "click PATH", keyboard shortcuts), if the
    // button is active and interactable.
    void press();
};

} // namespace engine::ui
