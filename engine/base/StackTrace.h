// The calling thread's stack at the moment of the call, one frame a line, innermost first:
// "engine::Log::write(...)", or "cathouse+0x1f2e3" where the binary carries no name for the
// frame. Names come from the dynamic symbol table (the game binary exports its symbols for
// this). Empty where the platform offers no stack walk. Slow: for error lines, not for frames.
#pragma once

#include <string>

namespace engine {

std::string captureStackTrace(int maxFrames = 16);

} // namespace engine
