// The game's furniture catalogue: loaded once at start-up from data/furniture_catalogue.json,
// then read-only for the rest of the run. Every other part of the game names a piece by its key
// (`picName`) and asks here for the rest.
//
// Start-up reads the file through the engine's resources and hands the text to load(); when
// load() answers with an error, start-up shows that line and stops. Until a catalogue is loaded
// the library is empty and every lookup gives its not-found value.
#pragma once

#include "game/house/catalogue/FurnitureCatalogue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class FurnitureLibrary {
public:
    // Reads and installs the catalogue. `text` is the file's content, or nothing when the file
    // could not be read; `source` names the file in the error. Returns the error line, or
    // nothing once a catalogue is installed. Only the first successful call installs one;
    // later calls change nothing and report success.
    [[nodiscard]] static std::optional<std::string> load(std::optional<std::string_view> text,
                                                         std::string_view source);
    static bool isLoaded();

    static const FurnitureCatalogue& catalogue();
    // All entries in catalogue order (the shop's pools and the panel's tabs follow it).
    static const std::vector<FurnitureItem>& furnitureLibrary() { return catalogue().furnitureLibrary(); }

    // Lookups by exact key; see FurnitureCatalogue for the not-found values.
    static const FurnitureItem* returnFurnitureItem(std::string_view picName) {
        return catalogue().returnFurnitureItem(picName);
    }
    static const std::string& returnFurnitureType(std::string_view name) {
        return catalogue().returnFurnitureType(name);
    }
    static int32_t returnFurnitureCostType(std::string_view picName) {
        return catalogue().returnFurnitureCostType(picName);
    }
    static const std::string& returnNameCN(std::string_view name) { return catalogue().returnNameCN(name); }
    static const std::string& returnDiscribe(std::string_view name) {
        return catalogue().returnDiscribe(name);
    }
    static int32_t returnPrice(std::string_view name) { return catalogue().returnPrice(name); }
    static const std::string& returnPicName1(std::string_view name) {
        return catalogue().returnPicName1(name);
    }
    static engine::Vec3 returnOffset1(std::string_view name) { return catalogue().returnOffset1(name); }
    static std::string canonicalItemName(std::string_view name) {
        return catalogue().canonicalItemName(name);
    }
};

} // namespace game
