/*
 * Turns one SDL event at a time into at most one push on the engine's Input, and tells the caller
 * through the returned outcome what the event meant. Mouse positions go through windowToScreen,
 * while finger positions are scaled directly by the drawable size. Keys pass through keyName and a
 * check against the engine's known names before they are pushed. No state is kept between calls,
 * so the frame passed in must hold the window's current sizes.
 */
#include "engine/app/sdl/SdlInputEvents.h"

#include "engine/core/Input.h"

#include <SDL.h>
#include <string>

namespace engine {

namespace {
Vec2 windowToScreen(float x, float y, const SdlInputFrame& f) {
    // With a 603x1080 window and a 1206x2160 drawable both scales are 2, so the mouse point (100,
    // 80) becomes (200, 2160 - 160 = 2000). A window size of zero falls back to scale 1 instead of
    // dividing by zero.
    float sx = f.window.width > 0 ? float(f.drawable.width) / f.window.width : 1;
    float sy = f.window.height > 0 ? float(f.drawable.height) / f.window.height : 1;
    return {x * sx, float(f.drawable.height) - y * sy};
}

const char* keyName(SDL_Keycode key) {
    // Android's back key and the desktop's Escape are the same back key for the game.
    if (key == SDLK_AC_BACK) return "Escape";
    return SDL_GetKeyName(key);
}
} // namespace

SdlEventOutcome translateSdlEvent(const SDL_Event& e, Input& input, const SdlInputFrame& frame) {
    switch (e.type) {
    case SDL_QUIT:
        return SdlEventOutcome::Quit;
    case SDL_APP_WILLENTERBACKGROUND:
        return SdlEventOutcome::Paused;
    case SDL_APP_DIDENTERFOREGROUND:
        return SdlEventOutcome::Resumed;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return SdlEventOutcome::Resized;
        case SDL_WINDOWEVENT_MINIMIZED:
            return SdlEventOutcome::Paused;
        case SDL_WINDOWEVENT_RESTORED:
            return SdlEventOutcome::Resumed;
        default:
            return SdlEventOutcome::Ignored;
        }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_RIGHT) {
            input.pushSecondaryButton(e.type == SDL_MOUSEBUTTONDOWN);
            return SdlEventOutcome::Input;
        }
        if (e.button.button != SDL_BUTTON_LEFT) return SdlEventOutcome::Ignored;
        if (e.type == SDL_MOUSEBUTTONDOWN)
            input.pushPointerDown(windowToScreen(float(e.button.x), float(e.button.y), frame));
        else
            input.pushPointerUp(windowToScreen(float(e.button.x), float(e.button.y), frame));
        return SdlEventOutcome::Input;
    case SDL_MOUSEMOTION:
        input.pushPointerMove(windowToScreen(float(e.motion.x), float(e.motion.y), frame));
        return SdlEventOutcome::Input;
    case SDL_MOUSEWHEEL: {
        float amount = e.wheel.preciseY;
        // SDL reverses the sign of a flipped wheel, so negating it again keeps one meaning for
        // positive amounts.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) amount = -amount;
        input.pushWheel(amount);
        return SdlEventOutcome::Input;
    }
    // Fingers need only the drawable size: y = 0.25 on a drawable 2160 high gives 0.75 x 2160 =
    // 1620.
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions are 0..1 across the window, top-left origin.
        Vec2 p{e.tfinger.x * frame.drawable.width, (1 - e.tfinger.y) * frame.drawable.height};
        TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                    : TouchPhase::Moved;
        input.pushTouch(static_cast<int>(e.tfinger.fingerId), phase, p);
        return SdlEventOutcome::Input;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (e.key.repeat) return SdlEventOutcome::Ignored; // held keys are "held", not pressed again
        std::string name = keyName(e.key.keysym.sym);
        // Keys the engine has no name for stop here and never reach pushKey.
        if (!isKnownKeyName(name)) return SdlEventOutcome::Ignored;
        input.pushKey(name, e.type == SDL_KEYDOWN);
        return SdlEventOutcome::Input;
    }
    case SDL_TEXTINPUT:
        input.pushText(e.text.text);
        return SdlEventOutcome::Input;
    default:
        return SdlEventOutcome::Ignored;
    }
}

} // namespace engine
