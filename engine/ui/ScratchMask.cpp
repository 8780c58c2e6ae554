/*
 * Holds a grid of cover bytes that brushes wear down, with a running sum that changes alongside
 * the grid, so reading the fraction needs no scan. A stroke becomes a row of stamps, and stamp
 * does the rubbing: it lowers pixels, subtracts the same amount from the sum and returns the area
 * touched. clearAll and reset set grid and sum together.
 */
#include "engine/ui/ScratchMask.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

// Distances run from pixel centres to the middle of the grid. With diameter 4 and hardness 0.5 the
// full core has radius 1: pixel (1, 1) is 0.71 away and gets 255, (0, 1) is 1.58 away and gets 97,
// the corners at 2.12 get 0.
ScratchBrush ScratchBrush::round(float diameter, float hardness) {
    ScratchBrush b;
    if (!(diameter >= 1)) diameter = 1; // also NaN
    diameter = std::min(diameter, 4096.0f);
    hardness = std::isfinite(hardness) ? std::clamp(hardness, 0.0f, 1.0f) : 0.6f;
    int size = std::max(1, int(std::ceil(diameter)));
    b.width = b.height = size;
    b.strength.assign(size_t(size) * size, 0);
    float radius = diameter / 2, centre = size / 2.0f, inner = radius * hardness;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = Vec2::distance({x + 0.5f, y + 0.5f}, {centre, centre});
            float s = 0;
            if (d <= inner)
                s = 1;
            else if (d < radius) {
                float t = (d - inner) / std::max(1e-3f, radius - inner);
                s = 1 - t * t * (3 - 2 * t); // smoothstep down to the rim
            }
            b.strength[size_t(y) * size + x] = uint8_t(std::lround(s * 255));
        }
    if (size == 1) b.strength[0] = 255;
    return b;
}

ScratchBrush ScratchBrush::fromAlpha(const engine::Image& image) {
    ScratchBrush b;
    if (image.empty()) return b;
    b.width = image.width, b.height = image.height;
    b.strength.resize(size_t(b.width) * b.height);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            b.strength[size_t(y) * b.width + x] = image.pixel(x, y).a;
    return b;
}

ScratchBrush ScratchBrush::scaledTo(float diameter) const {
    if (empty() || !(diameter >= 1)) return *this;
    float k = std::min(diameter, 4096.0f) / float(std::max(width, height));
    ScratchBrush b;
    b.width = std::max(1, int(std::lround(width * k)));
    b.height = std::max(1, int(std::lround(height * k)));
    b.strength.resize(size_t(b.width) * b.height);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) {
            // Takes the nearest source pixel. The clamp matters when a side was rounded up: a 10 x
            // 3 brush scaled to 15 is 5 rows high, and its row 4 maps to 4.5 / 1.5 = 3, one past
            // the last.
            int sx = std::min(width - 1, int((x + 0.5f) / k)), sy = std::min(height - 1, int((y + 0.5f) / k));
            b.strength[size_t(y) * b.width + x] = at(sx, sy);
        }
    return b;
}

ScratchMask::ScratchMask(int width, int height)
    : width_(std::max(1, width))
    , height_(std::max(1, height)) {
    reset();
}

uint8_t ScratchMask::coverAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return cover_[size_t(y) * width_ + x];
}

PixelRect ScratchMask::stamp(const ScratchBrush& brush, Vec2 centre) {
    if (brush.empty() || empty() || !std::isfinite(centre.x) || !std::isfinite(centre.y)) return {};
    // The brush's bottom-left pixel, so that its middle lands on the centre.
    int left = int(std::floor(centre.x - brush.width / 2.0f + 0.5f));
    // Half a pixel is added so that floor rounds to the nearest: 5 pixels centred on 10.5 start at
    // floor(8.5) = 8 and end at 12, with pixel 10 in the middle.
    int bottom = int(std::floor(centre.y - brush.height / 2.0f + 0.5f));
    PixelRect area = PixelRect{left, bottom, brush.width, brush.height}.clippedTo(width_, height_);
    if (area.empty()) return {};
    int64_t taken = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        uint8_t* row = cover_.data() + size_t(y) * width_;
        // Shifted by left so that the mask's x indexes both rows, also when clipping cut the
        // brush's first columns.
        const uint8_t* strength = brush.strength.data() + size_t(y - bottom) * brush.width - left;
        for (int x = area.x; x < area.x + area.width; ++x) {
            unsigned c = row[x];
            if (c == 0 || strength[x] == 0) continue;
            unsigned next = c * (255u - strength[x]) / 255u;
            taken += c - next;
            row[x] = uint8_t(next);
        }
    }
    coverLeft_ -= taken;
    // The whole clipped brush area, not a tight box around the pixels that changed.
    return taken > 0 ? area : PixelRect{};
}

PixelRect ScratchMask::stroke(const ScratchBrush& brush, Vec2 from, Vec2 to, float spacing, bool skipStart) {
    if (!std::isfinite(from.x) || !std::isfinite(from.y)) return stamp(brush, to);
    if (!(spacing >= 1)) spacing = 1;
    float length = Vec2::distance(from, to);
    // A stroke far longer than the mask is cut to what can matter (a pointer that jumped).
    float reach = float(width_ + height_ + brush.width + brush.height);
    if (!std::isfinite(length) || length > 4 * reach) return stamp(brush, to);
    // Spacing is an upper limit: 25 pixels at spacing 10 make 3 steps of 8.3. A zero length still
    // gives one step, so `to` is stamped.
    int steps = std::max(1, int(std::ceil(length / spacing)));
    PixelRect changed;
    for (int i = skipStart ? 1 : 0; i <= steps; ++i)
        changed = changed.merged(stamp(brush, Vec2::lerp(from, to, float(i) / steps)));
    return changed;
}

void ScratchMask::clearAll() {
    std::fill(cover_.begin(), cover_.end(), uint8_t(0));
    coverLeft_ = 0;
}

void ScratchMask::reset() {
    cover_.assign(size_t(width_) * height_, 255);
    coverLeft_ = int64_t(cover_.size()) * 255;
}

float ScratchMask::uncoveredFraction() const {
    if (cover_.empty()) return 0;
    // Worked out in double because the sums of a large mask exceed the integers a float holds
    // exactly.
    return float(1.0 - double(coverLeft_) / (double(cover_.size()) * 255.0));
}

float ScratchMask::recount() {
    int64_t sum = 0;
    for (uint8_t c : cover_)
        sum += c;
    coverLeft_ = sum;
    return uncoveredFraction();
}

} // namespace engine::ui
