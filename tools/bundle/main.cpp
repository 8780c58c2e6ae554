// bundlepack: writes the "furnitures" bundle from the furniture pictures the art tool drew.
//   bundlepack --folder build/resources/Images/furniture --manifest build/resources/AssetManifest.json
//              --out build/streaming/furnitures
// The output is replaced atomically, so a game started during a build never sees half a bundle.
#include "engine/storage/DataFiles.h"
#include "tools/bundle/FurnitureBundlePacker.h"

#include <CLI/CLI.hpp>
#include <iostream>

// Every step that fails after parsing prints its reason to standard error and returns 1. The
// output is written last, so a failure while reading or packing leaves an earlier bundle as it
// was.
int main(int argc, char** argv) {
    std::filesystem::path folder, manifestFile, out;
    // The folder as the manifest spells it, which is separate from where --folder finds the
    // pictures on disk.
    std::string manifestFolder = "Images/furniture";
    CLI::App app{"Packs the furniture pictures into the \"furnitures\" zip bundle with its name map",
                 "bundlepack"};
    app.add_option("--folder", folder, "folder of the furniture PNG files")->required();
    app.add_option("--manifest", manifestFile,
                   "the art tool's AssetManifest.json (optional; names and pivots)");
    app.add_option("--manifest-folder", manifestFolder, "the pictures' resource folder in the manifest");
    app.add_option("--out", out, "the bundle file to write")->required();
    CLI11_PARSE(app, argc, argv);

    std::optional<std::string> manifest;
    // A manifest path that is not given or is not an existing file leaves the manifest unset, and
    // the pictures are then named by their file names. One that exists but cannot be read stops
    // the run instead.
    if (!manifestFile.empty() && engine::files::isFile(manifestFile)) {
        std::string why;
        manifest = engine::files::readFile(manifestFile, &why);
        if (!manifest) {
            std::cerr << "bundlepack: " << why << "\n";
            return 1;
        }
    }
    std::string error;
    auto packed = bundle::packFurnitureBundle(folder, manifest, manifestFolder, &error);
    if (!packed) {
        std::cerr << "bundlepack: " << error << "\n";
        return 1;
    }
    // A bare name such as "furnitures" has no parent path, so there is no folder to create.
    if (out.has_parent_path()) {
        if (auto status = engine::files::createFolder(out.parent_path()); !status) {
            std::cerr << "bundlepack: " << status.error << "\n";
            return 1;
        }
    }
    // The zip is already complete in memory here, so only the writing itself can still fail.
    if (auto status = engine::files::writeAtomic(out, packed->zip); !status) {
        std::cerr << "bundlepack: " << status.error << "\n";
        return 1;
    }
    // No pictures still counts as success: the bundle then holds just its name map, and the
    // message tells this case apart.
    if (packed->pictures.empty())
        std::cout << "bundlepack: no furniture pictures in " << folder.string()
                  << " yet; wrote an empty bundle\n";
    else
        std::cout << "bundlepack: " << packed->pictures.size() << " pictures -> " << out.string() << "\n";
    return 0;
}
