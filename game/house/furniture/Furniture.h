// The root component of a placed piece: its placement component, drag handler, the three sprite
// layers (a wall piece's third layer is the sprite mask of a window's opening), the lamp's light
// anchor, whether it was rebuilt from the save, and its storey. The root's horizontal scale is +1
// or -1: -1 is a mirrored floor piece.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class GameObject;
class SpriteRenderer;
class SpriteMask;
} // namespace engine

namespace game {

class DragObject;
class furnitureSize;

class Furniture final : public engine::Component {
    ENGINE_COMPONENT(Furniture)
public:
    engine::Ref<furnitureSize> m_furnitureSize;
    engine::Ref<DragObject> dragObject;
    engine::Ref<engine::SpriteRenderer> sr, sr1, sr2;
    engine::Ref<engine::SpriteMask> mask;
    engine::Ref<engine::GameObject> lightPos;
    bool loaded = false; // rebuilt from the save record
    int32_t floorID = 0;

    void remapRefs(const engine::RefRemap& map) override;
};

} // namespace game
