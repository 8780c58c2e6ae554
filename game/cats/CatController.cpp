/*
 * Puts a cat on a floor cell of its storey, seats it on furniture found under it, and keeps its
 * pose and drawing order up to date. Start, replace and placeAt share one sequence: resolveStorey,
 * placeOnStorey, then lookForFurniture, which probes with the eyes and ends in sitOn,
 * joinFloorOrder or, on a carpet, both. The eyes and the layer mask have to exist before that
 * search. A cat parked on another storey keeps awaitingStorey_ set, and Update calls replace once
 * its own storey appears. LateUpdate copies the order of a seat that is not a carpet.
 */
#include "game/cats/CatController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/cats/CatManager.h"
#include "game/cats/CatPlacement.h"
#include "game/cats/CatStoreys.h"
#include "game/core/GameLayers.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/SortLayerObject.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/hub/HouseHub.h"
#include "game/house/placement/HouseTags.h"
#include "game/house/placement/floorGrid.h"
#include "game/house/storeys/FloorManager.h"
#include "game/house/storeys/FloorsManager.h"

#include <algorithm>
#include <string>

namespace game {

namespace {

// The order a cat takes above the piece it sits on (the same rise as a piece on a table).
constexpr int32_t kSeatRaise = drawing::kTableTopRaise;

std::string who(const CatController& cat) {
    return "Cat \"" + (cat.catName.empty() ? cat.gameObject().name() : cat.catName) + "\"";
}

} // namespace

void CatController::Start() {
    // 1.
    if (!gm)
        if (engine::Camera* cam = engine::Camera::main(scene()))
            gm = cam->gameObject().getComponent<HouseHub>();
    // 2.
    state = random().range(0, kPoseRolls);
    curState = poseFromRoll(state);
    // 3.
    m_scale = gridNum != 0 ? 1.0f / gridNum : 1.0f;
    furnitureLayerMask = engine::physics::layerBit(layers::kFurniture);
    if (SortLayerObject* record = sortLayerObject.get()) record->itemType = std::string(tags::kCatItemType);
    // 4.
    makeEyes();
    // 5.
    if (FloorManager* storey = resolveStorey())
        if (placeOnStorey(*storey, -1)) lookForFurniture();
}

void CatController::makeEyes() {
    if (!eyes.empty()) return;
    engine::GameObject* parent = eyeTransforms.get() ? eyeTransforms.get() : &gameObject();
    catplacement::ProbeSettings s{widthNum, heightNum, gridNum, width, height, m_eyeScale};
    SortLayerObject* record = sortLayerObject.get();
    if (record) record->vertices.clear();
    // The pair p, q runs 00, 01, 10, 11, and lookForFurniture asks the probes in that order.
    for (int p = 0; p <= 1; ++p)
        for (int q = 0; q <= 1; ++q) {
            engine::GameObject* eye =
                pointCat ? scene().Instantiate(*pointCat, parent) : parent->createChild("eye");
            eye->setName("eye" + std::to_string(p) + std::to_string(q));
            eye->transform().setLocalScale({m_scale, m_scale, m_scale});
            eye->transform().setLocalPosition(catplacement::probePosition(p, q, s));
            eyes.emplace_back(eye);
            if (record) record->vertices.emplace_back(eye);
        }
}

// The nearest reference wins: the cat's own, then the cat manager's, then a search of the scene.
// The search result is not stored, so it is repeated while the references stay empty.
FloorsManager* CatController::storeys() const {
    if (FloorsManager* f = floorsManager.get()) return f;
    if (CatManager* m = catManager.get())
        if (FloorsManager* f = m->floorsManager.get()) return f;
    return scene().findObjectOfType<FloorsManager>(true);
}

FurnitureManager* CatController::furniture() const {
    if (FurnitureManager* f = furnitureManager.get()) return f;
    if (HouseHub* g = gm.get())
        if (FurnitureManager* f = g->fm.get()) return f;
    if (CatManager* m = catManager.get())
        if (FurnitureManager* f = m->furnitureManager.get()) return f;
    return scene().findObjectOfType<FurnitureManager>(true);
}

// Answers with the storey to stand on, which may be a substitute; awaitingStorey_ is cleared first
// and set again only when the cat does not get its own.
FloorManager* CatController::resolveStorey() {
    awaitingStorey_ = false;
    FloorsManager* house = storeys();
    if (FloorManager* own = floorManager.get()) {
        // Set by the cat manager; trust it unless the house says it is another storey.
        if (!house || house->storey(floorID) == own) return own;
    }
    if (!house) {
        if (FloorManager* own = floorManager.get()) return own;
        log().warning(who(*this) + " has no floors manager and no storey; it stays where it is");
        awaitingStorey_ = true;
        return nullptr;
    }
    if (FloorManager* own = house->storey(floorID)) {
        floorManager = own;
        return own;
    }
    // The storey the roster gives this cat is missing: the house adds the storeys it needs
    // (when it can: a storey template, and never beyond a full roster's storeys).
    if (house->floorTemplate && floorID < catstoreys::kMaxStoreys) house->ensureStoreys(floorID + 1);
    // floorID counts from 0 while ensureStoreys takes a number of storeys, so a cat of storey 3
    // asks for 4. The lookup is repeated because the storey may still be absent.
    if (FloorManager* own = house->storey(floorID)) {
        log().info(who(*this) + ": storey " + std::to_string(floorID) + " was added for it");
        floorManager = own;
        return own;
    }
    awaitingStorey_ = true;
    int top = house->storeyCount() - 1;
    // Skips gaps from the top: if storey 2 of three is missing, the cat goes to storey 1.
    while (top >= 0 && !house->storey(top))
        --top;
    if (top < 0) {
        log().warning(who(*this) + " lives on storey " + std::to_string(floorID) +
                      ", and the house has no storey yet; it waits for one");
        return nullptr;
    }
    log().warning(who(*this) + " lives on storey " + std::to_string(floorID) +
                  ", which the house cannot add now; it stays on storey " + std::to_string(top) +
                  " until it exists");
    // Not stored in floorManager, so the substitute is not later mistaken for the cat's own
    // storey.
    return house->storey(top);
}

// chosen is an index over the cells of the storey's floor grids taken together; a negative one
// draws a random cell. Every failure returns false before the cat has moved.
bool CatController::placeOnStorey(FloorManager& storey, int chosen) {
    // The floor grids only: a cat never stands on a wall.
    std::vector<floorGrid*> grids;
    size_t cells = 0;
    for (auto& g : storey.floorGrids)
        if (floorGrid* grid = g.get()) {
            grid->build();
            grids.push_back(grid);
            cells += grid->grids.size();
        }
    if (cells == 0) {
        log().warning(who(*this) + ": storey \"" + storey.gameObject().name() +
                      "\" has no floor cells to stand on");
        return false;
    }
    if (chosen >= int(cells)) {
        log().warning(who(*this) + ": storey \"" + storey.gameObject().name() + "\" has no cell " +
                      std::to_string(chosen));
        return false;
    }
    int a = chosen >= 0 ? chosen : random().range(0, int(cells));
    int rest = a;
    engine::GameObject* cell = nullptr;
    // Turns the overall index into a grid and a cell: with grids of 12 and 20 cells, 15 passes the
    // first, leaves 3 and picks cell 3 of the second.
    for (floorGrid* grid : grids) {
        if (rest < int(grid->grids.size())) {
            cell = grid->grids[size_t(rest)].get();
            break;
        }
        rest -= int(grid->grids.size());
    }
    if (!cell) {
        log().warning(who(*this) + ": the cell it drew is gone; it stays where it is");
        return false;
    }
    transform().setPosition(cell->transform().position() + catplacement::standingOffset(a));
    cellIndex_ = a;
    placed_ = true;
    FloorsManager* house = storeys();
    int index = house ? house->indexOf(storey.gameObject()) : -1;
    // Records where the cat really stands, which differs from floorID on a substitute storey;
    // floorID is the fallback when the house does not know the storey.
    placedStorey_ = index >= 0 ? index : floorID;
    if (SortLayerObject* record = sortLayerObject.get()) record->floorID = placedStorey_;
    return true;
}

// Looks through the colliders at the point and returns the first piece that is not a carpet, or
// the first carpet if there is nothing else. Without a physics world carpet is left untouched, so
// the caller sets it beforehand.
furnitureSize* CatController::pieceUnder(engine::Vec2 point, bool& carpet) {
    engine::physics::PhysicsWorld* world = engine::physics::PhysicsWorld::of(engine());
    if (!world) return nullptr;
    world->overlapPointAll(point, furnitureLayerMask, scratch_);
    furnitureSize* underfoot = nullptr;
    for (engine::physics::Collider2D* c : scratch_) {
        engine::GameObject& o = c->gameObject();
        if (&o == &gameObject() || o.isChildOf(gameObject())) continue;
        bool taggedPiece = o.compareTag(tags::kFurniture), taggedCarpet = o.compareTag(tags::kBlanket);
        if (!taggedPiece && !taggedCarpet) continue;
        furnitureSize* piece = o.getComponentInParent<furnitureSize>();
        if (!piece) continue;
        // A carpet's tap collider may carry the pieces' tag; the piece's kind tells.
        bool isCarpet = taggedCarpet || piece->isCarpet();
        // Which of two overlapping colliders a query lists first is the engine's business; a
        // piece standing on a carpet wins over the carpet, so a cat sits on the sofa, not under it.
        if (!isCarpet) {
            carpet = false;
            return piece;
        }
        if (!underfoot) underfoot = piece;
    }
    carpet = underfoot != nullptr;
    return underfoot;
}

void CatController::lookForFurniture() {
    // The first eye with a piece under it decides; later eyes are not asked.
    for (auto& e : eyes) {
        engine::GameObject* eye = e.get();
        if (!eye) continue;
        bool carpet = false;
        furnitureSize* piece = pieceUnder(eye->transform().position().xy(), carpet);
        if (!piece) continue;
        sitOn(*piece, carpet);
        // A cat on a carpet still joins the floor's sorting list; one on another piece takes its
        // order from that piece and stays out.
        if (!carpet) return;
        break;
    }
    joinFloorOrder();
}

void CatController::sitOn(furnitureSize& piece, bool carpet) {
    seat_ = &piece;
    seatIsCarpet_ = carpet;
    if (SortLayerObject* record = sortLayerObject.get()) {
        int32_t order = piece.layerOrder(0) + kSeatRaise;
        record->setLayerOrders(order, order, order);
    }
    // Onto the piece's picture, then back under the cats' root keeping that place. Not under the
    // piece's grandparent: for a piece on a table that is the table's picture, and emptying the
    // storey would destroy the cat with the table.
    engine::GameObject* picture = piece.pic.get() ? piece.pic.get() : &piece.gameObject();
    // Being parented and then moved to local zero puts the cat at the picture's origin; the second
    // setParent changes the parent without moving it.
    gameObject().setParent(picture, true);
    transform().setLocalPosition({0, 0, 0});
    engine::GameObject* home = catRoot.get();
    // Without a catRoot the object above the piece's parent is used; if that is missing as well,
    // the cat ends up with no parent.
    if (!home)
        if (engine::GameObject* root = piece.gameObject().parent()) home = root->parent();
    if (home)
        gameObject().setParent(home, true);
    else if (gameObject().parent())
        gameObject().setParent(nullptr, true);
}

void CatController::joinFloorOrder() {
    SortLayerObject* record = sortLayerObject.get();
    FurnitureManager* fm = furniture();
    if (!record || !fm) {
        if (!record)
            log().warning(who(*this) + " has no sorting record; it is not drawn in the floor's order");
        return;
    }
    auto& list = fm->furnitureSizesOnFloor;
    if (std::none_of(list.begin(), list.end(), [&](const auto& r) { return r.get() == record; }))
        list.emplace_back(record);
    joined_ = true;
    fm->LayerSortDelay();
}

void CatController::leaveFloorOrder() {
    SortLayerObject* record = sortLayerObject.get();
    if (FurnitureManager* fm = furniture(); fm && record)
        std::erase_if(fm->furnitureSizesOnFloor, [&](const auto& r) { return r.get() == record; });
    joined_ = false;
}

// Undoes the previous placing before making a new one, so that a cat now bound for a sofa does not
// stay in the floor's list or follow an old seat.
void CatController::replace() {
    leaveFloorOrder();
    seat_.reset();
    seatIsCarpet_ = false;
    placed_ = false;
    if (engine::GameObject* home = catRoot.get()) gameObject().setParent(home, true);
    if (FloorManager* storey = resolveStorey())
        if (placeOnStorey(*storey, -1)) lookForFurniture();
}

// False means no storey or no such cell; by then the cat has already given up its seat and its
// place in the sorting list, and placed_ stays false.
bool CatController::placeAt(int a) {
    makeEyes();
    leaveFloorOrder();
    seat_.reset();
    seatIsCarpet_ = false;
    placed_ = false;
    if (engine::GameObject* home = catRoot.get()) gameObject().setParent(home, true);
    FloorManager* storey = resolveStorey();
    if (!storey || !placeOnStorey(*storey, a)) return false;
    lookForFurniture();
    return true;
}

void CatController::Update() {
    if (engine::GameObject* menu = catMenu.get()) {
        bool show = globalState == "cat";
        if (menu->activeSelf() != show) menu->SetActive(show);
    }
    if (engine::SkeletonAnimation* skeleton = skeletonAnimationFront.get()) {
        std::string pose(poseAnimation(curState));
        // A pose that could not be set is remembered and not tried again each frame; another pose
        // still gets its try, and an empty name leaves the skeleton alone.
        if (!pose.empty() && pose != failedPose_ && skeleton->currentAnimationName(0) != pose) {
            if (!skeleton->SetAnimation(0, pose, true)) failedPose_ = pose; // logged once by the skeleton
        }
    }
    if (awaitingStorey_)
        if (FloorsManager* house = storeys(); house && house->storey(floorID)) {
            log().info(who(*this) + " moves to its own storey " + std::to_string(floorID));
            floorManager.reset();
            replace();
        }
}

// A carpet cat is skipped because it is in the floor's sorting list. If the piece is gone, the Ref
// is empty and the cat keeps its last order.
void CatController::LateUpdate() {
    // A cat on a piece stays 5 above it whenever the house re-sorts the piece.
    if (seatIsCarpet_) return;
    furnitureSize* piece = seat_.get();
    SortLayerObject* record = sortLayerObject.get();
    if (!piece || !record) return;
    int32_t order = piece->layerOrder(0) + kSeatRaise;
    if (record->layerOrder(0) != order) record->setLayerOrders(order, order, order);
}

furnitureSize* CatController::seat() const {
    return seat_.get();
}

CatInfo* CatController::catInfo() const {
    return CatManager::recordOf(catName);
}

// seat_ and eyes are mapped with the scene references, although they are filled while the game
// runs; a new Ref field that must follow the same change needs its own line here.
void CatController::remapRefs(const engine::RefRemap& map) {
    map.apply(catMenu);
    map.apply(skeletonAnimationFront);
    map.apply(eyeTransforms);
    map.apply(sortLayerObject);
    map.apply(floorManager);
    map.apply(floorsManager);
    map.apply(furnitureManager);
    map.apply(catManager);
    map.apply(catRoot);
    map.apply(gm);
    map.apply(seat_);
    for (auto& e : eyes)
        map.apply(e);
}

} // namespace game
