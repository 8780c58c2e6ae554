// The job-hunting page: a tall page the player drags upward, street by street. Five stops hold it
// until the scene releases them: the first and last by the scene's own buttons, the ringing phone
// (answered: stopShake), the offer (accept) and the boy's two walks to the door (moveToDoor).
//
//   local y   stop held while   reaction the first time it is reached
//   900       !switch2
//   1800      !switch3          the phone starts to ring ("shake")
//   2700      !switch4
//   4500      !switch5
//   5400      !switch6
//
// The page never goes below 0 and never moves sideways.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class RectTransform;
}

namespace game {

class moveUI final : public engine::Component, public engine::ui::IDragHandler {
    ENGINE_COMPONENT(moveUI)
public:
    static constexpr float kStops[] = {900, 1800, 2700, 4500, 5400};

    engine::Ref<engine::ui::RectTransform> transform; // the page; its own rectangle when not set
    bool switch2 = false, switch3 = false, switch4 = false, switch5 = false, switch6 = false;
    bool m_switch3 = false, m_switch5 = false;
    engine::Ref<engine::Animator> phone, boy;

    void Awake() override;
    void remapRefs(const engine::RefRemap& map) override;

    void OnDrag(engine::ui::PointerEventData& e) override;
    // Moves the page by `delta` canvas units, then applies the stops (what a drag step does).
    void dragBy(engine::Vec2 delta);

    void stopShake();  // the phone is answered: it stops ringing and the page goes on
    void accept();     // the offer is taken
    void moveToDoor(); // first call: the boy walks to the door; second: he goes through it

private:
    float canvasScale() const;
};

} // namespace game
