// The seam between the render list and pixels. A backend draws whole frames; it may be
// asked for a PNG of the last frame it drew. NullRenderBackend draws nothing and keeps
// the last list (headless runs without --screenshot, unit tests).
#pragma once

#include "engine/render/Image.h"
#include "engine/render/RenderList.h"

#include <optional>
#include <string>

namespace engine {

class TextureInfo;
class TextMetrics;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual const char* backendName() const = 0;
    // Draws (and shows, for a window) one frame.
    virtual void draw(const RenderList& frame) = 0;
    // Writes the last drawn frame as a PNG. False, with `error` naming the path and the
    // reason, when it cannot (the null backend never can).
    virtual bool saveScreenshot(const std::string& path, std::string* error) = 0;
    // The last drawn frame's pixels, or nothing when this backend draws none.
    virtual std::optional<Image> capture() { return std::nullopt; }
    // Texture sizes and text measurement of this backend; null: Graphics uses fallbacks.
    virtual TextureInfo* textureInfo() { return nullptr; }
    virtual TextMetrics* textMetrics() { return nullptr; }
};

class NullRenderBackend final : public RenderBackend {
public:
    const char* backendName() const override { return "null"; }
    void draw(const RenderList& frame) override {
        last = frame;
        ++framesDrawn;
    }
    bool saveScreenshot(const std::string& path, std::string* error) override {
        if (error) *error = "cannot write " + path + ": the null renderer draws no pixels";
        return false;
    }
    RenderList last;
    int framesDrawn = 0;
};

} // namespace engine
