// Runs the whole generator: every picture set, the sounds, the furniture from the catalogue, the
// "furnitures" bundle and the manifest. The command-line tool and the tests both call this.
#pragma once

#include <filesystem>
#include <ostream>
#include <set>
#include <string>

namespace artgen {

struct GeneratorOptions {
    std::filesystem::path resources;       // the resource folder (Images/..., Sounds/..., Music/...)
    std::filesystem::path streamingAssets; // where the "furnitures" bundle goes; empty: no bundle
    std::filesystem::path catalogue;       // data/furniture_catalogue.json; missing: no furniture art
    std::filesystem::path contactSheet;    // when set, also renders every furniture picture onto one PNG
    std::filesystem::path preview;         // when set, renders every picture of this run onto one PNG
    std::filesystem::path roomPreview;     // when set, also renders a sample storey onto this PNG
    std::filesystem::path stamp;           // written last, when everything succeeded
    // Which sets to make: "ui", "scene", "cats", "sounds", "furniture"; empty means all.
    std::set<std::string> only;
};

// 0 on success; otherwise 1, with every problem written to `log` (one line each).
int runGenerator(const GeneratorOptions& options, std::ostream& log);

} // namespace artgen
