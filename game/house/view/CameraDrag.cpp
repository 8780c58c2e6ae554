#include "game/house/view/CameraDrag.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h" // ScrollRect.h needs it first
#include "engine/ui/ScrollRect.h"    // smoothDamp
#include "game/house/view/HouseViewLinks.h"
#include "game/widgets/ScrollRectDragChecker.h"

#include <algorithm>

namespace game {

void CameraDrag::addPauseCondition(std::function<bool()> condition) {
    if (condition) pauseConditions_.push_back(std::move(condition));
}

void CameraDrag::Start() {
    targetPosition = transform().position();
    house_view::offerPanSwitch(*this);
}

// Switched off and on again (the cleaning game does): start from where the camera is.
void CameraDrag::OnEnable() {
    targetPosition = transform().position();
    velocity = {};
    stroke_ = false;
}

void CameraDrag::remapRefs(const engine::RefRemap& map) {
    map.apply(scrollRectDragChecker);
    map.apply(scrollRectDragChecker1);
}

bool CameraDrag::isPaused() const {
    if (house_view::decorationHoldsPointer(gameObject())) return true;
    for (const auto& watcher : {scrollRectDragChecker, scrollRectDragChecker1})
        if (const ScrollRectDragChecker* w = watcher.get(); w && w->isDragging) return true;
    for (const auto& condition : pauseConditions_)
        if (condition()) return true;
    return input().touchCount() >= 2;
}

void CameraDrag::hold() {
    targetPosition = transform().position();
    velocity = {};
    stroke_ = false;
}

engine::Vec3 CameraDrag::clampedTarget(engine::Vec3 target) const {
    target.x = std::clamp(target.x, minX, maxX);
    target.y = std::clamp(target.y, minY, maxY);
    const auto* camera = gameObject().getComponent<engine::Camera>();
    if (!keepInView || !camera) return target;
    engine::Rect box = keepInView();
    float halfHeight = camera->orthographicSize();
    float halfWidth = halfHeight * float(camera->pixelWidth()) / std::max(1.0f, float(camera->pixelHeight()));
    auto keep = [](float v, float lo, float hi, float half) {
        lo += half / 2;
        hi -= half / 2;
        return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) / 2;
    };
    target.x = keep(target.x, box.x, box.xMax(), halfWidth);
    target.y = keep(target.y, box.y, box.yMax(), halfHeight);
    return target;
}

void CameraDrag::Update() {
    if (isPaused()) {
        hold();
        return;
    }
    engine::Input& in = input();
    if (in.pointerDown()) {
        // A press on a panel belongs to the panel; the house behind it stays put.
        stroke_ = !house_view::pointerOverInterface(engine());
        dragOrigin = engine::Vec3(in.pointerPosition(), 0);
        return;
    }
    engine::Vec3 position = transform().position();
    if (in.pointerHeld() && stroke_) {
        // Both axes in screen widths: the same gain across and up, so the house moves the way
        // the finger does (viewport units would make an upward drag 16/9 slower than a sideways one).
        float screenWidth = 1080;
        if (auto* camera = gameObject().getComponent<engine::Camera>())
            screenWidth = float(camera->pixelWidth());
        screenWidth = std::max(1.0f, screenWidth);
        engine::Vec2 pointer = in.pointerPosition();
        engine::Vec2 d{(pointer.x - dragOrigin.x) / screenWidth, (pointer.y - dragOrigin.y) / screenWidth};
        // Each step moves the target, not the lagging camera: the view ends where the finger
        // put it, whatever the frame rate (stepping from the camera would move it a twelfth
        // of that at 60 frames a second and a sixth at 30).
        targetPosition = {targetPosition.x - d.x * dragSpeed, targetPosition.y - d.y * dragSpeed, position.z};
        dragOrigin = engine::Vec3(pointer, 0);
    } else if (!in.pointerHeld()) {
        stroke_ = false;
    }
    // Every frame, not only while dragging: a zoom out or a storey taken away narrows the range.
    targetPosition = clampedTarget(targetPosition);
    const float dt = time().unscaledDeltaTime;
    position.x = engine::ui::smoothDamp(position.x, targetPosition.x, velocity.x, smoothTime, dt);
    position.y = engine::ui::smoothDamp(position.y, targetPosition.y, velocity.y, smoothTime, dt);
    transform().setPosition(position);
}

} // namespace game
