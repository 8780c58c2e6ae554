/*
 * Carries out parsed commands one at a time: playScript logs a command, lets Player run it, then
 * decides whether to go on or stop as failed, quit or ended. Two signals come back from a command:
 * an error text, meaning it could not be done, and a bool, saying whether the run is still going.
 * The text wins when both are set. Commands that take frames go through input_actions, while the
 * others act on the engine or host directly.
 */
#include "engine/app/ScriptPlayer.h"

#include "engine/app/ClockControl.h"
#include "engine/app/FrameHost.h"
#include "engine/app/InputActions.h"
#include "engine/app/SaveRequest.h"
#include "engine/app/ScreenPoints.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"

#include <cstdio>

namespace engine {

namespace {

// Writes the command back in script form for the log: its name, then its arguments.
std::string describe(const ScriptCommand& c) {
    // Drag is the widest case: five numbers of at most 13 characters, each after a space, make 70,
    // which fits.
    char buf[160];
    switch (c.kind) {
    case ScriptCommandKind::Wait:
    case ScriptCommandKind::Advance:
        std::snprintf(buf, sizeof buf, " %g", c.seconds);
        break;
    case ScriptCommandKind::Frames:
        std::snprintf(buf, sizeof buf, " %lld", static_cast<long long>(c.count));
        break;
    case ScriptCommandKind::Tap:
    case ScriptCommandKind::Press:
    case ScriptCommandKind::Move:
    case ScriptCommandKind::Release:
    case ScriptCommandKind::TapWorld:
        std::snprintf(buf, sizeof buf, " %g %g", c.a.x, c.a.y);
        break;
    case ScriptCommandKind::Drag:
        std::snprintf(buf, sizeof buf, " %g %g %g %g %g", c.a.x, c.a.y, c.b.x, c.b.y, c.seconds);
        break;
    case ScriptCommandKind::Hold:
        std::snprintf(buf, sizeof buf, " %g %g %g", c.a.x, c.a.y, c.seconds);
        break;
    case ScriptCommandKind::Wheel:
        std::snprintf(buf, sizeof buf, " %g", c.amount);
        break;
    case ScriptCommandKind::Clock:
        return std::string(toString(c.kind)) + " " + c.dateTime.toLocalString();
    // Free text can be of any length, so it is joined as a string and does not pass through buf.
    case ScriptCommandKind::Click:
    case ScriptCommandKind::Key:
    case ScriptCommandKind::Type:
    case ScriptCommandKind::WaitLog:
    case ScriptCommandKind::Screenshot:
        return std::string(toString(c.kind)) + " " + c.text;
    case ScriptCommandKind::Save:
    case ScriptCommandKind::Quit:
        // buf is appended below, so it has to be ended even when there are no arguments.
        buf[0] = 0;
        break;
    }
    return std::string(toString(c.kind)) + buf;
}

class Player {
public:
    // The scale is the host's screen over the reference screen. On a 540 x 960 host it is 0.5 both
    // ways, so script point (200, 600) lands on (100, 300).
    explicit Player(FrameHost& host)
        : host_(host)
        , engine_(host.engine())
        , scale_{host.screenSize().x / kScriptScreenSize.x, host.screenSize().y / kScriptScreenSize.y} {}

    // Returns false when the run ended before the command was complete.
    bool run(const ScriptCommand& c, std::string& error) {
        using K = ScriptCommandKind;
        namespace act = input_actions;
        switch (c.kind) {
        case K::Wait:
            return act::frames(host_, scriptFramesFor(c.seconds));
        case K::Frames:
            return act::frames(host_, c.count);
        case K::WaitLog:
            return waitForLog(c.text, error);
        case K::Tap:
            return act::tap(host_, screen(c.a));
        case K::Press:
            return act::press(host_, screen(c.a));
        case K::Move:
            return act::move(host_, screen(c.a));
        case K::Release:
            return act::release(host_, screen(c.a));
        case K::Drag:
            return act::drag(host_, screen(c.a), screen(c.b), c.seconds);
        case K::Hold:
            return act::hold(host_, screen(c.a), c.seconds);
        case K::TapWorld: {
            auto p = screenPointOfWorld(engine_, c.a, &error);
            // The reason is already in error. True only says that the run has not ended;
            // playScript looks at the text first and reports the failure.
            if (!p) return true;
            // The point is already in host pixels, so it must not go through screen() again.
            return act::tap(host_, *p);
        }
        case K::Click: {
            auto p = screenPointOfElement(engine_, c.text, &error);
            if (!p) return true;
            return act::tap(host_, *p);
        }
        case K::Wheel:
            return act::wheel(host_, c.amount);
        case K::Key:
            return act::key(host_, c.text);
        case K::Type:
            return act::type(host_, c.text);
        case K::Clock:
            setDeviceClock(engine_, inLocalZone(c.dateTime));
            return true;
        case K::Advance:
            advanceDeviceClock(engine_, c.seconds);
            return true;
        case K::Save:
            requestSave(engine_);
            return true;
        case K::Screenshot: {
            std::string why;
            // A picture that cannot be saved fails the script, whereas a save request that nothing
            // hears only logs a warning.
            if (!host_.saveScreenshot(c.text, &why)) error = "screenshot: " + why;
            return true;
        }
        case K::Quit:
            // playScript recognises this command by its kind, so the result is Quit and not Ended.
            engine_.quit();
            return true;
        }
        return true;
    }

private:
    // Frame by frame until a line containing `text` is logged; lines of earlier commands do not
    // count. Past the limit the run fails with the text it waited for.
    bool waitForLog(const std::string& text, std::string& error) {
        bool seen = false;
        Log& log = engine_.log();
        // playScript logs the waitlog command, with its text, before this listener exists, so that
        // line cannot satisfy the wait.
        Log::ListenerId id = log.addListener([&seen, &text](const LogLine& line) {
            if (line.message.find(text) != std::string::npos) seen = true;
        });
        bool running = true;
        // 120 s at 60 frames per second gives at most 7200 steps. Going one frame at a time lets
        // the wait stop right after the frame that logged the text.
        for (int64_t left = scriptFramesFor(kWaitLogLimitSeconds); !seen && running && left > 0; --left)
            running = input_actions::frames(host_, 1);
        // The listener refers to locals of this call, so it must be gone before the function
        // returns.
        log.removeListener(id);
        // If the run ended during the wait, error stays empty and playScript reports Ended, not a
        // failure.
        if (!seen && running)
            error = "waitlog: no log line with '" + text + "' in " +
                    std::to_string(int(kWaitLogLimitSeconds)) + " s";
        return running;
    }

    Vec2 screen(Vec2 script) const { return {script.x * scale_.x, script.y * scale_.y}; }

    FrameHost& host_;
    Engine& engine_;
    Vec2 scale_;
};

} // namespace

// Stops at the first command that fails, quits or is cut short; later commands are not run. An
// empty list gives Finished, the default status.
ScriptOutcome playScript(std::span<const ScriptCommand> commands, FrameHost& host) {
    Player player(host);
    ScriptOutcome out;
    for (const ScriptCommand& c : commands) {
        host.engine().log().info("script:" + std::to_string(c.line) + ": " + describe(c));
        std::string error;
        bool complete = player.run(c, error);
        // Checked before complete, because a failed command may still return true.
        if (!error.empty()) {
            out.status = ScriptOutcome::Status::Failed;
            out.error = ScriptError{c.line, error};
            host.engine().log().error(out.error->toString());
            return out;
        }
        if (c.kind == ScriptCommandKind::Quit) {
            out.status = ScriptOutcome::Status::Quit;
            return out;
        }
        if (!complete) {
            out.status = ScriptOutcome::Status::Ended;
            return out;
        }
    }
    return out;
}

} // namespace engine
