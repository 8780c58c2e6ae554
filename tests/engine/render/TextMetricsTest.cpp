/*
 * Checks the text helpers that need no font: decoding UTF-8 into code points and estimating widths
 * from the characters alone.
 */
#include "engine/render/TextMetrics.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

TEST(TextMetrics, DecodesUtf8AndReplacesBrokenBytes) {
    struct Case {
        std::string text;
        std::vector<char32_t> expected;
    };
    for (const Case& c : std::vector<Case>{
             {"ab", {U'a', U'b'}},
             {"猫屋", {U'猫', U'屋'}},
             {"\xF0\x9F\x90\xB1", {U'\U0001F431'}},
             {"\xE7\x8C", {U'\uFFFD', U'\uFFFD'}},        // cut short
             {"\xFFx", {U'\uFFFD', U'x'}},                // never a lead byte
             {"\xE7x\x8C", {U'\uFFFD', U'x', U'\uFFFD'}}, // missing continuation
         }) {
        std::vector<char32_t> got;
        // The loop has no step of its own: nextCodePoint must move pos forward even on broken
        // input, or it would never end. In the broken cases each bad byte yields its own U+FFFD.
        for (size_t pos = 0; pos < c.text.size();)
            got.push_back(nextCodePoint(c.text, pos));
        EXPECT_EQ(got, c.expected) << c.text;
    }
}

TEST(TextMetrics, ApproximationGivesIdeographsOneEmAndLatinAboutHalf) {
    ApproximateTextMetrics m;
    EXPECT_FLOAT_EQ(m.advance("猫猫", 40), 80);
    // 44 is two letters at 0.55 em each.
    EXPECT_NEAR(m.advance("ab", 40), 44, 1e-4f);
    EXPECT_FLOAT_EQ(m.advance("", 40), 0);
    EXPECT_GT(m.lineHeight(40), 40);
}
