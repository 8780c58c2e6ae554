// Turns a tap on a world collider into a call, for the mini-games' tappable things (the fishing
// spot, the tree, a dropped branch). A tap is a press and release of one finger within
// kTapSlop pixels, both over a collider of this object, away from the interface; a press that
// becomes a camera pan, a second finger or a pinch is no tap.
//
//   frame  pointer                              what happens
//   0      one finger goes down over the        pressed; nothing else
//          object's collider, off the interface
//   1..k   held (a second finger: no tap)       nothing
//   k+1    goes up within kTapSlop px, over     onTap()
//          the object's collider
//   k+1    goes up anywhere else                nothing
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"

#include <functional>

namespace game::minigames {

class WorldTap final : public engine::Component {
    ENGINE_COMPONENT(WorldTap)
public:
    static constexpr float kTapSlop = 12; // screen pixels

    std::function<void()> onTap;
    // Asked at the press: false lets the press through (another mode owns the screen).
    std::function<bool()> accepts;
    // Asked at the press: true when the pointer is over the interface.
    std::function<bool()> overInterface;

    void Update() override;

    // Whether the collider of this object (or a child) is the first under screen point `screen`.
    bool hitAt(engine::Vec2 screen) const;

private:
    bool pressed_ = false;
    bool spoiled_ = false;
    engine::Vec2 pressAt_{};
};

} // namespace game::minigames
