// Hover looks for a button: the pointer entering it sets the trigger "in" on its animator,
// leaving sets "out"; a click is logged. The button and the animator are those of its own
// object (taken when it wakes); the states behind the triggers are the scene's animation.
//
//   frame  pointer                      animator trigger   log
//   0      enters the button            "in"               Mouse hover over the button
//   1      pressed on it                -                  -
//   2      released on it               -                  Button Clicked
//   3      leaves it                    "out"              Mouse exit from the button
//
// On a phone the pointer hovers only while pressed, so a tap gives "in", the click and "out".
// A button that is not interactable logs no click.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Button;
}

namespace game {

class buttonHover final : public engine::Component,
                          public engine::ui::IPointerEnterHandler,
                          public engine::ui::IPointerExitHandler,
                          public engine::ui::IPointerClickHandler {
    ENGINE_COMPONENT(buttonHover)
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::Animator> animator;

    void Awake() override;
    void remapRefs(const engine::RefRemap& map) override;

    void OnPointerEnter(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;
    // The button's click: a release on the button that took the press.
    void OnPointerClick(engine::ui::PointerEventData& e) override;
};

} // namespace game
