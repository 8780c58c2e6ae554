// A value between minValue and maxValue that the player drags. The fill rect's anchors
// stretch from the start to the value, and the handle's anchors sit at the value, inside
// their parents (the fill area and the handle slide area).
//
// Pointer: going down on the track jumps the value to the pointer; going down on the
// handle keeps the grip offset so the handle does not jump. Dragging follows from the
// first pixel (no drag threshold). onValueChanged fires once per actual change.
//
//   frame  pointer (track 0..1000 px, range 0..10)     value
//   0      down at x = 250 (on the track)              2.5    onValueChanged(2.5)
//   1      moves to x = 600                            6      onValueChanged(6)
//   2      moves to x = 1400 (past the end)            10     clamped
//   3      released                                     10
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    ENGINE_COMPONENT(Slider)
public:
    UiEvent<float> onValueChanged;

    void OnEnable() override;
    void remapRefs(const RefRemap& map) override;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool on);
    SliderDirection direction() const { return direction_; }
    void setDirection(SliderDirection d);

    float value() const { return value_; }
    void setValue(float v) { set(v, true); }
    void setValueWithoutNotify(float v) { set(v, false); }
    // 0..1 across the range.
    float normalizedValue() const;
    void setNormalizedValue(float t) { setValue(lerp(min_, max_, t)); }

    RectTransform* fillRect() const { return fillRect_.get(); }
    void setFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void setHandleRect(RectTransform* r);

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;

private:
    void set(float v, bool notify);
    float clampValue(float v) const;
    void updateVisuals();
    void followPointer(const PointerEventData& e);
    int axis() const;
    bool reversed() const;

    float min_ = 0, max_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    Vec2 gripOffset_{};
};

} // namespace engine::ui
