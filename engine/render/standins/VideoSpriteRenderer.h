// Draws a frame-sequence video (engine/audio/VideoPlayer.h) on the same object: the
// player's current frame as a sprite, with this renderer's colour, pivot, density, flips
// and sorting (animated wallpapers, cut-scenes in the world). Each frame's sprite is made
// once and kept; its picture is decoded by the backend when it is first shown.
#pragma once

#include "engine/render/CustomRenderer.h"
#include "engine/render/Sprite.h"

#include <map>
#include <string>

namespace engine {

class VideoSpriteRenderer final : public CustomRenderer {
    ENGINE_COMPONENT(VideoSpriteRenderer)

public:
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot) { pivot_ = pivot; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    void setPixelsPerUnit(float ppu) { pixelsPerUnit_ = ppu > 0 ? ppu : 100; }
    // Frames come from this bundle; empty: the resource folders.
    const std::string& bundle() const { return bundle_; }
    void setBundle(std::string bundle) { bundle_ = std::move(bundle); }
    bool flipX() const { return flipX_; }
    void setFlipX(bool f) { flipX_ = f; }
    SpriteMaskInteraction maskInteraction() const { return mask_; }
    void setMaskInteraction(SpriteMaskInteraction m) { mask_ = m; }

    // The sprite of the frame showing now, or null without a player or a clip.
    SpritePtr currentSprite() const;

    void emitDraws(std::vector<WorldItem>& out, TextureInfo* info) const override;

private:
    Color color_ = Color::white();
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100;
    std::string bundle_;
    bool flipX_ = false;
    SpriteMaskInteraction mask_ = SpriteMaskInteraction::None;
    mutable std::map<std::string, SpritePtr> frames_;
};

} // namespace engine
