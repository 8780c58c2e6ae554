// A sprite: a rectangle of a texture with a pivot and a pixel density, shared by every
// renderer and image that shows it (std::shared_ptr<const Sprite>). A sprite never owns
// pixels; the backend decodes its texture on first draw and keeps it cached.
//
// Where the texture comes from:
//   bundle empty      `texture` is a resource path ("Images/furniture/sofa", extension optional)
//   bundle "furnitures"  `texture` is an asset of that zip bundle ("sofa")
//   texture empty     a plain white rectangle of `size` pixels, tinted by the renderer's colour
//                     (test fixtures, placeholder shapes, solid panels)
//   pixels set        a picture painted in memory (PixelTexture), kept up to date as it changes
#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {

class PixelTexture;

// Integer size in pixels.
struct PixelSize {
    int width = 0, height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
    constexpr bool empty() const { return width <= 0 || height <= 0; }
};

// Left, bottom, right, top insets in pixels that stay unscaled when an image is drawn
// sliced (panels and buttons stretch their middle only).
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const SpriteBorder&) const = default;
    constexpr bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

struct Sprite {
    std::string name;    // for logs and tests; defaults to the texture path
    std::string texture; // resource path or bundle asset; empty: a white rectangle
    std::string bundle;  // asset bundle holding `texture`; empty: the resource folders
    // Sub-rectangle of the texture in pixels, origin at the texture's bottom-left. Empty: all.
    Rect rect{};
    Vec2 pivot{0.5f, 0.5f};    // 0..1 across the rect, (0,0) bottom-left
    float pixelsPerUnit = 100; // art pixels per world unit
    SpriteBorder border{};
    // The texture's size when known without decoding it (set by whoever built the sprite,
    // or by the null backend's tests); a TextureInfo provider overrides it.
    PixelSize textureSize{};
    // A picture painted in memory instead of a file; `texture` and `bundle` stay empty.
    std::shared_ptr<const PixelTexture> pixels;

    // A sprite of a whole texture, pivot at the centre.
    static std::shared_ptr<const Sprite> fromTexture(std::string texture, std::string bundle = {},
                                                     float pixelsPerUnit = 100);
    // A white rectangle of `size` pixels (tinted when drawn).
    static std::shared_ptr<const Sprite> solid(PixelSize size, Vec2 pivot = {0.5f, 0.5f},
                                               float pixelsPerUnit = 100);
    // A sprite of a whole picture painted in memory, pivot at the centre.
    static std::shared_ptr<const Sprite> fromPixels(std::shared_ptr<const PixelTexture> pixels,
                                                    std::string name = "pixels", float pixelsPerUnit = 100);

    bool isSolid() const { return texture.empty() && !pixels; }
    // Identifies the texture in caches: "bundle:asset", the resource path, or the painted
    // picture's own key.
    std::string textureKey() const;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// Answers a texture's size in pixels. The SDL backend reads picture headers through the
// storage seam; without a provider the size stored on the sprite is used.
class TextureInfo {
public:
    virtual ~TextureInfo() = default;
    // The size of the sprite's whole texture, or nothing when it cannot be found or read.
    virtual std::optional<PixelSize> textureSize(const Sprite& sprite) = 0;
};

// The sprite's rectangle in texture pixels: its own rect, else the whole texture (asked of
// `info` when given, else the size stored on the sprite). Empty when nothing is known.
Rect spritePixelRect(const Sprite& sprite, TextureInfo* info);

// Size in world units (rect size / pixelsPerUnit).
Vec2 spriteWorldSize(const Sprite& sprite, TextureInfo* info);

} // namespace engine
