/*
 * Looks a cat's name up in a fixed table and, failing that, hashes its bytes to pick a coat; the
 * picture path is built on that answer.
 */
#include "game/cats/CatCoats.h"

#include <array>
#include <cstdint>
#include <utility>

namespace game {

namespace {
// The hash picks by index, so adding or moving a coat changes the look of cats not listed below.
constexpr std::array<std::string_view, 6> kCoats = {"orange", "black", "white", "grey", "calico", "siamese"};

constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kByName = {{
    {"大招", "orange"},
    {"橘座", "orange"},
    {"栗子", "orange"},
    {"乌鸦", "black"},
    {"墨墨", "black"},
    {"奥利奥", "black"},
    {"棉裤", "white"},
    {"小咩", "white"},
    {"柔柔", "white"},
    {"大毛", "grey"},
    {"紫薯", "grey"},
    {"太极", "calico"},
    {"花花", "calico"},
    {"咖啡豆", "siamese"},
    {"薄荷巧巧", "siamese"},
    {"小樱", "calico"},
}};

// FNV-1a: stable across runs and machines, unlike std::hash.
uint32_t stableHash(std::string_view s) {
    uint32_t h = 2166136261u;
    // Unsigned bytes make Chinese names hash alike whether or not plain char is signed.
    for (unsigned char c : s)
        h = (h ^ c) * 16777619u;
    return h;
}
} // namespace

std::string_view catCoat(std::string_view catName) {
    for (auto& [name, coat] : kByName)
        if (name == catName) return coat;
    return kCoats[stableHash(catName) % kCoats.size()];
}

std::string catPicturePath(std::string_view catName) {
    return "Images/cats/cat_" + std::string(catCoat(catName));
}

} // namespace game
