// PNG in and out with SDL_image: screenshots, and pictures for tests and tools.
#include "engine/render/sdl/SdlRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

namespace engine {

namespace {
std::string uniqueWriteTag() {
    static const uint64_t process = (uint64_t(std::random_device{}()) << 32) ^ std::random_device{}();
    static std::atomic<uint64_t> writes{0};
    char tag[48];
    std::snprintf(tag, sizeof tag, "%016llx-%llu", static_cast<unsigned long long>(process),
                  static_cast<unsigned long long>(writes.fetch_add(1)));
    return tag;
}

SDL_Surface* surfaceOf(const Image& image) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                              image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
}
} // namespace

bool savePng(const Image& image, const std::string& path, std::string* error) {
    SDL_Surface* s = image.empty() ? nullptr : surfaceOf(image);
    if (!s) {
        if (error) *error = "cannot write " + path + ": empty picture";
        return false;
    }
    // Written next to the destination and renamed, so a cut-short write never leaves a
    // truncated file where a complete one was expected. The temporary name is unique to this
    // write: two writers of the same picture (parallel test runs) must not rename each other's.
    std::string temp = path + "." + uniqueWriteTag() + ".part";
    bool ok = IMG_SavePNG(s, temp.c_str()) == 0;
    SDL_FreeSurface(s);
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::remove(temp.c_str());
        if (error)
            *error = "cannot write " + path + ": " + (SDL_GetError()[0] ? SDL_GetError() : "rename failed");
    }
    return ok;
}

std::optional<std::string> encodePng(const Image& image, std::string* error) {
    SDL_Surface* s = image.empty() ? nullptr : surfaceOf(image);
    if (!s) {
        if (error) *error = "empty picture";
        return std::nullopt;
    }
    std::string out;
    // SDL_RWops over a growing buffer: SDL has none, so write to a memory block large
    // enough for an uncompressed picture plus the PNG overhead.
    std::string buffer(size_t(image.width) * image.height * 4 + 65536, '\0');
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), int(buffer.size()));
    bool ok = rw && IMG_SavePNG_RW(s, rw, 0) == 0;
    if (ok) out.assign(buffer.data(), size_t(SDL_RWtell(rw)));
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(s);
    if (!ok) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    return out;
}

std::optional<Image> decodeImage(std::string_view bytes, std::string* error) {
    SDL_Surface* s = IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!s) {
        if (error) *error = IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) {
        if (error) *error = SDL_GetError();
        return std::nullopt;
    }
    Image image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.rgba.data() + size_t(y) * rgba->w * 4,
                    static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return image;
}

} // namespace engine
