/*
 * Sizes a sprite for layout and turns it into one quad draw command. nativeSize is the shared
 * basis: preferredSize reports it, setNativeSize applies it, and drawnLocalRect takes the aspect
 * ratio from it before populate maps the result to the screen.
 */
#include "engine/ui/Image.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

Vec2 Image::nativeSize() const {
    if (!sprite_) return {};
    UiSystem* ui = uiSystemOf(gameObject());
    Rect px = spritePixelRect(*sprite_, ui ? ui->textureInfo() : nullptr);
    // A sprite 64 pixels wide at 50 pixels per unit, on a canvas with reference 100, comes out 64
    // * 100 / 50 = 128 wide. A density of zero or less counts as 100, which also avoids dividing
    // by zero.
    float ppu = sprite_->pixelsPerUnit > 0 ? sprite_->pixelsPerUnit : 100;
    Canvas* c = canvas();
    float ref = c ? c->referencePixelsPerUnit() : 100;
    return {px.width * ref / ppu, px.height * ref / ppu};
}

void Image::setNativeSize() {
    Vec2 size = nativeSize();
    if (size.x <= 0 || size.y <= 0) return;
    RectTransform& rt = rectTransform();
    rt.setAnchorMax(rt.anchorMin());
    rt.setSizeDelta(size);
}

float Image::preferredSize(Axis axis) const {
    // Negative means no opinion, so layoutPreferredSize skips this component instead of reading a
    // size of 0.
    if (!sprite_) return -1;
    Vec2 s = nativeSize();
    if (s.x <= 0 || s.y <= 0) return -1;
    return axis == Axis::Horizontal ? s.x : s.y;
}

Rect Image::drawnLocalRect() const {
    const RectTransform& rt = rectTransform();
    Rect r = rt.rect();
    if (!preserveAspect_ || !sprite_ || type_ == ImageType::Sliced) return r;
    Vec2 native = nativeSize();
    if (native.x <= 0 || native.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteRatio = native.x / native.y, rectRatio = r.width / r.height;
    Vec2 pivot = rt.pivot();
    // The sprite is wider in shape than the rect, so width is the limit. A 200 x 100 sprite in a
    // 100 x 100 rect gets height 50, and a pivot.y of 0.5 moves it by (100 - 50) * 0.5 = 25.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::populate(const DrawContext& ctx, std::vector<DrawCommand>& out) const {
    DrawCommand cmd = baseCommand(DrawKind::Quad, ctx);
    if (cmd.color.a <= 0) return;
    if (type_ == ImageType::Filled && fillAmount_ <= 0) return;
    Rect local = drawnLocalRect();
    if (local.width <= 0 || local.height <= 0) return;
    ScreenQuad q = screenQuadOf(rectTransform(), local, ctx.rootCanvas);
    cmd.rect = q.rect;
    cmd.rotation = q.rotation;
    cmd.pivot = q.pivot;
    cmd.sprite = sprite_;
    if (type_ == ImageType::Sliced && sprite_ && !sprite_->border.empty()) cmd.sliced = true;
    // A full fill leaves the fill fields untouched, so it draws as an ordinary quad.
    if (type_ == ImageType::Filled && fillAmount_ < 1) {
        cmd.fill = fillMethod_;
        cmd.fillAmount = fillAmount_;
        cmd.fillOrigin = fillOrigin_;
        cmd.fillClockwise = fillClockwise_;
    }
    out.push_back(std::move(cmd));
}

} // namespace engine::ui
