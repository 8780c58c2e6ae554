/*
 * Parses the shipped catalogue on first use and returns that same object on later calls; a
 * catalogue that cannot be read throws the reader's error.
 */
#include "CatalogueFiles.h"

#include "game/house/catalogue/FurnitureCatalogueReader.h"

namespace catalogue_test {

const game::FurnitureCatalogue& shippedCatalogue() {
    static const game::FurnitureCatalogue catalogue = [] {
        auto read = game::readFurnitureCatalogue(catalogueText(), "data/furniture_catalogue.json");
        if (!read) throw std::runtime_error(read.error);
        return std::move(*read.catalogue);
    }();
    return catalogue;
}

} // namespace catalogue_test
