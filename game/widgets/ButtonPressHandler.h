// The pressed look of a button: releasing the pointer that went down on it sets the trigger
// "buttonup" on `buttonANI` (the scene's press animation plays its way back up). The press
// itself changes nothing.
//
//   frame  pointer                     buttonANI
//   0      down on the button          -
//   1..    held                        -
//   n      released (anywhere)         "buttonup"
//
// The release counts wherever it happens, as the button took the press: a finger that slid
// off still lets the button come back up.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Animator;
}

namespace game {

class ButtonPressHandler final : public engine::Component,
                                 public engine::ui::IPointerDownHandler,
                                 public engine::ui::IPointerUpHandler {
    ENGINE_COMPONENT(ButtonPressHandler)
public:
    engine::Ref<engine::Animator> buttonANI;

    void remapRefs(const engine::RefRemap& map) override;

    void OnPointerDown(engine::ui::PointerEventData&) override {}
    void OnPointerUp(engine::ui::PointerEventData& e) override;
};

} // namespace game
