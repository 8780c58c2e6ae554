#include "engine/render/standins/SkeletonFigureRenderer.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

namespace engine {

void SkeletonFigureRenderer::emitDraws(std::vector<WorldItem>& out, TextureInfo*) const {
    const SkeletonAnimation* skeleton = gameObject().getComponent<SkeletonAnimation>();
    if (!skeleton || !skeleton->isActiveAndEnabled() || color_.a <= 0) return;
    float sx = skeleton->scaleX(), sy = skeleton->scaleY();
    if (sx == 0 || sy == 0) return;

    WorldItem w;
    w.kind = WorldItemKind::Figure;
    // The skeleton's own scale sizes the box; a negative x scale faces it the other way.
    Vec2 s{size_.x * std::abs(sx), size_.y * std::abs(sy)};
    w.localRect = {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
    w.flipX = sx < 0;
    w.flipY = sy < 0;
    w.toWorld = transform().localToWorld();
    w.depth = w.toWorld.tz;
    w.color = color_;
    SkeletonPose pose = skeleton->pose(0);
    w.figure.animation = pose.animation;
    w.figure.skin = skeleton->skinName();
    w.figure.time = pose.time;
    w.figure.duration = pose.duration;
    w.figure.loop = pose.loop;
    out.push_back(std::move(w));
}

} // namespace engine
