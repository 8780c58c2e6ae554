/*
 * Turns the progress of track 0 into scale, rotation and alpha for the Image on the same object,
 * once per late update. The values are computed afresh from the progress each time, so no error
 * builds up between frames. The skin's picture is looked up only when the skin name differs from
 * the last one seen.
 */
#include "game/progression/UiFigure.h"

#include "engine/anim/Easing.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <numbers>

namespace game {

void UiFigure::setSkinPicture(const std::string& skin, engine::SpritePtr picture) {
    skinPictures_[skin] = std::move(picture);
    shownSkin_.clear(); // look again at the next frame
}

void UiFigure::LateUpdate() {
    auto* skeleton = gameObject().getComponent<engine::SkeletonAnimation>();
    auto* image = gameObject().getComponent<engine::ui::Image>();
    if (!skeleton || !image) return;

    if (skeleton->skinName() != shownSkin_) {
        shownSkin_ = skeleton->skinName();
        if (auto it = skinPictures_.find(shownSkin_); it != skinPictures_.end() && it->second)
            image->setSprite(it->second);
    }

    engine::SkeletonPose pose = skeleton->pose(0);
    float scale = 1, degrees = 0, alpha = 1;
    const float turn = 2 * std::numbers::pi_v<float> * pose.progress;
    if (pose.animation.empty()) {
        // rest
    } else if (motion == Motion::Pop) {
        if (pose.loop) {
            // One sine wave per loop: progress 0.25 gives 1.04, 0.75 gives 0.96, and both ends
            // give 1, so the loop has no jump.
            scale = 1 + 0.04f * std::sin(turn);
        } else {
            scale = engine::evaluateEase(engine::Ease::OutBack, pose.progress);
            // Three swings of less than 8 degrees that die out, leaving the image upright at
            // progress 1.
            degrees = 8 * (1 - pose.progress) * std::sin(3 * turn);
        }
    } else {
        degrees = -360 * pose.progress;
        if (!pose.loop) {
            alpha = pose.progress;
            scale = 0.6f + 0.4f * engine::evaluateEase(engine::Ease::OutQuad, pose.progress);
        }
    }
    transform().setLocalScale({scale, scale, 1});
    transform().setLocalRotation(degrees);
    engine::Color c = image->color();
    c.a = alpha;
    image->setColor(c);
}

} // namespace game
