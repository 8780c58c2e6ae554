// The optional scrambling of save files: every 16-bit UTF-16 unit of the JSON text is
// exclusive-or'ed with the code-word unit at the same position modulo the word's length.
// Applying it twice gives the text back, and the length in units never changes.
//
// The result may hold NUL, CR or LF (a character meeting an equal code-word character
// becomes U+0000), so it is kept in std::string with its length and never passed through
// C-string APIs. It stays valid UTF-8: an ASCII code word changes only the low seven bits
// of a unit, so surrogate halves stay surrogate halves.
//
// This obscures the file; it does not protect it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The built-in code word, used unless a scene sets another valid one.
inline constexpr std::string_view kBuiltInCodeWord = "miaomiao";

// True for a usable code word: exactly 8 ASCII characters, none of them NUL.
bool isValidCodeWord(std::string_view codeWord);

// Scrambles or unscrambles UTF-8 `text`. Nothing, with `why` set, when `text` is not valid
// UTF-8 (a damaged or foreign file) or the code word is empty.
std::optional<std::string> scrambleText(std::string_view text, std::string_view codeWord,
                                        std::string* why = nullptr);

} // namespace game
