// The game binary: reads the flags, then hands over to the engine's Application with the
// game's scenes. Everything about runtimes, clocks and data folders lives in engine/app.
#include "engine/app/Application.h"
#include "engine/app/CommandLine.h"
#include "game/scenes/SceneRegistry.h"

#include <iostream>

int main(int argc, char** argv) {
    constexpr const char* kVersion = CATHOUSE_VERSION;
    engine::CommandLineResult flags = engine::parseCommandLine(argc, argv, kVersion, std::cout, std::cerr);
    if (flags.exitCode) return *flags.exitCode;

    engine::ApplicationConfig config;
    config.options = std::move(flags.options);
    config.registerScenes = game::registerScenes;
    config.version = kVersion;
    return engine::Application(std::move(config)).run();
}
