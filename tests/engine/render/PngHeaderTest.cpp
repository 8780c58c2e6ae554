/*
 * Builds small PNG headers by hand and checks which ones yield a picture size.
 */
#include "engine/render/PngHeader.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
std::string header(uint32_t w, uint32_t h) {
    // The explicit length matters: the literal contains zero bytes, at which a plain C string
    // would end.
    std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores numbers with the high byte first, so 640 becomes 0, 0, 2, 128.
    for (uint32_t v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8)
            s.push_back(char((v >> shift) & 0xFF));
    return s + std::string("\x08\x06\0\0\0", 5);
}
} // namespace

TEST(PngHeader, ReadsTheSizeAndRefusesWhatIsNotAPng) {
    EXPECT_EQ(pngSize(header(640, 2)), (PixelSize{640, 2}));
    EXPECT_EQ(pngSize(header(0, 10)), std::nullopt);
    EXPECT_EQ(pngSize(header(1u << 20, 10)), std::nullopt) << "a corrupt header, not a picture";
    // Twenty bytes hold the width but end before the height.
    EXPECT_EQ(pngSize(header(4, 4).substr(0, 20)), std::nullopt) << "cut short";
    EXPECT_EQ(pngSize("GIF89a........................"), std::nullopt);
    EXPECT_EQ(pngSize(""), std::nullopt);
}
