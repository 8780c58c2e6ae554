/*
 * Turns presses and drags into a clamped value, and the value into anchors for the fill and handle
 * rects. Pointer input runs through followPointer and setNormalizedValue to set, the one place
 * value_ changes; OnEnable and the range setters call set too, to bring the stored value back into
 * range. The anchors derive from value_, the bounds and the direction, so changing one of these
 * must end in updateVisuals.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine::ui {

namespace {
float component(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void setComponent(Vec2& v, int axis, float x) {
    (axis == 0 ? v.x : v.y) = x;
}
} // namespace

void Slider::OnEnable() {
    Selectable::OnEnable();
    set(value_, false);
    // set returns early when the value is already in range, so the anchors need their own update
    // here.
    updateVisuals();
}

int Slider::axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}
bool Slider::reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

void Slider::setMinValue(float v) {
    min_ = v;
    set(value_, true);
    updateVisuals();
}
void Slider::setMaxValue(float v) {
    max_ = v;
    set(value_, true);
    // With max_ raised from 10 to 20, a value of 5 stays 5 and fires nothing, but its position
    // drops from 0.5 to 0.25, hence the separate update.
    updateVisuals();
}
void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    set(value_, true);
    updateVisuals();
}
void Slider::setDirection(SliderDirection d) {
    direction_ = d;
    updateVisuals();
}
void Slider::setFillRect(RectTransform* r) {
    fillRect_ = r;
    updateVisuals();
}
void Slider::setHandleRect(RectTransform* r) {
    handleRect_ = r;
    updateVisuals();
}

float Slider::clampValue(float v) const {
    // The bounds may be set in either order, and std::clamp needs lo <= hi.
    float lo = std::min(min_, max_), hi = std::max(min_, max_);
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    if (wholeNumbers_) v = std::round(v);
    return v;
}

float Slider::normalizedValue() const {
    if (std::abs(max_ - min_) < 1e-9f) return 0;
    return clamp01(inverseLerp(min_, max_, value_));
}

void Slider::set(float v, bool notify) {
    float c = clampValue(v);
    if (c == value_) return;
    value_ = c;
    // Anchors are updated before the event, so listeners see the slider already at its new value.
    updateVisuals();
    if (notify) onValueChanged.invoke(value_);
}

void Slider::updateVisuals() {
    const int a = axis();
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect_.get()) {
        Vec2 lo{0, 0}, hi{1, 1};
        // At t = 0.25, left to right fills anchors 0 to 0.25, and right to left 0.75 to 1.
        if (reversed())
            setComponent(lo, a, 1 - t);
        else
            setComponent(hi, a, t);
        fill->setAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
        float at = reversed() ? 1 - t : t;
        setComponent(lo, a, at);
        setComponent(hi, a, at);
        handle->setAnchors(lo, hi);
    }
}

void Slider::followPointer(const PointerEventData& e) {
    // The handle moves inside its parent; without a handle, the fill's parent is the track.
    RectTransform* area = nullptr;
    if (RectTransform* h = handleRect_.get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = fillRect_.get()) area = f->parentRect();
    if (!area) area = gameObject().getComponent<RectTransform>();
    if (!area) return;
    const int a = axis();
    Rect r = area->rect();
    float span = a == 0 ? r.width : r.height;
    if (span <= 0) return;
    Vec2 local;
    if (!area->screenPointToLocal(e.position, local)) return;
    // With r.x = -500, a width of 1000 and no grip offset, a local x of -250 becomes 250, so t is
    // 0.25, or 0.75 when reversed.
    local = local - Vec2{r.x, r.y} - gripOffset_;
    float t = clamp01(component(local, a) / span);
    setNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!accepts(e)) return;
    Selectable::OnPointerDown(e);
    // Cleared first, since a press on the track must not inherit the offset of an earlier grip.
    gripOffset_ = {};
    RectTransform* h = handleRect_.get();
    if (h && h->gameObject().activeInHierarchy() && h->containsScreenPoint(e.position)) {
        // Grip offset measured in the handle's own space, from its centre.
        Vec2 local;
        if (h->screenPointToLocal(e.position, local)) gripOffset_ = local - h->rect().center();
    } else {
        followPointer(e);
    }
}

void Slider::OnDrag(PointerEventData& e) {
    if (!accepts(e)) return;
    followPointer(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) {
    e.useDragThreshold = false;
}

void Slider::remapRefs(const RefRemap& map) {
    Selectable::remapRefs(map);
    map.apply(fillRect_);
    map.apply(handleRect_);
}

} // namespace engine::ui
