// Names of the messages the engine itself sends to components (see Component::onMessage).
#pragma once

namespace engine {

// "Save now": sent by the `save` script command and by runtimes before the app may be
// ended; the game's persistence manager answers it.
inline constexpr const char* kSaveRequestedMessage = "SaveRequested";

} // namespace engine
