// What is left of an erase-to-reveal cover, pixel by pixel, and the brush that rubs it
// away. Pure data: no scene, no drawing (ScratchCard shows it and feeds it the pointer).
//
// Each mask pixel holds how much cover is left, 255 (whole) to 0 (gone). A brush is a
// small grid of strengths 0..255; stamping it at a point takes away that share of what
// is left under each of its pixels (cover' = cover x (255 - strength) / 255, rounded down,
// so repeated rubbing always reaches 0). A stroke stamps the brush along a segment at a
// fixed spacing, so a fast swipe leaves an unbroken band.
//
// The uncovered fraction is 1 - (cover left) / (cover at the start), kept up to date by
// every stamp from the pixels it changed: reading it costs nothing. recount() computes it
// again from every pixel.
#pragma once

#include "engine/base/Math.h"
#include "engine/render/Image.h"
#include "engine/render/PixelTexture.h"

#include <cstdint>
#include <vector>

namespace engine::ui {

struct ScratchBrush {
    int width = 0, height = 0;
    std::vector<uint8_t> strength; // width * height, bottom row first

    bool empty() const { return width <= 0 || height <= 0; }
    uint8_t at(int x, int y) const { return strength[size_t(y) * width + x]; }

    // A round brush `diameter` pixels across: full strength out to `hardness` (0..1) of the
    // radius, then fading smoothly to nothing at the rim. Diameters below 1 give one pixel.
    static ScratchBrush round(float diameter, float hardness = 0.6f);
    // The alpha of a picture as strengths (a brush texture: chalk, a paw).
    static ScratchBrush fromAlpha(const engine::Image& image);
    // The same brush resampled to `diameter` pixels across its larger side.
    ScratchBrush scaledTo(float diameter) const;
};

class ScratchMask {
public:
    ScratchMask() = default;
    // A whole cover of w x h pixels (sizes below 1 become 1).
    ScratchMask(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return cover_.empty(); }
    // Cover left at (x, y), bottom-left origin; 0 outside.
    uint8_t coverAt(int x, int y) const;

    // Stamps `brush` centred on `centre` (mask pixels, may lie partly or wholly outside).
    // Returns the pixels it changed (empty when none).
    PixelRect stamp(const ScratchBrush& brush, Vec2 centre);
    // Stamps along from..to every `spacing` pixels (at least one pixel apart), `from`
    // excluded when `skipStart` (it was stamped by the stroke before), `to` always included.
    PixelRect stroke(const ScratchBrush& brush, Vec2 from, Vec2 to, float spacing, bool skipStart = true);
    // Takes the rest of the cover away (the picture is complete) or puts it all back.
    void clearAll();
    void reset();

    // 0 (all covered) .. 1 (all gone), from the running total.
    float uncoveredFraction() const;
    // The same from every pixel; also corrects the running total.
    float recount();

    const std::vector<uint8_t>& cover() const { return cover_; } // width * height, bottom row first

private:
    int width_ = 0, height_ = 0;
    std::vector<uint8_t> cover_;
    int64_t coverLeft_ = 0; // sum of cover_
};

} // namespace engine::ui
