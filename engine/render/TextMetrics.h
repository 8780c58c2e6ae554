// Text measurement shared by the interface's layout and the renderer, so a label's line
// count and the drawn lines agree. The SDL backend measures with the real font (Noto Sans
// CJK SC); ApproximateTextMetrics stands in without one (null backend, unit tests) with
// the font's own proportions: ideographs one em wide, Latin about half.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Width in pixels of a UTF-8 run drawn at `fontSize` pixels (kerning included).
    virtual float advance(std::string_view utf8, float fontSize, bool bold = false) = 0;
    // Distance between two baselines, and from the top of a line to its baseline.
    virtual float lineHeight(float fontSize) = 0;
    virtual float ascent(float fontSize) = 0;
};

class ApproximateTextMetrics final : public TextMetrics {
public:
    float advance(std::string_view utf8, float fontSize, bool bold = false) override;
    float lineHeight(float fontSize) override { return fontSize * 1.448f; }
    float ascent(float fontSize) override { return fontSize * 1.16f; }
};

// Decodes one code point from `text` at `pos` and moves `pos` past it. Malformed bytes
// decode as U+FFFD one byte at a time, so broken text still draws and measures.
char32_t nextCodePoint(std::string_view text, size_t& pos);

} // namespace engine
