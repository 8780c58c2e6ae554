/*
 * Recognises a tap on a shop slot and opens the goods panel for it. A press counts if it starts
 * off the interface, stays within kTapSlop and is released over this object's collider. The
 * release just sets a flag; the next Update calls OnShopClicked, which checks the interface and
 * the panel again before passing this object to ShopManager as the slot's root.
 */
#include "game/economy/ShoppingButton.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/economy/ShopManager.h"

#include <algorithm>

namespace game {

void ShoppingButton::Start() {
    // A collider assigned beforehand is kept.
    if (!m_collider2D) m_collider2D = gameObject().getComponent<engine::physics::Collider2D>();
}

void ShoppingButton::remapRefs(const engine::RefRemap& map) {
    map.apply(m_collider2D);
}

bool ShoppingButton::pointerOverInterface() const {
    auto* events = engine::ui::EventSystem::of(engine());
    if (!events || !events->enabled()) return false;
    auto hits = events->raycastAll(engine().input().pointerPosition());
    return std::any_of(hits.begin(), hits.end(), [](const auto& hit) {
        // Hits on other layers do not block the tap.
        engine::GameObject* o = hit.gameObject.get();
        return o && o->layer() == uiLayer;
    });
}

bool ShoppingButton::releasedOverMe() const {
    engine::physics::Collider2D* mine = m_collider2D.get();
    auto* world = engine::physics::PhysicsWorld::of(engine());
    engine::Camera* camera = engine::Camera::main(engine());
    if (!mine || !world || !camera) return false;
    engine::Vec2 screen = engine().input().pointerPosition();
    engine::Vec3 at = camera->screenToWorldPoint({screen.x, screen.y, 0});
    // Takes all colliders at the point, so the slot still counts when another one overlaps it.
    auto hits = world->overlapPointAll({at.x, at.y});
    return std::find(hits.begin(), hits.end(), mine) != hits.end();
}

void ShoppingButton::Update() {
    const engine::Input& input = engine().input();
    // Handled before new input, so the tap opens the panel even if another press begins in this
    // frame.
    if (openNextFrame_) {
        openNextFrame_ = false;
        OnShopClicked();
    }
    if (input.pointerDown()) {
        mouseDownPosition = input.pointerPosition();
        isDragging = false;
        // A press that starts on the interface is ignored until the next press, wherever it is
        // released.
        pressed_ = !pointerOverInterface();
        return;
    }
    if (!pressed_) return;
    if (input.pointerHeld() && !isDragging) {
        engine::Vec2 moved = input.pointerPosition() - mouseDownPosition;
        // Compares squares, which needs no root. Once set, isDragging holds until the next press,
        // so moving back to the start does not make it a tap again.
        if (moved.x * moved.x + moved.y * moved.y > kTapSlop * kTapSlop) isDragging = true;
    }
    if (input.pointerUp()) {
        pressed_ = false;
        if (isDragging || !releasedOverMe()) return;
        openNextFrame_ = true;
    }
}

void ShoppingButton::OnShopClicked() {
    ShopManager* shop = shopManager.get();
    // showGoodsInfo stays up for a few frames after the panel closes, which covers the tap that
    // closed it.
    if (!shop || pointerOverInterface() || shop->showGoodsInfo) return;
    shop->shoppingGOAppear(gameObject());
}

} // namespace game
