/*
 * Connects the resource folders to the furniture library: it reads the text, passes it on for
 * installation and logs the outcome. A repeated call after a successful one returns at once
 * without reading anything.
 */
#include "game/house/catalogue/FurnitureCatalogueFile.h"

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"
#include "game/house/catalogue/FurnitureLibrary.h"

namespace game {

std::optional<std::string> loadFurnitureLibrary(const engine::Resources& resources, engine::Log* log) {
    if (FurnitureLibrary::isLoaded()) return std::nullopt;
    std::optional<std::string> text = resources.readText(kFurnitureCatalogueResource);
    // Stays empty when no text could be read, which keeps that case apart from an empty file.
    // Otherwise it points into `text`, which must outlive the load call.
    std::optional<std::string_view> view;
    if (text) view = *text;
    std::optional<std::string> error = FurnitureLibrary::load(view, kFurnitureCatalogueResource);
    if (error && log) log->error(*error);
    if (!error && log)
        log->info("Furniture catalogue: " + std::to_string(FurnitureLibrary::furnitureLibrary().size()) +
                  " entries from " + std::string(kFurnitureCatalogueResource));
    return error;
}

} // namespace game
