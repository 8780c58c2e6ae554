/*
 * Keeps the one catalogue that all the static calls share, with a flag telling whether it has been
 * filled; load fills both and the lookups read the catalogue.
 */
#include "game/house/catalogue/FurnitureLibrary.h"

#include "game/house/catalogue/FurnitureCatalogueReader.h"

#include <utility>

namespace game {

namespace {

struct Installed {
    FurnitureCatalogue catalogue;
    bool loaded = false;
};

// Being local to the function, the state is built at its first use.
Installed& installed() {
    static Installed state;
    return state;
}

} // namespace

std::optional<std::string> FurnitureLibrary::load(std::optional<std::string_view> text,
                                                  std::string_view source) {
    Installed& state = installed();
    if (state.loaded) return std::nullopt;
    if (!text) return missingFurnitureCatalogueError(source);
    FurnitureCatalogueRead read = readFurnitureCatalogue(*text, source);
    if (!read) return std::move(read.error);
    // Reached only after a sound read, so a failed load leaves the state untouched and can be
    // tried again.
    state.catalogue = std::move(*read.catalogue);
    state.loaded = true;
    return std::nullopt;
}

bool FurnitureLibrary::isLoaded() {
    return installed().loaded;
}

const FurnitureCatalogue& FurnitureLibrary::catalogue() {
    return installed().catalogue;
}

} // namespace game
