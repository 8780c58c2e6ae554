// The one place where SDL's events become the engine's input (engine/core/Input.h):
//   left mouse button and motion  -> the pointer (touches SDL turns into mouse events too)
//   fingers                       -> touches, by finger id
//   wheel                         -> the wheel axis (positive: away from the player)
//   keys                          -> key names ("Escape"; Android's back key is Escape too)
//   text input                    -> typed text, so input methods (Chinese) reach text inputs
// Positions become screen pixels with the origin at the bottom left.
#pragma once

#include "engine/render/Sprite.h"

union SDL_Event;

namespace engine {

class Input;

struct SdlInputFrame {
    PixelSize window{};   // the window's size in SDL's window coordinates
    PixelSize drawable{}; // the screen's size in pixels (may differ on high-density displays)
};

// What an event meant beyond input.
// Paused / Resumed: the app went to the background (minimised, or a phone's home button)
// and came back; the runtime tells the engine, which lets the game save.
enum class SdlEventOutcome { Input, Ignored, Quit, Resized, Paused, Resumed };

SdlEventOutcome translateSdlEvent(const SDL_Event& event, Input& input, const SdlInputFrame& frame);

} // namespace engine
