// Gestures made of frames: the one place that says how a tap, a drag or a hold unfolds,
// used by input scripts and by tests. Positions are screen pixels, origin bottom-left.
// Each function runs its frames through the host and returns false when the run ended
// before the gesture was complete (the pointer may then still be held).
//
//   gesture            frame 1        frames 2 .. n+1               last frame
//   tap p              press p        -                             release p (frame 2)
//   hold p, s          press p        still, n = round(s * 60)      release p
//   drag a->b, s       press a        move to a + (b - a) * i / n   release b
//                                     (n = max(1, round(s * 60)))
//   key K              K down         -                             K up (frame 2)
//   press / move / release / wheel / type: one frame each
#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <string>

namespace engine {

class FrameHost;

namespace input_actions {

bool frames(FrameHost& host, int64_t count);
bool press(FrameHost& host, Vec2 screen);
bool move(FrameHost& host, Vec2 screen);
bool release(FrameHost& host, Vec2 screen);
bool tap(FrameHost& host, Vec2 screen);
bool hold(FrameHost& host, Vec2 screen, double seconds);
bool drag(FrameHost& host, Vec2 from, Vec2 to, double seconds);
bool wheel(FrameHost& host, float amount);
bool key(FrameHost& host, const std::string& name);
bool type(FrameHost& host, const std::string& utf8);

} // namespace input_actions
} // namespace engine
