/*
 * Plays the shovel's entrance with two tweens and a delayed call, then passes the end of the swing
 * on to the cleaning game.
 */
#include "game/litter/shovel.h"

#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/GameObject.h"
#include "game/litter/CleanShit.h"

namespace game {

void shovel::swingIn() {
    auto& tweens = engine::TweenManager::of(engine());
    // Tweens left from an earlier swing would pull against the new start pose set below.
    tweens.killTweensOf(transform());
    transform().setLocalPosition(restPosition + engine::Vec3{2.6f, 0.9f, 0});
    transform().setLocalRotation(-35);
    tweens.localMove(transform(), restPosition, kSwingSeconds).setEase(engine::Ease::OutBack).setUpdate(true);
    tweens.rotate(transform(), 0, kSwingSeconds).setEase(engine::Ease::OutBack).setUpdate(true);
    engine::Ref<shovel> self = this;
    // Waits exactly as long as both tweens, so the clumps follow the finished swing.
    tweens
        .delayedCall(kSwingSeconds,
                     [self] {
                         if (auto* s = self.get()) s->shitAppear();
                     })
        .setUpdate(true);
}

void shovel::shitAppear() {
    if (CleanShit* game = cleanShit.get()) game->shitAppear();
}

void shovel::remapRefs(const engine::RefRemap& map) {
    map.apply(cleanShit);
}

} // namespace game
