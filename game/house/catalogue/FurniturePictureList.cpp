/*
 * Pairs picture names with their PNG files, and carries size, pivot and density along. The art
 * manifest's records for one folder are keyed by file name; furniturePicturesOf looks up each file
 * of a list there and falls back to a name decoded from the file name. The resulting records can
 * be written as a name map and read back from it. Both JSON readers share one check of the
 * optional members and report failure as text, without exceptions for malformed JSON.
 */
#include "game/house/catalogue/FurniturePictureList.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace game {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

constexpr std::string_view kPng = ".png";

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only ASCII capitals are folded, so "bed.PNG" matches whatever the locale is.
bool endsWithPng(std::string_view name) {
    if (name.size() < kPng.size()) return false;
    std::string_view tail = name.substr(name.size() - kPng.size());
    for (size_t i = 0; i < kPng.size(); ++i) {
        char c = tail[i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != kPng[i]) return false;
    }
    return true;
}

// Reads the optional size, pivot and density members of a manifest or name-map entry into `r`.
// Members of the wrong kind are errors: the files are written by our own tools.
template <class Json>
bool readPictureDetails(const Json& entry, FurniturePictureRecord& r, std::string& error) {
    // An absent member leaves the record's default and counts as success. The type of the field
    // passed in decides the conversion, with the reference stripped because get needs a plain
    // type.
    auto number = [&](const char* key, auto& out) {
        auto it = entry.find(key);
        if (it == entry.end()) return true;
        if (!it->is_number()) {
            error = std::string("\"") + key + "\" is not a number";
            return false;
        }
        out = it->template get<std::remove_reference_t<decltype(out)>>();
        return true;
    };
    if (!number("width", r.width) || !number("height", r.height) || !number("pixelsPerUnit", r.pixelsPerUnit))
        return false;
    if (auto it = entry.find("pivot"); it != entry.end()) {
        if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
            error = "\"pivot\" is not a pair of numbers";
            return false;
        }
        r.pivotX = (*it)[0].template get<float>();
        r.pivotY = (*it)[1].template get<float>();
    }
    // Tests the defaults too, when members are absent. A size of 0 passes, and writeBundleNameMap
    // leaves such a size out.
    if (r.width < 0 || r.height < 0 || !(r.pixelsPerUnit > 0)) {
        error = "a size below 0 or a density that is not above 0";
        return false;
    }
    return true;
}

} // namespace

// The name must be longer than the ending, so a file called just ".png" is not a picture.
bool isFurniturePictureFile(std::string_view fileName) {
    return fileName.size() > kPng.size() && endsWithPng(fileName);
}

// Each "%" with two hexadecimal digits becomes one byte, so "a%20b.png" gives "a b" and
// "%E5%9C%B0.png" gives the three UTF-8 bytes of one Chinese character. A "%" without two such
// digits stays as it is.
std::string pictureNameFromFileName(std::string_view fileName) {
    if (endsWithPng(fileName)) fileName.remove_suffix(kPng.size());
    std::string name;
    name.reserve(fileName.size());
    for (size_t i = 0; i < fileName.size(); ++i) {
        // Both digits must lie inside the text; a "%" or "%4" at the end is copied literally.
        if (fileName[i] == '%' && i + 2 < fileName.size()) {
            int hi = hexDigit(fileName[i + 1]), lo = hexDigit(fileName[i + 2]);
            if (hi >= 0 && lo >= 0) {
                name += char(hi * 16 + lo);
                // With the loop's own step this passes all three characters. The decoded byte is
                // not looked at again, so "%2541" gives "%41".
                i += 2;
                continue;
            }
        }
        name += fileName[i];
    }
    return name;
}

std::optional<std::map<std::string, FurniturePictureRecord, std::less<>>>
readArtManifestFolder(std::string_view manifestJson, std::string_view folder, std::string* error) {
    auto fail =
        [&](std::string why) -> std::optional<std::map<std::string, FurniturePictureRecord, std::less<>>> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // Order does not matter here (entries are keyed by file), and the sorted form parses the
    // manifest's thousands of members without the ordered form's linear look-ups.
    json manifest = json::parse(manifestJson, nullptr, false);
    // The last argument of parse turns exceptions off, so bad JSON arrives as a discarded value
    // and must be caught before any look-up.
    if (manifest.is_discarded()) return fail("the art manifest is not valid JSON");
    auto pictures = manifest.is_object() ? manifest.find("pictures") : manifest.end();
    if (!manifest.is_object() || pictures == manifest.end() || !pictures->is_object())
        return fail("the art manifest has no \"pictures\" object");

    // The slash keeps a folder "art/a" from also taking in the pictures of "art/ab".
    std::string prefix = std::string(folder) + "/";
    std::map<std::string, FurniturePictureRecord, std::less<>> out;
    for (auto& [path, entry] : pictures->items()) {
        if (!path.starts_with(prefix)) continue;
        std::string name = path.substr(prefix.size());
        // Only pictures directly in the folder are taken; those in deeper folders are skipped
        // without an error.
        if (name.empty() || name.find('/') != std::string::npos) continue;
        auto file = entry.is_object() ? entry.find("file") : entry.end();
        if (!entry.is_object() || file == entry.end() || !file->is_string())
            return fail("the art manifest's picture \"" + path + "\" has no \"file\"");
        std::string fileInResources = file->get<std::string>();
        // The entry was chosen by its path, but the file it points to may lie elsewhere, and the
        // substr below relies on the prefix being there.
        if (!fileInResources.starts_with(prefix))
            return fail("the art manifest's picture \"" + path + "\" lies outside " + std::string(folder));
        FurniturePictureRecord r;
        r.name = std::move(name);
        r.file = fileInResources.substr(prefix.size());
        std::string why;
        if (!readPictureDetails(entry, r, why))
            return fail("the art manifest's picture \"" + path + "\" has " + why);
        // The key is copied out first because r is moved in the next call. When two entries name
        // the same file, the later path in sorted order wins.
        std::string key = r.file;
        out.insert_or_assign(std::move(key), std::move(r));
    }
    return out;
}

// Gives one record per distinct PNG file, sorted by file name whatever order the list came in. The
// manifest may be null, and its entries for files not in the list are ignored.
std::vector<FurniturePictureRecord>
furniturePicturesOf(const std::vector<std::string>& fileNames,
                    const std::map<std::string, FurniturePictureRecord, std::less<>>* manifest) {
    std::vector<std::string> files;
    for (auto& f : fileNames)
        if (isFurniturePictureFile(f)) files.push_back(f);
    std::sort(files.begin(), files.end());
    // unique drops only neighbouring duplicates, so the sort must come first.
    files.erase(std::unique(files.begin(), files.end()), files.end());

    std::vector<FurniturePictureRecord> out;
    out.reserve(files.size());
    for (auto& f : files) {
        if (manifest) {
            // The match is exact, including case. A manifest record brings its own name, which may
            // differ from the one the file name would give.
            if (auto it = manifest->find(f); it != manifest->end()) {
                out.push_back(it->second);
                continue;
            }
        }
        FurniturePictureRecord r;
        r.name = pictureNameFromFileName(f);
        r.file = f;
        out.push_back(std::move(r));
    }
    return out;
}

// The outer object is written by hand and each record is dumped without line breaks. By default
// dump throws on text that is not UTF-8, so names and files must be valid UTF-8.
std::string writeBundleNameMap(const std::vector<FurniturePictureRecord>& pictures) {
    // One picture a line: the map stays readable in a diff and in an unzip listing.
    std::string text = "{\"version\": 1, \"pictures\": [\n";
    for (size_t i = 0; i < pictures.size(); ++i) {
        const FurniturePictureRecord& p = pictures[i];
        ordered_json e;
        e["name"] = p.name;
        e["file"] = p.file;
        // Width and height go out only as a pair; if either is 0, the reader keeps its defaults
        // for both.
        if (p.width > 0 && p.height > 0) {
            e["width"] = p.width;
            e["height"] = p.height;
        }
        e["pivot"] = {p.pivotX, p.pivotY};
        e["pixelsPerUnit"] = p.pixelsPerUnit;
        // A comma follows each record but the last, since JSON allows no trailing comma.
        text += e.dump() + (i + 1 < pictures.size() ? ",\n" : "\n");
    }
    text += "]}\n";
    return text;
}

// Accepts the list form that writeBundleNameMap produces and a flat form. Each failure sets error
// and leaves pictures empty, so a caller never gets part of a map.
BundleNameMapRead readBundleNameMap(std::string_view text) {
    BundleNameMapRead read;
    // Ordered: a flat map's member order is its load order.
    ordered_json map = ordered_json::parse(text, nullptr, false);
    if (map.is_discarded()) {
        read.error = "the name map is not valid JSON";
        return read;
    }
    auto pictures = map.is_object() ? map.find("pictures") : map.end();
    // The missing "pictures" member is what selects the flat form, so an empty object is a valid
    // map with no pictures.
    if (map.is_object() && pictures == map.end()) {
        // The flat form {"name": "file", ...} that the art tool also writes: names and files only.
        for (auto& [name, file] : map.items()) {
            if (!file.is_string() || file.get_ref<const std::string&>().empty()) {
                read.error = "the name map's entry \"" + name + "\" names no file";
                read.pictures.clear();
                return read;
            }
            FurniturePictureRecord r;
            r.name = name;
            r.file = file.get<std::string>();
            read.pictures.push_back(std::move(r));
        }
        return read;
    }
    // The object test comes first because pictures is the end iterator otherwise and must not be
    // dereferenced.
    if (!map.is_object() || !pictures->is_array()) {
        read.error = "the name map has no \"pictures\" list";
        return read;
    }
    for (size_t i = 0; i < pictures->size(); ++i) {
        const ordered_json& e = (*pictures)[i];
        auto name = e.is_object() ? e.find("name") : e.end();
        auto file = e.is_object() ? e.find("file") : e.end();
        // Counts from 1 for the reader of the message: the first entry is "entry 1".
        std::string where = "the name map's entry " + std::to_string(i + 1);
        // An empty file is refused here, but an empty name passes. The type tests stand before
        // get_ref, which throws on a value of another kind.
        if (!e.is_object() || name == e.end() || !name->is_string() || file == e.end() ||
            !file->is_string() || file->get_ref<const std::string&>().empty()) {
            read.error = where + " has no \"name\" and \"file\" texts";
            read.pictures.clear();
            return read;
        }
        FurniturePictureRecord r;
        r.name = name->get<std::string>();
        r.file = file->get<std::string>();
        std::string why;
        if (!readPictureDetails(e, r, why)) {
            read.error = where + " (\"" + r.name + "\") has " + why;
            read.pictures.clear();
            return read;
        }
        read.pictures.push_back(std::move(r));
    }
    return read;
}

} // namespace game
