#include "game/house/furniture/furnitureSize.h"

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "game/house/catalogue/FurnitureItem.h"
#include "game/house/furniture/DragObject.h"
#include "game/house/furniture/Furniture.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/hub/HouseHub.h"
#include "game/house/placement/HouseTags.h"
#include "game/house/placement/IsoGeometry.h"
#include "game/house/placement/PlacementQuery.h"
#include "game/house/storeys/LightManager.h"
#include "game/widgets/PointerOverUi.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace game {

namespace {

using engine::physics::Collider2D;

// Wall eyes are drawn at this fixed scale (their template is authored for it).
constexpr float kWallEyeScale = 0.077f;
static_assert(iso::kStepX == 0.72f && iso::kStepY == 0.405f, "the eye steps are the design's");

// How one eye's hits are ranked for each kind of piece (lower wins; -1: not considered).
enum class EyeKind { Wall, Carpet, General };

int rankFor(EyeKind kind, std::string_view tag) {
    switch (kind) {
    case EyeKind::Wall:
        // A wall piece looks at walls and what hangs there; table tops reaching up a wall and
        // carpets are not its business.
        if (tag == tags::kFurniture || tag == tags::kFurnitureOnTable) return 0;
        if (tag == tags::kWall || tag == tags::kRightWall) return 1;
        if (tag == tags::kFloor) return 2;
        return -1;
    case EyeKind::Carpet:
        // A carpet lies under furniture: what stops it is another carpet even with a piece standing
        // on top, so that outranks the piece's eye; a wall stops it only where there is no floor.
        if (tag == tags::kBlanket) return 0;
        if (tag == tags::kFloor) return 1;
        if (tag == tags::kWall || tag == tags::kRightWall) return 2;
        return -1;
    case EyeKind::General:
        // Where a storey's floor lies over the walls of the storey below, a floor piece stands on
        // the floor: its own kind of cell goes before a wall cell of the same rank.
        if (tag == tags::kWall || tag == tags::kRightWall) return 4;
        if (tag == tags::kFloor) return 3;
        return placement::tagRank(tag) < 3 ? placement::tagRank(tag) : -1;
    }
    return -1;
}

Collider2D* bestHit(const std::vector<Collider2D*>& found, const engine::GameObject* self, EyeKind kind) {
    // A table's surface lies above its own footprint: where a surface eye and one of the same
    // table's floor eyes meet (a deep table), the point is the free surface, not a taken cell.
    const furnitureSize* surfaces[8];
    size_t surfaceCount = 0;
    for (Collider2D* c : found)
        if (c->gameObject().compareTag(tags::kTable) && surfaceCount < std::size(surfaces))
            surfaces[surfaceCount++] = c->gameObject().getComponentInParent<furnitureSize>();
    auto underASurface = [&](const engine::GameObject& o) {
        if (surfaceCount == 0 || !o.compareTag(tags::kFurniture)) return false;
        const furnitureSize* owner = o.getComponentInParent<furnitureSize>();
        return std::find(surfaces, surfaces + surfaceCount, owner) != surfaces + surfaceCount;
    };
    Collider2D* best = nullptr;
    int bestRank = 1 << 20;
    for (Collider2D* c : found) {
        const engine::GameObject& o = c->gameObject();
        if (self && (&o == self || o.isChildOf(*self))) continue;
        if (underASurface(o)) continue;
        int rank = rankFor(kind, o.tag());
        if (rank >= 0 && rank < bestRank) {
            best = c;
            bestRank = rank;
        }
    }
    return best;
}

bool tagIs(const Collider2D* c, std::string_view tag) {
    return c && c->gameObject().compareTag(tag);
}
bool isTaken(const Collider2D* c) {
    return tagIs(c, tags::kFurniture) || tagIs(c, tags::kFurnitureOnTable);
}
bool isWallCell(const Collider2D* c) {
    return tagIs(c, tags::kWall) || tagIs(c, tags::kRightWall);
}

engine::Vec3 flat(engine::Vec3 v) {
    return {v.x, v.y, 0};
}

void setAllColliders(engine::GameObject& o, bool on) {
    for (auto* c : o.getComponents<Collider2D>())
        c->setEnabled(on);
}

} // namespace

furnitureSize::furnitureSize() {
    // The defaults make a floor eye step one cell of an 8-cell grid: width * 0.5 / 8 = 0.72 and
    // height * 0.55 / 8 = 0.405.
    width = 2.0f * iso::kStepX * gridNum;
    height = iso::kStepY * gridNum / 0.55f;
}

HouseHub* furnitureSize::gameManager() {
    // The furniture manager gives the pieces it builds their game manager; any other copy (a shop
    // display piece, a builder's) finds it on the main camera, where the house keeps it, once.
    if (HouseHub* g = gm.get()) return g;
    if (auto* camera = engine::Camera::main(scene())) gm = camera->gameObject().getComponent<HouseHub>();
    if (!gm) gm = scene().findObjectOfType<HouseHub>(true);
    return gm.get();
}

bool furnitureSize::isWallPiece() const {
    return itemType == furniture::kOnWall;
}

engine::GameObject* furnitureSize::root() const {
    if (Furniture* f = m_furniture.get()) return &f->gameObject();
    return gameObject().parent();
}

FurnitureManager* furnitureSize::manager() {
    if (HouseHub* g = gameManager())
        if (FurnitureManager* m = g->fm.get()) return m;
    return scene().findObjectOfType<FurnitureManager>(true);
}

void furnitureSize::createEyes() {
    if (!eyes.empty()) return;
    const int W = std::max(0, int(widthNum)), H = std::max(0, int(heightNum));
    if (W == 0 || H == 0) {
        log().warning("furnitureSize: " + gameObject().name() + " has no footprint (" +
                      std::to_string(widthNum) + "x" + std::to_string(heightNum) + "); it gets no eyes");
        return;
    }
    const bool wall = isWallPiece();
    const bool carpet = isCarpet();
    const std::shared_ptr<engine::GameObject>& tmpl = wall ? pointWall : carpet ? pointBlanket : point;
    if (!tmpl) {
        log().error("furnitureSize: " + gameObject().name() + " has no eye template; it gets no eyes");
        return;
    }
    engine::Scene& sc = scene();
    engine::GameObject& self = gameObject();
    const float inv = 1.0f / gridNum;
    const float stepX = width * 0.5f * m_eyeScale / gridNum;
    const float stepY = height * 0.55f * m_eyeScale / gridNum;
    const std::string floorTag(fartherFurnitureSize ? tags::kFurnitureOnTable : tags::kFurniture);
    for (int i = 0; i < H; ++i) {
        for (int j = 0; j < W; ++j) {
            engine::GameObject* eye = sc.Instantiate(*tmpl, &self);
            if (wall) {
                iso::Point p = iso::wallEye(i, j, W, H);
                eye->setName("eye" + std::to_string(i) + std::to_string(j));
                eye->transform().setLocalScale({kWallEyeScale, kWallEyeScale, kWallEyeScale});
                eye->transform().setLocalPosition({p.x, p.y, 0});
                verticesOnFloor.emplace_back(eye);
            } else {
                float x = (float(i + j) - float(W + H - 2) / 2.0f) * stepX;
                float y = (float(i - j) - float(H - W) / 2.0f) * stepY;
                if (!carpet) eye->setName("eye" + std::to_string(i) + std::to_string(j));
                eye->transform().setLocalScale({inv, inv, inv});
                eye->transform().setLocalPosition({x, y, 0});
                if (!carpet) {
                    eye->setTag(floorTag);
                    if (isTableLike()) {
                        engine::GameObject* top = sc.Instantiate(*point, &self);
                        top->setName("tableEye" + std::to_string(i) + std::to_string(j));
                        top->transform().setLocalScale({inv, inv, inv});
                        top->transform().setLocalPosition({x, y + tableHeight / 0.55f, -0.1f});
                        top->setTag(std::string(tags::kTable));
                        tableEyes.emplace_back(top);
                    }
                }
            }
            eyes.emplace_back(eye);
            hits.emplace_back();
        }
    }
    auto eyeAt = [&](int i, int j) { return eyes[size_t(i * W + j)]; };
    vertices = {eyeAt(0, 0), eyeAt(0, W - 1), eyeAt(H - 1, 0), eyeAt(H - 1, W - 1)};
    engine::GameObject* flipCorner = eyeAt(0, W - 1).get();
    if (DragObject* drag = m_DragObject.get()) drag->flipTransform = flipCorner;
    if (engine::GameObject* pivot = picPivot.get())
        pivot->transform().setPosition(flipCorner->transform().position());
    if (Furniture* f = m_furniture.get(); f && f->loaded) setEyeCollidersEnabled(true);
}

void furnitureSize::setEyeCollidersEnabled(bool on) {
    for (auto& e : eyes)
        if (auto* o = e.get()) setAllColliders(*o, on);
    for (auto& e : tableEyes)
        if (auto* o = e.get()) setAllColliders(*o, on);
}

void furnitureSize::setEyeTags(std::string_view tag) {
    if (isWallPiece() || isCarpet()) return;
    for (auto& e : eyes)
        if (auto* o = e.get()) o->setTag(std::string(tag));
    if (auto* c = furnitureCollider.get()) c->setTag(std::string(tag));
}

void furnitureSize::resetLayerPositions() {
    Furniture* f = m_furniture.get();
    if (!f) return;
    if (auto* sr = f->sr.get()) sr->transform().setLocalPosition(offset);
    if (auto* sr = f->sr1.get()) sr->transform().setLocalPosition(offset1);
    if (auto* sr = f->sr2.get()) sr->transform().setLocalPosition(offset2);
    if (auto* m = f->mask.get()) m->transform().setLocalPosition(offset2);
}

void furnitureSize::setStorey(int storey) {
    floorID = storey;
    if (Furniture* f = m_furniture.get()) f->floorID = storey;
}

void furnitureSize::linkToTable(furnitureSize& table, bool keepWorld) {
    fartherFurnitureSize = &table;
    fartherID = table.ID;
    setStorey(table.floorID);
    setLayerOrders(table.layerOrder(0) + drawing::kTableTopRaise,
                   table.layerOrder(1) + drawing::kTableTopRaise,
                   table.layerOrder(2) + drawing::kTableTopRaise);
    resetLayerPositions();
    engine::GameObject* tablePicture = table.picAni ? &table.picAni->gameObject() : table.pic.get();
    if (!tablePicture) tablePicture = table.root();
    if (engine::GameObject* r = root(); r && tablePicture && r->parent() != tablePicture)
        r->setParent(tablePicture, keepWorld);
    setEyeTags(tags::kFurnitureOnTable);
}

void furnitureSize::unlinkFromTable(int storey) {
    fartherID = 0;
    fartherFurnitureSize.reset();
    setStorey(storey);
    resetLayerPositions();
    FurnitureManager* m = manager();
    engine::GameObject* furnitureRoot = m ? m->floor.get() : nullptr;
    if (engine::GameObject* r = root(); r && furnitureRoot && r->parent() != furnitureRoot)
        r->setParent(furnitureRoot, true);
    setEyeTags(tags::kFurniture);
}

void furnitureSize::Update() {
    if (ForShop) return;
    checkPlacement();
}

namespace {
// One buffer for every query: the check runs every frame for every piece.
thread_local std::vector<Collider2D*> tFound;
} // namespace

const std::vector<Collider2D*>& furnitureSize::collidersAt(engine::physics::PhysicsWorld& world,
                                                           engine::Vec3 at) const {
    world.overlapPointAll(at.xy(), layermask, tFound);
    return tFound;
}

void furnitureSize::checkPlacement() {
    auto* world = engine::physics::PhysicsWorld::of(engine());
    if (!world) return;

    // 1. A wall piece takes the side of the wall it is on. A placed piece that has not moved is
    // still on the side found where it stands (a house of a thousand pieces would otherwise query
    // three points under every wall piece every frame).
    const engine::Vec3 own = transform().position();
    if (isWallPiece() && (removable || !sideFoundAt_ || !(*sideFoundAt_ == own))) findWallSide(*world, own);

    // 2. Only a piece being moved is checked further.
    if (!removable) {
        onCheckPassed();
        return;
    }
    lookUnderEyes(*world);
    if (eyes.empty() || !eyes[0].get()) {
        onCheckFailed();
        return;
    }
    bool passed = isCarpet() ? checkCarpet() : standsOnTables() ? checkOnFloorOrTable() : checkOtherPiece();
    if (passed)
        onCheckPassed();
    else
        onCheckFailed();
}

void furnitureSize::findWallSide(engine::physics::PhysicsWorld& world, engine::Vec3 own) {
    // The piece's own position lies on a cell border when its footprint is an even number of
    // cells wide; then its first eye, on this side or mirrored, tells the wall instead.
    engine::GameObject* self = root();
    engine::Vec3 probes[3] = {own, own, own};
    if (engine::GameObject* eye = eyes.empty() ? nullptr : eyes[0].get()) {
        probes[1] = eye->transform().position();
        probes[2] = {2 * own.x - probes[1].x, probes[1].y, probes[1].z};
    }
    Collider2D* cell = nullptr;
    for (const engine::Vec3& probe : probes) {
        for (Collider2D* c : collidersAt(world, probe))
            if (isWallCell(c) && !(self && c->gameObject().isChildOf(*self))) {
                cell = c;
                break;
            }
        if (cell) break;
    }
    if (!cell) return;
    // Written only when the side changes: this runs every frame for every wall piece, and
    // an unchanged transform must not make the physics look at every collider again.
    bool right = tagIs(cell, tags::kRightWall);
    engine::Vec3 s = transform().localScale();
    engine::Vec3 side{right ? -std::abs(s.x) : std::abs(s.x), s.y, s.z};
    if (!(side == s)) transform().setLocalScale(side);
    if (auto* image = imageTransform.get()) {
        engine::Vec3 is = image->transform().localScale();
        engine::Vec3 want{right ? -1.0f : 1.0f, 1, 1};
        if (!(is == want)) image->transform().setLocalScale(want);
    }
    isImage = right;
    sideFoundAt_ = own;
}

void furnitureSize::lookUnderEyes(engine::physics::PhysicsWorld& world) {
    engine::GameObject* self = root();
    const EyeKind kind = isWallPiece() ? EyeKind::Wall : isCarpet() ? EyeKind::Carpet : EyeKind::General;
    if (hits.size() != eyes.size()) hits.assign(eyes.size(), {});
    for (size_t i = 0; i < eyes.size(); ++i) {
        engine::GameObject* eye = eyes[i].get();
        hits[i] = eye ? bestHit(collidersAt(world, eye->transform().position()), self, kind) : nullptr;
    }
}

void furnitureSize::snapToEye(size_t i) {
    if (hits[i] && eyes[i]) delta = flat(hits[i]->transform().position() - eyes[i]->transform().position());
}

void furnitureSize::endFlip() {
    if (HouseHub* g = gameManager()) g->isFurnitureFlit = false;
}

// 3. Carpets.
bool furnitureSize::checkCarpet() {
    for (size_t i = 0; i < eyes.size(); ++i) {
        Collider2D* hit = hits[i].get();
        if (!hit || tagIs(hit, tags::kBlanket) || isWallCell(hit)) return false;
        snapToEye(i);
        if (tagIs(hit, tags::kFloor)) setStorey(placement::storeyOfCell(hit->gameObject(), floorID));
        endFlip();
    }
    return true;
}

// 4. Pieces that stand on the floor, a carpet or a table. A taken cell fails, whether the
// piece there stands on the floor or on a table. All eyes must agree: one table, or none.
bool furnitureSize::checkOnFloorOrTable() {
    furnitureSize* table = nullptr;
    bool anyTable = false;
    for (size_t i = 0; i < eyes.size(); ++i) {
        Collider2D* hit = hits[i].get();
        if (!hit || isTaken(hit) || (!isWallPiece() && isWallCell(hit))) return false;
        if (tagIs(hit, tags::kTable)) {
            furnitureSize* t = hit->gameObject().getComponentInParent<furnitureSize>();
            if (i == 0) table = t;
            if (!t || t != table) return false;
            anyTable = true;
        } else if (table) {
            return false;
        }
    }
    Collider2D* first = hits[0].get();
    if (anyTable && table) {
        linkToTable(*table);
    } else if (tagIs(first, tags::kBlanket)) {
        auto* carpet = first->gameObject().getComponentInParent<furnitureSize>();
        unlinkFromTable(carpet ? carpet->floorID : floorID);
    } else if (tagIs(first, tags::kFloor)) {
        unlinkFromTable(placement::storeyOfCell(first->gameObject(), floorID));
    } else {
        log().info("furnitureSize: " + gameObject().name() + " stands on \"" + first->gameObject().tag() +
                   "\"");
        unlinkFromTable(floorID);
    }
    snapToEye(0);
    endFlip();
    return true;
}

// 5. Every other piece.
bool furnitureSize::checkOtherPiece() {
    const bool wall = isWallPiece();
    for (size_t i = 0; i < eyes.size(); ++i) {
        Collider2D* hit = hits[i].get();
        bool fails = !hit || isTaken(hit);
        if (!fails && !wall) fails = isWallCell(hit) || tagIs(hit, tags::kTable);
        if (!fails && wall)
            fails = tagIs(hit, tags::kFloor) || hit->gameObject().tag() != hits[0]->gameObject().tag();
        if (fails) return false;
    }
    Collider2D* first = hits[0].get();
    if (tagIs(first, tags::kBlanket)) {
        if (auto* carpet = first->gameObject().getComponentInParent<furnitureSize>())
            setStorey(carpet->floorID);
    } else if (tagIs(first, tags::kFloor) || isWallCell(first)) {
        setStorey(placement::storeyOfCell(first->gameObject(), floorID));
    }
    snapToEye(0);
    endFlip();
    return true;
}

void furnitureSize::onCheckFailed() {
    HouseHub* g = gameManager();
    if (g)
        if (auto* c = g->cursor.get()) c->SetActive(false);
    if (auto* p = pic.get()) p->transform().setPosition(transform().position());
    if (auto* mask = windowMask.get()) mask->SetActive(false);
    settled = false;
    if (!g) return;
    if (g->isFurnitureFlit && (!isCarpet() || !input().pointerHeld())) g->furnitureFlitCancel();
    if (g->chosenFurnitureSize.get() == this)
        if (auto* buttons = g->furnitureFloatUI.get())
            if (buttons->isInState("finish") && (!isCarpet() || !g->IsPointerOverUIObject()))
                buttons->SetTrigger("disappear");
}

void furnitureSize::onCheckPassed() {
    settled = true;
    state = "settled";
    if (!removable) return;
    HouseHub* g = gameManager();
    engine::GameObject* placementCursor = g ? g->cursor.get() : nullptr;
    if (placementCursor) placementCursor->SetActive(true);
    transform().setPosition(transform().position() + delta);
    if (placementCursor)
        if (auto* camera = g->mainCamera())
            placementCursor->transform().setPosition(
                flat(camera->worldToScreenPoint(transform().position())));
    if (auto* p = pic.get()) {
        float t = std::clamp(speed * time().deltaTime, 0.0f, 1.0f);
        engine::Vec3 from = p->transform().position();
        p->transform().setPosition(from + (transform().position() - from) * t);
    }
    if (isWallPiece()) {
        if (placementCursor) placementCursor->transform().setLocalScale({isImage ? -1.1f : 1.1f, 0.84f, 1});
        if (auto* mask = windowMask.get()) mask->SetActive(true);
    }
}

void furnitureSize::beginMove() {
    if (auto* c = furnitureCollider.get()) c->SetActive(false);
    setEyeCollidersEnabled(false);
    removable = true;
}

void furnitureSize::confirmPlacement() {
    if (auto* c = furnitureCollider.get()) c->SetActive(true);
    setEyeCollidersEnabled(true);
    removable = false;
    if (auto* p = pic.get()) p->transform().setPosition(transform().position());
    if (auto* mask = windowMask.get()) mask->SetActive(false);
    if (HouseHub* g = gameManager())
        if (auto* c = g->cursor.get()) c->SetActive(false);
}

void furnitureSize::setTopOrders(int base) {
    for (auto* ref : {&spriteRenderer, &spriteRenderer1, &spriteRenderer2})
        if (auto* sr = ref->get()) sr->setSortingLayer(drawing::kShopDisplaySortingLayer);
    setLayerOrders(base, base + 1, base + 2);
}

void furnitureSize::OnTop0() {
    setTopOrders(10007);
}
void furnitureSize::OnTop() {
    setTopOrders(9997);
}
void furnitureSize::secondTop() {
    setTopOrders(8997);
}

bool furnitureSize::IsPointerOverUIObject() {
    return pointerOverUi(engine());
}

void furnitureSize::OnDestroy() {
    // A lamp's light leaves the register with its piece: the night switch must never reach it.
    if (engine::GameObject* light = m_light.get())
        if (HouseHub* g = gm.get())
            if (LightManager* lights = g->lightManager.get()) lights->unregisterLight(light);
}

void furnitureSize::remapRefs(const engine::RefRemap& map) {
    SortLayerObject::remapRefs(map);
    for (auto& r : eyes)
        map.apply(r);
    for (auto& r : tableEyes)
        map.apply(r);
    for (auto& r : verticesOnFloor)
        map.apply(r);
    map.apply(pic);
    map.apply(furnitureCollider);
    map.apply(imageTransform);
    map.apply(m_DragObject);
    map.apply(windowMask);
    map.apply(picPivot);
    map.apply(picAni);
    map.apply(m_furniture);
    map.apply(m_light);
    hits.assign(hits.size(), {});
}

} // namespace game
