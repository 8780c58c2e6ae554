/*
 * Runs one frame from a RenderList through the world, lighting, blur and interface passes, which
 * share one Impl holding the renderer, caches, scratch targets and counters. The two factories
 * differ in who owns the renderer and in how a frame ends: an offscreen one is flushed to its
 * surface, a window one is presented. Scratch targets are made when first needed and dropped when
 * the output size changes. A frame must have been drawn before one can be captured.
 */
#include "engine/render/sdl/SdlRenderBackend.h"

#include "engine/base/Log.h"
#include "engine/render/sdl/SdlBackendImpl.h"

#include <SDL_image.h>

namespace engine {

// Textures go before the renderer, because SDL_DestroyRenderer frees its textures and destroying
// them afterwards would touch freed memory.
SdlRenderBackend::Impl::~Impl() {
    releaseScratch();
    for (auto& [k, t] : lightGradients)
        SDL_DestroyTexture(t);
    if (disc) SDL_DestroyTexture(disc);
    text.reset();
    textures.reset();
    // Only createOffscreen sets a surface, so a window's renderer is left to its caller. The
    // software renderer draws into the surface and therefore goes first.
    if (surface) {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
}

// Each pointer is nulled as well as destroyed, since the passes take null to mean "make it again".
// The cleared scratchSize makes the next ensureScratch record the size afresh.
void SdlRenderBackend::Impl::releaseScratch() {
    for (SDL_Texture** t : {&world, &light, &maskLayer, &maskCoverage, &maskResult})
        if (*t) SDL_DestroyTexture(*t), *t = nullptr;
    for (SDL_Texture* t : blurLevels)
        if (t) SDL_DestroyTexture(t);
    blurLevels.clear();
    scratchSize = {};
}

// Sizes are raised to at least 1 x 1, because SDL refuses an empty texture. Returns null on
// failure, which callers have to check.
SDL_Texture* SdlRenderBackend::Impl::makeTarget(PixelSize s, bool streaming) const {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                       streaming ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET,
                                       std::max(1, s.width), std::max(1, s.height));
    if (!t) {
        if (log) log->error(std::string("render: cannot make a render target: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// Has to run after size is updated and before any pass uses a scratch target: going from 800x600
// to 1024x768 drops every old target, while an unchanged size keeps them all.
void SdlRenderBackend::Impl::ensureScratch() {
    if (scratchSize == size) return;
    releaseScratch();
    scratchSize = size;
}

void SdlRenderBackend::Impl::drawFrame(const RenderList& frame) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    size = {w, h};
    ensureScratch();
    textures->beginFrame();
    view = frame.camera;
    view.screen = size;
    stats.worldItems = 0;
    stats.maskedItems = 0;
    stats.interfaceCommands = 0;
    stats.glyphs = 0;

    // Lighting and blur work on the finished world as a texture, so only they need the detour. If
    // the target cannot be made, worldTarget stays null: the world is drawn straight to the output
    // and both effects are skipped.
    bool needsWorldImage = frame.hasCamera && (frame.lightingEnabled || frame.blurStrength > 0);
    if (needsWorldImage && !world) world = makeTarget(size);
    worldTarget = needsWorldImage ? world : nullptr;
    SDL_SetRenderTarget(renderer, worldTarget);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_Color bg = sdl::toSdlColor(frame.hasCamera ? frame.background : Color::black());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer);

    if (frame.hasCamera) {
        sdl::drawWorld(*this, frame);
        if (worldTarget) {
            if (frame.lightingEnabled) sdl::applyLighting(*this, frame);
            if (frame.blurStrength > 0) sdl::applyBlur(*this, frame.blurStrength);
            SDL_SetRenderTarget(renderer, nullptr);
            // The output itself was not cleared on this path, so the world replaces its pixels
            // instead of blending with what was there.
            SDL_SetTextureBlendMode(world, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(renderer, world, nullptr, nullptr);
            SDL_SetTextureBlendMode(world, SDL_BLENDMODE_BLEND);
            worldTarget = nullptr;
        }
    }
    sdl::drawInterface(*this, frame.interface);
    stats.texturesLoaded = textures->loaded();
    stats.texturesEvicted = textures->evicted();
    stats.textureBytes = textures->residentBytes();
}

SdlRenderBackend::SdlRenderBackend(std::unique_ptr<Impl> impl)
    : impl_(std::move(impl)) {}
SdlRenderBackend::~SdlRenderBackend() = default;

namespace {
// The software flag decides how the interface pass draws freely rotated images. The name joins
// "sdl-" to SDL's own driver name, such as "sdl-software".
std::unique_ptr<SdlRenderBackend::Impl> makeImpl(SDL_Renderer* renderer, SdlRenderOptions& options) {
    auto impl = std::make_unique<SdlRenderBackend::Impl>();
    impl->renderer = renderer;
    impl->log = options.log;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.name) {
        impl->name = std::string("sdl-") + info.name;
        impl->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    impl->textures =
        std::make_unique<sdl::Textures>(renderer, options.images, options.log, options.textureBudgetBytes);
    impl->text = std::make_unique<sdl::Text>(renderer, options.fontFile, options.fontFace,
                                             options.boldFontFile, options.log);
    return impl;
}
} // namespace

std::unique_ptr<SdlRenderBackend> SdlRenderBackend::createOffscreen(PixelSize size, SdlRenderOptions options,
                                                                    std::string* error) {
    if (size.empty()) {
        if (error) *error = "an offscreen frame needs a size";
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        // The SDL error is read before the surface is freed, while it still describes the failed
        // call.
        if (error) *error = std::string("SDL cannot make an offscreen renderer: ") + SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    auto impl = makeImpl(renderer, options);
    impl->surface = surface;
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(std::move(impl)));
}

std::unique_ptr<SdlRenderBackend>
SdlRenderBackend::createForRenderer(SDL_Renderer* renderer, SdlRenderOptions options, std::string* error) {
    if (!renderer) {
        if (error) *error = "no renderer to draw with";
        return nullptr;
    }
    auto impl = makeImpl(renderer, options);
    impl->window = true;
    return std::unique_ptr<SdlRenderBackend>(new SdlRenderBackend(std::move(impl)));
}

const char* SdlRenderBackend::backendName() const {
    return impl_->name.empty() ? "sdl" : impl_->name.c_str();
}

void SdlRenderBackend::draw(const RenderList& frame) {
    impl_->drawFrame(frame);
    impl_->hasFrame = true;
    // Presenting leaves the back buffer undefined, so a window keeps a copy of the list for
    // capture to redraw. Offscreen, the flush makes SDL carry out its queued commands so that the
    // surface holds the finished frame.
    if (impl_->window) {
        impl_->last = frame;
        SDL_RenderPresent(impl_->renderer);
    } else {
        SDL_RenderFlush(impl_->renderer);
    }
}

// For a window this runs every pass again, so the frame counters and the size are refreshed too.
// Offscreen, the pixels are read as the last draw left them. Rows are packed at width * 4 bytes,
// matching the RGBA layout of Image.
std::optional<Image> SdlRenderBackend::capture() {
    if (!impl_->hasFrame) return std::nullopt;
    // A presented window frame is gone from the back buffer: draw it again, unshown.
    if (impl_->window) impl_->drawFrame(impl_->last);
    SDL_SetRenderTarget(impl_->renderer, nullptr);
    PixelSize s = impl_->size;
    Image image(s.width, s.height);
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             s.width * 4) != 0) {
        if (impl_->log)
            impl_->log->error(std::string("render: cannot read the frame back: ") + SDL_GetError());
        return std::nullopt;
    }
    return image;
}

bool SdlRenderBackend::saveScreenshot(const std::string& path, std::string* error) {
    auto image = capture();
    if (!image) {
        if (error) *error = "cannot write " + path + ": no frame has been drawn yet";
        return false;
    }
    return savePng(*image, path, error);
}

TextureInfo* SdlRenderBackend::textureInfo() {
    return impl_->textures.get();
}
// Null when the font could not be opened, so callers must check before measuring text.
TextMetrics* SdlRenderBackend::textMetrics() {
    return impl_->text->available() ? impl_->text.get() : nullptr;
}
void SdlRenderBackend::defineTexture(const std::string& key, const Image& image) {
    impl_->textures->define(key, image);
}
// Asks the renderer now, so after a resize it can differ from the size of the last drawn frame
// until the next draw.
PixelSize SdlRenderBackend::outputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return {w, h};
}
const SdlFrameStats& SdlRenderBackend::stats() const {
    return impl_->stats;
}
bool SdlRenderBackend::hasFont() const {
    return impl_->text->available();
}

} // namespace engine
