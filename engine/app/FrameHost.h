// Whoever owns the frame loop: the application (with its runtime) or a test's TestGame.
// The script player and the input actions drive a run through this, frame by frame, so a
// script behaves the same in a test, headless and in the window.
#pragma once

#include "engine/base/Math.h"

#include <filesystem>
#include <string>

namespace engine {

class Engine;

class FrameHost {
public:
    virtual ~FrameHost() = default;

    virtual Engine& engine() = 0;

    // Runs one whole frame with the input queued so far. Returns false, without running a
    // frame, when the run is over: the game quit, the window closed, the --frames budget is
    // spent.
    virtual bool stepFrame() = 0;

    // Size of the screen in pixels (the virtual 1080 x 1920 one headless).
    virtual Vec2 screenSize() const = 0;

    // Draws the current state offscreen and writes it as a PNG. False with `error` set
    // when it could not (no renderer in this build, a folder that cannot be written).
    virtual bool saveScreenshot(const std::filesystem::path& file, std::string* error) = 0;
};

} // namespace engine
