// Anything drawn in the house's painter's order: placed pieces (their furnitureSize) and cats.
// The furniture manager keeps the floor pieces, carpets and cats in one list of these and
// orders it back to front (layerSort, game/house/placement/DrawingOrder.h).
//
// What the order needs from a record:
//   vertices       four corner points of the footprint; a piece lists its corner eyes (a 1x1
//                  piece its one eye four times), a cat its own four points
//   itemType       the catalogue type0 ("地毯" for carpets) or "cat"
//   floorID        storey index: picks the storey's block of sorting orders
//   layers         spriteRenderer, spriteRenderer1, spriteRenderer2 for pieces; a cat's
//                  skeletonAnimation, drawn by the CustomRenderer on its object
//   fartherID /    the table a piece stands on: its layers go 5 above the table's
//   fartherFurnitureSize
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/house/placement/DrawingOrder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
class SkeletonAnimation;
class CustomRenderer;
} // namespace engine

namespace game {

class furnitureSize;

class SortLayerObject : public engine::Component {
    ENGINE_COMPONENT(SortLayerObject)
public:
    std::vector<engine::Ref<engine::GameObject>> vertices;
    int32_t ID = 0;
    int32_t floorID = 0;
    std::string itemType;
    std::string itemType1;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::SpriteRenderer> spriteRenderer1;
    engine::Ref<engine::SpriteRenderer> spriteRenderer2;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    // The renderer that draws the cat's skeleton; when unset, the CustomRenderer on the
    // skeleton's object.
    engine::Ref<engine::CustomRenderer> skeletonRenderer;
    float tableHeight = 0;
    engine::Vec3 offset{}, offset1{}, offset2{};
    int32_t fartherID = 0;
    engine::Ref<furnitureSize> fartherFurnitureSize;

    bool isCat() const;
    bool isCarpet() const;

    // World positions of the four vertices. A missing vertex (not set, or destroyed) counts as
    // the record's own position, so a half-built record still sorts somewhere sensible.
    drawing::Corners corners() const;

    // Sorting order of layer 0..2 (a cat: its skeleton renderer for layer 0), or 0 when the layer
    // is absent.
    int32_t layerOrder(int layer) const;
    // Sets the orders of the three layers (a cat: layer 0 only). Absent layers are skipped.
    void setLayerOrders(int32_t order0, int32_t order1, int32_t order2);

    void remapRefs(const engine::RefRemap& map) override;

protected:
    engine::CustomRenderer* catRenderer() const;
};

} // namespace game
