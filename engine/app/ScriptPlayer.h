// Plays a parsed input script through a FrameHost. Commands run in order; the input ones
// take frames as InputActions.h tables them, the others (clock, advance, save, screenshot,
// quit) act between two frames.
#pragma once

#include "engine/app/InputScript.h"

#include <optional>
#include <span>

namespace engine {

class FrameHost;

struct ScriptOutcome {
    enum class Status {
        Finished, // every command ran
        Quit,     // the script's `quit` ran
        Ended,    // the run ended first (the game quit, --frames was reached, the window closed)
        Failed,   // a command could not run; see error
    };
    Status status = Status::Finished;
    std::optional<ScriptError> error;
    bool ok() const { return status != Status::Failed; }
};

// Runs `commands` through `host`. Script coordinates (1080 x 1920) are scaled to the host's
// screen. Each command is logged as "script:LINE: ..." at info level.
ScriptOutcome playScript(std::span<const ScriptCommand> commands, FrameHost& host);

} // namespace engine
