// The game binary's flags (docs/running.md). A pure function of the arguments: it prints
// help, the version or the error it found to the given streams and says whether to exit.
#pragma once

#include "engine/app/LaunchOptions.h"
#include "engine/app/ProductInfo.h"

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

// `product` gives the help's first line, the program name of error messages and the game's own
// switches, which land in LaunchOptions::switches.
CommandLineResult parseCommandLine(int argc, const char* const* argv, std::string_view version,
                                   const ProductInfo& product, std::ostream& out, std::ostream& err);

} // namespace engine
