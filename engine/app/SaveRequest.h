// The engine's "save now" request, sent by the `save` script command (and by runtimes when
// the app goes to the background). The engine has no idea what a save is: it broadcasts
// the message below to every active component of the live scenes, and the game's
// persistence manager registers a handler for it:
//
//   onMessage(engine::kSaveRequestedMessage, [](Component& self, const std::any&) { ... });
#pragma once

#include "engine/core/Messages.h"

#include <any>
#include <string>

namespace engine {

class Engine;

// Calls the handlers registered under `name` on every component of every active object of
// the live scenes (the persistent scene first, then the active one, depth first).
// Returns how many handlers were called.
int broadcastMessage(Engine& engine, const std::string& name, const std::any& arg = {});

// Broadcasts kSaveRequestedMessage; logs a warning when nothing listened.
int requestSave(Engine& engine);

} // namespace engine
