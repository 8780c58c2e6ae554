// artgen: the build step that draws the game's placeholder art and synthesises its sounds.
//   artgen --resources build/resources --streaming-assets build/StreamingAssets
//          --catalogue data/furniture_catalogue.json [--contact-sheet sheet.png] [--only ui,sounds]
#include "tools/artgen/Generator.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <sstream>

// The exit code is whatever runGenerator returns, and its messages go to standard error through
// the stream passed here.
int main(int argc, char** argv) {
    CLI::App app{"Draws the placeholder pictures and synthesises the sounds of the cat house"};
    artgen::GeneratorOptions options;
    std::string only;
    // The one option that must be given; the others keep the defaults of GeneratorOptions when
    // left out.
    app.add_option("--resources", options.resources, "resource folder to write into")->required();
    app.add_option("--streaming-assets", options.streamingAssets, "folder for the \"furnitures\" bundle");
    app.add_option("--catalogue", options.catalogue, "the furniture catalogue (JSON)");
    app.add_option("--contact-sheet", options.contactSheet,
                   "also render all furniture pictures onto this PNG");
    app.add_option("--preview", options.preview, "render every picture of this run onto this PNG");
    app.add_option("--room-preview", options.roomPreview, "render a sample storey onto this PNG");
    app.add_option("--stamp", options.stamp, "file written when everything succeeded");
    app.add_option("--only", only, "comma-separated sets: ui,scene,cats,sounds,furniture");
    // On a bad command line or --help this macro returns from main, so nothing is generated. The
    // splitting of --only has to come after it, since parsing is what fills the string.
    CLI11_PARSE(app, argc, argv);
    std::stringstream list(only);
    // Empty items are dropped, so "ui,,sounds" inserts ui and sounds. Without --only the loop
    // never runs and nothing is inserted.
    for (std::string item; std::getline(list, item, ',');)
        if (!item.empty()) options.only.insert(item);
    return artgen::runGenerator(options, std::cerr);
}
