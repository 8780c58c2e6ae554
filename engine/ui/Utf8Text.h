// UTF-8 helpers for interface text: every label and text input holds UTF-8, and every
// edit works on whole code points so a Chinese character is never cut in half.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::ui {

// `text` with malformed bytes replaced by U+FFFD.
std::string sanitizeUtf8(std::string_view text);
size_t codePointCount(std::string_view text);
// Removes the last code point; false when the text is empty.
bool popLastCodePoint(std::string& text);
// The first `count` code points of `text`.
std::string firstCodePoints(std::string_view text, size_t count);
void appendCodePoint(std::string& out, char32_t cp);
std::u32string toUtf32(std::string_view text);

// Chinese, Japanese and Korean characters: a line may break before or after any of them.
bool isCjk(char32_t cp);
// Punctuation that must not start a line (，。！) or end one (（「).
bool isNoBreakBefore(char32_t cp);
bool isNoBreakAfter(char32_t cp);

} // namespace engine::ui
