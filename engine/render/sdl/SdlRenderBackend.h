// The SDL2 backend of the renderer: draws a RenderList with SDL's 2D renderer, the same
// code for a window (GPU renderer where there is one) and for offscreen frames (SDL's
// software renderer on a surface: headless screenshots, tests, benchmarks).
//
// A frame, in order:
//   world    sprites, figures and tiled backgrounds in the list's order, with colour, alpha
//            and flips; renderers that meet masks are composed on their own and cut by the
//            masks' coverage before they join the world
//   light    when lighting is on: the world is multiplied by a light map (ambient plus soft
//            point-light discs), then each point light adds a faint glow of its colour
//   blur     when the camera has an enabled BlurEffect: the world image is softened
//   interface  the interface commands over everything: images (sliced, horizontal,
//            vertical and radial fills, clip rects), rectangles and text in Noto Sans CJK SC
//
// Pictures are read through the storage seam (Resources and AssetBundles, see ImageSources),
// decoded on first draw and kept. Text glyphs are rasterised once per size and kept.
// It does not: play video (a frame-sequence player swaps sprites), or decide what to draw.
#pragma once

#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct SDL_Renderer;

namespace engine {

class Log;
class Resources;
class AssetBundles;

// Where pictures come from. Resources and bundles are the storage seam; without resources,
// texture paths are read as plain files under `looseFolder` (tools, early tests).
struct ImageSources {
    Resources* resources = nullptr;
    AssetBundles* bundles = nullptr;
    std::filesystem::path looseFolder;
};

struct SdlRenderOptions {
    ImageSources images;
    Log* log = nullptr; // load failures and missing fonts; null: stderr
    // The interface font: Noto Sans CJK SC is face 2 of the CJK collection.
    std::filesystem::path fontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    int fontFace = 2;
    // Bold runs use this file when it exists, else a synthetic bold of the regular face.
    std::filesystem::path boldFontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    // Decoded pictures are kept within this many bytes, the least recently drawn evicted first
    // (0: no limit). The default leaves a phone with 2 GB plenty for everything else.
    size_t textureBudgetBytes = size_t(kDefaultTextureBudgetMiB) << 20;

    static constexpr int kDefaultTextureBudgetMiB = 128;
    // The stored setting that replaces the budget, in MiB (0: no limit).
    static constexpr const char* kTextureBudgetSetting = "TextureBudgetMiB";
};

class Engine;
// The options a runtime draws the engine's scenes with: its log, its resources and bundles, and
// the texture budget of the stored setting (a negative or unreadable one keeps the default, and
// says so in the log).
SdlRenderOptions renderOptionsFor(Engine& engine);

// Counts of the last frame, for benchmarks and tests.
struct SdlFrameStats {
    int worldItems = 0;
    int maskedItems = 0;
    int interfaceCommands = 0;
    int glyphs = 0;
    int texturesLoaded = 0;  // since the backend was made
    int texturesEvicted = 0; // since the backend was made
    size_t textureBytes = 0; // decoded pictures kept now
};

class SdlRenderBackend final : public RenderBackend {
public:
    // An offscreen frame of `size` drawn by SDL's software renderer. Needs no display.
    // Null (and `error` set) when SDL cannot make the surface or renderer.
    static std::unique_ptr<SdlRenderBackend> createOffscreen(PixelSize size, SdlRenderOptions options,
                                                             std::string* error = nullptr);
    // Draws with a window's renderer, which the caller keeps and destroys after this
    // backend; each frame is presented.
    static std::unique_ptr<SdlRenderBackend>
    createForRenderer(SDL_Renderer* renderer, SdlRenderOptions options, std::string* error = nullptr);
    ~SdlRenderBackend() override;

    const char* backendName() const override;
    void draw(const RenderList& frame) override;
    bool saveScreenshot(const std::string& path, std::string* error) override;
    std::optional<Image> capture() override;
    TextureInfo* textureInfo() override;
    TextMetrics* textMetrics() override;

    // Makes a picture of our own (generated art, test fixtures) available to sprites whose
    // textureKey() is `key`, replacing a loaded one.
    void defineTexture(const std::string& key, const Image& image);
    // The output's size in pixels (the window's drawable size, or the offscreen frame's).
    PixelSize outputSize() const;
    const SdlFrameStats& stats() const;
    // Whether the interface font could be opened (text draws nothing without it).
    bool hasFont() const;

    // The backend's state, shared by its passes (sdl/SdlBackendImpl.h); not for callers.
    struct Impl;

private:
    explicit SdlRenderBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// PNG encoding and decoding with SDL_image, for tests and tools.
std::optional<std::string> encodePng(const Image& image, std::string* error = nullptr);
std::optional<Image> decodeImage(std::string_view bytes, std::string* error = nullptr);
bool savePng(const Image& image, const std::string& path, std::string* error = nullptr);

} // namespace engine
