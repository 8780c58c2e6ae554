// What the player (or a test, or a script runner) asked for on the command line. Filled by
// parseCommandLine (CommandLine.h); scene builders receive it, so game code can read the game's
// own switches (ProductInfo::switches) without knowing about flags or runtimes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The most frames --frames may ask for (about 19 days at 60 frames a second): more is a typo,
// and far more would overflow frame counts.
inline constexpr int64_t kMaxRunFrames = 100'000'000;

struct LaunchOptions {
    bool headless = false;
    std::string scene;                 // empty: the first registered scene
    std::optional<int64_t> frames;     // run this many frames, then quit
    std::string scriptFile;            // input script (docs/input-scripts.md)
    std::string screenshotFile;        // PNG of the last frame, written after the run
    std::string dataDir;               // private data folder; empty: the runtime's default
    std::string clock;                 // "YYYY-MM-DDTHH:MM:SS"; empty: the system clock
    std::optional<uint32_t> seed;      // empty: a fresh seed, logged so the run can be repeated
    std::string logFile;               // also append every log line here
    std::vector<std::string> switches; // the game's own switches given, by flag ("--skip-tutorial")

    bool has(std::string_view flag) const {
        return std::find(switches.begin(), switches.end(), flag) != switches.end();
    }
};

} // namespace engine
