/*
 * Keeps a UI element's rectangle and its Transform in step. The rectangle is computed on demand
 * from the parent's rectangle, the anchors, the pivot and the size delta, while the position is
 * written into the Transform by applyLayout. Setters first read back any direct move with
 * syncFromTransform, then change their value, then lay out this object and, unless only its
 * position changed, its descendants. That order matters, because reading back may use the old
 * anchors and pivot. The conversions to canvas and screen space start from the Transform.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine::ui {

namespace {
// Starts from the first corner rather than from zero, so a box lying away from the origin is not
// stretched to include it.
Rect boundsOf(const std::array<Vec2, 4>& p) {
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
} // namespace

// The lookup is cached against the parent object and redone when the parent differs or its
// RectTransform is gone or being destroyed. A parent without one is not remembered, so a
// RectTransform added to it later is found on the next call.
RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject().parent();
    if (!p) return nullptr;
    if (p == parentRectOwner_)
        if (RectTransform* r = parentRect_.get(); r && !r->isDestroying()) return r;
    RectTransform* r = p->getComponent<RectTransform>();
    parentRect_ = r;
    parentRectOwner_ = r ? p : nullptr;
    return r;
}

Canvas* RectTransform::canvas() const {
    return gameObject().getComponentInParent<Canvas>();
}

// Walks all the way up and overwrites the result at each canvas, so the outermost one remains.
Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) found = c;
    return found;
}

// The pivot's fraction is applied between the two anchors. With a parent rect from -100 to 100,
// anchors 0 and 1 and a pivot of 0.25, the reference is x = -50. When the anchors meet, the pivot
// has no effect here.
Vec2 RectTransform::anchorReference() const {
    RectTransform* parent = parentRect();
    if (!parent) return {}; // a root: the anchors have nothing to hold on to
    Rect pr = parent->rect();
    Vec2 lo{pr.x + anchorMin_.x * pr.width, pr.y + anchorMin_.y * pr.height};
    Vec2 hi{pr.x + anchorMax_.x * pr.width, pr.y + anchorMax_.y * pr.height};
    return {lerp(lo.x, hi.x, pivot_.x), lerp(lo.y, hi.y, pivot_.y)};
}

// Reads the position through anchoredPosition() so that a pending direct move of the source is
// included. The record of the last write is left at its defaults, so the copy's first layout does
// not take its Transform's position for a move.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other)
    , anchorMin_(other.anchorMin_)
    , anchorMax_(other.anchorMax_)
    , pivot_(other.pivot_)
    , sizeDelta_(other.sizeDelta_)
    , anchoredPosition_(other.anchoredPosition()) {}

// Does nothing before the first applyLayout, as there is no written position to compare with.
// Example: x = 30 was written against a reference of 10, so the anchored x is 20; a tween then
// sets 45 and the anchored x becomes 35.
void RectTransform::syncFromTransform() const {
    if (!written_) return;
    Vec2 local = gameObject().transform().localPosition().xy();
    if (local == lastWritten_) return;
    // Moved directly (a tween), or re-parented keeping the world position: the Transform
    // is right and the anchored position follows it, measured in the current parent.
    const bool reparented = gameObject().parent() != lastParent_;
    // Under the same parent the old reference is used, since the parent may have been resized
    // since the last write and the new one would mix that change into the offset. After
    // re-parenting, the old reference belongs to another space.
    anchoredPosition_ = local - (reparented ? anchorReference() : lastAnchorRef_);
    lastWritten_ = local;
}

Vec2 RectTransform::anchoredPosition() const {
    syncFromTransform();
    return anchoredPosition_;
}

// Asks the parent for its rect each time, recursing up to the root, so sizes are never stale. In a
// parent 200 wide, anchors 0 to 1 and a size delta of -20 give a width of 180; with a pivot of
// 0.5, x is -90. Without a parent rect, the size is the size delta alone.
Rect RectTransform::rect() const {
    Vec2 anchorSize{};
    if (RectTransform* parent = parentRect()) {
        Rect pr = parent->rect();
        anchorSize = {(anchorMax_.x - anchorMin_.x) * pr.width, (anchorMax_.y - anchorMin_.y) * pr.height};
    }
    Vec2 s = anchorSize + sizeDelta_;
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::size() const {
    Rect r = rect();
    return {r.width, r.height};
}

// The sync comes first, otherwise a direct move would be overwritten by the old anchored position.
// The values stored at the end are what the next sync compares with.
void RectTransform::applyLayout() {
    syncFromTransform();
    Vec2 ref = anchorReference();
    Vec2 local = ref + anchoredPosition_;
    Transform& t = gameObject().transform();
    Vec3 current = t.localPosition();
    // Only x and y belong to the layout; z is kept as it was.
    if (current.x != local.x || current.y != local.y) t.setLocalPosition({local, current.z});
    lastWritten_ = local;
    lastAnchorRef_ = ref;
    lastParent_ = gameObject().parent();
    written_ = true;
}

// The walk stops at a child without a RectTransform, and nothing below that child is laid out
// again.
void RectTransform::applyTree() {
    applyLayout();
    // Index loop over a snapshot-free walk: layout never changes the hierarchy.
    GameObject& go = gameObject();
    for (size_t i = 0; i < go.childCount(); ++i)
        if (auto* r = go.child(i)->getComponent<RectTransform>()) r->applyTree();
}

// An equal value is skipped only once a layout has been written; before that, even an unchanged
// value must position the object.
void RectTransform::setAnchorMin(Vec2 v) {
    if (v == anchorMin_ && written_) return;
    syncFromTransform();
    anchorMin_ = v;
    applyTree();
}
void RectTransform::setAnchorMax(Vec2 v) {
    if (v == anchorMax_ && written_) return;
    syncFromTransform();
    anchorMax_ = v;
    applyTree();
}
void RectTransform::setAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_ && written_) return;
    syncFromTransform();
    anchorMin_ = min;
    anchorMax_ = max;
    applyTree();
}
// The anchored position is kept, so the rect shifts around the pivot: with meeting anchors and a
// width of 100, going from 0.5 to 0 moves the left edge from 50 left of the position onto it.
void RectTransform::setPivot(Vec2 v) {
    if (v == pivot_ && written_) return;
    syncFromTransform();
    pivot_ = v;
    applyTree();
}
void RectTransform::setSizeDelta(Vec2 v) {
    syncFromTransform();
    if (v == sizeDelta_ && written_) return;
    sizeDelta_ = v;
    applyTree();
}
// The sync looks redundant, but it marks an earlier direct move as seen. Without it, the sync
// inside applyLayout would find that move and replace the new value.
void RectTransform::setAnchoredPosition(Vec2 v) {
    syncFromTransform();
    anchoredPosition_ = v;
    applyLayout(); // moving does not change any child's place in this rect
}

// With a size delta of 100, a pivot of 0.5 and an anchored position of 20, the offsets are -30 and
// 70.
Vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vec2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y};
}
Vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vec2{sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y)};
}
// Keeps offsetMax in place. Moving the minimum from -30 to -10 in the example above shrinks the
// size delta to 80 and moves the anchored position to 30, so the maximum is still 30 + 40 = 70.
void RectTransform::setOffsetMin(Vec2 v) {
    Vec2 offset = v - offsetMin();
    syncFromTransform();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vec2{offset.x * (1 - pivot_.x), offset.y * (1 - pivot_.y)};
    applyTree();
}
// The mirror case: the pivot moves by its own fraction of the change, which leaves offsetMin where
// it was.
void RectTransform::setOffsetMax(Vec2 v) {
    Vec2 offset = v - offsetMax();
    syncFromTransform();
    sizeDelta_ += offset;
    anchoredPosition_ += Vec2{offset.x * pivot_.x, offset.y * pivot_.y};
    applyTree();
}

void RectTransform::setSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vec2 parentSize = parentRect() ? parentRect()->size() : Vec2{};
    Vec2 sd = sizeDelta_;
    float anchorSpan =
        i == 0 ? (anchorMax_.x - anchorMin_.x) * parentSize.x : (anchorMax_.y - anchorMin_.y) * parentSize.y;
    (i == 0 ? sd.x : sd.y) = size - anchorSpan;
    setSizeDelta(sd);
}

// Changes only the axis of the given edge. For the right edge, an inset of 10, a size of 100 and a
// pivot of 0.5 give an anchored x of -10 - 50 = -60; top counts as an end because y grows upwards.
void RectTransform::setInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    syncFromTransform();
    const bool horizontal = edge == Edge::Left || edge == Edge::Right;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    const float a = fromEnd ? 1.0f : 0.0f;
    if (horizontal) {
        anchorMin_.x = anchorMax_.x = a;
        sizeDelta_.x = size;
        anchoredPosition_.x = fromEnd ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        anchorMin_.y = anchorMax_.y = a;
        sizeDelta_.y = size;
        anchoredPosition_.y = fromEnd ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
    applyTree();
}

void RectTransform::stretchToParent() {
    syncFromTransform();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {0, 0};
    anchoredPosition_ = {0, 0};
    applyTree();
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
    Rect r = rect();
    const Transform& t = gameObject().transform();
    return {t.transformPoint({r.x, r.y, 0}), t.transformPoint({r.x, r.yMax(), 0}),
            t.transformPoint({r.xMax(), r.yMax(), 0}), t.transformPoint({r.xMax(), r.y, 0})};
}

// Subtracting the root rect's corner moves the origin from the root's pivot to its bottom left: in
// a root 800 wide with a centred pivot, x = -300 becomes 100. Without a root canvas the result is
// in world space.
Rect RectTransform::canvasRect() const {
    auto corners = worldCorners();
    Canvas* root = rootCanvas();
    std::array<Vec2, 4> p;
    if (!root) {
        for (int i = 0; i < 4; ++i)
            p[i] = corners[i].xy();
        return boundsOf(p);
    }
    const RectTransform* rootRect = root->gameObject().getComponent<RectTransform>();
    Rect rr = rootRect ? rootRect->rect() : Rect{};
    const Transform& rt = root->gameObject().transform();
    for (int i = 0; i < 4; ++i)
        p[i] = rt.inverseTransformPoint(corners[i]).xy() - Vec2{rr.x, rr.y};
    return boundsOf(p);
}

// For a rotated element this box is larger than the element, which is why containsScreenPoint
// tests in local space instead.
Rect RectTransform::screenRect() const {
    auto corners = worldCorners();
    Canvas* c = rootCanvas();
    std::array<Vec2, 4> p;
    for (int i = 0; i < 4; ++i)
        p[i] = c ? c->worldToScreen(corners[i]) : corners[i].xy();
    return boundsOf(p);
}

bool RectTransform::screenPointToLocal(Vec2 screen, Vec2& local) const {
    return screenPointToLocal(screen, local, rootCanvas());
}

// Without a canvas the screen point is taken as a world point at z = 0. On failure `local` is left
// untouched.
bool RectTransform::screenPointToLocal(Vec2 screen, Vec2& local, const Canvas* c) const {
    Vec3 world{screen, 0};
    if (c && !c->screenToWorld(screen, world)) return false;
    local = gameObject().transform().inverseTransformPoint(world).xy();
    return true;
}

Vec2 RectTransform::localToScreen(Vec2 local) const {
    Vec3 world = gameObject().transform().transformPoint({local, 0});
    Canvas* c = rootCanvas();
    return c ? c->worldToScreen(world) : world.xy();
}

bool RectTransform::containsScreenPoint(Vec2 screen) const {
    return containsScreenPoint(screen, rootCanvas());
}

bool RectTransform::containsScreenPoint(Vec2 screen, const Canvas* root) const {
    Vec2 local;
    return screenPointToLocal(screen, local, root) && rect().contains(local);
}

GameObject* createUiObject(Scene& scene, std::string name, GameObject* parent) {
    GameObject* go = scene.createGameObject(std::move(name), parent);
    go->addComponent<RectTransform>();
    return go;
}

RectTransform& rectTransformOf(GameObject& object) {
    if (auto* r = object.getComponent<RectTransform>()) return *r;
    return *object.addComponent<RectTransform>();
}

} // namespace engine::ui
