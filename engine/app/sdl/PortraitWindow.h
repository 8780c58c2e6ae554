// The desktop window's shape: portrait 9:16, as tall as the display. The width is the
// height divided by 16 first and then times 9, in whole pixels, so every display gives the
// same width the phone builds compute (1080 high: 603 wide, as 1080 / 16 = 67, x 9).
#pragma once

#include "engine/render/Sprite.h"

namespace engine {

constexpr PixelSize portraitWindowSize(int displayHeight) {
    int h = displayHeight > 0 ? displayHeight : 1920;
    return {h / 16 * 9, h};
}

// The frame cap of the desktop: the game's target frame rate, never above 60 per second
// (and 60 when the game asks for none).
constexpr int desktopFrameCap(int targetFrameRate) {
    return targetFrameRate <= 0 || targetFrameRate > 60 ? 60 : targetFrameRate;
}

} // namespace engine
