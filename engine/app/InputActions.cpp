/*
 * Turns gestures into queued input and frames: an event is pushed first and the next stepFrame
 * runs with it, so a press and its release fall in different frames. The longer gestures chain the
 * one-frame ones and stop at the first false, leaving their later events unqueued.
 */
#include "engine/app/InputActions.h"

#include "engine/app/FrameHost.h"
#include "engine/app/InputScript.h"
#include "engine/core/Engine.h"

#include <algorithm>

namespace engine::input_actions {

bool frames(FrameHost& host, int64_t count) {
    for (int64_t i = 0; i < count; ++i)
        if (!host.stepFrame()) return false;
    return true;
}

bool press(FrameHost& host, Vec2 p) {
    host.engine().input().pushPointerDown(p);
    return host.stepFrame();
}

bool move(FrameHost& host, Vec2 p) {
    host.engine().input().pushPointerMove(p);
    return host.stepFrame();
}

bool release(FrameHost& host, Vec2 p) {
    host.engine().input().pushPointerUp(p);
    return host.stepFrame();
}

bool tap(FrameHost& host, Vec2 p) {
    return press(host, p) && release(host, p);
}

bool hold(FrameHost& host, Vec2 p, double seconds) {
    return press(host, p) && frames(host, scriptFramesFor(seconds)) && release(host, p);
}

bool drag(FrameHost& host, Vec2 from, Vec2 to, double seconds) {
    if (!press(host, from)) return false;
    // At least one move, so a drag of 0 seconds still carries the pointer to its end before the
    // release.
    int64_t n = std::max<int64_t>(1, scriptFramesFor(seconds));
    for (int64_t i = 1; i <= n; ++i) {
        // The last step takes `to` itself, free of lerp rounding. With 0.05 s, n is 3: moves to
        // 1/3, 2/3 and `to`, five frames with press and release.
        Vec2 p = i == n ? to : Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(n));
        if (!move(host, p)) return false;
    }
    return release(host, to);
}

bool wheel(FrameHost& host, float amount) {
    host.engine().input().pushWheel(amount);
    return host.stepFrame();
}

bool key(FrameHost& host, const std::string& name) {
    host.engine().input().pushKey(name, true);
    if (!host.stepFrame()) return false;
    host.engine().input().pushKey(name, false);
    return host.stepFrame();
}

bool type(FrameHost& host, const std::string& utf8) {
    host.engine().input().pushText(utf8);
    return host.stepFrame();
}

} // namespace engine::input_actions
