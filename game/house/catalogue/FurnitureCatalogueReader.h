// Reads the furniture catalogue file (data/furniture_catalogue.json): a JSON array with one
// object per entry, in catalogue order. Members and their meaning are in docs/catalogue.md.
//
// The file is shipped data, so the reader is strict: a member missing, misspelt or of the
// wrong kind, a repeated key, or an alternative picture name that is another entry's key makes
// the whole file unusable, and the result says in one line what is wrong and where. The game
// cannot decorate a house with half a catalogue, so start-up stops with that line instead.
#pragma once

#include "game/house/catalogue/FurnitureCatalogue.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

struct FurnitureCatalogueRead {
    std::optional<FurnitureCatalogue> catalogue; // set when the text is a sound catalogue
    std::string error;                           // otherwise one line for the log and the screen

    explicit operator bool() const { return catalogue.has_value(); }
};

// `source` names the file in the error text (for example "data/furniture_catalogue.json").
FurnitureCatalogueRead readFurnitureCatalogue(std::string_view jsonText, std::string_view source);

// The error line for a catalogue file that could not be found or read at all.
std::string missingFurnitureCatalogueError(std::string_view source);

} // namespace game
