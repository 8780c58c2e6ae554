// The date form of save files: ISO 8601 as players' files have always held it.
//
//   writing  "2024-05-01T12:30:05+08:00"       a device local time, with its UTC offset
//            "2024-05-01T12:30:05.25+08:00"    fraction digits only when there is a fraction
//            "0001-01-01T00:00:00"             the minimum date ("never"), bare
//   reading  the forms above, "Z" or offsets "+08", "+0800", up to seven fraction digits,
//            a bare date "2024-05-01"; a time with an offset (or "Z") is moved to the
//            device's local time; a time without one is taken as device local already.
//
// Times keep whole milliseconds: further fraction digits are read and dropped.
#pragma once

#include "engine/core/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The date a new save record holds for "never set": year 1, January 1, midnight.
inline engine::DateTime minimumDate() {
    return engine::DateTime{};
}

// True for the minimum date whatever offset it carries (only its wall-clock fields count).
bool isMinimumDate(const engine::DateTime& date);

std::string formatSaveDate(const engine::DateTime& date);

// Nothing, with `why` set, when `text` is no ISO 8601 date of years 1 to 9999.
// `deviceUtcOffsetMinutes` is the device's offset used for local times.
std::optional<engine::DateTime> parseSaveDate(std::string_view text, int deviceUtcOffsetMinutes,
                                              std::string* why = nullptr);

} // namespace game
