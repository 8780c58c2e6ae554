/*
 * Shows what decoration mode is doing without deciding any of it: the cells under the edited
 * piece, the fade of a puff, whether the floating buttons can be seen and tapped, and the grid
 * over the floors. The two per-frame components work in LateUpdate, after the frame's updates have
 * moved pieces and changed states. The footprint reuses its child cells from frame to frame, while
 * the overlay keeps its own until the number of storeys changes.
 */
#include "game/house/decorate/DecorationLooks.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "game/house/furniture/furnitureSize.h"
#include "game/house/hub/HouseHub.h"
#include "game/house/placement/DrawingOrder.h"
#include "game/house/placement/floorGrid.h"
#include "game/house/storeys/FloorManager.h"
#include "game/house/storeys/FloorsManager.h"

#include <string>

namespace game {

void FootprintCursor::LateUpdate() {
    HouseHub* g = gm.get();
    furnitureSize* piece = g ? g->chosenFurnitureSize.get() : nullptr;
    // Shop pieces, fixed pieces and disabled ones get no footprint; used then stays 0 and the last
    // loop hides every cell.
    const bool editing = piece && piece->removable && !piece->ForShop && piece->isActiveAndEnabled();
    size_t used = 0;
    if (editing) {
        engine::GameObject* cursor = g->cursor.get();
        // Valid takes a settled piece and an active placement cursor; without any cursor object,
        // settled alone decides.
        valid_ = piece->settled && (!cursor || cursor->activeSelf());
        const bool wall = piece->isWallPiece();
        // Same band and storey as the grid overlay, but 300 against its 200, so the footprint lies
        // on top of the grid.
        const int order = drawing::bandOrder(drawing::Band::StoreySurface, piece->floorID, 300);
        for (auto& e : piece->eyes) {
            engine::GameObject* eye = e.get();
            if (!eye) continue;
            // The children serve as a pool: after a piece with four eyes, one with two reuses
            // cells 0 and 1, and cells 2 and 3 are switched off below. Cells are added only when
            // the pool is too short.
            engine::GameObject* cell = used < gameObject().childCount() ? gameObject().child(used) : nullptr;
            if (!cell) {
                cell = scene().createGameObject("cell", &gameObject());
                cell->addComponent<engine::SpriteRenderer>();
            }
            ++used;
            cell->SetActive(true);
            engine::Vec3 at = eye->transform().position();
            cell->transform().setPosition({at.x, at.y, 0});
            // A wall cell is mirrored left to right when isImage is set; floor cells keep their
            // direction.
            cell->transform().setLocalScale({wall && piece->isImage ? -1.0f : 1.0f, 1, 1});
            auto* sr = cell->getComponent<engine::SpriteRenderer>();
            sr->setSortingOrder(order);
            if (wall) {
                sr->setSprite(wallCell);
                sr->setColor(valid_ ? wallValid : wallInvalid);
            } else {
                sr->setSprite(valid_ ? floorValid : floorInvalid);
                // Resets the tint a reused cell may still have from a wall piece; the floor shows
                // validity by its sprite, the wall by its colour.
                sr->setColor(engine::Color::white());
            }
        }
    }
    for (size_t i = used; i < gameObject().childCount(); ++i)
        if (engine::GameObject* c = gameObject().child(i); c->activeSelf()) c->SetActive(false);
    shown_ = int(used);
}

void FootprintCursor::remapRefs(const engine::RefRemap& map) {
    map.apply(gm);
}

// Lets the animator drive the sprite's alpha. Both components must already be on the object when
// it awakes.
void PuffFade::Awake() {
    auto* animator = gameObject().getComponent<engine::Animator>();
    auto* picture = gameObject().getComponent<engine::SpriteRenderer>();
    if (animator && picture) animator->bindAlpha(*picture);
}

void FloatButtonsGate::LateUpdate() {
    auto* animator = gameObject().getComponent<engine::Animator>();
    auto* group = gameObject().getComponent<engine::ui::CanvasGroup>();
    if (!animator || !group) return;
    // Anything but "out" counts as shown, so the buttons remain visible and tappable while they
    // are still shrinking away.
    const bool shown = !animator->isInState("out");
    if (group->blocksRaycasts() != shown) group->setBlocksRaycasts(shown);
    if (group->interactable() != shown) group->setInteractable(shown);
    // Shrunk to nothing the buttons still leave a few pixels of their captions and faces at the
    // middle of the screen, a dark speck on the floor there: out of sight, they are not drawn.
    if ((group->alpha() > 0) != shown) group->setAlpha(shown ? 1.0f : 0.0f);
}

namespace {
constexpr float kCellShrink = 0.9f;
}

void FloorGridOverlay::OnEnable() {
    FloorsManager* floors = floorsManager.get();
    // The cells from the last showing are kept while the storey count is the same, which spares a
    // rebuild on each opening.
    if (floors && floors->storeyCount() != storeys_) rebuild();
}

void FloorGridOverlay::rebuild() {
    // Runs from the last child to the first, so removals cannot shift those still to come; the
    // test before the decrement keeps the unsigned index from wrapping on an empty list.
    for (size_t i = gameObject().childCount(); i-- > 0;)
        engine::Destroy(gameObject().child(i));
    FloorsManager* floors = floorsManager.get();
    storeys_ = floors ? floors->storeyCount() : 0;
    if (!floors || !cell) return;
    for (int s = 0; s < storeys_; ++s) {
        FloorManager* storey = floors->storey(s);
        if (!storey) continue;
        // Over the storey's floorboard, under everything standing on the floor.
        const int order = drawing::bandOrder(drawing::Band::StoreySurface, s, 200);
        for (auto& g : storey->floorGrids) {
            floorGrid* grid = g.get();
            if (!grid) continue;
            // Has the grid build its cells first, since the loop below copies their positions.
            grid->build();
            for (auto& c : grid->grids) {
                engine::GameObject* source = c.get();
                if (!source) continue;
                // A separate object under the overlay, not a sprite on the real cell, so hiding
                // the overlay hides the whole picture and leaves the grid untouched.
                engine::GameObject* look = scene().createGameObject("cell", &gameObject());
                look->transform().setPosition(source->transform().position());
                // A little smaller than the cell: the floor shows between them as the grid's lines.
                look->transform().setLocalScale({kCellShrink, kCellShrink, 1});
                auto* sr = look->addComponent<engine::SpriteRenderer>();
                sr->setSprite(cell);
                sr->setColor(tint);
                sr->setSortingOrder(order);
            }
        }
    }
}

void FloorGridOverlay::remapRefs(const engine::RefRemap& map) {
    map.apply(floorsManager);
}

} // namespace game
