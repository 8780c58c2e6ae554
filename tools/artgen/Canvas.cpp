/*
 * Composites, masks, resamples and measures pictures held as premultiplied floats, and converts
 * them to 8-bit straight alpha at the very end. Because colour is already multiplied by alpha,
 * each operation treats the four channels alike and can sum or average them directly. Placing one
 * canvas on another clips to the target, so offsets may be negative or reach past the edge. The
 * pixel accessors don't check bounds, so the loops here must keep to the canvas size.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace artgen {

// Negative sizes become 0, which gives an empty canvas. The product starts as size_t so that a
// large picture doesn't overflow int, and the zero fill means fully transparent.
Canvas::Canvas(int width, int height)
    : width_(std::max(0, width))
    , height_(std::max(0, height))
    , data_(size_t(width_) * height_ * 4, 0.0f) {}

void Canvas::clear(Color c) {
    for (size_t i = 0; i < data_.size(); i += 4) {
        data_[i] = c.r * c.a;
        data_[i + 1] = c.g * c.a;
        data_[i + 2] = c.b * c.a;
        data_[i + 3] = c.a;
    }
}

void Canvas::draw(const Canvas& src, int dx, int dy, float opacity) {
    for (int y = std::max(0, dy); y < std::min(height_, dy + src.height()); ++y)
        for (int x = std::max(0, dx); x < std::min(width_, dx + src.width()); ++x) {
            const float* s = src.at(x - dx, y - dy);
            // Opacity has to scale colour and alpha alike to keep the pixel premultiplied. White
            // at alpha 0.5 over opaque black gives 0.5 + 0 * 0.5 = 0.5 grey with alpha 0.5 + 0.5 =
            // 1.
            float a = s[3] * opacity;
            if (a <= 0.0f) continue;
            float* d = at(x, y);
            float k = 1.0f - a;
            for (int c = 0; c < 3; ++c)
                d[c] = s[c] * opacity + d[c] * k;
            d[3] = a + d[3] * k;
        }
}

void Canvas::drawUnder(const Canvas& src, int dx, int dy, float opacity) {
    for (int y = std::max(0, dy); y < std::min(height_, dy + src.height()); ++y)
        for (int x = std::max(0, dx); x < std::min(width_, dx + src.width()); ++x) {
            const float* s = src.at(x - dx, y - dy);
            float* d = at(x, y);
            // The share still uncovered here: at alpha 0.75 the source adds a quarter of itself,
            // and an opaque pixel stays as it is.
            float k = 1.0f - d[3];
            if (k <= 0.0f) continue;
            for (int c = 0; c < 4; ++c)
                d[c] += s[c] * opacity * k;
        }
}

void Canvas::maskBy(const Canvas& mask) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // Places beyond the mask's edge count as transparent, so a smaller mask erases the
            // rest of the picture.
            float m = (x < mask.width() && y < mask.height()) ? mask.alpha(x, y) : 0.0f;
            float* d = at(x, y);
            for (int c = 0; c < 4; ++c)
                d[c] *= m;
        }
}

Canvas Canvas::scaled(int newWidth, int newHeight) const {
    Canvas out(newWidth, newHeight);
    if (empty() || out.empty()) return out;
    float sx = float(width_) / float(newWidth), sy = float(height_) / float(newHeight);
    for (int y = 0; y < newHeight; ++y)
        for (int x = 0; x < newWidth; ++x) {
            float* d = out.at(x, y);
            // Both axes must shrink or stay equal for the box filter; a picture that shrinks one
            // way and grows the other goes through the bilinear branch.
            if (sx >= 1.0f && sy >= 1.0f) {
                // Box filter over the source area this pixel covers, with fractional edges.
                float x0 = x * sx, x1 = (x + 1) * sx, y0 = y * sy, y1 = (y + 1) * sy;
                float acc[4] = {0, 0, 0, 0}, total = 0;
                // Going from 5 to 2 columns, the first new pixel covers 0 to 2.5, so columns 0 and
                // 1 weigh 1 and column 2 weighs 0.5.
                for (int yy = int(y0); yy < std::min(height_, int(std::ceil(y1))); ++yy) {
                    float wy = std::min(y1, float(yy + 1)) - std::max(y0, float(yy));
                    for (int xx = int(x0); xx < std::min(width_, int(std::ceil(x1))); ++xx) {
                        float w = wy * (std::min(x1, float(xx + 1)) - std::max(x0, float(xx)));
                        const float* s = at(xx, yy);
                        for (int c = 0; c < 4; ++c)
                            acc[c] += s[c] * w;
                        total += w;
                    }
                }
                for (int c = 0; c < 4; ++c)
                    d[c] = total > 0 ? acc[c] / total : 0;
            } else {
                // Maps pixel centre to pixel centre. Growing from 2 to 4 columns, x = 1 lands on
                // 1.5 * 0.5 - 0.5 = 0.25, and x = 0 would land on -0.25, so it is clamped to the
                // edge.
                float fx = std::clamp((x + 0.5f) * sx - 0.5f, 0.0f, float(width_ - 1));
                float fy = std::clamp((y + 0.5f) * sy - 0.5f, 0.0f, float(height_ - 1));
                int ix = int(fx), iy = int(fy);
                int jx = std::min(ix + 1, width_ - 1), jy = std::min(iy + 1, height_ - 1);
                float tx = fx - ix, ty = fy - iy;
                for (int c = 0; c < 4; ++c) {
                    float top = at(ix, iy)[c] * (1 - tx) + at(jx, iy)[c] * tx;
                    float bottom = at(ix, jy)[c] * (1 - tx) + at(jx, jy)[c] * tx;
                    d[c] = top * (1 - ty) + bottom * ty;
                }
            }
        }
    return out;
}

Canvas::Box Canvas::opaqueBounds(float threshold) const {
    // The box starts inside out, so the first pixel found sets all four sides; if none is found x1
    // stays 0 and the test below returns the zero box.
    Box b{width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (alpha(x, y) > threshold) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x + 1);
                b.y1 = std::max(b.y1, y + 1);
            }
    if (b.x1 <= b.x0) return {};
    return b;
}

std::vector<uint8_t> Canvas::toRgba8() const {
    std::vector<uint8_t> out(size_t(width_) * height_ * 4);
    auto q = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (size_t i = 0, n = size_t(width_) * height_; i < n; ++i) {
        const float* p = &data_[i * 4];
        float a = std::clamp(p[3], 0.0f, 1.0f);
        // Such an alpha would round to 0 in 8 bits anyway, and leaving early also avoids dividing
        // by zero below.
        if (a <= 0.5f / 255.0f) {
            out[i * 4] = out[i * 4 + 1] = out[i * 4 + 2] = out[i * 4 + 3] = 0;
            continue;
        }
        out[i * 4] = q(p[0] / a);
        out[i * 4 + 1] = q(p[1] / a);
        out[i * 4 + 2] = q(p[2] / a);
        out[i * 4 + 3] = q(a);
    }
    return out;
}

} // namespace artgen
