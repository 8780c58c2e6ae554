/*
 * Checks date parsing and arithmetic, a clock that is moved by hand, and seeded random numbers.
 * None of it reads the machine's own time, so results repeat from run to run.
 */
#include "engine/core/DateTime.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>
#include <set>

using namespace engine;

TEST(DateTime, ParsesTheClockFlagFormAndRejectsNonsense) {
    auto t = DateTime::parseLocal("2026-12-23T18:00:05", 480);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->hour, 18);
    EXPECT_EQ(t->second, 5);
    EXPECT_EQ(t->toLocalString(), "2026-12-23T18:00:05");
    // Covers impossible days, a 29 February outside a leap year, a space in place of the T, month
    // 13, hour 24 and year 0.
    for (const char* bad : {"2026-02-30T00:00:00", "2025-02-29T00:00:00", "2026-12-23 18:00:00",
                            "2026-13-01T00:00:00", "2026-12-23T24:00:00", "0000-01-01T00:00:00", "x", ""})
        EXPECT_FALSE(DateTime::parseLocal(bad, 0)) << bad;
    EXPECT_TRUE(DateTime::parseLocal("2024-02-29T23:59:59", 0));
}

TEST(DateTime, ArithmeticCrossesDaysAndYears) {
    DateTime t = *DateTime::parseLocal("2026-12-31T23:59:30", 0);
    DateTime u = t.addSeconds(45);
    EXPECT_EQ(u.toLocalString(), "2027-01-01T00:00:15");
    EXPECT_DOUBLE_EQ(u.secondsSince(t), 45);
    EXPECT_EQ(DateTime::parseLocal("2026-12-23T00:00:00", 0)->dayOfWeek(), 3); // a Wednesday
    // A time before 1970 must survive the trip through milliseconds, where the count is negative.
    DateTime before = *DateTime::parseLocal("1969-12-31T23:00:00", 0);
    EXPECT_EQ(DateTime::fromLocalMillis(before.localMillis(), 0).toLocalString(), "1969-12-31T23:00:00");
}

TEST(DateTime, ManualClockAdvancesByWholeMillisecondsWithoutDrift) {
    ManualClock c(*DateTime::parseLocal("2026-01-01T17:59:00", 0));
    // A step is 16.67 ms. Cutting each to 16 ms would lose 2.4 s over 3600 steps, so the fraction
    // must be carried over.
    for (int i = 0; i < 60 * 60; ++i)
        c.advance(1.0 / 60.0);
    EXPECT_EQ(c.now().toLocalString(), "2026-01-01T18:00:00");
}

TEST(Random, SameSeedSameSequenceAndRangesHoldTheirBounds) {
    Random a(42), b(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int x = a.range(0, 5);
        EXPECT_EQ(x, b.range(0, 5));
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 5);
        seen.insert(x);
        float f = a.range(1.0f, 2.0f);
        // Drawn and thrown away to keep b in step with a.
        b.range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(a.range(3, 3), 3) << "an empty range gives its minimum";
    EXPECT_EQ(Random(7).range(-10, 10), Random(7).range(-10, 10));
}
