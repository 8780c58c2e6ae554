/*
 * Tracks which parts of a painted picture changed, so a backend can refresh only those. Each mark
 * raises version_; partial marks also store their rectangle in a ring of kHistory slots, which
 * changedSince merges for the versions the caller lacks.
 */
#include "engine/render/PixelTexture.h"

#include <algorithm>
#include <atomic>

namespace engine {

PixelRect PixelRect::merged(const PixelRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    int x1 = std::max(x + width, o.x + o.width), y1 = std::max(y + height, o.y + o.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect PixelRect::clippedTo(int w, int h) const {
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(w, x + width), y1 = std::min(h, y + height);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {
std::string nextKey() {
    static std::atomic<uint64_t> counter{0};
    return "pixels:" + std::to_string(++counter);
}
} // namespace

PixelTexture::PixelTexture(Image image)
    : image_(std::move(image))
    , key_(nextKey()) {}

void PixelTexture::markChanged(PixelRect area) {
    area = area.clippedTo(image_.width, image_.height);
    // A mark wholly outside the picture makes no new version.
    if (area.empty()) return;
    ++version_;
    // With 16 slots, version 17 overwrites slot 1, which held version 1.
    history_[version_ % kHistory] = {version_, area};
}

void PixelTexture::markAllChanged() {
    ++version_;
    fullChange_ = version_;
}

PixelRect PixelTexture::changedSince(uint64_t since) const {
    if (since >= version_) return {};
    const PixelRect whole{0, 0, image_.width, image_.height};
    // At version 20, a copy at version 4 can still be served from the ring; one at version 3 gets
    // the whole picture.
    if (since < fullChange_ || version_ - since > uint64_t(kHistory)) return whole;
    PixelRect area;
    for (uint64_t v = since + 1; v <= version_; ++v) {
        const Change& c = history_[v % kHistory];
        if (c.version != v) return whole;
        area = area.merged(c.area);
    }
    return area;
}

} // namespace engine
