// A local calendar date-time with its offset from UTC, as a device shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DateTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int utcOffsetMinutes = 0; // local time minus UTC

    // Milliseconds since 1970-01-01 00:00 of the local wall clock (offset not applied).
    int64_t localMillis() const;
    // Milliseconds since the Unix epoch in UTC.
    int64_t utcMillis() const { return localMillis() - int64_t(utcOffsetMinutes) * 60000; }
    static DateTime fromLocalMillis(int64_t localMillis, int utcOffsetMinutes);

    DateTime addSeconds(double seconds) const;
    // Seconds from `earlier` to this, by the wall clocks' instants (offsets respected).
    double secondsSince(const DateTime& earlier) const {
        return (utcMillis() - earlier.utcMillis()) / 1000.0;
    }
    int dayOfWeek() const; // 0 = Sunday

    bool operator==(const DateTime& o) const { return utcMillis() == o.utcMillis(); }
    auto operator<=>(const DateTime& o) const { return utcMillis() <=> o.utcMillis(); }

    // "YYYY-MM-DDTHH:MM:SS" (the --clock and script form), years 0001 to 9999; no offset.
    std::string toLocalString() const;
    static std::optional<DateTime> parseLocal(std::string_view text, int utcOffsetMinutes);
};

} // namespace engine
