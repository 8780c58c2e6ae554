// The long press on a decoration-panel button that takes one unit of its item out: after `delay`
// seconds (real time) of holding, an icon of the item appears on the button and follows the
// pointer (dragUI.h). Frame by frame, at 60 frames a second with the default 0.07 s:
//
//   frame  pointer on the button        what happens
//   0      goes down                    isDown, the time noted
//   1..4   held (0.017 .. 0.067 s)      nothing yet; released here: nothing is taken out
//   5      held (0.083 s)               pickup: the icon is made at the button at its picture's
//                                       native size x 0.2586199 and starts its drag; the panel
//                                       stops scrolling sideways; the count shows one less, and a
//                                       button showing "1" hides at once
//   ...    the icon has the pointer     (dragUI.h: back into the panel, or out into the house)
//
// The pointer going up or leaving the button ends the press (isDown false). The inventory is not
// touched here: only leaving the panel takes the unit out (dragUI.h).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class FurnitureButton;
class HouseHub;
class dragUI;

class LongPress final : public engine::Component,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerUpHandler,
                        public engine::ui::IPointerExitHandler {
    ENGINE_COMPONENT(LongPress)
public:
    // The icon is shown this much smaller than the piece's own picture.
    static constexpr float kIconScale = 0.2586199f;

    float delay = 0.07f; // seconds of holding before the item comes out
    bool isDown = false;
    float lastIsDownTime = 0; // real seconds since start when the press began
    engine::Ref<FurnitureButton> furnitureButton;
    engine::Ref<HouseHub> gm;
    bool pickup = false; // an icon has been taken out
    engine::Ref<dragUI> m_dragUI;

    void Awake() override;
    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnPointerExit(engine::ui::PointerEventData& e) override;

private:
    void takeOut();
};

} // namespace game
