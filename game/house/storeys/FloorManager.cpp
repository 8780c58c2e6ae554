/*
 * Gives access to one storey's picture slots, hides their highlights and sets their drawing
 * orders. Empty references are skipped throughout, so a partly filled storey is accepted.
 */
#include "game/house/storeys/FloorManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/house/placement/DrawingOrder.h"
#include "game/house/placement/floorGrid.h"
#include "game/house/storeys/wallpaper.h"

namespace game {

// Also null when the slot exists but its reference is empty.
wallpaper* FloorManager::slot(int k) const {
    if (k < 0 || size_t(k) >= m_wallpapers.size()) return nullptr;
    return m_wallpapers[size_t(k)].get();
}

void FloorManager::hideHighlights() {
    for (auto& h : wallpaperUIShadows)
        if (auto* o = h.get()) o->SetActive(false);
}

// Slot k passes 100 + k within the storey's band, so five slots use 100 to 104. An empty slot
// leaves its number unused.
void FloorManager::applySurfaceOrders(int storeyIndex) {
    // Wallpapers first, the floorboard slot last: the floor's edge lies over the walls' feet.
    for (size_t k = 0; k < m_wallpapers.size(); ++k)
        if (auto* w = m_wallpapers[k].get())
            if (auto* sr = w->sr.get())
                sr->setSortingOrder(
                    drawing::bandOrder(drawing::Band::StoreySurface, storeyIndex, 100 + int(k)));
}

// References are remapped one by one, so a new Ref member needs its own line here.
void FloorManager::remapRefs(const engine::RefRemap& map) {
    for (auto& r : wallpaperUIShadows)
        map.apply(r);
    for (auto& r : floorGrids)
        map.apply(r);
    for (auto& r : wallGrids)
        map.apply(r);
    for (auto& r : m_wallpapers)
        map.apply(r);
    map.apply(m_light);
}

} // namespace game
