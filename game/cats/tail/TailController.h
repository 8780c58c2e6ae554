// Wagging the cat's tail by dragging it (on the tail object of the tail game).
//
// Every frame:
//   1. the primary button goes down and the first collider at the pointer's world position is
//      tagged "CatTail": dragging starts
//   2. nothing more happens unless dragging
//   3. while the button is held: the tail turns to a = atan2(w - t) in degrees - 50, limited to
//      0..100 (w the pointer's world position, t the tail's); unless lastMousePosition is (0, 0)
//      the pointer's travel on the screen since lastMousePosition adds to distanceTravelled and,
//      while the bar is not full, the bar shows distanceTravelled at once; then
//      lastMousePosition = the pointer's screen position. It is not reset between drags, so a new
//      drag first adds the jump from where the last one ended.
//   4. the button goes up while dragging: dragging ends
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace game {

class ProgressBarController;

inline constexpr std::string_view kCatTailTag = "CatTail";

class TailController final : public engine::Component {
    ENGINE_COMPONENT(TailController)
public:
    bool dragging = false;
    engine::Vec2 lastMousePosition{0, 0};
    float distanceTravelled = 0;
    engine::Ref<ProgressBarController> progressBarController;

    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;

    // The tail's turn for a pointer at `pointer` (world) with the tail at `tail`, in degrees.
    static float wagAngle(engine::Vec2 pointer, engine::Vec2 tail);
};

} // namespace game
