// The animator state machines of decoration mode, built once per log and shared by every animator
// that plays them. States and triggers are the names the game's rules send and test:
//
//   panel ("houseDIYAni", also the menu "furnitureMenuAni")
//     hidden --appear--> appear (0.25 s slide up) --> shown --disappear--> disappear (0.2 s) --> hidden
//     the slide moves the panel's local y from -kPanelDrop to 0
//   floating buttons ("furnitureFloatUI")
//     out --appear--> appear (0.2 s pop, event "furnitureFloatUIAppearFinished" at its end) --> finish
//     finish / appear --disappear--> disappear (0.12 s shrink) --> out;  finish --appear--> appear
//   decoration button ("diyButtonAni")
//     normal --zoom in--> zoom in (grows to 1.12 and stays) --zoom out--> zoom out (0.15 s) --> normal
//   a piece's picture: idle --settle--> settle (0.3 s squash and bounce) --> idle
//   the puff: puff (0.45 s: grows and fades, event "disappear" at its end, which removes it)
#pragma once

#include "engine/anim/AnimatorController.h"

#include <memory>

namespace engine {
class Log;
}

namespace game::decorate {

// How far below its place the hidden panel waits (pixels, local y).
inline constexpr float kPanelDrop = 560;

std::shared_ptr<const engine::AnimatorController> panelController(engine::Log& log);
std::shared_ptr<const engine::AnimatorController> floatButtonsController(engine::Log& log);
std::shared_ptr<const engine::AnimatorController> decorationButtonController(engine::Log& log);
std::shared_ptr<const engine::AnimatorController> settleController(engine::Log& log);
std::shared_ptr<const engine::AnimatorController> puffController(engine::Log& log);

} // namespace game::decorate
