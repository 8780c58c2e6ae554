/*
 * Registers sprite renderers with their scene and works out the rectangles they cover. Local
 * rectangles come from spriteLocalRect, which masks and the water surface also call; bounds then
 * carries the result through the object's transform into a world-space box. An empty local
 * rectangle stands for a missing sprite or one without a size, so bounds tests for it first.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderRegistry.h"

namespace engine {

void SpriteRenderer::joinRegistries() {
    scene().registry(render_registry::kSprites).add(*this);
}

Rect transformedBounds(const Rect& local, const Affine2D& m) {
    Vec3 c[4] = {m.apply({local.x, local.y}), m.apply({local.xMax(), local.y}),
                 m.apply({local.x, local.yMax()}), m.apply({local.xMax(), local.yMax()})};
    // A rotation can make any corner the leftmost or lowest, so all four are compared.
    float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
    for (const Vec3& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect spriteLocalRect(const Sprite& sprite, TextureInfo* info, bool flipX, bool flipY, const Vec2* size) {
    Vec2 s = size ? *size : spriteWorldSize(sprite, info);
    if (s.x <= 0 || s.y <= 0) return {};
    // Pivot 0.25 on a width of 4 spans -1 to 3; flipX makes that -3 to 1, with the pivot still at
    // 0.
    Rect r{-sprite.pivot.x * s.x, -sprite.pivot.y * s.y, s.x, s.y};
    // Mirroring about the pivot (the local origin) keeps the object where it stands.
    if (flipX) r.x = -r.xMax();
    if (flipY) r.y = -r.yMax();
    return r;
}

namespace {
TextureInfo* infoFor(const Component& c) {
    const Scene* s = c.gameObject().scene();
    if (!s) return nullptr;
    const Graphics* g = Graphics::of(s->engine());
    return g ? g->textureInfo() : nullptr;
}
} // namespace

Rect SpriteRenderer::localRect() const {
    if (!sprite_) return {};
    const Vec2* tiled = drawMode_ == SpriteDrawMode::Tiled ? &size_ : nullptr;
    return spriteLocalRect(*sprite_, infoFor(*this), flipX_, flipY_, tiled);
}

Rect SpriteRenderer::bounds() const {
    Rect local = localRect();
    // With nothing to cover, a zero-size box still tells where the object stands.
    if (local.width <= 0 || local.height <= 0) {
        Vec3 p = transform().position();
        return {p.x, p.y, 0, 0};
    }
    return transformedBounds(local, transform().localToWorld());
}

} // namespace engine
