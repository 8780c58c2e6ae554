/*
 * Collects size opinions from an object's components and runs the layout pass over a subtree. The
 * pass goes parent first, because a group's placement sets the rects its children then lay
 * themselves out in.
 */
#include "engine/ui/Layout.h"

#include "engine/core/GameObject.h"

namespace engine::ui {

namespace {
bool isOn(const void* iface, const Component* c) {
    return iface && c && c->enabled();
}
} // namespace

std::optional<float> layoutPreferredSize(const RectTransform& rt, Axis axis) {
    float best = -1;
    int bestPriority = -1000000;
    for (auto& c : rt.gameObject().components()) {
        auto* e = dynamic_cast<const ILayoutElement*>(c.get());
        if (!isOn(e, c.get()) || c->isDestroying()) continue;
        float v = e->preferredSize(axis);
        if (v < 0) continue;
        // Priority decides before size: a LayoutElement asking for 40 at priority 1 beats an Image
        // reporting 64 at priority 0. At equal priority the larger value wins.
        if (e->layoutPriority() > bestPriority || (e->layoutPriority() == bestPriority && v > best)) {
            best = v;
            bestPriority = e->layoutPriority();
        }
    }
    if (best >= 0) return best;
    return std::nullopt;
}

float preferredSizeOf(const RectTransform& rt, Axis axis) {
    if (auto v = layoutPreferredSize(rt, axis)) return *v;
    Vec2 s = rt.size();
    return axis == Axis::Horizontal ? s.x : s.y;
}

bool takesPartInLayout(const GameObject& child) {
    if (!child.activeSelf()) return false;
    if (!child.getComponent<RectTransform>()) return false;
    auto* le = child.getComponent<LayoutElement>();
    // A disabled LayoutElement cannot take the child out of the layout.
    return !(le && le->enabled() && le->ignoreLayout());
}

void rebuildLayout(RectTransform& root) {
    GameObject& go = root.gameObject();
    if (!go.activeInHierarchy()) return;
    root.applyLayout();
    // Most interface objects have neither: one cast per component finds out.
    ILayoutSelfController* fitters[2];
    // At most two controllers of each kind are used, in component order; further ones are not
    // called.
    ILayoutGroup* groups[2];
    size_t fitterCount = 0, groupCount = 0;
    for (auto& comp : go.components()) {
        Component* c = comp.get();
        if (c->isDestroying() || !c->enabled()) continue;
        if (fitterCount < 2)
            if (auto* f = dynamic_cast<ILayoutSelfController*>(c)) fitters[fitterCount++] = f;
        if (groupCount < 2)
            if (auto* g = dynamic_cast<ILayoutGroup*>(c)) groups[groupCount++] = g;
    }
    // Fitters run before groups because arrangeChildren reads the size that fitSelf may have just
    // changed.
    for (size_t i = 0; i < fitterCount; ++i)
        fitters[i]->fitSelf();
    for (size_t i = 0; i < groupCount; ++i)
        groups[i]->arrangeChildren();
    for (size_t i = 0; i < go.childCount(); ++i) {
        GameObject* ch = go.child(i);
        if (!ch->activeSelf()) continue;
        if (auto* r = ch->getComponent<RectTransform>()) rebuildLayout(*r);
    }
}

} // namespace engine::ui
