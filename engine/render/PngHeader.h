// Reads a picture's size from the first bytes of its file without decoding it, so sprite
// bounds are known before a texture is ever drawn. PNG only (every picture we ship).
#pragma once

#include "engine/render/Sprite.h"

#include <optional>
#include <string_view>

namespace engine {

// The width and height of a PNG file's image, or nothing when `bytes` do not start like a
// PNG file (signature and IHDR chunk) or the size is zero or absurd.
std::optional<PixelSize> pngSize(std::string_view bytes);

} // namespace engine
