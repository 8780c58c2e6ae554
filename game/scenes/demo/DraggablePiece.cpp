/*
 * Lets the player drag a piece over the grid and drop it on a cell. Update runs the whole gesture:
 * a press on the piece starts the drag, each later frame moves it and lights the cell below, and
 * release calls settle. The resting place links one drag to the next, as it is where the piece
 * glides whenever a drag ends.
 */
#include "game/scenes/demo/DraggablePiece.h"

#include "engine/anim/TweenManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "game/scenes/demo/DemoLayout.h"

namespace game::demo {

namespace {
const engine::Color kHighlightColour = engine::Color::rgba8(255, 246, 170);
constexpr float kSettleSeconds = 0.12f;
} // namespace

void DraggablePiece::Start() {
    // A first drop off the grid needs somewhere to return to, so the starting position counts as
    // the first resting place.
    restingPlace_ = transform().position().xy();
}

engine::Vec2 DraggablePiece::pointerWorld() const {
    engine::Camera* camera = engine::Camera::main(engine());
    if (!camera) return transform().position().xy();
    return camera->screenToWorldPoint(engine::Vec3{input().pointerPosition(), 0}).xy();
}

engine::GameObject* DraggablePiece::cellUnder(engine::Vec2 world) const {
    auto* physics = engine().findModule<engine::physics::PhysicsWorld>();
    if (!physics) return nullptr;
    // Only the cell layer is asked, so the piece's own collider, on another layer, does not hide
    // the cell below it.
    engine::physics::Collider2D* hit = physics->overlapPoint(world, engine::physics::layerBit(kCellLayer));
    return hit ? &hit->gameObject() : nullptr;
}

void DraggablePiece::highlight(engine::GameObject* cell) {
    engine::SpriteRenderer* tile = cell ? cell->getComponentInChildren<engine::SpriteRenderer>() : nullptr;
    // Leaving early on the same tile matters: going on would save the highlight as the tile's own
    // colour. The old tile is restored before the new one is saved because colourBefore_ holds
    // just one colour.
    if (tile == highlighted_.get()) return;
    if (auto* old = highlighted_.get()) old->setColor(colourBefore_);
    if (tile) {
        colourBefore_ = tile->color();
        tile->setColor(kHighlightColour);
    }
    highlighted_ = tile;
}

void DraggablePiece::Update() {
    const engine::Input& in = input();
    if (!dragging_ && in.pointerDown()) {
        // A press on a panel belongs to the interface, never to the furniture behind it.
        auto* events = engine::ui::EventSystem::of(engine());
        if (events && events->isPointerOverGameObject()) return;
        auto* physics = engine().findModule<engine::physics::PhysicsWorld>();
        engine::Vec2 at = pointerWorld();
        auto* hit = physics ? physics->overlapPoint(at, engine::physics::layerBit(kPieceLayer)) : nullptr;
        if (!hit || &hit->gameObject() != &gameObject()) return;
        dragging_ = true;
        // Keeps the piece from jumping to the pointer. With the piece at (2.5, -4.5) and a press
        // at (2.7, -4.3), the offset is (-0.2, -0.2).
        grabOffset_ = transform().position().xy() - at;
        // A glide left over from the last drop would otherwise go on moving the piece against the
        // pointer.
        engine::TweenManager::of(engine()).killTweensOf(transform());
    }
    if (!dragging_) return;

    engine::Vec2 to = pointerWorld() + grabOffset_;
    transform().setPosition({to, transform().position().z});
    highlight(cellUnder(to));
    // Runs in the frame of the press too, after the move, so settle works from the newest
    // position.
    if (!in.pointerHeld()) settle();
}

void DraggablePiece::settle() {
    dragging_ = false;
    engine::GameObject* cell = cellUnder(transform().position().xy());
    highlight(nullptr);
    // Only a hit changes the resting place and cell name. Off the grid both keep their old values,
    // and the shared move below takes the piece back.
    if (cell) {
        restingPlace_ = cell->transform().position().xy();
        cellName_ = cell->name();
        log().info("Demo: the cat bed is placed on " + cellName_);
        if (auto* sound = gameObject().getComponent<engine::AudioSource>()) sound->Play();
    } else {
        log().info("Demo: the cat bed is off the grid and goes back");
    }
    float z = transform().position().z;
    engine::TweenManager::of(engine()).move(transform(), {restingPlace_, z}, kSettleSeconds);
}

} // namespace game::demo
