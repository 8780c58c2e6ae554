#include "game/progression/book/BookTabController.h"

#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void BookTabController::OnClick() {
    if (localState != LocalState::UnActive) return;
    localState = LocalState::Active;
    moveTo(activeLocalY);
    tabActiveEvent.invoke();
}

void BookTabController::UnActive() {
    localState = LocalState::UnActive;
    moveTo(unActiveLocalY);
}

void BookTabController::moveTo(float y) {
    auto& tweens = engine::TweenManager::of(engine());
    tweens.killTweensOf(*this);
    tweens.killTweensOf(transform());
    // The book is read with the house at rest: interface time, not game time.
    if (auto* rect = gameObject().getComponent<engine::ui::RectTransform>()) {
        // A header of the interface: its height is its anchored y.
        engine::Ref<engine::ui::RectTransform> r = rect;
        tweens
            .to<float>([r] { return r.get() ? r->anchoredPosition().y : 0.0f; },
                       [r](float v) {
                           if (auto* t = r.get()) t->setAnchoredPosition({t->anchoredPosition().x, v});
                       },
                       y, kMoveSeconds)
            .setTarget(this)
            .setUpdate(true);
        return;
    }
    tweens.localMoveY(transform(), y, kMoveSeconds).setUpdate(true);
}

} // namespace game
