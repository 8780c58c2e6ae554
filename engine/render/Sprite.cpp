/*
 * Builds shared sprites from a texture path, a plain size or a painted picture, and works out
 * their size in pixels and world units. spriteWorldSize relies on spritePixelRect, so both follow
 * the same order of size sources.
 */
#include "engine/render/Sprite.h"

#include "engine/render/PixelTexture.h"

namespace engine {

std::shared_ptr<const Sprite> Sprite::fromTexture(std::string texture, std::string bundle,
                                                  float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    // Copied before the next line moves the string away.
    s->name = texture;
    s->texture = std::move(texture);
    s->bundle = std::move(bundle);
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

std::shared_ptr<const Sprite> Sprite::solid(PixelSize size, Vec2 pivot, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->name = "solid";
    s->textureSize = size;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

std::shared_ptr<const Sprite> Sprite::fromPixels(std::shared_ptr<const PixelTexture> pixels, std::string name,
                                                 float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    // Read before pixels is moved from; a null picture leaves the size empty.
    if (pixels) s->textureSize = {pixels->image().width, pixels->image().height};
    s->pixels = std::move(pixels);
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

std::string Sprite::textureKey() const {
    if (pixels) return pixels->key();
    return bundle.empty() ? texture : bundle + ":" + texture;
}

Rect spritePixelRect(const Sprite& sprite, TextureInfo* info) {
    if (sprite.rect.width > 0 && sprite.rect.height > 0) return sprite.rect;
    PixelSize size = sprite.textureSize;
    // A painted picture's current size wins over the stored one, so a resized picture is measured
    // correctly.
    if (sprite.pixels)
        size = {sprite.pixels->image().width, sprite.pixels->image().height};
    else if (info && !sprite.isSolid())
        if (auto known = info->textureSize(sprite)) size = *known;
    if (size.empty()) return {};
    return {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
}

Vec2 spriteWorldSize(const Sprite& sprite, TextureInfo* info) {
    Rect r = spritePixelRect(sprite, info);
    // A density of zero or less falls back to 100, avoiding division by zero: 200 pixels then
    // measure 2 units.
    float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : 100;
    return {r.width / ppu, r.height / ppu};
}

} // namespace engine
