#include "engine/render/standins/SkeletonFigureRenderer.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace engine {

namespace {
// How far a picture breathes: 3 % taller at the top of each loop of the animation.
constexpr float kBreath = 0.03f;
} // namespace

SpritePtr SkeletonFigureRenderer::skinPicture(const std::string& skin) const {
    auto it = skinPictures_.find(skin);
    return it == skinPictures_.end() ? nullptr : it->second;
}

void SkeletonFigureRenderer::emitDraws(std::vector<WorldItem>& out, TextureInfo* info) const {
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
    if (SpritePtr picture = skinPicture(skeleton->skinName())) {
        // The picture keeps its proportions inside the box, feet on the pivot.
        Vec2 native = spriteWorldSize(*picture, info);
        if (native.x > 0 && native.y > 0) {
            float fit = std::min(s.x / native.x, s.y / native.y);
            float phase = pose.duration > 0 ? pose.time / pose.duration : 0;
            float breathe = 1 + kBreath * 0.5f * (1 - std::cos(phase * 2 * kPi));
            Vec2 drawn{native.x * fit, native.y * fit * breathe};
            w.kind = WorldItemKind::Sprite;
            w.sprite = picture;
            w.localRect = {-pivot_.x * drawn.x, -pivot_.y * drawn.y, drawn.x, drawn.y};
            if (w.flipX) w.localRect.x = -w.localRect.xMax();
            out.push_back(std::move(w));
            return;
        }
    }
    w.figure.animation = pose.animation;
    w.figure.skin = skeleton->skinName();
    w.figure.time = pose.time;
    w.figure.duration = pose.duration;
    w.figure.loop = pose.loop;
    out.push_back(std::move(w));
}

} // namespace engine
