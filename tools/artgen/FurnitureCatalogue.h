// The part of the furniture catalogue the art needs, read from data/furniture_catalogue.json, and the
// drawing of every picture it names into the resource folder and the "furnitures" bundle.
#pragma once

#include "AssetWriter.h"
#include "ContactSheet.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace artgen {

struct Vec3f {
    float x = 0, y = 0, z = 0;
};

struct CatalogueEntry {
    std::string picName; // the key, exactly as written (trailing blanks included)
    std::string textName;
    std::string type0, type1;
    std::string picName0, picName1, picName2;
    Vec3f offset, offset1, offset2;
    int width = 1, height = 1;
    float tableHeight = 0;
    std::string lightColor; // "RRGGBB" for lamps, else empty
    int variant = 0;        // colour variant: index among entries sharing this display name
};

// Reads the catalogue. An empty list with `error` set when the file is missing or is not a JSON
// array. A single malformed entry is left out with a line in `warnings` (when given), and footprints
// outside 1 .. 16 cells are clamped with a line there, so one bad entry never costs the other pictures.
std::vector<CatalogueEntry> loadCatalogue(const std::filesystem::path& file, std::string* error,
                                          std::vector<std::string>* warnings = nullptr);

struct FurnitureOutput {
    bool ok = true;
    std::vector<SheetItem> sheet; // each piece's main picture, for the contact sheet (when asked)
};

// Draws every picture the entries name into Images/furniture/ and, when `streamingAssets` is set,
// packs them into the zip bundle "furnitures" there with a name map (names.json). With `sheet` set,
// a thumbnail of each piece is kept in the result for the contact sheet.
FurnitureOutput drawCatalogue(const std::vector<CatalogueEntry>& entries, AssetWriter& out,
                              const std::filesystem::path& streamingAssets, std::ostream& log,
                              bool sheet = false);

} // namespace artgen
