#include "engine/render/PngHeader.h"

#include <cstdint>

namespace engine {

std::optional<PixelSize> pngSize(std::string_view b) {
    static constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
    if (b.size() < 24 || b.substr(0, 8) != kSignature || b.substr(12, 4) != "IHDR") return std::nullopt;
    auto be32 = [&](size_t at) {
        return (uint32_t(uint8_t(b[at])) << 24) | (uint32_t(uint8_t(b[at + 1])) << 16) |
               (uint32_t(uint8_t(b[at + 2])) << 8) | uint32_t(uint8_t(b[at + 3]));
    };
    uint32_t w = be32(16), h = be32(20);
    // Larger than any texture a phone takes: a corrupt header, not a picture.
    constexpr uint32_t kMax = 1u << 15;
    if (w == 0 || h == 0 || w > kMax || h > kMax) return std::nullopt;
    return PixelSize{int(w), int(h)};
}

} // namespace engine
