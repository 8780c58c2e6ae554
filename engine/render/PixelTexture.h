// A picture painted in memory that sprites show as they show a file's picture: an
// erase-to-reveal cover, a drawing board. Whoever paints it edits image() and then calls
// markChanged with the rectangle it touched; every backend that draws a sprite of it
// (the window's, the offscreen one of headless screenshots, one made later) brings its own
// copy up to date on the next draw, only the changed rows when it already has one.
//
// Shared as std::shared_ptr: sprites hold it const, the painter holds it mutable. All on the
// main thread, like the rest of drawing.
#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <string>

namespace engine {

// A rectangle of whole pixels, origin at the bottom left like Image::pixel().
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const PixelRect&) const = default;
    // The smallest rectangle holding both (an empty one adds nothing).
    PixelRect merged(const PixelRect& other) const;
    // The part inside 0..w x 0..h.
    PixelRect clippedTo(int w, int h) const;
};

class PixelTexture {
public:
    explicit PixelTexture(Image image);
    PixelTexture(const PixelTexture&) = delete;
    PixelTexture& operator=(const PixelTexture&) = delete;

    const Image& image() const { return image_; }
    // The pixels to paint; say what was painted with markChanged.
    Image& edit() { return image_; }
    // Records that `area` changed (clipped to the picture); the next draw uploads it.
    void markChanged(PixelRect area);
    // Records that the whole picture changed (a new size included).
    void markAllChanged();

    // Grows by one at every change; a backend's copy of an older version is stale.
    uint64_t version() const { return version_; }
    // The changes since `since`: the area changed after that version, or the whole picture
    // when that is not known any more (the backend's copy is older than the last full change).
    PixelRect changedSince(uint64_t since) const;
    // Unique for the life of the program: names the picture in texture caches.
    const std::string& key() const { return key_; }

private:
    Image image_;
    std::string key_;
    uint64_t version_ = 1;
    // The last few changes, by the version each one made; a backend further behind than
    // they reach uploads everything. Painters mark once per stroke, so a few cover a frame.
    static constexpr int kHistory = 16;
    struct Change {
        uint64_t version = 0;
        PixelRect area{};
    };
    Change history_[kHistory];
    uint64_t fullChange_ = 1; // the version of the last whole-picture change
};

} // namespace engine
