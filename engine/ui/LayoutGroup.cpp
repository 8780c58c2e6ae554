/*
 * Supplies the placement helpers shared by layout groups and the row or column layout built on
 * them. Positions are worked out from the padded rect's top-left with y growing downwards, and
 * placeChild converts them to anchored positions. In a row or column, arrangeChildren measures the
 * children first, since the space left over decides both slot size and starting point.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine::ui {

namespace {
float alignFraction(TextAnchor a, int axis) {
    // Anchors are numbered in rows of three: value 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3 =
    // 1, so 0.5 down.
    int i = static_cast<int>(a);
    return (axis == 0 ? i % 3 : i / 3) * 0.5f; // from the left, or from the top
}
float along(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
} // namespace

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> out;
    const GameObject& go = gameObject();
    for (size_t i = 0; i < go.childCount(); ++i) {
        GameObject* ch = go.child(i);
        if (!ch->isDestroying() && takesPartInLayout(*ch)) out.push_back(ch->getComponent<RectTransform>());
    }
    return out;
}

void LayoutGroup::placeChild(RectTransform& child, float x, float y, Vec2 size) const {
    child.setAnchors({0, 1}, {0, 1});
    child.setSizeDelta(size);
    Vec2 p = child.pivot();
    // The anchored position refers to the pivot, and y is negated because it grows upwards. A 100
    // x 100 child at x 110, y 0 with a centred pivot gets (160, -50).
    child.setAnchoredPosition({x + size.x * p.x, -y - size.y * (1 - p.y)});
}

float LayoutGroup::startOffset(int axis, float required) const {
    Vec2 size = rectTransform().size();
    float available = axis == 0 ? size.x - padding_.horizontal() : size.y - padding_.vertical();
    // Goes negative when the content is too big, so centred content overflows equally on both
    // sides.
    float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * alignFraction(alignment_, axis);
}

float HorizontalOrVerticalLayoutGroup::childSize(RectTransform& child, int axis) const {
    if (control_[axis]) return layoutPreferredSize(child, static_cast<Axis>(axis)).value_or(0);
    return along(child.size(), axis);
}

void HorizontalOrVerticalLayoutGroup::arrangeChildren() {
    auto kids = layoutChildren();
    if (kids.empty()) return;
    const int main = mainAxis_, cross = 1 - mainAxis_;
    Vec2 size = rectTransform().size();
    float inner[2] = {size.x - padding_.horizontal(), size.y - padding_.vertical()};
    const size_t n = kids.size();

    std::vector<float> mainSize(n), crossSize(n);
    // The early return for no children matters here: n is unsigned, and n - 1 would wrap around at
    // 0.
    float total = spacing_ * static_cast<float>(n - 1);
    for (size_t i = 0; i < n; ++i) {
        mainSize[i] = childSize(*kids[i], main);
        crossSize[i] = control_[cross] && expand_[cross] ? inner[cross] : childSize(*kids[i], cross);
        total += mainSize[i];
    }
    float surplus = inner[main] - total;
    // Three children of 60 with gaps of 10 take 200; in an inner length of 320 the surplus of 120
    // gives each 40 more, making slots of 100.
    float extra = expand_[main] && surplus > 0 ? surplus / static_cast<float>(n) : 0;
    // Expanded slots use up the whole surplus, so they start at the padding; otherwise the block
    // is aligned as a whole.
    float pos = extra > 0 ? (main == 0 ? padding_.left : padding_.top) : startOffset(main, total);
    for (size_t i = 0; i < n; ++i) {
        float slot = mainSize[i] + extra;
        float drawn = control_[main] ? slot : mainSize[i];
        // An uncontrolled child keeps its size and is aligned in its slot: 60 in a slot of 100,
        // centred, moves by 20. A controlled child fills the slot, so this is 0.
        float inSlot = (slot - drawn) * alignFraction(alignment_, main);
        float crossPos = (cross == 0 ? padding_.left : padding_.top) +
                         (inner[cross] - crossSize[i]) * alignFraction(alignment_, cross);
        if (main == 0)
            placeChild(*kids[i], pos + inSlot, crossPos, {drawn, crossSize[i]});
        else
            placeChild(*kids[i], crossPos, pos + inSlot, {crossSize[i], drawn});
        pos += slot + spacing_;
    }
}

float HorizontalOrVerticalLayoutGroup::preferredSize(Axis axis) const {
    auto kids = layoutChildren();
    const int a = static_cast<int>(axis);
    float pad = a == 0 ? padding_.horizontal() : padding_.vertical();
    float sum = 0, biggest = 0;
    for (auto* k : kids) {
        float s = childSize(*k, a);
        sum += s;
        biggest = std::max(biggest, s);
    }
    // Along the main axis sizes and gaps add up; across it the largest child decides.
    if (a == mainAxis_)
        return pad + sum + (kids.empty() ? 0 : spacing_ * static_cast<float>(kids.size() - 1));
    return pad + biggest;
}

} // namespace engine::ui
