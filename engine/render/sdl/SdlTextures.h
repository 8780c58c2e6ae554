// Internal to the SDL backend: the texture cache. A sprite's texture is found through the
// storage seam (readImageBytes, the one function that reads picture files) and decoded by
// SDL_image on first draw. A picture that cannot be read is logged once and then skipped.
// Texture sizes are answered from the PNG header alone, so bounds are known before anything
// is decoded.
//
// Decoded pictures are kept within a budget of bytes (4 per pixel, mirrored copies included):
// when a new one would pass it, the least recently drawn go until the cache is back under
// 7/8 of it. The few textures handed out last in the frame being drawn are never evicted, as a
// pass may still be drawing with them; textures defined by the caller (defineTexture) are never evicted
// either, having no file to come back from. An evicted picture is decoded again when it is next drawn.
//
// A picture painted in memory (a sprite with `pixels`) is uploaded on first draw and brought up
// to date at each later draw, only the rectangle that changed since; it is dropped once its
// painter lets it go. Like a decoded one it may be evicted, and is uploaded again when drawn.
//
// A picture drawn much smaller than it is (an icon of a large piece) can be asked for reduced:
// it is decoded, shrunk by the power of two that keeps it at least as large as asked, and
// only the small copy is kept.
#pragma once

#include "engine/render/Image.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/sdl/SdlRenderBackend.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// The picture file a sprite names, through the resources or its bundle, or plain files.
std::optional<std::string> readImageBytes(const ImageSources& sources, const Sprite& sprite,
                                          std::string* error);

// Makes a static RGBA texture of `image` (straight alpha, blending on). Null on failure.
SDL_Texture* textureFromImage(SDL_Renderer* renderer, const Image& image);

class Textures final : public TextureInfo {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        PixelSize size{};
    };

    Textures(SDL_Renderer* renderer, ImageSources sources, Log* log, size_t budgetBytes);
    ~Textures() override;
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    // The texture of `sprite` (a white texture for solid sprites); null when it cannot be had.
    const Entry* get(const Sprite& sprite);
    // The same, shrunk to no less than `shown` pixels (see above); the whole picture only (a
    // sprite cut from a sheet gets the full texture). Its size is the reduced size.
    const Entry* getReduced(const Sprite& sprite, PixelSize shown);
    // The full texture of `sprite` if it is decoded now; decodes nothing.
    const Entry* peek(const Sprite& sprite) const;
    SDL_Texture* white() const { return white_.texture; }
    const Entry& whiteEntry() const { return white_; }
    void define(const std::string& key, const Image& image);
    // A mirrored copy of `entry`'s texture, made once. The software renderer mirrors a
    // copy by way of its slow rotation path, so it draws flipped sprites from these.
    SDL_Texture* mirrored(const Entry& entry, bool flipX, bool flipY);
    // Called as each frame starts: textures of earlier frames are no longer being drawn with.
    void beginFrame();
    int loaded() const { return loaded_; }
    int evicted() const { return evicted_; }
    size_t residentBytes() const { return residentBytes_; }
    size_t budgetBytes() const { return budget_; }

    std::optional<PixelSize> textureSize(const Sprite& sprite) override;

private:
    struct Slot {
        Entry entry;
        std::optional<PixelSize> headerSize;
        bool failed = false; // logged once; never tried again
        bool pinned = false; // defined by the caller: never evicted
        uint64_t lastUse = 0;
        uint64_t lastFrame = 0;
        size_t bytes = 0; // of the texture and its mirrored copies
        uint64_t paintedVersion = 0;
    };
    const Entry* getPainted(const std::shared_ptr<const PixelTexture>& pixels);
    void dropMirrors(SDL_Texture* texture);
    void fail(Slot& slot, const Sprite& sprite, const std::string& why);
    const Entry* load(Slot& slot, const Sprite& sprite, int reduction);
    void touch(Slot& slot) {
        slot.lastUse = ++clock_;
        slot.lastFrame = frame_;
    }
    // Frees least recently used textures until `incoming` more bytes fit under the budget.
    void makeRoom(size_t incoming);
    void release(Slot& slot);

    SDL_Renderer* renderer_;
    ImageSources sources_;
    Log* log_;
    Entry white_;
    std::unordered_map<std::string, Slot> slots_;
    // The painted pictures with a slot, to drop the slots of those no painter holds any more.
    std::unordered_map<std::string, std::weak_ptr<const PixelTexture>> painted_;
    std::unordered_map<const SDL_Texture*, SDL_Texture*> mirrored_[3]; // by flip: x, y, both
    int loaded_ = 0;
    int evicted_ = 0;
    size_t budget_;
    size_t residentBytes_ = 0;
    uint64_t clock_ = 0;
    uint64_t frame_ = 0;
};

} // namespace engine::sdl
