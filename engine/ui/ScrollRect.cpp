/*
 * Moves a content rect by its anchored position and keeps it within the viewport. updateBounds
 * measures both rects in the viewport's local space, and calculateOffset turns those bounds into
 * the correction that brings a trial move back to the edges, so the bounds must be fresh before it
 * is called. Drag and wheel handlers move the content at once; LateUpdate then springs it back or
 * lets it coast, samples the drag speed for the release, and reports changes against the values it
 * stored last time.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine::ui {

namespace {
float& at(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float at(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far an over-pulled content follows the finger: less and less the farther it goes.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    float s = overStretching < 0 ? -1.0f : 1.0f;
    // Approaches viewSize but never reaches it. In a 400 pixel view, a pull of 100 past the edge
    // gives (1 - 1 / 1.1375) x 400, about 48.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * s;
}
} // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // An elasticity of 0 is allowed, so the floor keeps the division below finite.
    smoothTime = std::max(0.0001f, smoothTime);
    if (dt <= 0) return current;
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return gameObject().getComponent<RectTransform>();
}

// Ends the drag as well as the coast: OnDrag ignores further moves until another OnBeginDrag.
void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

void ScrollRect::updateBounds() const {
    RectTransform* view = viewport();
    RectTransform* content = content_.get();
    if (!view) return;
    Rect vr = view->rect();
    view_ = {{vr.x, vr.y}, {vr.xMax(), vr.yMax()}};
    if (!content) {
        contentBounds_ = {};
        return;
    }
    // The content may be scaled or rotated relative to the viewport, so its box is built around
    // all four corners after conversion to viewport space.
    auto corners = content->worldCorners();
    const Transform& vt = view->gameObject().transform();
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (auto& c : corners) {
        Vec2 p = vt.inverseTransformPoint(c).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // A content smaller than the view behaves as if it filled the view, placed by its pivot.
    Vec2 size = hi - lo, centre = (lo + hi) * 0.5f;
    Vec2 excess = view_.size() - size;
    Vec2 pivot = content->pivot();
    if (excess.x > 0) {
        centre.x -= excess.x * (pivot.x - 0.5f);
        size.x = view_.size().x;
    }
    // Example: in a view from 0 to 400, a content from 300 to 400 with pivot y 1 has an excess of
    // 300. Its centre moves from 350 to 200 and its size becomes 400, so it matches the view and
    // needs no correction.
    if (excess.y > 0) {
        centre.y -= excess.y * (pivot.y - 0.5f);
        size.y = view_.size().y;
    }
    contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// `delta` is a move not yet made, measured from where the content was when the bounds were taken.
// The result is what to add to that move: a left edge that would end 30 inside the view gives x =
// -30. Locked axes give 0, and gaps within 0.001 are ignored as rounding noise.
Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movement_ == MovementType::Unrestricted) return offset;
    Vec2 lo = contentBounds_.min + delta, hi = contentBounds_.max + delta;
    if (horizontal_) {
        float maxOffset = view_.max.x - hi.x, minOffset = view_.min.x - lo.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        // Vertically the top edge wins: a short list sits at the top.
        float maxOffset = view_.max.y - hi.y, minOffset = view_.min.y - lo.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::setContentPosition(Vec2 p) {
    RectTransform* content = content_.get();
    if (!content) return;
    Vec2 current = content->anchoredPosition();
    if (!horizontal_) p.x = current.x;
    if (!vertical_) p.y = current.y;
    if (p != current) {
        content->setAnchoredPosition(p);
        // Keeps the bounds in step with the position, since LateUpdate compares both with its
        // stored values after this call.
        updateBounds();
    }
}

float ScrollRect::normalizedOn(int axis) const {
    updateBounds();
    float contentSize = at(contentBounds_.size(), axis), viewSize = at(view_.size(), axis);
    float viewMin = at(view_.min, axis), contentMin = at(contentBounds_.min, axis);
    // With nothing hidden there is no range to divide by, so the answer is just one end or the
    // other.
    if (contentSize <= viewSize + 1e-3f) return viewMin > contentMin ? 1.0f : 0.0f;
    return (viewMin - contentMin) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() const {
    return normalizedOn(0);
}
float ScrollRect::verticalNormalizedPosition() const {
    return normalizedOn(1);
}
Vec2 ScrollRect::normalizedPosition() const {
    return {normalizedOn(0), normalizedOn(1)};
}

void ScrollRect::setNormalizedPosition(Vec2 p) {
    setNormalized(0, p.x);
    setNormalized(1, p.y);
}

void ScrollRect::setNormalized(int axis, float value) {
    RectTransform* content = content_.get();
    if (!content) return;
    updateBounds();
    float hidden = at(contentBounds_.size(), axis) - at(view_.size(), axis);
    // The inverse of normalizedOn: with 1000 of content in a 400 view starting at 0, value 0.25
    // wants the content's minimum at -0.25 x 600 = -150. Values outside 0..1 are not clamped and
    // place it past an edge.
    float wantedMin = at(view_.min, axis) - value * hidden;
    float shift = wantedMin - at(contentBounds_.min, axis);
    if (std::abs(shift) <= 0.01f) return;
    Vec2 p = content->anchoredPosition();
    at(p, axis) += shift;
    content->setAnchoredPosition(p);
    // Otherwise a coast in progress would carry the content away from the position just set.
    at(velocity_, axis) = 0;
    updateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !isActiveAndEnabled() || !content_) return;
    updateBounds();
    pointerStart_ = {};
    viewport()->screenPointToLocal(e.position, pointerStart_);
    contentStart_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || e.button != PointerButton::Left || !isActiveAndEnabled() || !content_) return;
    Vec2 cursor;
    if (!viewport()->screenPointToLocal(e.position, cursor)) return;
    updateBounds();
    // Measured from the start of the drag rather than added up move by move, so resistance at an
    // edge does not build up and the content returns in step with the pointer.
    Vec2 p = contentStart_ + (cursor - pointerStart_);
    Vec2 offset = calculateOffset(p - content_->anchoredPosition());
    // First puts the content exactly on the edge; Elastic then lets it out again by the damped
    // distance. The offset points back inside, hence the subtraction.
    p += offset;
    if (movement_ == MovementType::Elastic) {
        if (offset.x != 0) p.x -= rubberDelta(offset.x, view_.size().x);
        if (offset.y != 0) p.y -= rubberDelta(offset.y, view_.size().y);
    }
    setContentPosition(p);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled() || !content_) return;
    updateBounds();
    // Wheel up (positive) shows what is above: the content moves down.
    Vec2 delta{e.scrollDelta.x, -e.scrollDelta.y};
    if (vertical_ && !horizontal_) {
        // With one free axis, the stronger wheel direction drives it, so a sideways wheel also
        // scrolls a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    scrolling_ = true;
    Vec2 p = content_->anchoredPosition() + delta * sensitivity_;
    // Only Clamped is held here. An Elastic content may pass its edge and is sprung back by
    // LateUpdate.
    if (movement_ == MovementType::Clamped) p += calculateOffset(p - content_->anchoredPosition());
    setContentPosition(p);
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.get();
    if (!content || !viewport()) return;
    updateBounds();
    const float dt = time().unscaledDeltaTime;
    Vec2 offset = calculateOffset({});
    if (dt > 0) {
        if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
            Vec2 p = content->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (movement_ == MovementType::Elastic && at(offset, axis) != 0) {
                    float speed = at(velocity_, axis);
                    // The spring is three times slower in a frame with wheel input, so it does not
                    // fight the scrolling.
                    float smooth = scrolling_ ? elasticity_ * 3 : elasticity_;
                    float now = at(content->anchoredPosition(), axis);
                    at(p, axis) = smoothDamp(now, now + at(offset, axis), speed, smooth, dt);
                    if (std::abs(speed) < 1) speed = 0;
                    at(velocity_, axis) = speed;
                } else if (inertia_) {
                    // The power makes coasting independent of frame rate: at 0.135 and 1/60 s the
                    // factor is about 0.967, and two such frames equal one of 1/30 s.
                    at(velocity_, axis) *= std::pow(deceleration_, dt);
                    if (std::abs(at(velocity_, axis)) < 1) at(velocity_, axis) = 0;
                    at(p, axis) += at(velocity_, axis) * dt;
                } else {
                    at(velocity_, axis) = 0;
                }
            }
            if (movement_ == MovementType::Clamped) p += calculateOffset(p - content->anchoredPosition());
            setContentPosition(p);
        }
        if (dragging_ && inertia_) {
            // Must run before prevPosition_ is updated below. At 30 pixels per 1/60 s the speed is
            // 1800, and a velocity of 0 moves a sixth of the way, to 300. The weight is capped at
            // 1 for frames longer than 0.1 s.
            Vec2 speed = (content->anchoredPosition() - prevPosition_) / dt;
            velocity_ = Vec2::lerp(velocity_, speed, std::min(1.0f, dt * 10));
        }
    }
    Vec2 position = content->anchoredPosition();
    if (!hasPrev_ || view_ != prevView_ || contentBounds_ != prevContent_ || position != prevPosition_) {
        // The first pass only records a baseline. Resizing the view or the content also counts as
        // a change. `position` was read before the listeners run, so a move made by one of them is
        // reported in the next frame.
        if (hasPrev_) onValueChanged.invoke(normalizedPosition());
        prevView_ = view_;
        prevContent_ = contentBounds_;
        prevPosition_ = position;
        hasPrev_ = true;
    }
    scrolling_ = false;
}

void ScrollRect::remapRefs(const RefRemap& map) {
    map.apply(content_);
    map.apply(viewport_);
}

} // namespace engine::ui
