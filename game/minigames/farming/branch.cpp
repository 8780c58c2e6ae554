#include "game/minigames/farming/branch.h"

#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/minigames/MinigameHost.h"
#include "game/minigames/WorldTap.h"

namespace game::minigames {

void branch::Start() {
    // A tap on the branch picks it up (each copy answers for itself).
    if (auto* tap = gameObject().getComponent<WorldTap>()) tap->onTap = [this] { recieveBranch(); };
    engine::Vec3 ground = transform().localPosition();
    transform().setLocalPosition({ground.x, ground.y + fallHeight, ground.z});
    engine::TweenManager::of(engine())
        .localMoveY(transform(), ground.y, fallSeconds)
        .setEase(engine::Ease::OutBounce);
}

void branch::recieveBranch() {
    if (taken_ || gameObject().isDestroying()) return;
    if (!gameManager || !gameManager->recieveItem) {
        // Nowhere to keep it: the branch stays on the ground rather than vanish.
        log().warning("branch: no inventory to take the branch into; it stays where it lies");
        return;
    }
    taken_ = true;
    gameManager->recieveItem("branch", 1);
    if (onPicked) onPicked();
    engine::Destroy(&gameObject());
}

} // namespace game::minigames
