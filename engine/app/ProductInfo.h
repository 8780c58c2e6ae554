// What the game binary tells the engine about itself: the names it shows and the on/off flags of
// its own that the command line takes along with the engine's (scene builders read them with
// LaunchOptions::has). The engine writes none of these itself.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct ProductInfo {
    std::string name = "game";    // in the start-up log line: "<name> <version>, <runtime> runtime"
    std::string program = "game"; // before messages on standard error; names the temporary data folder
    std::string about;            // the first line of --help
    std::string windowTitle = "game";
    std::string dataFolder =
        "game"; // the desktop's private data folder: <user data>/<dataFolder>/<dataFolder>
    struct Switch {
        std::string flag; // "--skip-tutorial"
        std::string help;
    };
    std::vector<Switch> switches;
};

} // namespace engine
