/*
 * Feeds argument lists to the command line parser and checks the two ways it can end. Either the
 * exit code is empty and the launch options are ready to use, or it holds a value and the program
 * should stop: 0 after help or version, something else after a bad flag. Text goes to string
 * streams, so help and errors can be told apart.
 */
#include "engine/app/CommandLine.h"

#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace {

struct Parsed {
    engine::CommandLineResult result;
    std::string out, err;
};

// Takes the arguments by value to put the program name in front, where argv[0] belongs. The
// pointers are collected only after that insert, since a later change to args could leave them
// dangling.
Parsed parse(std::vector<std::string> args) {
    args.insert(args.begin(), "cathouse");
    std::vector<const char*> argv;
    for (auto& a : args)
        argv.push_back(a.c_str());
    std::ostringstream out, err;
    Parsed r;
    engine::ProductInfo product;
    product.program = "cathouse";
    product.about = "A test game.";
    product.switches.push_back({"--skip-tutorial", "Start as if the tutorial had been finished"});
    r.result =
        engine::parseCommandLine(static_cast<int>(argv.size()), argv.data(), "1.2.3", product, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

} // namespace

TEST(CommandLine, EveryFlagReachesTheLaunchOptions) {
    Parsed r = parse({"--headless", "--scene", "demo", "--skip-tutorial", "--frames", "120", "--screenshot",
                      "a.png", "--data-dir", "/tmp/x", "--clock", "2024-05-01T18:30:00", "--seed", "42",
                      "--log-file", "run.log"});
    // An empty exit code, not 0, is what lets the program go on.
    ASSERT_FALSE(r.result.exitCode) << r.err;
    const engine::LaunchOptions& o = r.result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scene, "demo");
    EXPECT_TRUE(o.has("--skip-tutorial")) << "the game's own switch";
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.screenshotFile, "a.png");
    EXPECT_EQ(o.dataDir, "/tmp/x");
    EXPECT_EQ(o.clock, "2024-05-01T18:30:00");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.logFile, "run.log");
}

TEST(CommandLine, NothingGivenMeansTheDefaults) {
    Parsed r = parse({});
    ASSERT_FALSE(r.result.exitCode);
    const engine::LaunchOptions& o = r.result.options;
    EXPECT_FALSE(o.headless);
    EXPECT_TRUE(o.scene.empty());
    // Frames and seed are optional values, so not given stays distinct from a given 0.
    EXPECT_FALSE(o.frames);
    EXPECT_FALSE(o.seed);
    EXPECT_TRUE(o.clock.empty());
    EXPECT_FALSE(o.has("--skip-tutorial"));
}

TEST(CommandLine, HelpAndVersionExitWithZero) {
    Parsed help = parse({"--help"});
    // Holds only if the exit code is set and is 0; an empty one compares unequal.
    EXPECT_EQ(help.result.exitCode, 0);
    for (const char* flag : {"--headless", "--scene", "--skip-tutorial", "--frames", "--script",
                             "--screenshot", "--data-dir", "--clock", "--seed", "--log-file", "--version"})
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;

    Parsed version = parse({"--version"});
    EXPECT_EQ(version.result.exitCode, 0);
    EXPECT_NE(version.out.find("1.2.3"), std::string::npos);
}

TEST(CommandLine, BadFlagsPrintTheUsageAndExitNonZero) {
    // Several values sit just past a limit: 4294967296 is one more than 32 unsigned bits can hold,
    // and the frame count of twenty nines overflows 64 bits. Negative numbers must be refused, not
    // wrapped round.
    const std::vector<std::vector<std::string>> bad = {
        {"--no-such-flag"},
        {"extra-argument"},
        {"--frames"},
        {"--frames", "ten"},
        {"--frames", "-1"},
        {"--frames", "1e20"},
        {"--frames", "12.5"},
        {"--frames", "100000001"},
        {"--frames", "99999999999999999999"},
        {"--clock", "0000-01-01T00:00:00"},
        {"--seed", "-5"},
        {"--seed", "4294967296"},
        {"--clock", "yesterday"},
        {"--clock", "2024-13-01T00:00:00"},
        {"--script", "/no/such/script.txt"},
        {"--headless=maybe"},
    };
    for (const auto& args : bad) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        Parsed r = parse(args);
        // Must stop the test here, because the next line dereferences the optional.
        ASSERT_TRUE(r.result.exitCode);
        EXPECT_NE(*r.result.exitCode, 0);
        EXPECT_NE(r.err.find("Usage"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("--headless"), std::string::npos) << "the usage lists the flags";
    }
}
