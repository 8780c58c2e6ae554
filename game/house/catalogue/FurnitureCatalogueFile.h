// Where the game finds its furniture catalogue and how start-up installs it: the resource
// "furniture_catalogue.json" at the root of the resource folders (the source tree's data/ in a
// build tree, and the copy the build puts in its resources/), read once through the engine's
// resources before the first scene loads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Log;
class Resources;
} // namespace engine

namespace game {

inline constexpr std::string_view kFurnitureCatalogueResource = "furniture_catalogue.json";

// Reads the catalogue from `resources` and installs it in FurnitureLibrary. Returns nothing once
// it is installed (or was already); otherwise the one line start-up shows before it stops, which
// is also logged as an error on `log` when given.
[[nodiscard]] std::optional<std::string> loadFurnitureLibrary(const engine::Resources& resources,
                                                              engine::Log* log);

} // namespace game
