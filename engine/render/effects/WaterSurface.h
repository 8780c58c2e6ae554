// A water surface: draws its sprite in thin horizontal bands, each pushed sideways by a
// travelling sine wave and lightened at the wave's crests, so a still picture of water ripples.
// Everything is ordinary world items, so the window and offscreen screenshots draw it alike.
//
// The look is set through a small material of named float properties, as a water shader's
// would be:
//   "_WaveSpeed"      radians of wave phase per second (default 1)
//   "_WaveAmount"     sideways push at a crest, as a fraction of the sprite's width (default 0.1)
//   "_WaveFrequency"  radians of wave phase from the sprite's bottom to its top (default 10)
// A band whose centre is at v (0 bottom .. 1 top) moves sideways by
//   _WaveAmount x width x sin(v x _WaveFrequency + phase),
// as a water shader moves its texture coordinates.
// Unknown names are kept (a later look may read them) and read back as set.
//
// The wave's phase advances with scaled game time in Update, so a paused game (time scale 0)
// holds the water still and headless runs are repeatable frame by frame.
#pragma once

#include "engine/render/CustomRenderer.h"
#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

class WaterMaterial {
public:
    WaterMaterial();
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    // `fallback` when the property was never set.
    float GetFloat(const std::string& name, float fallback = 0) const;
    bool HasProperty(const std::string& name) const { return floats_.count(name) > 0; }

private:
    std::map<std::string, float> floats_;
};

class WaterSurfaceRenderer final : public CustomRenderer {
    ENGINE_COMPONENT(WaterSurfaceRenderer)

public:
    // How many bands the sprite is cut into: more is smoother and costs one quad each.
    static constexpr int kDefaultBands = 48;

    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr sprite) {
        sprite_ = std::move(sprite);
        bandSprites_.clear();
    }
    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    int bands() const { return bands_; }
    void setBands(int bands);

    // The surface's own material: set by whoever drives the water, read at every draw.
    WaterMaterial& material() { return material_; }
    const WaterMaterial& material() const { return material_; }
    // Phase of the wave now (radians); advanced by Update.
    float phase() const { return phase_; }
    // Sideways offset (local units) of the band whose centre is at `v` (0 bottom .. 1 top).
    float offsetAt(float v, float spriteWidth) const;

    void Update() override;
    void emitDraws(std::vector<WorldItem>& out, TextureInfo* info) const override;

private:
    const std::vector<SpritePtr>& bandSprites(const Rect& pixels) const;

    SpritePtr sprite_;
    Color color_ = Color::white();
    int bands_ = kDefaultBands;
    WaterMaterial material_;
    float phase_ = 0;
    // The bands of sprite_, made once per sprite and texture size.
    mutable std::vector<SpritePtr> bandSprites_;
    mutable Rect bandPixels_{};
};

} // namespace engine
