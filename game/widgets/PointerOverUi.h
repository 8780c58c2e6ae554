// Whether the pointer is over the interface: the engine's event system casts the current
// pointer position against every interface ray-cast target, and the answer is true when any
// object hit lies on the layer named "UI" (game/core/GameLayers.h). Interface objects that are
// not on that layer let taps through to the house, as the design's scenes expect.
#pragma once

namespace engine {
class Engine;
}

namespace game {

bool pointerOverUiLayer(engine::Engine& engine, int uiLayer);

// The same for the layer named "UI" of this engine (looked up on every call: layers belong to
// an engine, and a second engine may number them differently). False when no layer has the name.
bool pointerOverUi(engine::Engine& engine);

} // namespace game
