// Layout groups place their active children (those without LayoutElement::ignoreLayout)
// inside their own rect, minus padding, during the interface's layout pass (Layout.h).
// The children's anchors are set to the group's top-left corner, as Unity's groups do.
//
// HorizontalLayoutGroup / VerticalLayoutGroup: a row or a column with spacing. With
// childControlWidth/Height the group sets the children's size along that axis to their
// preferred size; with childForceExpand they share the free space too. On the cross axis,
// a controlled child fills the group (force-expand) or takes its preferred size.
// childAlignment places the block when it is smaller than the group.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <vector>

namespace engine::ui {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutGroup, public ILayoutElement {
public:
    const Padding& padding() const { return padding_; }
    void setPadding(const Padding& p) { padding_ = p; }
    TextAnchor childAlignment() const { return alignment_; }
    void setChildAlignment(TextAnchor a) { alignment_ = a; }

    // The children the group places, in sibling order.
    std::vector<RectTransform*> layoutChildren() const;
    RectTransform& rectTransform() const { return rectTransformOf(gameObject()); }

protected:
    // Places `child` with its top-left corner at (x, y) measured from the group's top-left
    // (y grows downwards), `size` in canvas pixels.
    void placeChild(RectTransform& child, float x, float y, Vec2 size) const;
    // Offset of a block of `required` size inside the padded rect along an axis.
    float startOffset(int axis, float required) const;

    Padding padding_;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float s) { spacing_ = s; }
    bool childControlWidth() const { return control_[0]; }
    bool childControlHeight() const { return control_[1]; }
    void setChildControlSize(bool width, bool height) {
        control_[0] = width;
        control_[1] = height;
    }
    bool childForceExpandWidth() const { return expand_[0]; }
    bool childForceExpandHeight() const { return expand_[1]; }
    void setChildForceExpand(bool width, bool height) {
        expand_[0] = width;
        expand_[1] = height;
    }

    void arrangeChildren() override;
    float preferredSize(Axis axis) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis)
        : mainAxis_(mainAxis) {}

private:
    float childSize(RectTransform& child, int axis) const;

    int mainAxis_;
    float spacing_ = 0;
    bool control_[2] = {false, false};
    bool expand_[2] = {false, false};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(HorizontalLayoutGroup)
public:
    HorizontalLayoutGroup()
        : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_COMPONENT(VerticalLayoutGroup)
public:
    VerticalLayoutGroup()
        : HorizontalOrVerticalLayoutGroup(1) {}
};

} // namespace engine::ui
