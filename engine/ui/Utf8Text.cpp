/*
 * Cuts, counts and converts UTF-8 text by code point, and classifies characters for line breaking.
 * The functions that read text repair malformed input first, because the checked utf8 calls they
 * then make throw on it; counts and cuts therefore refer to the repaired text. The three
 * predicates at the end stand alone.
 */
#include "engine/ui/Utf8Text.h"

#include <iterator>
#include <utf8.h>

namespace engine::ui {

std::string sanitizeUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // One bad byte becomes the three bytes of U+FFFD, so the result can outgrow the reserved size.
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(out));
    return out;
}

size_t codePointCount(std::string_view text) {
    std::string clean = sanitizeUtf8(text);
    return static_cast<size_t>(utf8::distance(clean.begin(), clean.end()));
}

bool popLastCodePoint(std::string& text) {
    if (text.empty()) return false;
    if (!utf8::is_valid(text.begin(), text.end())) text = sanitizeUtf8(text);
    // Taken after the repair, since assigning to text invalidates iterators. prior steps back to
    // the last lead byte: from "a中", four bytes, three are erased and "a" is left.
    auto end = text.end();
    utf8::prior(end, text.begin());
    text.erase(end, text.end());
    return true;
}

std::string firstCodePoints(std::string_view text, size_t count) {
    std::string clean = sanitizeUtf8(text);
    auto it = clean.begin();
    for (size_t i = 0; i < count && it != clean.end(); ++i)
        utf8::next(it, clean.end());
    return std::string(clean.begin(), it);
}

void appendCodePoint(std::string& out, char32_t cp) {
    // Surrogates and values above 0x10FFFF are replaced here because utf8::append would throw on
    // them.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    utf8::append(static_cast<uint32_t>(cp), std::back_inserter(out));
}

std::u32string toUtf32(std::string_view text) {
    std::string clean = sanitizeUtf8(text);
    std::u32string out;
    utf8::utf8to32(clean.begin(), clean.end(), std::back_inserter(out));
    return out;
}

bool isCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF)    // Hangul Jamo
           || (c >= 0x2E80 && c <= 0x303F) // CJK radicals, symbols and punctuation
           || (c >= 0x3040 && c <= 0x30FF) // Hiragana, Katakana
           || (c >= 0x3100 && c <= 0x31FF) // Bopomofo, Katakana extensions
           || (c >= 0x3200 && c <= 0x4DBF) // enclosed CJK, extension A
           || (c >= 0x4E00 && c <= 0x9FFF) // unified ideographs
           || (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7AF) // Hangul
           || (c >= 0xF900 && c <= 0xFAFF)                                 // compatibility ideographs
           || (c >= 0xFE30 && c <= 0xFE4F)                                 // compatibility forms
           || (c >= 0xFF00 && c <= 0xFFEF)                                 // full-width forms
           || (c >= 0x20000 && c <= 0x3FFFF);                              // supplementary ideographs
}

// Overlaps isCjk: ， is U+FF0C, inside the full-width range there, so a caller must let this rule
// win over the break that isCjk allows.
bool isNoBreakBefore(char32_t c) {
    static constexpr std::u32string_view closing =
        U"，。、．！？；：）》」』】〉〕〗〙〛”’…—～·%‰,.!?;:)]}ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    return closing.find(c) != std::u32string_view::npos;
}

bool isNoBreakAfter(char32_t c) {
    static constexpr std::u32string_view opening = U"（《「『【〈〔〖〘〚“‘([{￥$";
    return opening.find(c) != std::u32string_view::npos;
}

} // namespace engine::ui
