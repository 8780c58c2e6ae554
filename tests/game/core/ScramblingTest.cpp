/*
 * Checks the scrambling of save text with a code word, an XOR over UTF-16 units that undoes itself
 * when applied twice, and the input it refuses.
 */
#include "game/core/SaveScrambler.h"

#include <gtest/gtest.h>
#include <utf8.h>

using namespace game;

namespace {
// Expects valid UTF-8, since the checked conversion throws on anything else.
size_t utf16Units(const std::string& s) {
    std::u16string u;
    utf8::utf8to16(s.begin(), s.end(), std::back_inserter(u));
    return u.size();
}
} // namespace

TEST(Scrambling, WorksOnUtf16UnitsNotBytes) {
    // Expected bytes worked out by hand: each UTF-16 unit XOR the code-word unit at i mod 8.
    struct Case {
        std::string plain;
        std::string scrambled;
    };
    // "miao" equals the first units of the code word, so each XOR gives zero. Results holding a
    // NUL are built with an explicit length, because a plain literal would end there.
    for (const Case& c :
         {Case{"{}", "\x16\x14"},
          Case{"{\"a\":\"猫\"}", std::string("\x16\x4b\x00\x4d\x57\x4b\xe7\x8d\x8a\x4d\x10", 11)},
          Case{"😺m", "\xf0\xa4\x89\x93\x0c"}, // a surrogate pair stays a pair
          Case{"miao", std::string(4, '\0')}}) {
        auto out = scrambleText(c.plain, kBuiltInCodeWord);
        ASSERT_TRUE(out.has_value());
        EXPECT_EQ(*out, c.scrambled) << "NULs and control characters are kept with the text";
        EXPECT_EQ(utf16Units(*out), utf16Units(c.plain));
        EXPECT_EQ(scrambleText(*out, kBuiltInCodeWord).value(), c.plain) << "twice gives the text back";
    }
}

TEST(Scrambling, RefusesTextThatIsNotUtf8AndBadCodeWords) {
    std::string why;
    EXPECT_FALSE(scrambleText("\xff\xfe{", kBuiltInCodeWord, &why).has_value());
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(scrambleText("{}", "", &why).has_value());
    struct Case {
        const char* word;
        bool valid;
    };
    // The accepted words have eight characters; 猫猫 is six bytes but only two units.
    for (const Case& c : {Case{"miaomiao", true}, Case{"CatHouse", true}, Case{"short", false},
                          Case{"muchtoolong", false}, Case{"猫猫", false}})
        EXPECT_EQ(isValidCodeWord(c.word), c.valid) << c.word;
    // The explicit length keeps the NUL inside, so the word is refused for its content and not for
    // being short.
    EXPECT_FALSE(isValidCodeWord(std::string("abc\0defg", 8)));
}
