#include "engine/base/Log.h"

#include <gtest/gtest.h>

using engine::Log;
using engine::LogLevel;

TEST(Log, ListenersSeeEveryLineInOrderAndMayRemoveThemselves) {
    Log log;
    log.setStderr(false);
    std::vector<std::string> seen;
    Log::ListenerId self = 0;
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
