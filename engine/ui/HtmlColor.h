// Colours written as text: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a name ("red",
// "orange", ...), as rich-text <color=...> tags and catalogue data write them.
#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string_view>

namespace engine::ui {

// Nothing when the text is not a colour.
std::optional<Color> parseHtmlColor(std::string_view text);

} // namespace engine::ui
