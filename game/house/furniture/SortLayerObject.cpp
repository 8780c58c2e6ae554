/*
 * Supplies what the back-to-front ordering needs from one drawn object, its footprint corners and
 * the sorting orders of its layers, and writes new orders back. Both order methods branch on
 * isCat() first, so a cat's sprite renderer refs play no part there. Refs are resolved anew on
 * each call, and an empty one gives a fallback value or is skipped.
 */
#include "game/house/furniture/SortLayerObject.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/CustomRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/house/catalogue/FurnitureItem.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/placement/HouseTags.h"

namespace game {

bool SortLayerObject::isCat() const {
    return itemType == tags::kCatItemType;
}
bool SortLayerObject::isCarpet() const {
    return itemType == furniture::kCarpet;
}

drawing::Corners SortLayerObject::corners() const {
    drawing::Corners out;
    engine::Vec2 own = transform().position().xy();
    for (size_t i = 0; i < out.size(); ++i) {
        // The index is tested before the ref is read, since vertices may be shorter than out: with
        // two entries, corners 2 and 3 both become own.
        engine::GameObject* v = i < vertices.size() ? vertices[i].get() : nullptr;
        out[i] = v ? v->transform().position().xy() : own;
    }
    return out;
}

engine::CustomRenderer* SortLayerObject::catRenderer() const {
    if (auto* r = skeletonRenderer.get()) return r;
    if (auto* skeleton = skeletonAnimation.get())
        return skeleton->gameObject().getComponent<engine::CustomRenderer>();
    return nullptr;
}

int32_t SortLayerObject::layerOrder(int layer) const {
    if (isCat()) {
        // Layers 1 and 2 of a cat read 0, which a caller can't tell from a real order of 0.
        auto* r = layer == 0 ? catRenderer() : nullptr;
        return r ? r->sortingOrder() : 0;
    }
    const engine::Ref<engine::SpriteRenderer>* layers[] = {&spriteRenderer, &spriteRenderer1,
                                                           &spriteRenderer2};
    if (layer < 0 || layer > 2) return 0;
    auto* sr = layers[layer]->get();
    return sr ? sr->sortingOrder() : 0;
}

void SortLayerObject::setLayerOrders(int32_t order0, int32_t order1, int32_t order2) {
    if (isCat()) {
        if (auto* r = catRenderer()) r->setSortingOrder(order0);
        return;
    }
    if (auto* sr = spriteRenderer.get()) sr->setSortingOrder(order0);
    if (auto* sr = spriteRenderer1.get()) sr->setSortingOrder(order1);
    if (auto* sr = spriteRenderer2.get()) sr->setSortingOrder(order2);
}

// furnitureSize::remapRefs calls this first for the inherited refs, so a ref field added to this
// class belongs here.
void SortLayerObject::remapRefs(const engine::RefRemap& map) {
    for (auto& v : vertices)
        map.apply(v);
    map.apply(spriteRenderer);
    map.apply(spriteRenderer1);
    map.apply(spriteRenderer2);
    map.apply(skeletonAnimation);
    map.apply(skeletonRenderer);
    map.apply(fartherFurnitureSize);
}

} // namespace game
