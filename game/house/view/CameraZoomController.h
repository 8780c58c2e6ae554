// Zooms the house: a two-finger pinch moves the orthographic size toward its goal (smoothed),
// the mouse wheel steps it at once, and as soon as neither is zooming the size springs back to
// the start size. It runs on real time.
//
//   frame  fingers / wheel                  orthographic size
//   0      two touches down                 -
//   1..n   spread apart by c pixels a frame goal = clamp(size - c x orthoZoomSpeed, min, max);
//                                           size eases toward the goal (smoothTime)
//   n+1    a finger lifts                   spring-back starts (isResetting, resetStartTime)
//   n+2..  -                                size eases back to initialOrthoSize; it lands when
//                                           within 0.01 or 2 s after the spring-back began
//   a wheel notch (desktop)                 size = clamp(size - 17 x axis, min, max) at once,
//                                           axis = 0.1 per notch; the next frame springs back
//
// A pinch counts only while no piece is selected and the placement cursor is hidden; the wheel
// only while no piece is selected. The zoom range always reaches the start size: a maximum
// below it (or a minimum above it) is widened at Start, so a pinch can never force a zoom in.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Camera;
}

namespace game {

class CameraZoomController final : public engine::Component {
    ENGINE_COMPONENT(CameraZoomController)
public:
    // Wheel axis per notch: one notch of a desktop mouse wheel, as the wheel axis reads it.
    static constexpr float kWheelAxisPerNotch = 0.1f;
    // 1.7 units of size a notch: an eighth of the start size, a step the eye sees (5, a notch's
    // 3.6 %, read as a flicker).
    static constexpr float kWheelSizePerAxis = 17;
    static constexpr float kSpringBackSeconds = 2;
    static constexpr float kSpringBackLanding = 0.01f;

    engine::Ref<engine::Camera> targetCamera; // empty: the camera on this object, else the main one
    float perspectiveZoomSpeed = 0.05f;       // kept for scenes that set it; the house camera is orthographic
    float orthoZoomSpeed = 0.1f;              // world units of size per pixel of pinch
    float minOrthoSize = 1;
    float maxOrthoSize = 10;
    float smoothTime = 0.1f;
    float currentZoomVelocity = 0;
    bool wasZooming = false;
    float initialOrthoSize = 14; // the spring-back size, the camera's own at Start
    bool isResetting = false;
    double resetStartTime = 0; // real seconds

    // Decoration state the zoom yields to. Left empty by the scene, Start gives them the game
    // manager's answers (a piece being edited in decoration mode, the placement cursor shown);
    // with no game manager nothing is selected and the cursor is hidden.
    std::function<bool()> pieceSelected;
    std::function<bool()> placementCursorShown;

    void Start() override;
    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;

    // Back to the start size at once; any spring-back stops.
    void ResetCameraSize();
    // A new size for the spring-back to return to.
    void SetInitialOrthoSize(float newSize);

private:
    engine::Camera* camera();
    bool pinching() const;
};

} // namespace game
