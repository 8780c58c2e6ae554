// Internal to the SDL backend: the texture cache. A sprite's texture is found through the
// storage seam (readImageBytes, the one function that reads picture files), decoded by
// SDL_image on first draw and kept for the backend's life. A picture that cannot be read
// is logged once and then skipped. Texture sizes are answered from the PNG header alone,
// so bounds are known before anything is decoded.
#pragma once

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/sdl/SdlRenderBackend.h"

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

    Textures(SDL_Renderer* renderer, ImageSources sources, Log* log);
    ~Textures() override;
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    // The texture of `sprite` (a white texture for solid sprites); null when it cannot be had.
    const Entry* get(const Sprite& sprite);
    SDL_Texture* white() const { return white_.texture; }
    const Entry& whiteEntry() const { return white_; }
    void define(const std::string& key, const Image& image);
    // A mirrored copy of `entry`'s texture, made once. The software renderer mirrors a
    // copy by way of its slow rotation path, so it draws flipped sprites from these.
    SDL_Texture* mirrored(const Entry& entry, bool flipX, bool flipY);
    int loaded() const { return loaded_; }

    std::optional<PixelSize> textureSize(const Sprite& sprite) override;

private:
    struct Slot {
        Entry entry;
        std::optional<PixelSize> headerSize;
        bool failed = false; // logged once; never tried again
    };
    void fail(Slot& slot, const Sprite& sprite, const std::string& why);

    SDL_Renderer* renderer_;
    ImageSources sources_;
    Log* log_;
    Entry white_;
    std::unordered_map<std::string, Slot> slots_;
    std::unordered_map<const SDL_Texture*, SDL_Texture*> mirrored_[3]; // by flip: x, y, both
    int loaded_ = 0;
};

} // namespace engine::sdl
