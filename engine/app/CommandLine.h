// The game binary's flags (docs/running.md). A pure function of the arguments: it prints
// help, the version or the error it found to the given streams and says whether to exit.
#pragma once

#include "engine/app/LaunchOptions.h"

#include <iosfwd>
#include <optional>
#include <string_view>

namespace engine {

struct CommandLineResult {
    LaunchOptions options;
    // Set when the program must exit now: 0 after --help or --version, non-zero after a bad
    // flag or value (the error and the usage have then been written to `err`).
    std::optional<int> exitCode;
};

CommandLineResult parseCommandLine(int argc, const char* const* argv, std::string_view version,
                                   std::ostream& out, std::ostream& err);

} // namespace engine
