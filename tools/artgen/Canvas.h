// A raster picture being drawn: floating-point RGBA with premultiplied alpha, so that blending,
// blurring and scaling stay free of dark fringes. Pixel (0, 0) is the top-left corner; a pixel's
// centre is at (x + 0.5, y + 0.5). Everything here is deterministic: the same calls give the same bits.
#pragma once

#include "Color.h"

#include <cstdint>
#include <vector>

namespace artgen {

class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }

    // Premultiplied pixel, 4 floats.
    float* at(int x, int y) { return &data_[(size_t(y) * width_ + x) * 4]; }
    const float* at(int x, int y) const { return &data_[(size_t(y) * width_ + x) * 4]; }
    float alpha(int x, int y) const { return data_[(size_t(y) * width_ + x) * 4 + 3]; }

    void clear(Color c = Color::transparent());

    // Source-over of a straight-alpha colour with the given coverage (0 .. 1).
    void blend(int x, int y, Color c, float coverage) {
        float a = c.a * coverage;
        if (a <= 0.0f) return;
        float* p = at(x, y);
        float k = 1.0f - a;
        p[0] = c.r * a + p[0] * k;
        p[1] = c.g * a + p[1] * k;
        p[2] = c.b * a + p[2] * k;
        p[3] = a + p[3] * k;
    }

    // Source-over of another canvas placed with its top-left corner at (dx, dy) whole pixels.
    void draw(const Canvas& src, int dx, int dy, float opacity = 1.0f);
    // The same, but `src` is placed under what is already here (destination-over).
    void drawUnder(const Canvas& src, int dx, int dy, float opacity = 1.0f);
    // Multiplies every pixel's alpha (and premultiplied colour) by the other canvas's alpha at the
    // same place: keeps this picture only where `mask` is opaque.
    void maskBy(const Canvas& mask);

    // A copy scaled by an area filter (box average when shrinking, bilinear when growing).
    Canvas scaled(int newWidth, int newHeight) const;

    // The bounding box of pixels with alpha above `threshold`; all zero when nothing is there.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0; // x1, y1 exclusive
    };
    Box opaqueBounds(float threshold = 1.0f / 255.0f) const;

    // 8-bit straight-alpha RGBA rows, top row first: what PNG files hold.
    std::vector<uint8_t> toRgba8() const;

private:
    int width_ = 0, height_ = 0;
    std::vector<float> data_;
};

} // namespace artgen
