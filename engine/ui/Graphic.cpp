/*
 * Places a graphic on the screen and keeps its tint. crossFadeColor and crossFadeAlpha record a
 * timed fade, Update advances tint_ each frame, and drawColor reads it when baseCommand fills the
 * fields that draw commands share. A tintDuration_ above zero means a fade is running.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine::ui {

ScreenQuad screenQuadOf(const RectTransform& rt, const Rect& local) {
    return screenQuadOf(rt, local, rt.rootCanvas());
}

ScreenQuad screenQuadOf(const RectTransform& rt, const Rect& local, const Canvas* c) {
    const Affine2D& m = rt.gameObject().transform().localToWorld();
    auto toScreen = [&](Vec2 p) {
        Vec3 w = m.apply({p, 0});
        return c ? c->worldToScreen(w) : w.xy();
    };
    Vec2 origin = toScreen({0, 0});
    Vec2 ex = toScreen({1, 0}) - origin;
    Vec2 ey = toScreen({0, 1}) - origin;
    ScreenQuad q;
    q.scale = {ex.length(), ey.length()};
    // A mirrored element (negative scale on one axis) keeps its rect; the renderer has
    // no flip for interface quads, and nothing in the game mirrors interface art.
    q.rotation = std::atan2(ex.y, ex.x) / kDegToRad;
    // Rounding can leave a tiny angle on an upright element, so it is snapped to exactly zero.
    if (std::abs(q.rotation) < 1e-4f) q.rotation = 0;
    q.pivot = origin;
    // The rect is laid out as if unturned, around the local origin. With the origin at (100, 50)
    // and scale 2, a local rect at (-10, -5) sized 20 by 10 becomes (80, 40) sized 40 by 20.
    q.rect = {origin.x + local.x * q.scale.x, origin.y + local.y * q.scale.y, local.width * q.scale.x,
              local.height * q.scale.y};
    return q;
}

void Graphic::Awake() {
    rectTransformOf(gameObject());
}

void Graphic::Update() {
    if (tintDuration_ <= 0) return;
    tintElapsed_ += time().unscaledDeltaTime;
    float t = clamp01(tintElapsed_ / tintDuration_);
    tint_ = Color::lerp(tintFrom_, tintTo_, t);
    if (t >= 1) tintDuration_ = 0;
}

void Graphic::crossFadeColor(const Color& target, float seconds) {
    if (seconds <= 0) {
        tint_ = tintTo_ = target;
        tintDuration_ = 0;
        return;
    }
    // Without this, a caller repeating the same target every frame would restart the fade each
    // time and it would never finish.
    if (target == tintTo_ && tintDuration_ > 0) return; // already heading there
    tintFrom_ = tint_;
    tintTo_ = target;
    tintElapsed_ = 0;
    tintDuration_ = seconds;
}

void Graphic::crossFadeAlpha(float alpha, float seconds) {
    // During a fade the colour is taken from its goal, not from the half-way tint, so red, green
    // and blue still arrive where they were heading.
    Color target = tintDuration_ > 0 ? tintTo_ : tint_;
    target.a = alpha;
    crossFadeColor(target, seconds);
}

RectTransform& Graphic::rectTransform() const {
    if (RectTransform* r = rectCache_.rect.get(); r && !r->isDestroying()) return *r;
    RectTransform& r = rectTransformOf(gameObject());
    rectCache_.rect = &r;
    return r;
}

Canvas* Graphic::canvas() const {
    return gameObject().getComponentInParent<Canvas>();
}

Color Graphic::drawColor(const DrawContext& ctx) const {
    Color c = color_ * tint_;
    c.a *= ctx.groupAlpha;
    return c;
}

bool Graphic::raycastHit(Vec2 screen, const Canvas* root) const {
    return rectTransform().containsScreenPoint(screen, root);
}

bool Graphic::raycastHit(Vec2 screen) const {
    return raycastHit(screen, rectTransform().rootCanvas());
}

DrawCommand Graphic::baseCommand(DrawKind kind, const DrawContext& ctx) const {
    DrawCommand cmd;
    cmd.kind = kind;
    cmd.color = drawColor(ctx);
    cmd.clip = ctx.clip;
    cmd.source = gameObject().name();
    return cmd;
}

} // namespace engine::ui
