/*
 * Turns a folder of pictures and an optional manifest into the bytes of one zip. The folder's file
 * names and the parsed manifest go through furniturePicturesOf, whose records then decide which
 * files are read and stored. Each picture's header is checked and may complete its record, so the
 * name map is written after the last picture although it is the first entry. The finished entries
 * go to writeStoredZip, and a failure at any step returns nothing.
 */
#include "tools/bundle/FurnitureBundlePacker.h"

#include "engine/render/PngHeader.h"
#include "engine/storage/DataFiles.h"
#include "tools/bundle/StoredZip.h"

#include <system_error>

namespace bundle {

std::optional<PackedBundle> packFurnitureBundle(const std::filesystem::path& folder,
                                                const std::optional<std::string>& manifestJson,
                                                const std::string& manifestFolder, std::string* error) {
    // The error pointer may be null, in which case the reason is dropped.
    auto fail = [&](std::string why) -> std::optional<PackedBundle> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };

    std::optional<std::map<std::string, game::FurniturePictureRecord, std::less<>>> manifest;
    if (manifestJson) {
        std::string why;
        manifest = game::readArtManifestFolder(*manifestJson, manifestFolder, &why);
        if (!manifest) return fail(why);
    }

    std::vector<std::string> fileNames;
    std::error_code ec;
    // A missing folder leaves the list empty instead of failing.
    if (std::filesystem::is_directory(folder, ec)) {
        for (auto it = std::filesystem::directory_iterator(folder, ec);
             !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            // Names are held as UTF-8 whatever the platform's own path encoding, and u8path below
            // turns them back into paths.
            auto u8 = it->path().filename().u8string();
            fileNames.emplace_back(u8.begin(), u8.end());
        }
        if (ec) return fail("cannot list " + folder.string() + ": " + ec.message());
    }

    PackedBundle packed;
    packed.pictures = game::furniturePicturesOf(fileNames, manifest ? &*manifest : nullptr);
    std::vector<ZipEntry> entries;
    entries.reserve(packed.pictures.size() + 1);
    // Reserves the front slot for the name map; its bytes stay empty until the sizes are known.
    entries.push_back({std::string(game::kBundleNameMapFile), {}});
    for (auto& p : packed.pictures) {
        std::filesystem::path file = folder / std::filesystem::u8path(p.file);
        std::string why;
        auto bytes = engine::files::readFile(file, &why);
        if (!bytes) return fail(why);
        auto size = engine::pngSize(*bytes);
        if (!size) return fail(file.string() + " is not a PNG picture");
        // One missing dimension replaces both: a record of 0 x 64 for a 128 x 128 PNG becomes 128
        // x 128.
        if (p.width <= 0 || p.height <= 0) {
            p.width = size->width;
            p.height = size->height;
        }
        entries.push_back({p.file, std::move(*bytes)});
    }
    entries.front().bytes = game::writeBundleNameMap(packed.pictures);
    std::string why;
    auto zip = writeStoredZip(entries, &why);
    if (!zip) return fail(why);
    packed.zip = std::move(*zip);
    return packed;
}

} // namespace bundle
