#include "game/house/furniture/DragObject.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/core/GameLayers.h"
#include "game/house/furniture/Furniture.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/hub/HouseHub.h"
#include "game/house/placement/HouseTags.h"
#include "game/widgets/PointerOverUi.h"

#include <cmath>

namespace game {

namespace {

// The tap's press and release must be the very same screen point.
constexpr float kTapTolerance = 1e-10f;
// The pointer's world point sits this far in front, as the piece's offset from it is kept in 3D.
constexpr float kPointerDepth = 20;
// A piece over a spot it cannot stay on: reddened and a little see-through.
constexpr engine::Color kInvalidTint{1.0f, 0.55f, 0.55f, 0.8f};

bool isPieceTag(std::string_view tag) {
    return tag == tags::kFurniture || tag == tags::kBlanket || tag == tags::kFurnitureOnTable;
}

} // namespace

void DragObject::Awake() {
    if (!gm) {
        if (auto* camera = engine::Camera::main(scene())) gm = camera->gameObject().getComponent<HouseHub>();
        if (!gm) gm = scene().findObjectOfType<HouseHub>(true);
    }
    if (!m_furnitureSize) m_furnitureSize = gameObject().getComponent<furnitureSize>();
    int w = engine().layers().nameToLayer("wallpaper");
    int f = engine().layers().nameToLayer("furniture");
    if (w >= 0) wallpaperLayer = w;
    if (f >= 0) furnitureLayer = f;
    targetLayerMask = engine::physics::layerBit(wallpaperLayer) | engine::physics::layerBit(furnitureLayer);
}

void DragObject::OnDisable() {
    // A handler switched off mid-drag (another piece selected, decoration closed) lets go of the
    // pointer: the camera must not stay frozen behind a drag nobody finishes.
    if (isDragging) setDraggingObject(false);
    isDragging = false;
    showValidity(true);
}

HouseHub* DragObject::game() {
    return gm.get();
}

void DragObject::setDraggingObject(bool on) {
    if (HouseHub* g = game()) g->isDraggingObject = on;
}

bool DragObject::IsPointerOverUIObject() {
    return pointerOverUi(engine());
}

void DragObject::Update() {
    furnitureSize* fs = m_furnitureSize.get();
    if (!fs) return;
    if (fs->removable && !fs->ForShop) {
        whileEditable();
        return;
    }
    HouseHub* g = game();
    if (g && g->wallpaperSelected) return; // the game manager deselects slots itself
    engine::Animator* buttons = g ? g->furnitureFloatUI.get() : nullptr;
    if (g && buttons && buttons->isInState("finish") && g->chosenFurnitureSize.get() == fs) {
        if (!buttons->isInState("out")) buttons->SetTrigger("disappear");
        log().info("物品放置后，鼠标在任意位置空点一下，物品安置成功，两个按钮消失");
        fs->isMoving = false;
        setEnabled(false);
    }
}

void DragObject::beginDrag() {
    furnitureSize* fs = m_furnitureSize.get();
    engine::Vec2 pointer = input().pointerPosition();
    isDragging = true;
    setDraggingObject(true);
    startPosition = {pointer.x, pointer.y, 0};
    engine::Vec3 world{pointer.x, pointer.y, 0};
    engine::Camera* camera = engine::Camera::main(engine());
    if (camera) world = camera->screenToWorldPoint(world);
    mousePosition = world + engine::Vec3{0, 0, kPointerDepth};
    objectPosition = transform().position() - mousePosition;
    distance = camera ? std::abs(transform().position().z - camera->transform().position().z) : 0;
    if (fs) fs->isMoving = false;
    sortedAt_.reset();
}

void DragObject::whileEditable() {
    engine::Input& in = input();
    furnitureSize* fs = m_furnitureSize.get();
    HouseHub* g = game();
    if (in.pointerDown()) {
        beginDrag();
        if (engine::Animator* buttons = g ? g->furnitureFloatUI.get() : nullptr)
            if (!buttons->isInState("out") && !IsPointerOverUIObject()) buttons->SetTrigger("disappear");
    }
    if (in.pointerUp() && isDragging) {
        onRelease();
        return;
    }
    if (!isDragging) return;
    if (fs->settled && sortedAt_ != fs->corners()) {
        sortedAt_ = fs->corners();
        if (FurnitureManager* fm = fs->manager()) fm->layerSort();
    }
    follow();
    // The verdict shown is last frame's check: the check of this frame runs right after.
    showValidity(fs->settled);
}

void DragObject::follow() {
    engine::Vec2 pointer = input().pointerPosition();
    engine::Vec3 world{pointer.x, pointer.y, 0};
    if (engine::Camera* camera = engine::Camera::main(engine())) world = camera->screenToWorldPoint(world);
    mousePosition = world + engine::Vec3{0, 0, kPointerDepth};
    engine::Vec3 target = mousePosition + objectPosition;
    engine::Vec3 at = transform().position();
    transform().setPosition({target.x, target.y, at.z});
    engine::Vec3 local = transform().localPosition();
    transform().setLocalPosition({local.x, local.y, 1});
}

void DragObject::onRelease() {
    isDragging = false;
    setDraggingObject(false);
    showValidity(true);
    furnitureSize* fs = m_furnitureSize.get();
    HouseHub* g = game();
    if (!fs->settled) {
        disappear();
        return;
    }
    engine::Vec2 pointer = input().pointerPosition();
    bool tap = (pointer - startPosition.xy()).sqrLength() < kTapTolerance;
    if (!tap) {
        if (auto* ani = fs->picAni.get()) ani->SetTrigger("settle");
        if (FurnitureManager* fm = fs->manager())
            if (auto* source = fm->audioSource.get(); source && fm->settledSound)
                source->PlayOneShot(fm->settledSound);
        if (g) g->furnitureFloatUIAppear();
        return;
    }
    if (!IsPointerOverUIObject()) confirmByTap();
}

void DragObject::confirmByTap() {
    furnitureSize* fs = m_furnitureSize.get();
    HouseHub* g = game();
    fs->confirmPlacement();
    fs->isMoving = false;
    if (g) g->updateQuest();

    // A piece under the tap: the tap selection of this frame takes it. Anything else (open floor,
    // a wall, a wallpaper or floorboard behind the piece, nothing at all): the tap only confirmed,
    // nothing is selected and the panel comes back.
    bool pieceUnder = false;
    auto* world = engine::physics::PhysicsWorld::of(engine());
    engine::Camera* camera = engine::Camera::main(engine());
    if (world && camera) {
        engine::Vec2 at = camera->screenToWorldPoint({startPosition.x, startPosition.y, 0}).xy();
        for (auto* hit : world->overlapPointAll(at, targetLayerMask))
            if (isPieceTag(hit->gameObject().tag())) pieceUnder = true;
    }
    if (pieceUnder || !g) return;
    g->chosenFurnitureSize.reset();
    g->keepSlotsUnselectedThisFrame();
    g->wallpaperSelected = false;
    g->houseDIYAppear();
}

void DragObject::disappear() {
    furnitureSize* fs = m_furnitureSize.get();
    HouseHub* g = game();
    if (!fs) return;
    engine::GameObject* root = fs->root();
    if (g) {
        g->puffAt(fs->transform().position(), root ? root->parent() : nullptr, smoke);
        // The item is named by the placement object (its catalogue key), never by a picture that
        // may be missing. The pieces standing on it go back with it.
        if (FurnitureManager* fm = fs->manager()) {
            fm->removePiece(*fs, true);
            if (g->reloadFurnitureButtons) g->reloadFurnitureButtons();
        } else {
            g->recieveItem(fs->gameObject().name(), 1);
        }
        g->houseDIYAppear();
        log().info("物品删除,装修栏升起来");
        if (auto* buttons = g->furnitureFloatUI.get()) buttons->SetTrigger("disappear");
        g->chosenFurnitureSize.reset();
        if (g->dragObject.get() == this) g->dragObject.reset();
    }
    if (root) root->SetActive(false);
}

void DragObject::showValidity(bool valid) {
    engine::SpriteRenderer* layer = sr.get();
    if (!layer)
        if (furnitureSize* fs = m_furnitureSize.get())
            if (Furniture* f = fs->m_furniture.get()) layer = f->sr.get();
    if (!layer) return;
    if (!valid && !tinted_) {
        layer->setColor(kInvalidTint);
        tinted_ = true;
    } else if (valid && tinted_) {
        layer->setColor(engine::Color::white());
        tinted_ = false;
    }
}

void DragObject::remapRefs(const engine::RefRemap& map) {
    map.apply(m_furnitureSize);
    map.apply(flipTransform);
    map.apply(sr);
    map.apply(gm);
}

} // namespace game
