/*
 * Turns the progress of the animation on track 0 into this object's local rotation and height
 * above the y stored by Start. The first motion named after that animation applies; with none,
 * rotation and lift fall to 0.
 */
#include "game/minigames/PoseSway.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Math.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace game::minigames {

void PoseSway::remapRefs(const engine::RefRemap& map) {
    map.apply(skeleton);
}

void PoseSway::Start() {
    restY_ = transform().localPosition().y;
}

void PoseSway::LateUpdate() {
    engine::SkeletonAnimation* s = skeleton.get();
    if (!s) return;
    engine::SkeletonPose pose = s->pose(0);
    float rotation = 0, lift = 0;
    for (const Motion& m : motions) {
        if (m.animation != pose.animation) continue;
        float t = pose.progress;
        float swing = std::sin(t * m.cycles * 2 * engine::kPi);
        // With settle and one cycle, progress 0.25 gives swing 1 and fade 0.75, so 10 sway degrees
        // become 7.5.
        float fade = m.settle ? 1 - t : 1;
        rotation = m.swayDegrees * swing * fade + m.spinDegrees * t;
        lift = m.lift * std::abs(swing) * fade;
        break;
    }
    transform().setLocalRotation(rotation);
    engine::Vec3 p = transform().localPosition();
    transform().setLocalPosition({p.x, restY_ + lift, p.z});
}

} // namespace game::minigames
