// Offscreen pictures of the engine's current state, shared by the headless runtime and
// tests: the Graphics module lists the frame, its backend draws and writes the PNG.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Engine;

// Renders now and writes `file` (its folder is created when missing). False with `error`
// naming the file and the reason: no Graphics module, a renderer that draws no pixels, a
// folder that cannot be written.
bool renderScreenshot(Engine& engine, const std::filesystem::path& file, std::string* error);

} // namespace engine
