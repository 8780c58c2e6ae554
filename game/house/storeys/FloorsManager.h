// The storeys of the house, bottom first; a storey's index in `floorManagers` is its storey
// number (floorID). The house starts with the storeys its scene places; createFloor adds one
// from the storey template (level 7 brings the third, and the restore brings it back).
//
// It also takes part in loading: before the cats are given their storeys it makes sure there
// are enough storeys for them (three cats to a storey), so a restart with many cats never asks
// for a storey that is only re-created later.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/IDataPersistence.h"

#include <memory>
#include <vector>

namespace game {

class FloorManager;
class LightManager;

class FloorsManager final : public engine::Component, public IDataPersistence {
    ENGINE_COMPONENT(FloorsManager)
public:
    // Storeys stand this far apart (world units).
    static constexpr float kStoreyHeight = 6.89f;
    // The tallest house: ten storeys hold the 28 cats of the roster and the first cat.
    static constexpr int kMaxStoreys = 10;
    static constexpr int kCatsPerStorey = 3;

    std::vector<engine::Ref<FloorManager>> floorManagers; // bottom first
    std::shared_ptr<engine::GameObject> floorTemplate;    // the storey template
    engine::Ref<engine::GameObject> floorRoot;            // parent of the storeys
    engine::Ref<engine::GameObject> floorRoof;            // the roof, hidden once a storey is added
    // Applies the day or night look to the new storey's light (and the rest) after createFloor.
    engine::Ref<LightManager> lightManager;

    // Gives the scene's storeys their names and surface orders.
    void Awake() override;

    // Adds a storey: a copy of the template under floorRoot, named with its index, at
    // (0, index x 6.89, 0), its light on, the roof hidden; then the clock's look is applied.
    // Returns the new storey, or null without a template.
    FloorManager* createFloor();
    // Adds storeys until there are `count`.
    void ensureStoreys(int count);
    int storeyCount() const { return int(floorManagers.size()); }
    FloorManager* storey(int index) const;
    // The index of the storey whose object is `storeyObject` or holds it, or -1.
    int indexOf(const engine::GameObject& object) const;

    void LoadData(GameData& data) override;
    void SaveData(GameData&) override {}

    void remapRefs(const engine::RefRemap& map) override;
};

} // namespace game
