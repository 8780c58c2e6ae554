// How layout groups and size fitters take part in the interface's layout pass. The pass
// walks each canvas top-down: on every active object it first lets self-controllers
// (ContentSizeFitter) size the object, then lets layout groups place its children, then
// descends. Elements report their preferred size through ILayoutElement (labels, images,
// layout groups, LayoutElement).
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

#include <optional>

namespace engine::ui {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Preferred size along an axis in canvas pixels; negative: no opinion.
    virtual float preferredSize(Axis axis) const = 0;
    // When several components of one object have an opinion, the highest priority wins.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutSelfController {
public:
    virtual ~ILayoutSelfController() = default;
    virtual void fitSelf() = 0;
};

class ILayoutGroup {
public:
    virtual ~ILayoutGroup() = default;
    virtual void arrangeChildren() = 0;
};

// Overrides what an object reports to layout groups, or takes it out of their layout.
class LayoutElement : public Component, public ILayoutElement {
    ENGINE_COMPONENT(LayoutElement)
public:
    bool ignoreLayout() const { return ignoreLayout_; }
    void setIgnoreLayout(bool on) { ignoreLayout_ = on; }
    // Negative: no opinion.
    void setPreferredWidth(float w) { preferred_[0] = w; }
    void setPreferredHeight(float h) { preferred_[1] = h; }
    float preferredSize(Axis axis) const override { return preferred_[static_cast<int>(axis)]; }
    int layoutPriority() const override { return 1; }

private:
    bool ignoreLayout_ = false;
    float preferred_[2] = {-1, -1};
};

// The opinion of an object's highest-priority enabled layout element; nothing when no
// element has one. A group that controls a child's size reads nothing as 0, as Unity does
// (the child then only gets a share of the free space): never its current size, which
// would feed each pass's result into the next.
std::optional<float> layoutPreferredSize(const RectTransform& rt, Axis axis);
// The preferred size, else the current rect size (size fitters, uncontrolled children).
float preferredSizeOf(const RectTransform& rt, Axis axis);
// Whether a layout group should place this child (active, not ignoring layout).
bool takesPartInLayout(const GameObject& child);

// Runs the layout pass on this object's subtree now (Unity's ForceRebuildLayoutImmediate).
void rebuildLayout(RectTransform& root);

} // namespace engine::ui
