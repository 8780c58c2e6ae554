// Joins the decoration panel to the game manager, on the game manager's object: it gives the
// manager the panel's and the cats' side of decoration mode (HouseHub::decoration and
// reloadFurnitureButtons), holds the pan of the camera while an icon is dragged out of the panel,
// and offers the floating buttons' confirm (the same as tapping an empty spot of the house).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class CatManager;
class FurnitureButtonManager;
class HouseHub;
class furnitureTypeManager;

class DecorationHub final : public engine::Component {
    ENGINE_COMPONENT(DecorationHub)
public:
    engine::Ref<HouseHub> gm; // the one on this object when unset
    engine::Ref<FurnitureButtonManager> furnitureButtonManager;
    engine::Ref<furnitureTypeManager> m_furnitureTypeManager;
    engine::Ref<CatManager> catManager; // found in the scene when unset

    void Awake() override;
    void Start() override;
    void remapRefs(const engine::RefRemap& map) override;

    // The floating buttons' tick: the piece being edited is put down (it stays where it is when
    // its spot is valid, else it goes back to the inventory), nothing stays selected, the panel
    // comes back.
    void confirmSelection();

    // Every icon still held goes back (the panel or the inventory).
    void returnIconsInFlight();

private:
    void wire();
};

} // namespace game
