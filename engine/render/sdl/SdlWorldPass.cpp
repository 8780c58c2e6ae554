// The world pass: world items in the list's order. Items that meet no mask are batched
// straight into the world image. An item cut by masks is drawn alone into a scratch layer,
// the masks' shapes into a coverage layer, and the layer's pixels are kept or dropped by
// the coverage (on the CPU: SDL's software renderer has no stencil or custom blending)
// before the result joins the world. Masks are few (window openings), so this stays cheap.
#include "engine/render/sdl/SdlBackendImpl.h"

#include <cmath>

namespace engine::sdl {

namespace {

// Most tiles one item may draw: a tiny tile size from bad data must not stall the frame.
constexpr int kMaxTiles = 4096;

struct Uv {
    float u0, u1, vTop, vBottom;
};

Uv spriteUv(const Sprite& sprite, PixelSize texture) {
    if (sprite.isSolid() || texture.empty()) return {0, 1, 0, 1};
    Rect r = sprite.rect.width > 0 && sprite.rect.height > 0
                 ? sprite.rect
                 : Rect{0, 0, float(texture.width), float(texture.height)};
    float tw = float(texture.width), th = float(texture.height);
    return {r.x / tw, r.xMax() / tw, 1 - r.yMax() / th, 1 - r.y / th};
}

SDL_Rect srcRect(const Uv& uv, PixelSize texture) {
    float tw = float(texture.width), th = float(texture.height);
    int x0 = int(std::lround(uv.u0 * tw)), x1 = int(std::lround(uv.u1 * tw));
    int y0 = int(std::lround(uv.vTop * th)), y1 = int(std::lround(uv.vBottom * th));
    return {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)};
}

// `local` of the item (local units) with the texture part `uv` (not yet flipped).
void emitLocalQuad(Impl& impl, const WorldItem& item, const Rect& local, Uv uv, SDL_Texture* texture,
                   PixelSize textureSize, TriangleBatch& batch) {
    const Affine2D& m = item.toWorld;
    float sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    float det = m.a * m.d - m.b * m.c;
    bool skewed = std::abs(m.a * m.c + m.b * m.d) > 1e-4f * sx * sy;
    bool mirrored = det < 0;
    float theta = mirrored ? std::atan2(-m.b, -m.a) : std::atan2(m.b, m.a);
    float degrees = theta / kDegToRad - impl.view.rotation;
    // The software renderer turns a copy through temporary surfaces, so its triangles are
    // faster for free angles; quarter turns stay copies, which it turns exactly (its
    // triangles take an upright rectangle of them for an unturned one).
    bool turned = std::abs(std::remainder(degrees, 360.0f)) > 1e-3f;
    if (!skewed && sx > 0 && sy > 0 && !(impl.software && turned && !isQuarterTurn(degrees))) {
        // A turned, scaled and perhaps mirrored rectangle: one copy of the texture part.
        Vec2 centre = impl.toScreen(m.apply({local.center().x, local.center().y}).xy());
        float ppu = impl.view.pixelsPerUnit();
        float w = local.width * sx * ppu, h = local.height * sy * ppu;
        bool flipX = item.flipX != mirrored, flipY = item.flipY;
        SDL_Rect src = srcRect(uv, textureSize);
        if (impl.software && (flipX || flipY) && texture != impl.textures->white()) {
            // Draw from a mirrored copy: the same picture, without the software renderer's
            // costly mirroring on every copy. The texture part is mirrored with it.
            texture = impl.textures->mirrored({texture, textureSize}, flipX, flipY);
            if (flipX) src.x = textureSize.width - (src.x + src.w);
            if (flipY) src.y = textureSize.height - (src.y + src.h);
            flipX = flipY = false;
        }
        batch.copy(texture, src, {centre.x - w / 2, centre.y - h / 2, w, h}, turned ? degrees : 0, flipX,
                   flipY, toSdlColor(item.color));
        return;
    }
    if (item.flipX) std::swap(uv.u0, uv.u1);
    if (item.flipY) std::swap(uv.vTop, uv.vBottom);
    Vec2 corner[4] = {impl.toScreen(m.apply({local.x, local.y}).xy()),
                      impl.toScreen(m.apply({local.xMax(), local.y}).xy()),
                      impl.toScreen(m.apply({local.xMax(), local.yMax()}).xy()),
                      impl.toScreen(m.apply({local.x, local.yMax()}).xy())};
    Vec2 uvs[4] = {{uv.u0, uv.vBottom}, {uv.u1, uv.vBottom}, {uv.u1, uv.vTop}, {uv.u0, uv.vTop}};
    batch.use(texture);
    batch.quad(corner, uvs, toSdlColor(item.color));
}

void emitTiles(Impl& impl, const WorldItem& item, Uv uv, SDL_Texture* texture, PixelSize textureSize,
               TriangleBatch& batch) {
    const Rect& area = item.localRect;
    float tw = item.tileSize.x, th = item.tileSize.y;
    if (tw <= 0 || th <= 0) return;
    int cols = int(std::ceil(area.width / tw - 1e-4f)), rows = int(std::ceil(area.height / th - 1e-4f));
    if (cols <= 0 || rows <= 0) return;
    if (cols * rows > kMaxTiles) {
        // Too fine to tile: stretch once rather than draw thousands of specks.
        emitLocalQuad(impl, item, area, uv, texture, textureSize, batch);
        return;
    }
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < cols; ++i) {
            Rect t{area.x + i * tw, area.y + j * th, std::min(tw, area.xMax() - (area.x + i * tw)),
                   std::min(th, area.yMax() - (area.y + j * th))};
            // A cut tile shows the part of the sprite from its bottom-left corner.
            Uv part = uv;
            part.u1 = uv.u0 + (uv.u1 - uv.u0) * (t.width / tw);
            part.vTop = uv.vBottom + (uv.vTop - uv.vBottom) * (t.height / th);
            emitLocalQuad(impl, item, t, part, texture, textureSize, batch);
        }
}

struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0; // SDL coordinates (top-left origin)
    bool empty() const { return w <= 0 || h <= 0; }
};

PixelBox screenBox(Impl& impl, const Rect& local, const Affine2D& toWorld) {
    Vec2 c[4] = {impl.toScreen(toWorld.apply({local.x, local.y}).xy()),
                 impl.toScreen(toWorld.apply({local.xMax(), local.y}).xy()),
                 impl.toScreen(toWorld.apply({local.xMax(), local.yMax()}).xy()),
                 impl.toScreen(toWorld.apply({local.x, local.yMax()}).xy())};
    float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
    for (Vec2 p : c)
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    int left = std::max(0, int(std::floor(x0))), right = std::min(impl.size.width, int(std::ceil(x1)));
    int bottom = std::max(0, int(std::floor(y0))), top = std::min(impl.size.height, int(std::ceil(y1)));
    return {left, impl.size.height - top, right - left, top - bottom};
}

void clearBox(SDL_Renderer* r, const PixelBox& box) {
    SDL_Rect rect{box.x, box.y, box.w, box.h};
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    SDL_RenderFillRect(r, &rect);
}

void drawMasked(Impl& impl, const WorldItem& item, const std::vector<const MaskItem*>& masks) {
    SDL_Renderer* r = impl.renderer;
    PixelBox box = screenBox(impl, item.localRect, item.toWorld);
    if (box.empty()) return;
    if (!impl.maskLayer) impl.maskLayer = impl.makeTarget(impl.size);
    if (!impl.maskCoverage) impl.maskCoverage = impl.makeTarget(impl.size);
    if (!impl.maskResult) impl.maskResult = impl.makeTarget(impl.size, true);
    if (!impl.maskLayer || !impl.maskCoverage || !impl.maskResult) return;

    // The item alone, its own pixels copied as they are (no blending with the cleared box).
    SDL_SetRenderTarget(r, impl.maskLayer);
    clearBox(r, box);
    {
        // Replace rather than blend: the layer must hold the item's own alpha. The renderer
        // takes a texture's blend mode when a draw is queued, so set it first.
        SDL_Texture* t = nullptr;
        if (item.kind == WorldItemKind::Sprite) {
            const sdl::Textures::Entry* e = item.sprite ? impl.textures->get(*item.sprite) : nullptr;
            t = e ? e->texture : impl.textures->white();
        }
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        TriangleBatch batch(r, impl.size.height);
        emitWorldItem(impl, item, batch);
        batch.flush();
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }

    // The union of the masks' shapes.
    SDL_SetRenderTarget(r, impl.maskCoverage);
    clearBox(r, box);
    float cutoff = 1;
    {
        TriangleBatch batch(r, impl.size.height);
        for (const MaskItem* m : masks) {
            cutoff = std::min(cutoff, m->alphaCutoff);
            WorldItem shape;
            shape.sprite = m->sprite;
            shape.toWorld = m->toWorld;
            shape.localRect = m->localRect;
            const sdl::Textures::Entry* e = m->sprite ? impl.textures->get(*m->sprite) : nullptr;
            if (m->sprite && !e) continue;
            const sdl::Textures::Entry& use = e ? *e : impl.textures->whiteEntry();
            emitLocalQuad(impl, shape, m->localRect, e ? spriteUv(*m->sprite, e->size) : Uv{0, 1, 0, 1},
                          use.texture, use.size, batch);
        }
    }

    size_t n = size_t(box.w) * box.h;
    impl.layerPixels.resize(n);
    impl.coveragePixels.resize(n);
    SDL_Rect rect{box.x, box.y, box.w, box.h};
    SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_ARGB8888, impl.coveragePixels.data(), box.w * 4);
    SDL_SetRenderTarget(r, impl.maskLayer);
    SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_ARGB8888, impl.layerPixels.data(), box.w * 4);

    Uint32 threshold = Uint32(std::lround(std::max(cutoff, 1.0f / 255) * 255));
    bool inside = item.maskInteraction == SpriteMaskInteraction::VisibleInsideMask;
    for (size_t i = 0; i < n; ++i) {
        bool covered = (impl.coveragePixels[i] >> 24) >= threshold;
        if (covered != inside) impl.layerPixels[i] = 0;
    }
    SDL_UpdateTexture(impl.maskResult, &rect, impl.layerPixels.data(), box.w * 4);
    SDL_SetRenderTarget(r, impl.worldTarget);
    SDL_SetTextureBlendMode(impl.maskResult, SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(r, impl.maskResult, &rect, &rect);
    ++impl.stats.maskedItems;
}

} // namespace

void emitWorldItem(Impl& impl, const WorldItem& item, TriangleBatch& batch) {
    if (item.kind == WorldItemKind::Figure) {
        emitFigure(impl, item, batch);
        return;
    }
    const Textures::Entry* e = item.sprite ? impl.textures->get(*item.sprite) : nullptr;
    if (item.sprite && !e) return; // missing picture: logged once by the cache
    const Textures::Entry& use = e ? *e : impl.textures->whiteEntry();
    Uv uv = item.sprite ? spriteUv(*item.sprite, use.size) : Uv{0, 1, 0, 1};
    if (item.drawMode == SpriteDrawMode::Tiled)
        emitTiles(impl, item, uv, use.texture, use.size, batch);
    else
        emitLocalQuad(impl, item, item.localRect, uv, use.texture, use.size, batch);
}

void drawWorld(Impl& impl, const RenderList& frame) {
    TriangleBatch batch(impl.renderer, impl.size.height);
    std::vector<const MaskItem*> masks;
    for (const WorldItem& item : frame.world) {
        ++impl.stats.worldItems;
        if (item.maskInteraction != SpriteMaskInteraction::None) {
            masks.clear();
            for (const MaskItem& m : frame.masks)
                if (m.affects(item.sortingLayer, item.sortingOrder)) masks.push_back(&m);
            if (masks.empty()) {
                // Inside no mask there is nothing to show; outside every mask is everywhere.
                if (item.maskInteraction == SpriteMaskInteraction::VisibleInsideMask) continue;
            } else {
                batch.flush();
                drawMasked(impl, item, masks);
                continue;
            }
        }
        emitWorldItem(impl, item, batch);
    }
}

} // namespace engine::sdl
