/*
 * Answers questions about a built list: an item's world bounds, items by name, and which of two
 * items draws first.
 */
#include "engine/render/RenderList.h"

#include "engine/render/SpriteRenderer.h"

namespace engine {

Rect WorldItem::worldBounds() const {
    return transformedBounds(localRect, toWorld);
}

// The pointers refer into world, so they end when that vector is changed or destroyed.
std::vector<const WorldItem*> RenderList::worldItemsNamed(std::string_view name) const {
    std::vector<const WorldItem*> out;
    for (const WorldItem& w : world)
        if (w.objectName == name) out.push_back(&w);
    return out;
}

bool drawsBefore(const WorldItem& a, const WorldItem& b) {
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    // Depth 5 draws before depth 2, leaving the nearer item on top.
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sequence < b.sequence;
}

} // namespace engine
