// A scroll view: the content rect moves inside the viewport when the player drags
// anywhere on it (children included: a drag that starts on a row button scrolls the list)
// or turns the wheel. Positions are normalised: horizontal 0 = left edge shown, 1 = right;
// vertical 0 = bottom, 1 = top. The content must be a child of the viewport (the usual
// Scroll View / Viewport / Content set-up); without a viewport the scroll view's own rect
// is the viewport.
//
// Movement: Unrestricted, Elastic (the content can be pulled past its edges and springs
// back over about `elasticity` seconds) or Clamped (it never leaves them).
//
// Inertia, at 60 frames a second, unscaled time:
//
//   frame  pointer                       content and velocity
//   0      down on a row                 stops any coast (velocity 0)
//   1      moves 30 px up                the drag starts (threshold 10): content follows
//                                        the pointer's travel since it went down
//   2..5   moves 30 px a frame           content follows; velocity eases towards the
//                                        content's speed, v += (speed - v) x dt x 10
//   6      released                      coasting: each frame position += v x dt and
//   7..    -                             v x= decelerationRate ^ dt (0.135: 13.5 % of
//                                        the speed is left after a second)
//   n      -                             |v| < 1 px/s: stops; past an edge (elastic)
//                                        it springs back and stops there
//
// onValueChanged(normalizedPosition) fires in LateUpdate of a frame the content moved.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
    ENGINE_COMPONENT(ScrollRect)
public:
    UiEvent<Vec2> onValueChanged;

    void OnDisable() override;
    void LateUpdate() override;
    void remapRefs(const RefRemap& map) override;

    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* r) { content_ = r; }
    RectTransform* viewport() const;
    void setViewport(RectTransform* r) { viewport_ = r; }

    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void setVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movement_; }
    void setMovementType(MovementType m) { movement_ = m; }
    float elasticity() const { return elasticity_; }
    void setElasticity(float seconds) { elasticity_ = std::max(0.0f, seconds); }
    bool inertia() const { return inertia_; }
    void setInertia(bool on) { inertia_ = on; }
    // Share of the speed left after one second of coasting.
    float decelerationRate() const { return deceleration_; }
    void setDecelerationRate(float r) { deceleration_ = clamp01(r); }
    // Canvas pixels per wheel step.
    float scrollSensitivity() const { return sensitivity_; }
    void setScrollSensitivity(float s) { sensitivity_ = s; }

    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 v) { velocity_ = v; }
    void stopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float v) { setNormalized(0, v); }
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v) { setNormalized(1, v); }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    void updateBounds() const;
    Vec2 calculateOffset(Vec2 delta) const;
    void setContentPosition(Vec2 p);
    void setNormalized(int axis, float v);
    float normalizedOn(int axis) const;

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true, vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    float sensitivity_ = 40;

    Vec2 velocity_{};
    bool dragging_ = false;
    bool scrolling_ = false;
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    mutable Bounds view_{}, contentBounds_{};
    Bounds prevView_{}, prevContent_{};
    Vec2 prevPosition_{};
    bool hasPrev_ = false;
};

// Critically damped approach of `target` (the spring behind elastic edges): moves
// `current` over about `smoothTime` seconds, keeping `velocity` between calls.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

} // namespace engine::ui
