// CLI11 backend of parseCommandLine: the only file that includes CLI11.
#include "engine/app/CommandLine.h"

#include "engine/core/DateTime.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace engine {

namespace {

// Decimal digits only: "1e20", "12.5" and "-3" are typos, not frame counts.
std::optional<int64_t> wholeFrames(std::string_view text) {
    // from_chars stops at the first character that does not fit: "12.5" gives 12 with end at the
    // dot, so the end test rejects it. A number too big for int64_t sets ec. The test for a
    // leading minus also turns away "-0", which the range test would let through.
    int64_t n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || text.front() == '-' || ec != std::errc{} || end != text.data() + text.size() ||
        n > kMaxRunFrames)
        return std::nullopt;
    return n;
}

} // namespace

// Declares the options, parses, then fills in the fields that need conversion. Help, version and
// bad input return early with exitCode set and those fields left empty.
CommandLineResult parseCommandLine(int argc, const char* const* argv, std::string_view version,
                                   const ProductInfo& product, std::ostream& out, std::ostream& err) {
    CommandLineResult result;
    // CLI11 writes straight into these fields through references while it parses.
    LaunchOptions& o = result.options;

    CLI::App app{product.about, product.program};
    app.footer("Headless runs, input scripts and the data folder: docs/running.md, docs/input-scripts.md");
    app.set_version_flag("--version", std::string(version), "Print the version and exit");

    // Kept as text so that the check and the final conversion both use wholeFrames and cannot
    // disagree.
    std::string frames;
    int64_t seed = 0;
    app.add_flag("--headless", o.headless,
                 "Run without a window: fixed 1/60 s frames on a virtual 1080x1920 screen");
    app.add_option("--scene", o.scene, "Start in the scene NAME instead of the first one")->type_name("NAME");
    auto* framesOpt = app.add_option("--frames", frames, "Run N frames, then quit")
                          ->type_name("N")
                          ->check(
                              [](const std::string& text) -> std::string {
                                  // In CLI11 an empty string from a check means the value is
                                  // accepted; other text is the error message.
                                  return wholeFrames(text) ? std::string{}
                                                           : "expected a whole number of frames from 0 to " +
                                                                 std::to_string(kMaxRunFrames);
                              },
                              "");
    app.add_option("--script", o.scriptFile, "Play the input script FILE (docs/input-scripts.md)")
        ->type_name("FILE")
        ->check(CLI::Validator(CLI::ExistingFile).description(""));
    app.add_option("--screenshot", o.screenshotFile, "Save the last frame as a PNG picture")
        ->type_name("FILE");
    app.add_option("--data-dir", o.dataDir, "Private data folder for settings and saves")->type_name("DIR");
    app.add_option("--clock", o.clock, "Device clock at start; it then runs with game time")
        ->type_name("YYYY-MM-DDTHH:MM:SS")
        ->check(
            [](const std::string& text) -> std::string {
                // Only tests that the text can be read; the offset of 0 is not kept, and o.clock
                // stays the text as typed.
                return DateTime::parseLocal(text, 0) ? std::string{}
                                                     : "expected a date and time like 2024-05-01T18:30:00";
            },
            "");
    // Parsed as 64 bits and limited to 0 to 4294967295, so the later cast to uint32_t loses
    // nothing.
    auto* seedOpt = app.add_option("--seed", seed, "Seed of the random source")
                        ->type_name("N")
                        ->check(CLI::Validator(CLI::Range(int64_t{0}, int64_t{UINT32_MAX})).description(""));
    app.add_option("--log-file", o.logFile, "Append every log line to FILE")->type_name("FILE");
    // Entry i belongs to product.switches[i]; the loop after parsing relies on this shared order.
    std::vector<CLI::Option*> switches;
    for (const ProductInfo::Switch& s : product.switches)
        switches.push_back(app.add_flag(s.flag, s.help));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 also throws for --help and --version, with exit code 0, so not every exception
        // here is a mistake by the player.
        int code = e.get_exit_code();
        if (code == 0) {
            // --help or --version.
            app.exit(e, out, err);
        } else {
            // Real errors go to err, followed by the full help text.
            err << product.program << ": " << e.what() << "\n\n" << app.help();
        }
        result.exitCode = code;
        return result;
    }
    // count() tells an option that was given from one left out: "--frames 0" stores 0, while no
    // --frames leaves the field empty.
    if (framesOpt->count() > 0) o.frames = wholeFrames(frames);
    // Likewise "--seed 0" is a real seed, distinct from no seed at all.
    if (seedOpt->count() > 0) o.seed = static_cast<uint32_t>(seed);
    // Flags are stored in the product's order, not the order typed, and a switch given twice is
    // listed once.
    for (size_t i = 0; i < switches.size(); ++i)
        if (switches[i]->count() > 0) o.switches.push_back(product.switches[i].flag);
    return result;
}

} // namespace engine
