/*
 * Turns sprites into renderer textures and keeps them in keyed slots within a byte budget. A
 * lookup that misses goes to load(), which reads, decodes, makes room and then uploads; painted
 * pictures take getPainted() instead, which refreshes only what changed. touch() stamps a slot
 * with a use counter and the frame number, and makeRoom() picks what to evict by those stamps.
 * Eviction empties a slot but leaves it in the map, so its known size and its address outlive the
 * texture.
 */
#include "engine/render/sdl/SdlTextures.h"

#include "engine/base/Log.h"
#include "engine/render/PngHeader.h"
#include "engine/storage/AssetBundles.h"
#include "engine/storage/Resources.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine::sdl {

std::optional<std::string> readImageBytes(const ImageSources& sources, const Sprite& sprite,
                                          std::string* error) {
    auto fail = [&](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // A sprite that names a bundle is looked up there alone: a failure is reported, not retried in
    // the resources. Loose files are read only when no resources are set.
    if (!sprite.bundle.empty()) {
        if (!sources.bundles) return fail("no asset bundles to read \"" + sprite.bundle + "\" from");
        std::string why;
        auto bundle = sources.bundles->load(sprite.bundle, &why);
        if (!bundle) return fail("bundle \"" + sprite.bundle + "\" did not load: " + why);
        if (auto bytes = bundle->readBytes(sprite.texture)) return bytes;
        return fail("bundle \"" + sprite.bundle + "\" has no picture \"" + sprite.texture + "\"");
    }
    if (sources.resources) {
        if (auto bytes = sources.resources->readBytes(sprite.texture)) return bytes;
        return fail("no resource \"" + sprite.texture + "\"");
    }
    // The name is tried as given first, then with the extension: "tree" looks for "tree" and then
    // "tree.png".
    for (const std::string& name : {sprite.texture, sprite.texture + ".png"}) {
        std::ifstream in(sources.looseFolder / name, std::ios::binary);
        if (!in) continue;
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    return fail("no file \"" + (sources.looseFolder / sprite.texture).string() + "\"");
}

// Every texture is ARGB8888, the software renderer's own format: its blits between equal
// formats take the fast paths, and GPU renderers take it as it is.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

SDL_Texture* textureFromImage(SDL_Renderer* renderer, const Image& image) {
    if (image.empty()) return nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(renderer, kTextureFormat, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!t) return nullptr;
    std::vector<uint8_t> pixels(image.rgba.size());
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, as Image holds them. Rows
    // are tightly packed on both sides, so the pitch is four times the width.
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4,
                      kTextureFormat, pixels.data(), image.width * 4);
    SDL_UpdateTexture(t, nullptr, pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

namespace {
// Textures handed out this recently in the frame being drawn are never evicted: a pass may still
// be drawing with them (a batch holds one texture, a masked sprite two).
constexpr uint64_t kInUse = 4;

// Negative sides count as zero and the product is taken in size_t. A 256 by 128 picture gives
// 131072 bytes.
size_t bytesOf(PixelSize s) {
    return size_t(std::max(0, s.width)) * size_t(std::max(0, s.height)) * 4;
}
} // namespace

Textures::Textures(SDL_Renderer* renderer, ImageSources sources, Log* log, size_t budgetBytes)
    : renderer_(renderer)
    , sources_(std::move(sources))
    , log_(log)
    , budget_(budgetBytes) {
    // The white texture lives outside slots_, so it is neither counted nor evicted, and the
    // destructor frees it separately.
    white_.texture = textureFromImage(renderer_, Image(4, 4, {255, 255, 255, 255}));
    white_.size = {4, 4};
}

SDL_Texture* Textures::mirrored(const Entry& entry, bool flipX, bool flipY) {
    if (!flipX && !flipY) return entry.texture;
    auto& cache = mirrored_[flipX && flipY ? 2 : flipX ? 0 : 1];
    auto it = cache.find(entry.texture);
    if (it != cache.end()) return it->second;
    SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          entry.size.width, entry.size.height);
    if (copy) {
        // The caller may be drawing to a target of its own, so that target is put back once the
        // copy is made.
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, copy);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        // Blending is off so that colour and alpha are copied unchanged. Blended onto the clear
        // target, white at alpha 128 would be stored as grey 128 at alpha 128, and darkened a
        // second time when drawn.
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_NONE);
        int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyEx(renderer_, entry.texture, nullptr, nullptr, 0, nullptr, SDL_RendererFlip(flip));
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(renderer_, previous);
        SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    }
    // If no copy could be made, the base stands in for it: the sprite is drawn unflipped and the
    // attempt is not repeated. Code that destroys mirrors must therefore check that the copy
    // differs from its base.
    cache[entry.texture] = copy ? copy : entry.texture;
    if (copy) {
        residentBytes_ += bytesOf(entry.size);
        for (auto& [key, slot] : slots_)
            if (slot.entry.texture == entry.texture) {
                // The copy is charged to the slot that owns the base, so release() gives back
                // both. A 100 by 100 picture with one mirror holds 80000 bytes.
                slot.bytes += bytesOf(entry.size);
                break;
            }
    }
    return cache[entry.texture];
}

Textures::~Textures() {
    for (auto& cache : mirrored_)
        for (auto& [base, copy] : cache)
            if (copy != base) SDL_DestroyTexture(copy);
    for (auto& [key, slot] : slots_)
        if (slot.entry.texture) SDL_DestroyTexture(slot.entry.texture);
    if (white_.texture) SDL_DestroyTexture(white_.texture);
}

void Textures::fail(Slot& slot, const Sprite& sprite, const std::string& why) {
    slot.failed = true;
    std::string line =
        "render: cannot draw sprite \"" + (sprite.name.empty() ? sprite.texture : sprite.name) + "\": " + why;
    if (log_)
        log_->error(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void Textures::beginFrame() {
    // Moving to a new frame number makes unpinned textures last used in earlier frames open to
    // eviction.
    ++frame_;
    for (auto it = painted_.begin(); it != painted_.end();) {
        if (!it->second.expired()) {
            ++it;
            continue;
        }
        if (auto slot = slots_.find(it->first); slot != slots_.end()) {
            // A Slot does not free its texture by itself, so it must be released before it is
            // erased.
            release(slot->second);
            slots_.erase(slot);
        }
        it = painted_.erase(it);
    }
}

// Mirrors are keyed by the base's address, so they must go before the base is destroyed. SDL could
// give a new texture the same address, which would then find the old picture's mirror.
void Textures::dropMirrors(SDL_Texture* texture) {
    for (auto& cache : mirrored_)
        if (auto it = cache.find(texture); it != cache.end()) {
            if (it->second != it->first) SDL_DestroyTexture(it->second);
            cache.erase(it);
        }
}

namespace {
// Uploads `area` (bottom-left origin) of `image` into the same place of `texture`.
void uploadArea(SDL_Texture* texture, const Image& image, PixelRect area) {
    // The image's rows are stored from the top, while `area` counts from the bottom. In an image
    // 100 high, an area at y 10 with height 20 starts at row 70.
    int top = image.height - (area.y + area.height);
    std::vector<uint8_t> pixels(size_t(area.width) * area.height * 4);
    const uint8_t* from = image.rgba.data() + (size_t(top) * image.width + area.x) * 4;
    // The source steps by the whole image's row and the destination by the area's own, which cuts
    // the rectangle out of the image.
    SDL_ConvertPixels(area.width, area.height, SDL_PIXELFORMAT_RGBA32, from, image.width * 4, kTextureFormat,
                      pixels.data(), area.width * 4);
    SDL_Rect to{area.x, top, area.width, area.height};
    SDL_UpdateTexture(texture, &to, pixels.data(), area.width * 4);
}
} // namespace

const Textures::Entry* Textures::getPainted(const std::shared_ptr<const PixelTexture>& pixels) {
    const Image& image = pixels->image();
    if (image.empty()) return nullptr;
    Slot& slot = slots_[pixels->key()];
    // Only a weak reference is kept, so the cache does not hold the picture alive and beginFrame()
    // can tell when its owners are gone.
    painted_.try_emplace(pixels->key(), pixels);
    PixelSize size{image.width, image.height};
    if (slot.entry.texture && slot.entry.size == size) {
        PixelRect area = pixels->changedSince(slot.paintedVersion);
        if (!area.empty()) {
            // Mirrors still show the old pixels, so they are dropped and made anew when next asked
            // for. Their share is what the slot holds beyond its base: 80000 - 40000 = 40000 bytes
            // for a 100 by 100 picture with one mirror.
            dropMirrors(slot.entry.texture);
            residentBytes_ -= std::min(residentBytes_, slot.bytes - bytesOf(size));
            slot.bytes = bytesOf(size);
            uploadArea(slot.entry.texture, image, area);
        }
    } else {
        // Reached on first draw, after eviction or when the picture changes size. Releasing first
        // keeps the old texture's bytes from counting against the room needed for the new one.
        release(slot);
        makeRoom(bytesOf(size));
        slot.entry.texture = textureFromImage(renderer_, image);
        if (!slot.entry.texture) return nullptr;
        slot.entry.size = size;
        slot.bytes = bytesOf(size);
        residentBytes_ += slot.bytes;
        ++loaded_;
    }
    // Recorded after the upload, so the next changedSince() reports only later changes.
    slot.paintedVersion = pixels->version();
    touch(slot);
    return &slot.entry;
}

const Textures::Entry* Textures::get(const Sprite& sprite) {
    if (sprite.pixels) return getPainted(sprite.pixels);
    if (sprite.isSolid()) return &white_;
    // This reference stays valid through load(): adding slots does not move the others, and
    // eviction does not erase them.
    Slot& slot = slots_[sprite.textureKey()];
    if (slot.entry.texture) {
        touch(slot);
        return &slot.entry;
    }
    if (slot.failed) return nullptr;
    return load(slot, sprite, 1);
}

// Leaves the use stamps alone, so peeking does not protect a texture from eviction.
const Textures::Entry* Textures::peek(const Sprite& sprite) const {
    if (sprite.isSolid()) return &white_;
    if (sprite.pixels) { // only a copy of the newest version counts
        auto it = slots_.find(sprite.textureKey());
        bool current = it != slots_.end() && it->second.entry.texture &&
                       it->second.paintedVersion == sprite.pixels->version();
        return current ? &it->second.entry : nullptr;
    }
    auto it = slots_.find(sprite.textureKey());
    return it != slots_.end() && it->second.entry.texture ? &it->second.entry : nullptr;
}

const Textures::Entry* Textures::getReduced(const Sprite& sprite, PixelSize shown) {
    if (sprite.isSolid() || sprite.pixels || shown.empty()) return get(sprite);
    std::optional<PixelSize> full = textureSize(sprite);
    if (!full || full->empty()) return get(sprite);
    // A rect without a positive width and height stands for the whole picture, as does one that
    // covers it exactly.
    bool whole = sprite.rect.width <= 0 || sprite.rect.height <= 0 ||
                 (sprite.rect.x == 0 && sprite.rect.y == 0 && int(sprite.rect.width) == full->width &&
                  int(sprite.rect.height) == full->height);
    if (!whole) return get(sprite);
    int reduction = 1;
    // Halves while both sides stay at least as large as shown. A 1024 by 1024 picture shown at 100
    // by 100 stops at 8, giving 128 by 128, since 16 would give 64. The reduction goes no further
    // than 64.
    while (full->width / (reduction * 2) >= shown.width && full->height / (reduction * 2) >= shown.height &&
           reduction < 64)
        reduction *= 2;
    if (reduction == 1) return get(sprite);
    // The reduction is part of the key ("tree@1/8"), so a full texture and its reduced copies are
    // cached, evicted and marked as failed independently.
    Slot& slot = slots_[sprite.textureKey() + "@1/" + std::to_string(reduction)];
    if (slot.entry.texture) {
        touch(slot);
        return &slot.entry;
    }
    if (slot.failed) return nullptr;
    return load(slot, sprite, reduction);
}

const Textures::Entry* Textures::load(Slot& slot, const Sprite& sprite, int reduction) {
    std::string why;
    auto bytes = readImageBytes(sources_, sprite, &why);
    if (!bytes) {
        fail(slot, sprite, why);
        return nullptr;
    }
    // The stream only points into `bytes`, which must live until decoding ends. The final 1 has
    // SDL_image close the stream, also on failure.
    SDL_Surface* decoded = IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1);
    if (!decoded) {
        fail(slot, sprite, std::string("not a picture SDL_image can read (") + IMG_GetError() + ")");
        return nullptr;
    }
    // Converting comes before shrinking because SDL_SoftStretchLinear needs both surfaces in the
    // same 32-bit format.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(decoded, kTextureFormat, 0);
    SDL_FreeSurface(decoded);
    if (surface && reduction > 1) {
        SDL_Surface* small = SDL_CreateRGBSurfaceWithFormat(
            0, std::max(1, surface->w / reduction), std::max(1, surface->h / reduction), 32, kTextureFormat);
        if (small && SDL_SoftStretchLinear(surface, nullptr, small, nullptr) == 0) {
            SDL_FreeSurface(surface);
            surface = small;
        } else if (small) {
            SDL_FreeSurface(small); // keep the full picture rather than none
        }
    }
    if (!surface) {
        fail(slot, sprite, std::string("cannot convert the picture (") + SDL_GetError() + ")");
        return nullptr;
    }
    PixelSize size{surface->w, surface->h};
    // Room is made for the size actually decoded, and before the texture is created, so old and
    // new pictures need not be held together. This slot has no texture yet and cannot be picked
    // for eviction.
    makeRoom(bytesOf(size));
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        fail(slot, sprite, std::string("the renderer refused the texture (") + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    slot.entry.texture = texture;
    slot.entry.size = size;
    slot.bytes = bytesOf(size);
    residentBytes_ += slot.bytes;
    touch(slot);
    ++loaded_;
    return &slot.entry;
}

// entry.size is kept on purpose: textureSize() answers from it after an eviction. `failed` stays
// unset, so the next draw loads the picture again. The subtraction is capped because an unsigned
// total would wrap below zero.
void Textures::release(Slot& slot) {
    if (!slot.entry.texture) return;
    dropMirrors(slot.entry.texture);
    SDL_DestroyTexture(slot.entry.texture);
    slot.entry.texture = nullptr;
    residentBytes_ -= std::min(residentBytes_, slot.bytes);
    slot.bytes = 0;
}

void Textures::makeRoom(size_t incoming) {
    if (budget_ == 0 || residentBytes_ + incoming <= budget_) return;
    // Evicting down to 7/8 leaves slack, so the next few loads need not evict again. With a budget
    // of 64 MiB, 63 held and 2 incoming, textures go until at most 54 are held.
    const size_t target = budget_ - budget_ / 8;
    std::vector<std::pair<uint64_t, Slot*>> candidates;
    // With clock_ at 10, uses 7 to 10 of the current frame are kept, while use 6 may go as 6 + 4
    // <= 10. If the candidates run out, the new texture is still created and the cache stands over
    // its budget.
    for (auto& [key, slot] : slots_)
        if (slot.entry.texture && !slot.pinned &&
            (slot.lastFrame != frame_ || slot.lastUse + kInUse <= clock_))
            candidates.emplace_back(slot.lastUse, &slot);
    std::sort(candidates.begin(), candidates.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [use, slot] : candidates) {
        if (residentBytes_ + incoming <= target) break;
        release(*slot);
        ++evicted_;
    }
}

void Textures::define(const std::string& key, const Image& image) {
    Slot& slot = slots_[key];
    // The old texture must be released before the slot is overwritten, or it would leak and its
    // bytes stay counted. The fresh Slot also clears an earlier failure, so a key can be defined
    // again.
    release(slot);
    slot = Slot{};
    slot.pinned = true;
    slot.entry.texture = textureFromImage(renderer_, image);
    slot.entry.size = {image.width, image.height};
    slot.failed = slot.entry.texture == nullptr;
    if (slot.entry.texture) {
        slot.bytes = bytesOf(slot.entry.size);
        // Pinned bytes count towards the budget, leaving less of it for decoded pictures.
        residentBytes_ += slot.bytes;
    }
    touch(slot);
}

std::optional<PixelSize> Textures::textureSize(const Sprite& sprite) {
    if (sprite.pixels) {
        const Image& image = sprite.pixels->image();
        return image.empty() ? std::nullopt : std::optional(PixelSize{image.width, image.height});
    }
    if (sprite.isSolid())
        return sprite.textureSize.empty() ? std::nullopt : std::optional(sprite.textureSize);
    // Answers from what the slot already knows before reading the file, and remembers the header's
    // size so that later calls read nothing.
    Slot& slot = slots_[sprite.textureKey()];
    if (slot.entry.texture) return slot.entry.size;
    if (slot.headerSize) return slot.headerSize;
    if (slot.entry.size.width > 0) return slot.entry.size; // decoded once, evicted since
    if (slot.failed) return std::nullopt;
    std::string why;
    if (auto bytes = readImageBytes(sources_, sprite, &why)) {
        if ((slot.headerSize = pngSize(*bytes))) return slot.headerSize;
        // Not a PNG: decoding tells its size (and the texture is then ready to draw).
        if (const Entry* e = get(sprite)) return e->size;
        return std::nullopt;
    }
    // Marking the slot here means a later get() returns null without reading or logging again.
    fail(slot, sprite, why);
    return std::nullopt;
}

} // namespace engine::sdl
