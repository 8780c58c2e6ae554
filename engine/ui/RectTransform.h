// The rectangle of an interface element, laid out against its parent's rectangle, in the
// canvas's pixels. It drives the object's Transform: the local position is the pivot's place
// in the parent, so the engine's ordinary transforms (and tweens that move localPosition)
// keep working on interface objects.
//
//   anchorMin / anchorMax  corners of the anchor box as fractions of the parent's rect
//   sizeDelta              size minus the anchor box's size (the size itself when anchors meet)
//   pivot                  the point (fraction of the own rect) that sits at the position
//   anchoredPosition       the pivot's offset from the anchor reference point
//
// Changing any of them, or the parent's size, re-positions this object and its descendants
// at once. Someone moving the Transform directly (a tween) is read back: anchoredPosition
// then follows the Transform, as it does in Unity where the two are one value.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <array>

namespace engine::ui {

class Canvas;

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform : public Component {
    ENGINE_COMPONENT(RectTransform)
public:
    RectTransform() = default;
    // A copy (Instantiate) keeps the layout values and lays itself out in its new parent.
    RectTransform(const RectTransform& other);

    void Awake() override { applyLayout(); }

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    void setAnchorMin(Vec2 v);
    void setAnchorMax(Vec2 v);
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 v);
    void setSizeDelta(Vec2 v);
    void setAnchoredPosition(Vec2 v);
    // Edges of the rect measured from the anchor box corners (offsetMin = bottom-left).
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);

    // The rectangle in this object's local space: the pivot is the origin.
    Rect rect() const;
    Vec2 size() const;
    // Sets the size along one axis, keeping the anchors (Unity's SetSizeWithCurrentAnchors).
    void setSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, `inset` pixels in, with the given size.
    void setInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Fills the parent's rect (anchors 0..1, no offsets).
    void stretchToParent();

    // Corners in world space: bottom-left, top-left, top-right, bottom-right. For a screen
    // overlay canvas world space is screen pixels.
    std::array<Vec3, 4> worldCorners() const;
    // Bounds of the corners in the root canvas's space (its pixels, bottom-left origin).
    Rect canvasRect() const;
    // Bounds of the corners on the screen, in pixels with the origin at the bottom left.
    Rect screenRect() const;
    bool containsScreenPoint(Vec2 screen) const;
    // Converts a screen point into this rect's local space; false if it cannot be
    // converted (a world canvas without a camera).
    bool screenPointToLocal(Vec2 screen, Vec2& local) const;
    // The same with the root canvas already known (the interface's walks pass it down).
    bool containsScreenPoint(Vec2 screen, const Canvas* root) const;
    bool screenPointToLocal(Vec2 screen, Vec2& local, const Canvas* root) const;
    Vec2 localToScreen(Vec2 local) const;

    RectTransform* parentRect() const;
    // Nearest canvas up the hierarchy (this object's own included) and the outermost one.
    Canvas* canvas() const;
    Canvas* rootCanvas() const;

    // Re-derives this object's local position from the parent's rect, then its
    // descendants'. Layout groups and the canvas call it; setters call it themselves.
    void applyLayout();

private:
    // Anchor reference point (in the parent's local space) for the current parent rect.
    Vec2 anchorReference() const;
    void syncFromTransform() const;
    void applyTree();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 anchoredPosition_{};
    // What we last wrote into the Transform and against which anchor point: a different
    // local position there means someone moved the object directly.
    mutable Vec2 lastWritten_{};
    mutable Vec2 lastAnchorRef_{};
    mutable bool written_ = false;
    mutable const GameObject* lastParent_ = nullptr;
    // The parent's RectTransform, looked up again when the parent changes or loses it.
    mutable Ref<RectTransform> parentRect_;
    mutable const GameObject* parentRectOwner_ = nullptr;
};

// Creates an interface object (a GameObject with a RectTransform) in `scene`.
GameObject* createUiObject(Scene& scene, std::string name, GameObject* parent = nullptr);
// The object's RectTransform, added if it has none.
RectTransform& rectTransformOf(GameObject& object);

} // namespace engine::ui
