/*
 * Converts UTF-8 text to UTF-16 units, exclusive-ors them with the repeating code word and
 * converts back, so one call both scrambles and unscrambles. scrambleText itself rejects just an
 * empty code word; the length and ASCII rules rest on isValidCodeWord.
 */
#include "game/core/SaveScrambler.h"

#include <iterator>
#include <utf8.h>

namespace game {

bool isValidCodeWord(std::string_view codeWord) {
    if (codeWord.size() != 8) return false;
    // Where char is signed, bytes above 127 are negative and fail the first test; where it is
    // unsigned, the second catches them.
    for (char c : codeWord)
        if (c <= 0 || static_cast<unsigned char>(c) > 127) return false;
    return true;
}

std::optional<std::string> scrambleText(std::string_view text, std::string_view codeWord, std::string* why) {
    if (codeWord.empty()) {
        if (why) *why = "the code word is empty";
        return std::nullopt;
    }
    // With "miaomiao", a leading "{" (0x7B) meets "m" (0x6D) and becomes 0x16; a second pass
    // restores it.
    std::u16string units;
    units.reserve(text.size());
    try {
        utf8::utf8to16(text.begin(), text.end(), std::back_inserter(units));
    } catch (const utf8::exception& e) {
        if (why) *why = std::string("the text is not valid UTF-8 (") + e.what() + ")";
        return std::nullopt;
    }
    // The code word is ASCII, so its bytes are its UTF-16 units.
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = static_cast<char16_t>(
            units[i] ^ static_cast<char16_t>(static_cast<unsigned char>(codeWord[i % codeWord.size()])));
    std::string out;
    out.reserve(text.size());
    try {
        utf8::utf16to8(units.begin(), units.end(), std::back_inserter(out));
    } catch (const utf8::exception& e) {
        // Only a code word with non-ASCII characters could get here.
        if (why) *why = std::string("the scrambled text is not valid UTF-16 (") + e.what() + ")";
        return std::nullopt;
    }
    return out;
}

} // namespace game
