// Decoration mode on the game manager: opening and closing it, selecting a placed piece or a
// wallpaper slot, mirroring and deleting the selection, and the puff. The piece's own drag handler
// (game/house/furniture/DragObject.h) moves it and reacts to the placement check; the panel, its tabs and
// the icons dragged out of it live in game/house/decorate and reach this file through
// `decoration` (the hooks of GameManager.h).
//
// Opening (houseDIYAppear): no drag flags, the panel scrolls sideways, the cats hide, the
// floor-grid overlay shows, the main interface hides, state "furniture", the panel slides up
// (once: a shown panel gets no second trigger), the tabs are rebuilt, the decoration button zooms
// in (unless it already is).
//
// Closing (houseDIYDisappear), in this order, so the save holds exactly what the player sees:
//   1. the piece being edited is put down: confirmed when its spot is valid, back to the
//      inventory (with a puff) when not; an icon still on its way out of the panel goes back
//   2. any wallpaper selection ends, the floating buttons and the cursor hide
//   3. the game is saved
//   4. the cats come back, the overlay hides, the main interface shows, state "normal", the panel
//      slides down, the decoration button zooms out
//
// Selecting (selectFurniture, from the tap selection), for a piece P:
//   the selection that was being edited is put down first (a valid piece stays where it is, an
//   invalid one goes back: nothing is ever left half-placed with its eyes off); P's drag handler
//   and placement check switch on, its tap collider hides and its eyes go off (it must not find
//   itself), the floating buttons pop up 30 px above it with the selection sound, the cursor
//   frames its footprint, the panel slides away.
//
// While a wallpaper slot is selected, a tap that is not on the interface and finds no slot with a
// picture (and no piece) under it ends the selection and brings the panel back; a tap on a pictured
// slot or a piece leaves the choice to the tap selection of the same frame.
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/DataPersistenceManager.h"
#include "game/house/catalogue/PictureManager.h"
#include "game/house/furniture/DragObject.h"
#include "game/house/furniture/Furniture.h"
#include "game/house/furniture/FurnitureManager.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/placement/HouseTags.h"
#include "game/house/storeys/FloorManager.h"
#include "game/house/storeys/FloorsManager.h"
#include "game/house/storeys/wallpaper.h"
#include "game/manager/GameManager.h"

#include <cmath>

namespace game {

namespace {

constexpr float kTapTolerance = 1e-10f;
constexpr float kFloatUiLift = 30; // pixels above the selection

// The placement cursor's shape per kind of piece. The footprint image is a square turned 45
// degrees inside the squashed inner cursor, which makes it the footprint's diamond; the sizes fit
// the footprint at 100 screen pixels per world unit (the cursor's zoom keeps that at any zoom).
constexpr float kWallCursorTurn = 63.5f;
constexpr engine::Vec3 kInnerCursorScale{1, 0.5f, 1};
constexpr engine::Vec3 kWallCursorScale{1.1f, 0.84f, 1};
constexpr engine::Vec3 kFloorCursorScale{1.07f, 1.2f, 1.15f};
constexpr engine::Vec2 kWallCellPixels{122, 102}; // footprint image per cell: height, width
constexpr engine::Vec2 kFloorCellPixels{95, 95};

// Sets `trigger` and clears `opposite`, so a stale trigger never replays a slide later.
void fire(engine::Animator* ani, const char* trigger, const char* opposite) {
    if (!ani) return;
    if (opposite) ani->ResetTrigger(opposite);
    ani->SetTrigger(trigger);
}

void playOnce(FurnitureManager* fm, const std::shared_ptr<const engine::AudioClip>& clip) {
    if (!fm || !clip) return;
    if (auto* source = fm->audioSource.get()) source->PlayOneShot(clip);
}

void setActive(const engine::Ref<engine::GameObject>& o, bool on) {
    if (auto* p = o.get()) p->SetActive(on);
}

} // namespace

// --- opening and closing

void GameManager::houseDIYAppear() {
    // What closing puts away (a piece, an icon) would otherwise reopen the panel on its way.
    if (leavingDecoration_) return;
    isDraggingObject = false;
    if (decoration.resetIconDrag) decoration.resetIconDrag();
    if (auto* scroll = scrollRect.get()) scroll->setHorizontal(true);
    if (decoration.showCats) decoration.showCats(false);
    setActive(floorGridOverlay, true);
    setActive(mainUI, false);
    state = "furniture";
    if (!ishouseDIYAppear) {
        fire(houseDIYAni.get(), "appear", "disappear");
        ishouseDIYAppear = true;
    }
    if (decoration.refreshTabs) decoration.refreshTabs();
    if (auto* button = diyButtonAni.get(); button && !button->isInState("zoom in"))
        fire(button, "zoom in", "zoom out");
}

void GameManager::houseDIYDisappear() {
    leavingDecoration_ = true;
    putDownSelection();
    if (decoration.returnIconInFlight) decoration.returnIconInFlight();
    leavingDecoration_ = false;
    isDraggingObject = false;
    if (decoration.resetIconDrag) decoration.resetIconDrag();
    wallpaperSelected = false;
    SelectedWallpaper.reset();
    chosenFurnitureSize.reset();
    if (auto* buttons = furnitureFloatUI.get(); buttons && !buttons->isInState("out"))
        fire(buttons, "disappear", "appear");
    setActive(cursor, false);
    if (FurnitureManager* furniture = fm.get())
        if (FloorsManager* floors = furniture->floorsManager.get())
            for (auto& storey : floors->floorManagers)
                if (FloorManager* f = storey.get()) f->hideHighlights();

    DataPersistenceManager* persistence = dataPersistenceManager.get();
    if (!persistence) persistence = DataPersistenceManager::Instance();
    if (persistence)
        persistence->SaveGame();
    else
        log().warning("GameManager: no persistence manager; leaving decoration mode saves nothing");

    if (decoration.showCats)
        decoration.showCats(true);
    else if (FurnitureManager* furniture = fm.get())
        furniture->catAppear();
    setActive(floorGridOverlay, false);
    setActive(mainUI, true);
    state = "normal";
    if (ishouseDIYAppear) {
        fire(houseDIYAni.get(), "disappear", "appear");
        ishouseDIYAppear = false;
    }
    fire(diyButtonAni.get(), "zoom out", "zoom in");
}

void GameManager::houseDIYDisappear1() {
    if (onHouseDIYDisappear1) {
        onHouseDIYDisappear1();
        return;
    }
    if (auto* scroll = scrollRect.get()) scroll->setHorizontal(true);
    if (ishouseDIYAppear) {
        fire(houseDIYAni.get(), "disappear", "appear");
        ishouseDIYAppear = false;
    }
}

// --- the selection

bool GameManager::putDownSelection() {
    furnitureSize* piece = chosenFurnitureSize.get();
    if (!piece || !piece->removable) return piece != nullptr;
    DragObject* drag = piece->m_DragObject.get();
    if (drag && drag->isDragging) {
        drag->isDragging = false;
        isDraggingObject = false;
    }
    if (!piece->settled) {
        if (drag)
            drag->disappear();
        else if (FurnitureManager* furniture = fm.get())
            furniture->removePiece(*piece, true);
        return false;
    }
    piece->confirmPlacement();
    piece->isMoving = false;
    updateQuest();
    return true;
}

namespace {

void shapeCursor(GameManager& gm, const furnitureSize& piece, bool followMirror) {
    engine::GameObject* outer = gm.cursor.get();
    engine::GameObject* inner = gm.cursor1.get();
    engine::GameObject* image = gm.cursorImage.get();
    const float h = float(piece.heightNum), w = float(piece.widthNum);
    if (piece.isWallPiece()) {
        if (inner) {
            inner->transform().setLocalRotation(kWallCursorTurn);
            inner->transform().setLocalScale(kInnerCursorScale);
        }
        if (outer) {
            engine::Vec3 s = kWallCursorScale;
            if (followMirror && piece.isImage) s.x = -s.x;
            outer->transform().setLocalScale(s);
        }
        if (image)
            engine::ui::rectTransformOf(*image).setSizeDelta({h * kWallCellPixels.x, w * kWallCellPixels.y});
        return;
    }
    if (inner) {
        inner->transform().setLocalRotation(0);
        engine::Vec3 s = kInnerCursorScale;
        const engine::GameObject* root = piece.root();
        if (followMirror && root && root->transform().localScale().x < 0) s.x = -s.x;
        inner->transform().setLocalScale(s);
    }
    if (outer) outer->transform().setLocalScale(kFloorCursorScale);
    if (image)
        engine::ui::rectTransformOf(*image).setSizeDelta({h * kFloorCellPixels.x, w * kFloorCellPixels.y});
}

void placeCursorOn(GameManager& gm, const furnitureSize& piece) {
    engine::GameObject* outer = gm.cursor.get();
    engine::Camera* camera = engine::Camera::main(gm.engine());
    if (!outer || !camera) return;
    outer->SetActive(true);
    engine::Vec3 at = camera->worldToScreenPoint(piece.transform().position());
    outer->transform().setPosition({at.x, at.y, 0});
}

} // namespace

void GameManager::beginEditing(furnitureSize& piece) {
    chosenFurnitureSize = &piece;
    dragObject = piece.m_DragObject;
    piece.setEnabled(true);
    if (DragObject* drag = piece.m_DragObject.get()) drag->setEnabled(true);
    piece.beginMove();
    if (piece.isCarpet())
        if (auto* sr = piece.spriteRenderer.get()) sr->setSortingOrder(-90);
    shapeCursor(*this, piece, false);
}

void GameManager::selectFurniture(engine::physics::Collider2D& hit) {
    if (onSelectFurniture) {
        onSelectFurniture(hit);
        return;
    }
    furnitureSize* piece = hit.gameObject().getComponentInParent<furnitureSize>();
    if (!piece) {
        log().warning("GameManager: " + hit.gameObject().name() +
                      " was tapped but belongs to no placed piece");
        return;
    }
    // 1. The previous selection is put down, then switched off.
    wallpaperSelected = false;
    SelectedWallpaper.reset();
    engine::Ref<furnitureSize> target(piece);
    engine::Ref<furnitureSize> previous = chosenFurnitureSize;
    if (previous && previous.get() != piece) {
        putDownSelection();
        if (furnitureSize* still = previous.get(); still && !still->gameObject().isDestroying()) {
            still->setEnabled(false);
            if (DragObject* d = still->m_DragObject.get()) d->setEnabled(false);
        }
        // A piece that stood on the one just returned went back with it.
        if (!target || target->gameObject().isDestroying()) return;
    }

    // 2.-4. This piece becomes the one being edited.
    chosenFurnitureSize = piece;
    dragObject = piece->m_DragObject;
    piece->setEnabled(true);
    if (DragObject* drag = piece->m_DragObject.get()) drag->setEnabled(true);
    piece->beginMove();
    furnitureFloatUIAppear();
    playOnce(fm.get(), fm ? fm->sortButtonSound : nullptr);
    placeCursorOn(*this, *piece);

    // 5. The cursor takes the piece's shape; mirroring is for floor pieces and carpets only.
    if (auto* flip = furnitureFlipButton.get()) flip->setInteractable(!piece->isWallPiece());
    shapeCursor(*this, *piece, true);

    // 6.
    houseDIYDisappear1();
}

void GameManager::furnitureFloatUIAppear() {
    furnitureSize* piece = chosenFurnitureSize.get();
    auto* buttons = furnitureFloatUI.get();
    auto* camera = engine::Camera::main(engine());
    if (!piece || !buttons) return;
    if (camera) {
        engine::Vec3 at = camera->worldToScreenPoint(piece->transform().position());
        buttons->transform().setPosition({at.x, at.y + kFloatUiLift, 0});
    }
    fire(buttons, "appear", "disappear");
    if (auto* flip = furnitureFlipButton.get()) flip->setInteractable(!piece->isWallPiece());
}

void GameManager::furnitureFloatUIAppearFinished() {
    m_furnitureFloatUIAppearFinished = true;
}

void GameManager::setWallpaperSelected(bool m_bool) {
    wallpaperSelected = m_bool;
}

// --- mirroring

void GameManager::furnitureFlit() {
    furnitureSize* piece = chosenFurnitureSize.get();
    engine::GameObject* root = piece ? piece->root() : nullptr;
    if (!piece || !root || piece->isWallPiece()) return;
    DragObject* drag = piece->m_DragObject.get();
    engine::GameObject* corner = drag ? drag->flipTransform.get() : nullptr;
    if (!corner) {
        log().warning("GameManager: " + piece->gameObject().name() +
                      " has no flip corner; it is not mirrored");
        return;
    }
    isFurnitureFlit = true;
    tempPosition = root->transform().position();
    tempScale = root->transform().localScale();
    engine::GameObject* inner = cursor1.get();
    tempCursorScale = inner ? inner->transform().localScale() : engine::Vec3{1, 1, 1};
    if (auto* ani = piece->picAni.get()) ani->SetTrigger("settle");
    playOnce(fm.get(), fm ? fm->settledSound : nullptr);
    // Mirrored about the flip corner, which therefore stays where it is.
    const float fx = corner->transform().position().x;
    root->transform().setPosition({2 * fx - tempPosition.x, tempPosition.y, tempPosition.z});
    root->transform().setLocalScale({-tempScale.x, 1, 1});
    if (inner) {
        engine::Vec3 s = inner->transform().localScale();
        inner->transform().setLocalScale({-s.x, s.y, s.z});
    }
}

void GameManager::furnitureFlitCancel() {
    if (onFurnitureFlitCancel) {
        onFurnitureFlitCancel();
        return;
    }
    furnitureSize* piece = chosenFurnitureSize.get();
    engine::GameObject* root = piece ? piece->root() : nullptr;
    if (root && isFurnitureFlit) {
        playOnce(fm.get(), fm ? fm->settledSound : nullptr);
        root->transform().setPosition(tempPosition);
        root->transform().setLocalScale(tempScale);
        if (auto* inner = cursor1.get()) inner->transform().setLocalScale(tempCursorScale);
    }
    isFurnitureFlit = false;
}

void GameManager::furnitureFlit1() {
    furnitureSize* piece = chosenFurnitureSize.get();
    engine::GameObject* root = piece ? piece->root() : nullptr;
    DragObject* drag = piece ? piece->m_DragObject.get() : nullptr;
    engine::GameObject* corner = drag ? drag->flipTransform.get() : nullptr;
    if (!root || !corner) return;
    // The root first, then the placement object against the root as it now stands.
    engine::Vec3 r = root->transform().position();
    float fx = corner->transform().position().x;
    root->transform().setPosition({2 * fx - r.x, r.y, r.z});
    root->transform().setLocalScale({-root->transform().localScale().x, 1, 1});
    r = root->transform().position();
    fx = corner->transform().position().x;
    piece->transform().setPosition({2 * fx - r.x, r.y, r.z});
    piece->transform().setLocalScale({-root->transform().localScale().x, 1, 1});
    if (auto* inner = cursor1.get()) {
        engine::Vec3 s = inner->transform().localScale();
        inner->transform().setLocalScale({-s.x, s.y, s.z});
    }
}

// --- deleting

void GameManager::furnitureDisappear() {
    if (wallpaperSelected) {
        log().info("墙纸消失");
        wallpaperSelected = false;
        engine::SpriteRenderer* layer = SelectedWallpaper.get();
        wallpaper* slot = layer ? layer->gameObject().getComponentInParent<wallpaper>() : nullptr;
        if (slot) {
            engine::GameObject& o = slot->gameObject();
            puffAt(o.transform().position(), o.parent());
            std::string key = slot->currentKey();
            slot->clear();
            if (!key.empty()) recieveItem(key, 1);
        }
        SelectedWallpaper.reset();
        houseDIYAppear();
        log().info("物品删除,装修栏升起来");
    } else if (furnitureSize* piece = chosenFurnitureSize.get()) {
        // A table's pieces go with it (found by their link to it, FurnitureManager::removePiece).
        if (DragObject* drag = piece->m_DragObject.get())
            drag->disappear();
        else if (FurnitureManager* furniture = fm.get())
            furniture->removePiece(*piece, true);
    }
    if (auto* buttons = furnitureFloatUI.get()) fire(buttons, "disappear", "appear");
    setActive(cursor, false);
}

// --- the wallpaper selection's own taps

void GameManager::followWallpaperSelection() {
    engine::Input& in = input();
    const bool overUi = IsPointerOverUIObject();
    engine::Vec2 pointer = in.pointerPosition();
    if (in.pointerDown()) {
        startPosition = {pointer.x, pointer.y, 0};
        if (auto* buttons = furnitureFloatUI.get(); buttons && !buttons->isInState("out") && !overUi)
            fire(buttons, "disappear", "appear");
        return;
    }
    if (!in.pointerUp() || overUi || (pointer - startPosition.xy()).sqrLength() >= kTapTolerance) return;
    auto* camera = engine::Camera::main(engine());
    auto* physics = engine::physics::PhysicsWorld::of(engine());
    bool keepsChoice = false; // a pictured slot or a piece: the tap selection decides
    if (camera && physics) {
        engine::Vec2 world = camera->screenToWorldPoint({pointer.x, pointer.y, 0}).xy();
        for (auto* hit : physics->overlapPointAll(world)) {
            const engine::GameObject& o = hit->gameObject();
            if (o.compareTag(tags::kFurniture) || o.compareTag(tags::kFurnitureOnTable) ||
                o.compareTag(tags::kBlanket))
                keepsChoice = true;
            if (o.compareTag(tags::kWallpaper) || o.compareTag(tags::kFloorBoard))
                if (auto* slot = o.getComponentInParent<wallpaper>(); slot && slot->showsPicture())
                    keepsChoice = true;
        }
    }
    wallpaperSelected = false;
    SelectedWallpaper.reset();
    if (!keepsChoice) houseDIYAppear();
}

// --- pictures, puffs, quests

void GameManager::checkImage(const std::string& name) {
    PictureManager* pictures = pictureManager.get();
    bool found = false;
    if (pictures)
        for (const auto& sprite : pictures->furniturePics)
            if (sprite && sprite->name == name) {
                found = true;
                break;
            }
    if (!found) log().warning("缺少图片：" + name);
}

engine::GameObject* GameManager::puffAt(engine::Vec3 world, engine::GameObject* parent,
                                        const std::shared_ptr<engine::GameObject>& puff) {
    const std::shared_ptr<engine::GameObject>& tmpl = puff ? puff : smoke;
    if (!tmpl) return nullptr;
    engine::GameObject* o = scene().Instantiate(*tmpl, parent);
    o->transform().setPosition({world.x, world.y, 0});
    return o;
}

void GameManager::keepSlotsUnselectedThisFrame() {
    slotsUnselectedFrame_ = time().frameCount;
}

} // namespace game
