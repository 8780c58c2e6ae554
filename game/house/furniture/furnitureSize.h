// The placement component of a placed piece: its footprint of eyes, the per-frame placement
// check that snaps it onto free cells or rejects the spot, and its link to the table it stands on.
//
// A piece's objects (built by the furniture manager from its templates, docs/house.md):
//
//   root (Furniture)                         under the furniture root, or under a table's picture
//   ├─ placement object (furnitureSize, DragObject)   moves while the piece is dragged
//   │    ├─ eye00, eye01, ...                one per footprint cell, row by row
//   │    ├─ tableEye00, ...                  table-like pieces: the surface, tagged "table"
//   │    ├─ tap collider (furnitureCollider) on the "furniture" layer
//   │    └─ light anchor (lamps)
//   └─ picture (`pic`, its Animator `picAni`) eases toward the placement object
//        └─ image (`imageTransform`, mirrored on the right wall) ─ sr, sr1, sr2 / mask
//
// Eyes (createEyes, once the catalogue values are in): rows i = 0..H-1, columns j = 0..W-1.
//   wall piece   copies of pointWall scaled 0.077 at iso::wallEye(i, j): x = (j - W/2 + 1/2) * 0.72,
//                y = (j - 2i) * 0.405, then centred vertically
//   floor piece  copies of point scaled 1/gridNum at x = (i + j - (W + H - 2)/2) * width * 0.5 *
//                m_eyeScale / gridNum, y = (i - j - (H - W)/2) * height * 0.55 * m_eyeScale / gridNum;
//                a table-like piece (tableHeight > 0) adds a "table" eye at eye + (0, tableHeight /
//                0.55, -0.1)
//   carpet       copies of pointBlanket at the floor-eye positions
// Corners: eyes (0,0), (0,W-1), (H-1,0), (H-1,W-1) in that order (a 1x1 piece lists its one eye four
// times). The eye (0, W-1) is the flip corner.
//
// The placement check (Update, after the drag handler has moved the piece; shop copies never
// check) queries under each eye with placement::rankedHit and its variants:
//   wall pieces             the cell under the piece picks the wall: "wall" unmirrored, "rightWall"
//                           mirrored (placement object and image scale x -1, isImage); a placed
//                           piece looks again only when it stands somewhere else than last time
//   nothing more unless `removable` (being moved); otherwise the piece is settled where it is
//   carpet                  an eye fails on no cell or on a carpet or wall under it
//   stands on tables (-1)   an eye fails on no cell, a taken cell or a wall; all eyes on one table
//                           link the piece to it (+5 in every layer, root under the table's
//                           picture, eyes "furnitureOnTable"); all on floor or carpet unlink it
//   other pieces            an eye fails on no cell or a taken cell; floor pieces also on a wall
//                           or table surface, wall pieces on the floor or when not all eyes are on
//                           one wall
// All pass: the piece moves by `delta` (the first eye's cell minus the eye: the snap), `settled`;
// the first failing eye stops the check: not settled, the placement cursor hidden.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/core/GameLayers.h"
#include "game/house/furniture/SortLayerObject.h"
#include "game/house/storeys/LampHolder.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Animator;
}
namespace engine::physics {
class Collider2D;
class PhysicsWorld;
} // namespace engine::physics

namespace game {

class DragObject;
class Furniture;
class FurnitureManager;
class HouseHub;

class furnitureSize : public SortLayerObject, public LampHolder {
    ENGINE_COMPONENT(furnitureSize)
public:
    // Scene settings: floor eyes step by width * 0.5 * m_eyeScale / gridNum across and
    // height * 0.55 * m_eyeScale / gridNum up; the defaults make that the grid's cell step.
    float width = 0;
    float height = 0;
    int32_t widthNum = 1;                             // footprint in cells (catalogue width)
    int32_t heightNum = 1;                            // (catalogue height)
    std::shared_ptr<engine::GameObject> point;        // eye template of floor pieces (and table eyes)
    std::shared_ptr<engine::GameObject> pointWall;    // eye template of wall pieces
    std::shared_ptr<engine::GameObject> pointBlanket; // eye template of carpets
    float gridNum = 8;
    std::vector<engine::Ref<engine::GameObject>> eyes;          // one per footprint cell, row by row
    std::vector<engine::Ref<engine::GameObject>> tableEyes;     // table-surface eyes
    std::vector<engine::Ref<engine::physics::Collider2D>> hits; // last result of each eye
    engine::Vec3 delta{};                                       // snap offset of the last check
    float speed = 1; // easing speed of the picture toward the snapped piece
    engine::Ref<engine::GameObject> pic;
    bool settled = false;
    std::string state = "new";                         // "new" when created, "settled" once valid
    bool removable = false;                            // being moved: the placement check runs
    engine::Ref<engine::GameObject> furnitureCollider; // the tap collider's object
    engine::Ref<engine::GameObject> imageTransform;    // mirrored on the right wall
    engine::Ref<DragObject> m_DragObject;
    engine::Ref<engine::GameObject> windowMask;
    engine::Ref<HouseHub> gm;
    bool isImage = false; // hangs on the right wall (mirrored)
    float m_eyeScale = 1;
    engine::Ref<engine::GameObject> picPivot;
    engine::Ref<engine::Animator> picAni;
    std::vector<engine::Ref<engine::GameObject>> verticesOnFloor; // the wall eyes
    engine::Ref<Furniture> m_furniture;
    bool ForShop = false;
    engine::Ref<engine::GameObject> m_light;
    engine::GameObject* lampLight() const override { return m_light.get(); }
    // Placement queries leave out the wallpaper slots' layer and the tap colliders' layer.
    engine::physics::LayerMask layermask =
        engine::physics::allLayersExcept(layers::kWallpaper) & ~engine::physics::layerBit(layers::kFurniture);
    bool isMoving = false;

    furnitureSize();

    void Update() override;
    void OnDestroy() override;
    void remapRefs(const engine::RefRemap& map) override;

    bool isWallPiece() const;
    bool isTableLike() const { return tableHeight > 0; }
    bool standsOnTables() const { return tableHeight == -1.0f; }

    // Makes the eyes, corners and the flip corner from widthNum, heightNum and the kind. Once:
    // a second call changes nothing.
    void createEyes();
    // Switches the colliders of every eye and table eye (on once a piece is confirmed or rebuilt
    // from the save; off while it is moved, so a moving piece never finds itself).
    void setEyeCollidersEnabled(bool on);
    // Tags every eye (and the tap collider): "furniture" or "furnitureOnTable".
    void setEyeTags(std::string_view tag);
    // Runs the placement check once, as Update does.
    void checkPlacement();

    // Links the piece to the table it stands on: storey and ID from the table, its layers 5 above
    // the table's, the root under the table's picture (keeping its place in the world), eyes
    // "furnitureOnTable". `keepWorld` false keeps the root's local values instead (the restore).
    void linkToTable(furnitureSize& table, bool keepWorld = true);
    // Back to the floor: no table, the root under the furniture root, eyes "furniture".
    void unlinkFromTable(int storey);
    // Puts the three layers back on their catalogue offsets.
    void resetLayerPositions();

    // The decoration work's hooks: taking a piece up to move it (tap collider hidden, eyes off,
    // removable) and confirming it where it is (tap collider and eyes on, not removable).
    void beginMove();
    void confirmPlacement();

    // Fixed orders of the shop's display copies, on the shop display's sorting layer.
    void OnTop0();
    void OnTop();
    void secondTop();
    bool IsPointerOverUIObject();

    // The root of the piece (the Furniture's object), or this object's parent.
    engine::GameObject* root() const;
    FurnitureManager* manager();
    // The game manager: `gm`, else the one on the main camera (looked up once).
    HouseHub* gameManager();

private:
    // The steps of checkPlacement (numbered as in it).
    const std::vector<engine::physics::Collider2D*>& collidersAt(engine::physics::PhysicsWorld& world,
                                                                 engine::Vec3 at) const;
    void findWallSide(engine::physics::PhysicsWorld& world, engine::Vec3 own);
    void lookUnderEyes(engine::physics::PhysicsWorld& world);
    bool checkCarpet();
    bool checkOnFloorOrTable();
    bool checkOtherPiece();
    // Moves the piece by eye i's snap (its cell minus the eye).
    void snapToEye(size_t i);
    // A piece that passes ends a flip in progress.
    void endFlip();
    void onCheckFailed();
    void onCheckPassed();
    void setStorey(int storey);
    void setTopOrders(int base);
    // Where a placed wall piece stood when the cell under it last picked its wall.
    std::optional<engine::Vec3> sideFoundAt_;
};

} // namespace game
