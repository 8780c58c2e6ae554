// A picture in memory: 8-bit straight-alpha RGBA, rows stored top row first (as PNG files
// and screens store them). Captured frames and generated textures use it; pixel() reads
// with the engine's bottom-left origin so tests can use screen coordinates.
#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
    // Average of the three colour channels, 0..255: how bright a pixel looks.
    constexpr float brightness() const { return (r + g + b) / 3.0f; }
};

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba; // width * height * 4, top row first

    Image() = default;
    Image(int w, int h, Rgba8 fill = {})
        : width(w)
        , height(h)
        , rgba(size_t(w) * h * 4) {
        for (int i = 0; i < w * h; ++i)
            setIndex(i, fill);
    }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    // (x, y) from the bottom-left corner.
    Rgba8 pixel(int x, int y) const {
        if (!contains(x, y)) return {};
        size_t i = (size_t(height - 1 - y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    void setPixel(int x, int y, Rgba8 p) {
        if (contains(x, y)) setIndex((height - 1 - y) * width + x, p);
    }

private:
    void setIndex(int i, Rgba8 p) {
        rgba[size_t(i) * 4] = p.r, rgba[size_t(i) * 4 + 1] = p.g;
        rgba[size_t(i) * 4 + 2] = p.b, rgba[size_t(i) * 4 + 3] = p.a;
    }
};

} // namespace engine
