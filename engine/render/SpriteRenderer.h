// Draws a sprite in the world at its object's transform. Renderers are drawn in order of
// sorting layer, then sorting order (higher covers lower), then depth (larger z is farther
// and drawn first), then scene order. Inactive objects, disabled renderers, renderers
// without a sprite and fully transparent ones are not drawn.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode {
    Simple, // the sprite once, at its own size
    Tiled,  // the sprite repeated over size() (scrolling backgrounds), anchored at the pivot
};

// How a renderer meets the sprite masks whose range includes its sorting order.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Component {
    ENGINE_COMPONENT(SpriteRenderer)

public:
    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    const Color& color() const { return color_; }
    void setColor(const Color& color) { color_ = color; }
    // Mirrors the sprite about its pivot.
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip) { flipY_ = flip; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    // Layers are drawn in ascending value before sorting order is looked at (0: Default).
    int sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(int layer) { sortingLayer_ = layer; }
    SpriteDrawMode drawMode() const { return drawMode_; }
    void setDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    // Tiled mode: the area covered, in local world units. Simple mode ignores it.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }
    SpriteMaskInteraction maskInteraction() const { return maskInteraction_; }
    void setMaskInteraction(SpriteMaskInteraction m) { maskInteraction_ = m; }

    // The drawn rectangle in the object's local space (world units, before its transform),
    // flips applied. Empty when there is no sprite or its size is unknown.
    Rect localRect() const;
    // Axis-aligned world bounds of the drawn rectangle (rotation and scale included).
    Rect bounds() const;

protected:
    void joinRegistries() override;

private:
    SpritePtr sprite_;
    Color color_ = Color::white();
    bool flipX_ = false, flipY_ = false;
    int sortingOrder_ = 0;
    int sortingLayer_ = 0;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vec2 size_{1, 1};
    SpriteMaskInteraction maskInteraction_ = SpriteMaskInteraction::None;
};

// The world-space bounding box of `local` under `toWorld`.
Rect transformedBounds(const Rect& local, const struct Affine2D& toWorld);

// The local rectangle a sprite covers: its world size placed by its pivot, mirrored about
// the pivot by the flips. `size` replaces the sprite's own size when given (tiled mode).
Rect spriteLocalRect(const Sprite& sprite, class TextureInfo* info, bool flipX, bool flipY,
                     const Vec2* size = nullptr);

} // namespace engine
