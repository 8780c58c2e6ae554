/*
 * Runs each reference a placed piece holds to its components, sprite layers, mask and light anchor
 * through the given map; loaded and floorID stay untouched.
 */
#include "game/house/furniture/Furniture.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/house/furniture/DragObject.h"
#include "game/house/furniture/furnitureSize.h"

namespace game {

void Furniture::remapRefs(const engine::RefRemap& map) {
    map.apply(m_furnitureSize);
    map.apply(dragObject);
    map.apply(sr);
    map.apply(sr1);
    map.apply(sr2);
    map.apply(mask);
    map.apply(lightPos);
}

} // namespace game
