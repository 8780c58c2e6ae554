/*
 * Checks how a Log passes lines to its listeners and how it cleans their text first. Listeners
 * collect messages into a vector, which is compared with the expected text; the history must hold
 * the same cleaned form.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

using engine::Log;
using engine::LogLevel;

TEST(Log, ListenersSeeEveryLineInOrderAndMayRemoveThemselves) {
    Log log;
    log.setStderr(false);
    std::vector<std::string> seen;
    Log::ListenerId self = 0;
    // Removing itself during the call must not make the log skip the next listener: "a" reaches
    // both, "b" only the second.
    self = log.addListener([&](const engine::LogLine& l) {
        seen.push_back(l.message);
        log.removeListener(self);
    });
    log.addListener([&](const engine::LogLine& l) { seen.push_back("second:" + l.message); });
    log.error("a");
    log.info("b");
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "second:a", "second:b"}));
    EXPECT_TRUE(log.contains(LogLevel::Error, "a"));
    EXPECT_FALSE(log.contains(LogLevel::Warning, "a"));
}

TEST(Log, LinesCarryNoInvalidBytesNulsOrControlCharacters) {
    engine::Log log;
    log.setStderr(false);
    std::vector<std::string> seen;
    log.addListener([&](const engine::LogLine& line) { seen.push_back(line.message); });
    struct Case {
        std::string raw, shown;
    };
    // Tabs, newlines and valid UTF-8 pass unchanged, other control characters become \x and two
    // hex digits, and each invalid byte becomes one U+FFFD. The NUL case needs an explicit length,
    // or the string would end at "a".
    const std::vector<Case> cases = {
        {"猫咪小屋 ok\n\tnext", "猫咪小屋 ok\n\tnext"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"bell\a esc\x1b[2J cr\r del\x7f", "bell\\x07 esc\\x1b[2J cr\\x0d del\\x7f"},
        {"cut \xE7\x8C end", "cut \xEF\xBF\xBD\xEF\xBF\xBD end"},
        {"lone \xff \xc0\xaf", "lone \xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD"}, // overlong "/"
        {"surrogate \xed\xa0\x80", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"emoji \xF0\x9F\x90\xB1", "emoji \xF0\x9F\x90\xB1"},
    };
    for (auto& c : cases)
        log.warning(c.raw);
    ASSERT_EQ(seen.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(seen[i], cases[i].shown) << i;
    EXPECT_EQ(log.history().back().message, cases.back().shown) << "the history holds what listeners saw";
}
