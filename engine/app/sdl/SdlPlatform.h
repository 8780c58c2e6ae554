// The desktop's Platform: SDL's platform name and SDL_OpenURL for links.
#pragma once

#include "engine/core/Platform.h"

namespace engine {

class SdlPlatform final : public Platform {
public:
    std::string name() const override;
    bool isMobile() const override;
    bool openURL(const std::string& url) override;
    void setCursorVisible(bool visible) override;
};

} // namespace engine
