// What a furniture picture folder or the "furnitures" bundle holds, as the picture manager and
// the bundle packer read it: every picture's sprite name (a catalogue key or layer name, exactly
// as written, trailing blanks and brackets included), its file, and what the art tool recorded
// about it (pixel size, pivot, density).
//
// Names never come from trimming or guessing. A picture is named, in this order, by:
//   1. the bundle's name map ("names.json" inside the zip, written by tools/bundle), or
//   2. the art tool's manifest (AssetManifest.json in the resource folder: resource path -> file), or
//   3. its file name without ".png", with the art tool's %XX spelling of characters that no file
//      system accepts turned back into those characters. Blanks stay as they are.
// Both picture paths build their lists with these functions, so the folder and the bundle give the
// same sprites in the same order.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct FurniturePictureRecord {
    std::string name; // the sprite's name, compared exactly by every lookup
    std::string file; // the picture's file inside the folder or the bundle ("金辉条纹壁纸 .png")
    int width = 0;    // pixel size when known; 0: unknown (the renderer reads the PNG header)
    int height = 0;
    float pivotX = 0.5f; // the point the sprite's position stands on, 0..1 from the left ...
    float pivotY = 0.5f; // ... and from the bottom; the art tool puts it where a layer's offset belongs
    float pixelsPerUnit = 100;

    bool operator==(const FurniturePictureRecord&) const = default;
};

// The name map's file inside the bundle.
inline constexpr std::string_view kBundleNameMapFile = "names.json";

// Whether `fileName` is a picture the stores take: it ends with ".png" (any letter case) and has a
// name before it.
bool isFurniturePictureFile(std::string_view fileName);

// Rule 3 above: "枫叶小凳221 (2).png" -> "枫叶小凳221 (2)", "a%3Fb.png" -> "a?b". A '%' that does
// not start two hexadecimal digits stays as it is.
std::string pictureNameFromFileName(std::string_view fileName);

// The pictures of one folder of the art tool's manifest (rule 2), keyed by file name within the
// folder. `folder` is a resource folder such as "Images/furniture". Entries of other folders are
// left out. Nothing (and `error` set) when the text is not a manifest.
std::optional<std::map<std::string, FurniturePictureRecord, std::less<>>>
readArtManifestFolder(std::string_view manifestJson, std::string_view folder, std::string* error = nullptr);

// The records for `fileNames` (files directly inside the folder, any order): pictures only, named
// by the manifest where it has them, else by their file names; sorted by file name (byte order),
// which is the order both paths load in.
std::vector<FurniturePictureRecord>
furniturePicturesOf(const std::vector<std::string>& fileNames,
                    const std::map<std::string, FurniturePictureRecord, std::less<>>* manifest);

// The bundle's name map (flat {"name": "file", ...} maps are read too, as names and files only):
//   {"version": 1, "pictures": [{"name": "金辉条纹壁纸 ", "file": "金辉条纹壁纸 .png", "width": 404,
//     "height": 352, "pivot": [0.5, 0.31], "pixelsPerUnit": 100}, ...]}
// in load order. "width", "height", "pivot" and "pixelsPerUnit" may be left out (unknown size,
// centre pivot, 100). Two entries may share a name (lookups then take the first or the last).
std::string writeBundleNameMap(const std::vector<FurniturePictureRecord>& pictures);

struct BundleNameMapRead {
    std::vector<FurniturePictureRecord> pictures;
    std::string error; // empty when the map was read; otherwise what is wrong, in one line

    explicit operator bool() const { return error.empty(); }
};
BundleNameMapRead readBundleNameMap(std::string_view json);

} // namespace game
