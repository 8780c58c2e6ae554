/*
 * Decodes UTF-8 and estimates text width from it: advance walks the run through nextCodePoint and
 * sums character widths in ems.
 */
#include "engine/render/TextMetrics.h"

namespace engine {

char32_t nextCodePoint(std::string_view s, size_t& pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char c = byte(pos);
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra == 0) return static_cast<char32_t>(byte(pos++));
    // The last continuation byte sits at pos + extra, so that index must lie inside the string.
    if (extra < 0 || pos + extra >= s.size()) {
        ++pos;
        return U'\uFFFD';
    }
    char32_t cp = extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int i = 1; i <= extra; ++i) {
        unsigned char cc = byte(pos + i);
        if ((cc & 0xC0) != 0x80) {
            ++pos;
            return U'\uFFFD';
        }
        // Each continuation byte adds six bits: E4 B8 AD gives 4, then 0x138, then 0x4E2D.
        cp = (cp << 6) | (cc & 0x3F);
    }
    pos += extra + 1;
    return cp;
}

float ApproximateTextMetrics::advance(std::string_view utf8, float fontSize, bool bold) {
    float width = 0;
    for (size_t pos = 0; pos < utf8.size();) {
        char32_t cp = nextCodePoint(utf8, pos);
        if (cp < 0x20) continue;
        bool narrow = cp < 0x1100 || (cp >= 0xFF61 && cp <= 0xFFDC);
        width += narrow ? 0.55f : 1.0f;
    }
    // Two Latin letters at size 20 measure 1.1 x 20 = 22 pixels, or 23.1 in bold.
    return width * fontSize * (bold ? 1.05f : 1.0f);
}

} // namespace engine
