// The input-script language (docs/input-scripts.md): plain text, one command a line,
// "#" at the start of a line or after a space begins a comment. Coordinates are pixels of
// the 1080 x 1920 reference screen with the origin at the bottom left.
//
// parseInputScript is a pure function: it checks every line before anything runs, so a
// typo on the last line stops the run before the first frame, with "script:LINE: message".
#pragma once

#include "engine/base/Math.h"
#include "engine/core/DateTime.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The size of the screen script coordinates are given in.
inline constexpr Vec2 kScriptScreenSize{1080, 1920};

enum class ScriptCommandKind {
    Wait,     // seconds
    Frames,   // count
    WaitLog,  // text = what a log line must contain
    Tap,      // a
    Press,    // a
    Move,     // a
    Release,  // a
    Drag,     // a -> b over seconds
    Hold,     // a for seconds
    TapWorld, // a in world units
    Click,    // text = object path
    Wheel,    // amount
    Key,      // text = key name
    Type,     // text = UTF-8 text
    Clock,    // dateTime
    Advance,  // seconds
    Save,
    Screenshot, // text = file
    Quit,
};

const char* toString(ScriptCommandKind kind);

struct ScriptCommand {
    ScriptCommandKind kind = ScriptCommandKind::Wait;
    int line = 0;       // 1-based line of the script
    Vec2 a, b;          // points (screen pixels, or world units for tapworld)
    double seconds = 0; // wait, drag, hold, advance
    int64_t count = 0;  // frames
    float amount = 0;   // wheel
    std::string text;   // click path, key name, typed text, screenshot file
    DateTime dateTime;  // clock; its UTC offset is the device's when it runs

    bool operator==(const ScriptCommand&) const = default;
};

struct ScriptError {
    int line = 0;
    std::string message;
    // "script:LINE: message", the form every script failure is reported in.
    std::string toString() const { return "script:" + std::to_string(line) + ": " + message; }
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    std::optional<ScriptError> error; // the first bad line; commands is then empty
    bool ok() const { return !error; }
};

ParsedScript parseInputScript(std::string_view text);

// The longest a `waitlog` waits before the run fails (seconds of game time).
inline constexpr double kWaitLogLimitSeconds = 120;

// Frames that `seconds` last at the script's 60 frames per second, rounded to the nearest.
int64_t scriptFramesFor(double seconds);

} // namespace engine
