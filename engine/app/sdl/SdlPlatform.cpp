#include "engine/app/sdl/SdlPlatform.h"

#include <SDL.h>
#include <string_view>

namespace engine {

std::string SdlPlatform::name() const {
    return SDL_GetPlatform();
}

bool SdlPlatform::isMobile() const {
    std::string_view n = SDL_GetPlatform();
    return n == "Android" || n == "iOS";
}

bool SdlPlatform::openURL(const std::string& url) {
    // Only web links leave the game: a malformed or local "link" from data is refused.
    if (!url.starts_with("https://") && !url.starts_with("http://")) return false;
    return SDL_OpenURL(url.c_str()) == 0;
}

void SdlPlatform::setCursorVisible(bool visible) {
    Platform::setCursorVisible(visible);
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

} // namespace engine
