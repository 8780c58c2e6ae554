/*
 * Animates a sprite as a stack of shifted strips. Update moves the phase on, and emitDraws
 * combines it with the material's values to place and tint one world item per band. The cut
 * sprites are cached between draws, because only the offset and colour change from frame to frame.
 * Changing the sprite or the band count must drop that cache.
 */
#include "engine/render/effects/WaterSurface.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// How much a crest lightens its band: enough to read as a glint, not as stripes.
constexpr float kCrestLight = 0.10f;
// A band count past this is a typo and would cost a quad each.
constexpr int kMaxBands = 512;
} // namespace

WaterMaterial::WaterMaterial() {
    floats_["_WaveSpeed"] = 1;
    floats_["_WaveAmount"] = 0.1f;
    floats_["_WaveFrequency"] = 10;
}

float WaterMaterial::GetFloat(const std::string& name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

void WaterSurfaceRenderer::setBands(int bands) {
    bands_ = std::clamp(bands, 1, kMaxBands);
    // The cache test in bandSprites compares the pixel rectangle but not the count. Without this
    // clear, a raised count would make emitDraws index past the old list.
    bandSprites_.clear();
}

void WaterSurfaceRenderer::Update() {
    float speed = material_.GetFloat("_WaveSpeed", 1);
    // A NaN or infinite speed would leave phase_ NaN for good, since each frame adds to the last
    // value; skipping the step just holds the water still.
    if (!std::isfinite(speed)) return;
    // Kept within one turn so the phase never loses precision in a long session.
    phase_ = std::fmod(phase_ + speed * time().deltaTime, 2 * kPi);
}

float WaterSurfaceRenderer::offsetAt(float v, float spriteWidth) const {
    float amount = material_.GetFloat("_WaveAmount", 0.1f);
    float frequency = material_.GetFloat("_WaveFrequency", 10);
    if (!std::isfinite(amount) || !std::isfinite(frequency)) return 0;
    // An amount of 0.1 on a sprite 4 units wide moves a band at most 0.4 units either way.
    return amount * spriteWidth * std::sin(v * frequency + phase_);
}

const std::vector<SpritePtr>& WaterSurfaceRenderer::bandSprites(const Rect& pixels) const {
    if (!bandSprites_.empty() && bandPixels_.x == pixels.x && bandPixels_.y == pixels.y &&
        bandPixels_.width == pixels.width && bandPixels_.height == pixels.height)
        return bandSprites_;
    bandSprites_.clear();
    bandPixels_ = pixels;
    float step = pixels.height / float(bands_);
    // Bands count up from pixels.y as emitDraws counts up from local.y, so band i shows the slice
    // that belongs at its height.
    for (int i = 0; i < bands_; ++i) {
        auto band = std::make_shared<Sprite>(*sprite_);
        band->rect = {pixels.x, pixels.y + step * float(i), pixels.width, step};
        bandSprites_.push_back(std::move(band));
    }
    return bandSprites_;
}

void WaterSurfaceRenderer::emitDraws(std::vector<WorldItem>& out, TextureInfo* info) const {
    if (!sprite_ || color_.a <= 0) return;
    Rect local = spriteLocalRect(*sprite_, info, false, false);
    Rect pixels = spritePixelRect(*sprite_, info);
    if (local.width <= 0 || local.height <= 0) return;
    // Without a usable pixel rectangle there is nothing to slice, so each band draws the whole
    // sprite squeezed into its strip.
    bool solid = sprite_->isSolid() || pixels.width <= 0 || pixels.height <= 0;
    Affine2D toWorld = transform().localToWorld();
    const std::vector<SpritePtr>* parts = solid ? nullptr : &bandSprites(pixels);
    float bandHeight = local.height / float(bands_);
    for (int i = 0; i < bands_; ++i) {
        float v = (float(i) + 0.5f) / float(bands_);
        WorldItem w;
        w.sprite = parts ? (*parts)[size_t(i)] : sprite_;
        w.toWorld = toWorld;
        w.depth = toWorld.tz;
        w.localRect = {local.x + offsetAt(v, local.width), local.y + bandHeight * float(i), local.width,
                       bandHeight};
        // Crests catch the light: the band's brightness follows the same wave a quarter turn on.
        float crest = 0.5f + 0.5f * std::sin(v * material_.GetFloat("_WaveFrequency", 10) + phase_ + kPi / 2);
        // A non-finite frequency ends up here; 0.5 makes light exactly 1, the plain colour.
        if (!std::isfinite(crest)) crest = 0.5f;
        // Runs from 0.95 in a trough to 1.05 at a crest, so a white surface is clipped at 1 and
        // only its troughs show.
        float light = 1 + kCrestLight * (crest - 0.5f);
        w.color = {std::min(1.0f, color_.r * light), std::min(1.0f, color_.g * light),
                   std::min(1.0f, color_.b * light), color_.a};
        out.push_back(std::move(w));
    }
}

} // namespace engine
