// One storey of the house: its placement grids, its five picture slots (slot order 0 to 4:
// wallpapers on the walls and the floorboard slot, as the scene lays them out), the slots'
// highlight pictures and the storey's light. The storey's object is named with its index in
// the floors manager's list ("0", "1", ...), which is how a grid cell finds its storey.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class floorGrid;
class wallGrid;
class wallpaper;

class FloorManager final : public engine::Component {
    ENGINE_COMPONENT(FloorManager)
public:
    static constexpr int kSlotsPerStorey = 5;

    std::vector<engine::Ref<engine::GameObject>> wallpaperUIShadows; // slot highlights
    std::vector<engine::Ref<floorGrid>> floorGrids;   // the floor grids only (the cats stand on them)
    std::vector<engine::Ref<wallGrid>> wallGrids;     // the left and right wall grids
    std::vector<engine::Ref<wallpaper>> m_wallpapers; // the five picture slots, in slot order
    engine::Ref<engine::GameObject> m_light;          // the storey's light

    // Slot k (0..4), or null when the storey has fewer slots.
    wallpaper* slot(int k) const;
    // Hides every slot highlight.
    void hideHighlights();
    // Gives the slots' pictures the storey's surface orders (below everything placed on the
    // storey; docs/house.md lists the bands).
    void applySurfaceOrders(int storeyIndex);

    void remapRefs(const engine::RefRemap& map) override;
};

} // namespace game
