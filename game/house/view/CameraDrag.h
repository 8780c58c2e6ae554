// Pans the house by dragging one finger (or the mouse), on the main camera's object. The pan
// is smoothed (critically damped over smoothTime) and clamped to [minX, maxX] x [minY, maxY];
// a drag as long as the screen is wide moves the target dragSpeed world units, in any direction
// (a dragSpeed equal to the view's width makes the house follow the finger exactly). It runs on
// real time.
//
//   frame  pointer                        camera
//   0      down at P, not on the          dragOrigin = P; nothing else this frame
//          interface
//   1..n   held, moved by d (pixels)      target = clamp(target - d / screen width x dragSpeed);
//                                         dragOrigin = pointer; the camera eases toward target
//   n+1    released                       the camera keeps easing and settles on the target
//   (a tap, down and up in place, leaves the target where the camera is)
//
// The pan holds (the camera stops where it is, nothing is remembered for later) while:
//   a placed piece is dragged or a wallpaper is selected (decoration)
//   either scroll watcher reports its list is being dragged
//   any extra pause condition answers true (the panel icon being dragged)
//   two or more fingers are down (a pinch zooms; it does not pan)
// A press that starts on the interface, or a stroke during which the pan was held, does not
// pan until the next press, so a scroll or a pinch never ends in a jump of the house.
//
// Switching the component off stops the pan (the cleaning game and the phone do; a game
// manager on the same object gets that switch as its setCameraDragging at Start).
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
}

namespace game {

class ScrollRectDragChecker;

class CameraDrag final : public engine::Component {
    ENGINE_COMPONENT(CameraDrag)
public:
    float dragSpeed = 10; // world units per screen width of drag
    float minY = -10;
    float maxY = 10;
    float minX = -10;
    float maxX = 10;
    float smoothTime = 0.2f;       // seconds
    engine::Vec3 dragOrigin{};     // pointer screen position of the last drag step
    engine::Vec3 targetPosition{}; // where the camera is easing to
    engine::Vec3 velocity{};
    engine::Ref<ScrollRectDragChecker> scrollRectDragChecker;
    engine::Ref<ScrollRectDragChecker> scrollRectDragChecker1;
    // The world box the view keeps hold of (the house; it grows with its storeys), asked every
    // frame. When given, the camera's centre stays inside it shrunk by half the view's half size
    // on each side, so at most a quarter of the screen shows beside the house, at any zoom; a box
    // smaller than that keeps the centre on the box's middle along that axis. minX..maxY apply too.
    std::function<engine::Rect()> keepInView;

    // Another reason to hold the pan, asked every frame (the decoration panel's icon drag).
    void addPauseCondition(std::function<bool()> condition);

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;

    // Whether something else has the pointer this frame (see the list above).
    bool isPaused() const;
    // Whether the current press is moving the camera.
    bool isPanning() const { return stroke_; }

private:
    // targetPosition clamped to minX..maxY and to keepInView at the camera's current zoom.
    engine::Vec3 clampedTarget(engine::Vec3 target) const;

    void hold();

    std::vector<std::function<bool()>> pauseConditions_;
    bool stroke_ = false;
};

} // namespace game
