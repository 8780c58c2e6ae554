// The behaviour of one cat in the house, on every cat object the cat manager builds.
//
// When the cat first becomes active (Start; the cat manager shows its cats once the house is
// rebuilt):
//   1. gm = the HouseHub on the main camera's object
//   2. state = a uniform roll 0..6, curState = its pose (StateType.h): each pose 1/7
//   3. m_scale = 1 / gridNum, furnitureLayerMask = the "furniture" layer
//   4. four probes ("eye00", "eye01", "eye10", "eye11", copies of pointCat under eyeTransforms,
//      scaled m_scale) at CatPlacement.h's probe positions; each also becomes a corner of the
//      cat's sorting record
//   5. the cat stands beside a random cell of its storey's floor grids (CatPlacement.h), then
//      looks for furniture under its probes:
//        the first probe over a collider on the furniture layer tagged "furniture" (or, with no
//        such piece there, "blanket") decides; the cat's order becomes that piece's picture's
//        order + 5 and the cat moves onto the picture (its position, kept under catRoot);
//        "furniture": done, the cat stays in front of that piece and keeps 5 above it whenever
//        the house is re-sorted; "blanket": it goes on to the next step
//      with no piece under any probe, or on a carpet, its sorting record joins the furniture
//      manager's floor list (once) and the floor is re-sorted (LayerSortDelay)
// Every frame: catMenu shows exactly while globalState is "cat", and the pose animation of
// curState loops on track 0 of the front skeleton unless it already plays there.
//
// Storeys: the cat lives on storey floorID (its roster position / 3). When that storey does not
// exist when the cat places itself, it asks the floors manager for it; failing that it stands on
// the highest storey there is (with a warning) and moves to its own storey as soon as it exists.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/cats/StateType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SkeletonAnimation;
}
namespace engine::physics {
class Collider2D;
}

namespace game {

class CatManager;
class FloorManager;
class FloorsManager;
class FurnitureManager;
class HouseHub;
class SortLayerObject;
class furnitureSize;
struct CatInfo;

class CatController final : public engine::Component {
    ENGINE_COMPONENT(CatController)
public:
    // --- state
    StateType curState = StateType::Idle;
    int32_t state = 0;   // the roll curState came from
    std::string catName; // the cat's name and skin ("大招"); set by the cat manager

    // --- scene settings (the cat template's)
    std::string globalState; // the cat's menu shows while it is "cat"
    engine::Ref<engine::GameObject> catMenu;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimationFront;
    std::shared_ptr<engine::GameObject> pointCat;  // template of one probe
    engine::Ref<engine::GameObject> eyeTransforms; // parent of the probes; the cat itself when unset
    engine::Ref<SortLayerObject> sortLayerObject;  // the cat's record in the floor's order, itemType "cat"
    int32_t widthNum = 2;
    int32_t heightNum = 2;
    float gridNum = 8;
    float width = 9;
    float height = 4.5f;
    float m_eyeScale = 1;

    // --- set by the cat manager (or found)
    int32_t floorID = 0;                    // the storey the cat lives on
    engine::Ref<FloorManager> floorManager; // that storey, once it exists
    engine::Ref<FloorsManager> floorsManager;
    engine::Ref<FurnitureManager> furnitureManager;
    engine::Ref<CatManager> catManager;
    engine::Ref<engine::GameObject> catRoot; // where the cat hangs once it sits on a piece

    // --- set when the cat starts
    engine::Ref<HouseHub> gm;
    std::vector<engine::Ref<engine::GameObject>> eyes; // (p, q) = (0,0), (0,1), (1,0), (1,1)
    float m_scale = 1;
    engine::physics::LayerMask furnitureLayerMask = 0;

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void remapRefs(const engine::RefRemap& map) override;

    // This cat's record in the current save record (the one whose nameCN is catName), or null.
    CatInfo* catInfo() const;

    // --- what the cat did when it placed itself (tests and the house read these)
    bool placed() const { return placed_; }
    int placedStorey() const { return placedStorey_; } // -1 until placed
    int cellIndex() const { return cellIndex_; }       // the cell a it drew, -1 until placed
    furnitureSize* seat() const;                       // the piece it sits on (sofa or carpet)
    bool sitsOnCarpet() const { return seatIsCarpet_; }
    bool joinedFloorOrder() const { return joined_; }

    // Places the cat again: off the floor list, a new cell, a new look for furniture. Used when
    // its own storey appears after it had to stand elsewhere.
    void replace();
    // Places the cat beside cell `a` of its storey's floor grids (CatPlacement.h) and looks for
    // furniture there, as the start does with a random cell. False when it cannot stand there.
    bool placeAt(int a);

private:
    void makeEyes();
    FloorsManager* storeys() const;
    FurnitureManager* furniture() const;
    FloorManager* resolveStorey();
    bool placeOnStorey(FloorManager& storey, int a);
    void lookForFurniture();
    furnitureSize* pieceUnder(engine::Vec2 point, bool& carpet);
    void sitOn(furnitureSize& piece, bool carpet);
    void joinFloorOrder();
    void leaveFloorOrder();

    bool placed_ = false;
    bool awaitingStorey_ = false;
    int placedStorey_ = -1;
    int cellIndex_ = -1;
    bool joined_ = false;
    bool seatIsCarpet_ = false;
    engine::Ref<furnitureSize> seat_;
    std::string failedPose_; // a pose the skeleton lacks, logged once
    std::vector<engine::physics::Collider2D*> scratch_;
};

} // namespace game
