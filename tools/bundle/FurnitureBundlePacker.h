// Packs the furniture pictures of a resource folder into the "furnitures" bundle: one stored zip
// holding every PNG under the file name it has in the folder, plus the name map "names.json"
// (game/house/catalogue/FurniturePictureList.h) that names each picture exactly, with its size, pivot and
// density. The map is what the game reads, so a key that ends with a blank ("金辉条纹壁纸 ") or
// holds brackets survives any tool that would trim or mangle file names.
#pragma once

#include "game/house/catalogue/FurniturePictureList.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bundle {

struct PackedBundle {
    std::string zip;                                    // the archive's bytes
    std::vector<game::FurniturePictureRecord> pictures; // what the name map says, in its order
};

// Packs the PNG files directly inside `folder`, named by `manifestJson` (the art tool's
// AssetManifest.json, whose entries under `manifestFolder` name them) where given, else by their
// file names. Sizes the manifest leaves out are read from the PNG headers. A missing folder packs
// an empty bundle (the art may not exist yet); an unreadable file, a broken manifest or a file that
// is not a PNG is an error, and nothing is packed.
std::optional<PackedBundle> packFurnitureBundle(const std::filesystem::path& folder,
                                                const std::optional<std::string>& manifestJson,
                                                const std::string& manifestFolder, std::string* error);

} // namespace bundle
