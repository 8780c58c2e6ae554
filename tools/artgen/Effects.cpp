/*
 * Changes a canvas in place without resizing it. The outline and the shadow each build a second
 * canvas from the layer's alpha and slide it underneath, so the drawn shapes stay on top; the
 * shadow also runs through the blur. Both read the alpha as it is at the call, so order matters: a
 * shadow made after an outline includes that outline. Whatever would fall beyond the canvas edge
 * is lost.
 */
#include "Effects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen::effects {
namespace {

// The sum starts with samples 0 to r, then each step adds the sample entering the window and drops
// the one leaving it, so the cost per sample does not grow with r. `in` and `out` must not
// overlap, because the dropped sample is read after its output has been written.
void boxBlurLine(const float* in, float* out, int n, int stride, int r) {
    // Running sum over a window of 2r + 1 samples, edges clamped to transparent.
    float acc[4] = {0, 0, 0, 0};
    // The divisor stays the same at the edges, so values fade there: with r = 1, a line of ones
    // starts with 2/3.
    float norm = 1.0f / float(2 * r + 1);
    for (int i = -r; i <= r; ++i)
        if (i >= 0 && i < n)
            for (int c = 0; c < 4; ++c)
                acc[c] += in[size_t(i) * stride + c];
    for (int i = 0; i < n; ++i) {
        for (int c = 0; c < 4; ++c)
            out[size_t(i) * stride + c] = acc[c] * norm;
        int add = i + r + 1, sub = i - r;
        if (add < n)
            for (int c = 0; c < 4; ++c)
                acc[c] += in[size_t(add) * stride + c];
        if (sub >= 0)
            for (int c = 0; c < 4; ++c)
                acc[c] -= in[size_t(sub) * stride + c];
    }
}

} // namespace

void blur(Canvas& canvas, int radius) {
    if (radius <= 0 || canvas.empty()) return;
    int w = canvas.width(), h = canvas.height();
    // Sized for the longer side, so the same two buffers serve rows and columns.
    std::vector<float> line(size_t(std::max(w, h)) * 4), out(size_t(std::max(w, h)) * 4);
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            std::copy(canvas.at(0, y), canvas.at(0, y) + size_t(w) * 4, line.begin());
            boxBlurLine(line.data(), out.data(), w, 4, radius);
            std::copy(out.begin(), out.begin() + size_t(w) * 4, canvas.at(0, y));
        }
        for (int x = 0; x < w; ++x) {
            // A column's pixels are gathered side by side first, so the line blur can run with the
            // same stride of 4 as for rows.
            for (int y = 0; y < h; ++y)
                std::copy(canvas.at(x, y), canvas.at(x, y) + 4, &line[size_t(y) * 4]);
            boxBlurLine(line.data(), out.data(), h, 4, radius);
            for (int y = 0; y < h; ++y)
                std::copy(&out[size_t(y) * 4], &out[size_t(y) * 4] + 4, canvas.at(x, y));
        }
    }
}

void outline(Canvas& layer, float radius, Color color) {
    if (layer.empty() || radius <= 0) return;
    int w = layer.width(), h = layer.height();
    int r = int(std::ceil(radius));
    // Disc offsets with a soft last pixel, so the outline's outer edge is anti-aliased too.
    struct Tap {
        int dx, dy;
        float weight;
    };
    std::vector<Tap> taps;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            float d = std::sqrt(float(dx * dx + dy * dy));
            // With radius 2, a distance of 1 weighs 1, exactly 2 weighs 0.5 and sqrt(5) about
            // 0.26; from 2.5 on the offset is dropped.
            float wgt = std::clamp(radius + 0.5f - d, 0.0f, 1.0f);
            if (wgt > 0) taps.push_back({dx, dy, wgt});
        }
    Canvas band(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float a = 0;
            for (auto& t : taps) {
                int sx = x + t.dx, sy = y + t.dy;
                if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                // The strongest neighbour wins instead of a sum, so many faint neighbours cannot
                // add up to a solid band. Nothing can beat full alpha, hence the early exit.
                a = std::max(a, layer.alpha(sx, sy) * t.weight);
                if (a >= 1.0f) break;
            }
            if (a > 0) band.blend(x, y, color, a);
        }
    layer.drawUnder(band, 0, 0);
}

void dropShadow(Canvas& layer, int dx, int dy, int blurRadius, Color color) {
    if (layer.empty()) return;
    Canvas shadow(layer.width(), layer.height());
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x) {
            // Looks back to the source pixel: with dx = 3, column 3 takes the alpha of column 0
            // and columns 0 to 2 stay empty.
            int sx = x - dx, sy = y - dy;
            if (sx < 0 || sy < 0 || sx >= layer.width() || sy >= layer.height()) continue;
            shadow.blend(x, y, color, layer.alpha(sx, sy));
        }
    blur(shadow, blurRadius);
    layer.drawUnder(shadow, 0, 0);
}

} // namespace artgen::effects
