#include "FurnitureCatalogue.h"
namespace artgen {
std::vector<CatalogueEntry> loadCatalogue(const std::filesystem::path& file, std::string* error) { if (error) *error = "no catalogue " + file.string(); return {}; }
FurnitureOutput drawCatalogue(const std::vector<CatalogueEntry>&, AssetWriter&, const std::filesystem::path&, std::ostream&) { return {}; }
}
