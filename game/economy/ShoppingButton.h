// The tap area of one shop slot. A press starts a tap, a move of more than 10 pixels turns it into a
// drag, and a release that is still a tap over this slot's own collider opens the goods panel one
// frame later, unless the pointer went onto the interface or the panel is already up.
//
//   frame  pointer                         what happens
//   0      goes down at P                  mouseDownPosition = P, isDragging = false; over the
//                                          interface: nothing more this frame
//   1..k   held, |pos - P| > 10 px         isDragging = true (stays so until the next press)
//   k+1    goes up, not dragging, over     next frame: the slot's goods panel, unless the pointer
//          this collider                   is over the interface or the panel already shows
//   k+1    goes up otherwise               nothing
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::physics {
class Collider2D;
}

namespace game {

class ShopManager;

class ShoppingButton final : public engine::Component {
    ENGINE_COMPONENT(ShoppingButton)
public:
    // The most a tap may move before it counts as a drag, in screen pixels.
    static constexpr float kTapSlop = 10;

    engine::Ref<ShopManager> shopManager;
    engine::Ref<engine::physics::Collider2D> m_collider2D; // taken from this object at Start
    engine::Vec2 mouseDownPosition{};
    bool isDragging = false;
    static inline int uiLayer = 5; // the layer named "UI"

    void Start() override;
    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;

    void OnShopClicked();

private:
    bool releasedOverMe() const;
    bool pointerOverInterface() const;
    bool pressed_ = false;       // the press began on the house side, not on the interface
    bool openNextFrame_ = false; // a tap ended over this slot last frame
};

} // namespace game
