/*
 * Each Update reads the camera's size, lets a pinch, a wheel turn or the spring-back change it,
 * and writes it back once. The outcome is kept in wasZooming, so the first frame without zooming
 * is recognised and starts the spring-back. Pinch and spring-back share currentZoomVelocity as the
 * state of their smoothing. Start comes first: it reads the size to return to and widens the
 * limits around it.
 */
#include "game/house/view/CameraZoomController.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Platform.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h" // ScrollRect.h needs it first
#include "engine/ui/ScrollRect.h"    // smoothDamp
#include "game/house/view/HouseViewLinks.h"

#include <algorithm>
#include <cmath>

namespace game {

engine::Camera* CameraZoomController::camera() {
    if (!targetCamera) {
        targetCamera = gameObject().getComponent<engine::Camera>();
        if (!targetCamera) targetCamera = engine::Camera::main(engine());
    }
    return targetCamera.get();
}

void CameraZoomController::Start() {
    house_view::offerZoomHooks(*this);
    engine::Camera* cam = camera();
    if (!cam) {
        log().warning("CameraZoomController: no camera to zoom");
        return;
    }
    // Read before the limits are compared: with a start size of 14 and a maximum of 10, the
    // maximum becomes 14.
    initialOrthoSize = cam->orthographicSize();
    if (maxOrthoSize < initialOrthoSize) {
        log().info("CameraZoomController: the zoom-out limit " + std::to_string(maxOrthoSize) +
                   " is below the start size; raised to " + std::to_string(initialOrthoSize));
        maxOrthoSize = initialOrthoSize;
    }
    if (minOrthoSize > initialOrthoSize) minOrthoSize = initialOrthoSize;
}

bool CameraZoomController::pinching() const {
    // Exactly two: a third finger ends the pinch, and the spring-back begins.
    if (input().touchCount() != 2) return false;
    if (placementCursorShown && placementCursorShown()) return false;
    return !(pieceSelected && pieceSelected());
}

void CameraZoomController::Update() {
    engine::Camera* cam = camera();
    if (!cam) return;
    const engine::Input& in = input();
    const float dt = time().unscaledDeltaTime;
    float size = cam->orthographicSize();
    bool zooming = false;

    if (pinching()) {
        const auto& t = in.touches();
        float now = engine::Vec2::distance(t[0].position, t[1].position);
        // Last frame's distance, rebuilt from each finger's movement. Fingers going from 100 to
        // 120 pixels apart at 0.1 per pixel put the goal 2 below the current size, which zooms in.
        float before =
            engine::Vec2::distance(t[0].position - t[0].deltaPosition, t[1].position - t[1].deltaPosition);
        float goal = std::clamp(size - (now - before) * orthoZoomSpeed, minOrthoSize, maxOrthoSize);
        size = engine::ui::smoothDamp(size, goal, currentZoomVelocity, smoothTime, dt);
        zooming = true;
    } else if (in.wheel() != 0 && !(pieceSelected && pieceSelected()) &&
               engine().platform().name() != "Android") {
        float axis = in.wheel() * kWheelAxisPerNotch;
        size = std::clamp(size - kWheelSizePerAxis * axis, minOrthoSize, maxOrthoSize);
        zooming = true;
    } else if (wasZooming) {
        // Reached only in the first frame after zooming stops; the block below takes the first
        // easing step in that same frame.
        isResetting = true;
        resetStartTime = time().unscaledTime;
        currentZoomVelocity = 0; // the spring starts at rest, whatever the fingers were doing
    }

    if (zooming) {
        isResetting = false;
    } else if (isResetting) {
        size = engine::ui::smoothDamp(size, initialOrthoSize, currentZoomVelocity, smoothTime, dt);
        // Smoothing creeps toward its goal, so the size is set exactly once it is close enough or
        // the time is up.
        if (std::abs(size - initialOrthoSize) < kSpringBackLanding ||
            time().unscaledTime - resetStartTime > kSpringBackSeconds) {
            size = initialOrthoSize;
            isResetting = false;
            currentZoomVelocity = 0;
        }
    }
    cam->setOrthographicSize(size);
    wasZooming = zooming;
}

void CameraZoomController::ResetCameraSize() {
    if (engine::Camera* cam = camera()) cam->setOrthographicSize(initialOrthoSize);
    isResetting = false;
    currentZoomVelocity = 0;
}

// Changes only the target: a spring-back under way turns toward it, otherwise the size stays until
// the next one. The zoom limits are not adjusted.
void CameraZoomController::SetInitialOrthoSize(float newSize) {
    initialOrthoSize = newSize;
}

void CameraZoomController::remapRefs(const engine::RefRemap& map) {
    map.apply(targetCamera);
}

} // namespace game
