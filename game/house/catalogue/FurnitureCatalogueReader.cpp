/*
 * Turns the catalogue's JSON text into a catalogue or a single error line, stopping at the first
 * fault. The text is parsed, each array element is checked and converted by its own EntryReader,
 * and then the names are compared across all entries. Faults inside the reader travel as
 * BadCatalogue exceptions up to readFurnitureCatalogue, which puts the source name in front. A
 * catalogue is therefore made only when every entry has passed.
 */
#include "game/house/catalogue/FurnitureCatalogueReader.h"

#include <array>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

namespace {

using Json = nlohmann::json;

// Thrown inside the reader only; turned into the result's error line.
struct BadCatalogue {
    // Holds only the fault itself, without a full stop; brokenError adds the source and the end of
    // the sentence.
    std::string detail;
};

// The values "type0" may have, compared exactly.
constexpr std::array<std::string_view, 5> kPlacementClasses{furniture::kWallpaper, furniture::kFloorboard,
                                                            furniture::kOnFloor, furniture::kOnWall,
                                                            furniture::kCarpet};

// The members every entry has, then the two optional groups.
constexpr std::array<std::string_view, 15> kCommonMembers{
    "cost",    "textName", "type0",    "type1",   "price", "picName", "picName0", "offset",
    "offset1", "picName1", "picName2", "offset2", "width", "height",  "discribe"};
// These come all together or not at all. checkMembers enforces that, so read may test the first
// one alone.
constexpr std::array<std::string_view, 3> kLampMembers{"lightOffset", "pointLightOuterRadius", "lightColor"};
// Optional and independent of the lamp group: an entry may have either, both or neither.
constexpr std::string_view kTableMember = "tableHeight";

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// Reads one entry. It keeps a reference to the JSON value, so the document must outlive it, and a
// zero-based position that is used only in messages.
class EntryReader {
public:
    EntryReader(const Json& entry, size_t position)
        : entry_(entry)
        , position_(position) {}

    FurnitureItem read() {
        // Comes first, since everything after it looks up members by name.
        if (!entry_.is_object()) fail("is not an object");
        // Name the entry by its key in later messages when it has a readable one.
        if (auto it = entry_.find("picName"); it != entry_.end() && it->is_string())
            key_ = it->get<std::string>();
        // From here on each common member is known to exist, which member() relies on.
        checkMembers();

        // All common members are read before any value is judged, so a wrong type in a late member
        // is reported ahead of, say, an empty key.
        const int32_t cost = integer("cost");
        std::string textName = text("textName");
        std::string type0 = text("type0");
        std::string type1 = text("type1");
        const int32_t price = integer("price");
        std::string picName = text("picName");
        std::string picName0 = text("picName0");
        const engine::Vec3 offset = vector("offset");
        const engine::Vec3 offset1 = vector("offset1");
        std::string picName1 = text("picName1");
        std::string picName2 = text("picName2");
        const engine::Vec3 offset2 = vector("offset2");
        const int32_t width = integer("width");
        const int32_t height = integer("height");
        std::string discribe = text("discribe");

        if (picName.empty()) fail("has an empty \"picName\"; every entry needs its key");
        bool knownClass = false;
        for (auto c : kPlacementClasses)
            knownClass = knownClass || type0 == c;
        if (!knownClass) fail("has \"type0\" " + inQuotes(type0) + ", which is no placement class");
        if (cost != 0 && cost != 1) fail("has \"cost\" " + std::to_string(cost) + "; it must be 0 or 1");
        if (price < 0) fail("has a negative \"price\"");
        // Both sides count cells, so 1 by 1 is the smallest footprint.
        if (width < 1 || height < 1) fail("has a footprint smaller than one cell");

        // Asks whether the member is present, not what it holds, so a table height of 0 still
        // makes the entry a table.
        const bool lamp = entry_.contains(kLampMembers[0]);
        const bool table = entry_.contains(kTableMember);
        std::string lightColor;
        engine::Vec3 lightOffset;
        float radius = 0;
        if (lamp) {
            lightOffset = vector("lightOffset");
            radius = number("pointLightOuterRadius");
            lightColor = text("lightColor");
            // Zero is refused too: a lamp needs a radius above it.
            if (radius <= 0) fail("has a light radius that is not above 0");
        }
        float tableHeight = 0;
        if (table) {
            tableHeight = number(kTableMember);
            // So 0 and 0.5 pass and -0.5 fails; the one negative value let through is the
            // kStandsOnTables marker.
            if (tableHeight < 0 && tableHeight != furniture::kStandsOnTables)
                fail("has \"tableHeight\" below 0 other than -1");
        }

        // Each combination of the optional groups has its own constructor, so an entry without a
        // group leaves those fields to the constructor. The texts are moved out here, which is why
        // every check that can fail has to come before.
        if (lamp && table)
            return FurnitureItem(cost, std::move(textName), std::move(type0), std::move(type1), price,
                                 std::move(picName), std::move(picName0), offset, offset1,
                                 std::move(picName1), std::move(picName2), offset2, width, height,
                                 std::move(discribe), lightOffset, radius, lightColor, tableHeight);
        if (lamp)
            return FurnitureItem(cost, std::move(textName), std::move(type0), std::move(type1), price,
                                 std::move(picName), std::move(picName0), offset, offset1,
                                 std::move(picName1), std::move(picName2), offset2, width, height,
                                 std::move(discribe), lightOffset, radius, lightColor);
        if (table)
            return FurnitureItem(cost, std::move(textName), std::move(type0), std::move(type1), price,
                                 std::move(picName), std::move(picName0), offset, offset1,
                                 std::move(picName1), std::move(picName2), offset2, width, height,
                                 std::move(discribe), tableHeight);
        return FurnitureItem(cost, std::move(textName), std::move(type0), std::move(type1), price,
                             std::move(picName), std::move(picName0), offset, offset1, std::move(picName1),
                             std::move(picName2), offset2, width, height, std::move(discribe));
    }

private:
    // Builds the place from the position counted from 1 and the key if it is known: position 11
    // with key "sofa" gives: entry 12 ("sofa"). It never returns, so callers need no return value
    // after it.
    [[noreturn]] void fail(const std::string& what) const {
        std::string where = "entry " + std::to_string(position_ + 1);
        if (!key_.empty()) where += " (" + inQuotes(key_) + ")";
        throw BadCatalogue{where + " " + what};
    }

    // Looks for missing members first, then for a partial lamp group, then for names it does not
    // know.
    void checkMembers() const {
        for (auto name : kCommonMembers)
            if (!entry_.contains(name)) fail("has no member " + inQuotes(name));
        size_t lampMembers = 0;
        for (auto name : kLampMembers)
            lampMembers += entry_.contains(name) ? 1 : 0;
        // None or all three are accepted; one or two stop the load.
        if (lampMembers != 0 && lampMembers != kLampMembers.size())
            fail("has only part of a lamp's light (it needs \"lightOffset\", \"pointLightOuterRadius\" and "
                 "\"lightColor\" together)");
        // Catches misspelled optional members. Without this pass a wrongly written "tableHeight"
        // would be dropped silently and the piece would load as no table.
        for (const auto& [name, value] : entry_.items()) {
            bool known = name == kTableMember;
            for (auto m : kCommonMembers)
                known = known || name == m;
            for (auto m : kLampMembers)
                known = known || name == m;
            if (!known) fail("has an unknown member " + inQuotes(name));
        }
    }

    // The name must exist, as there is no check for the end here. checkMembers and the lamp and
    // table tests in read see to that.
    const Json& member(std::string_view name) const { return entry_.find(name).value(); }

    std::string text(std::string_view name) const {
        const Json& v = member(name);
        if (!v.is_string()) fail("has " + inQuotes(name) + " that is not a text");
        return v.get<std::string>();
    }

    // Accepts numbers written as integers only: 3 passes, while 3.0 is stored as a floating-point
    // number and refused.
    int32_t integer(std::string_view name) const {
        const Json& v = member(name);
        // Tested first because is_number_integer is true for unsigned values as well. The signed
        // branch therefore sees negative numbers from the parser, and a huge positive one cannot
        // wrap when read as int64_t.
        if (v.is_number_unsigned()) {
            if (v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
                return static_cast<int32_t>(v.get<uint64_t>());
        } else if (v.is_number_integer()) {
            const int64_t n = v.get<int64_t>();
            if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
                return static_cast<int32_t>(n);
        } else {
            fail("has " + inQuotes(name) + " that is not a whole number");
        }
        // Reached by whole numbers that do not fit, such as 2147483648, one above the largest
        // int32_t.
        fail("has " + inQuotes(name) + " out of range");
    }

    float number(std::string_view name) const { return toFloat(member(name), name); }

    float toFloat(const Json& v, std::string_view name) const {
        // Integers count as numbers here, so 2 and 2.0 give the same result.
        if (!v.is_number()) fail("has " + inQuotes(name) + " that is not a number");
        const double d = v.get<double>();
        // Has to precede the cast, because converting a double beyond the range of float is
        // undefined.
        if (d > std::numeric_limits<float>::max() || d < -std::numeric_limits<float>::max())
            fail("has " + inQuotes(name) + " out of range");
        return static_cast<float>(d);
    }

    engine::Vec3 vector(std::string_view name) const {
        const Json& v = member(name);
        // The size is checked before the three elements are indexed; a fourth value is refused,
        // not ignored.
        if (!v.is_array() || v.size() != 3) fail("has " + inQuotes(name) + " that is not [x, y, z]");
        return {toFloat(v[0], name), toFloat(v[1], name), toFloat(v[2], name)};
    }

    const Json& entry_;
    size_t position_;
    std::string key_;
};

// Keys and alternative picture names must name one entry each: the inventory maps a
// `picName0` back to its entry's key, so an alias that is another key, or shared by two
// entries, would store a player's piece under the wrong name.
void checkNames(const std::vector<FurnitureItem>& entries) {
    // The views point into the entries' own strings, so the entries must stay unchanged while the
    // two maps are in use.
    std::unordered_map<std::string_view, size_t> keys;
    keys.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        // On a repeated key emplace inserts nothing and returns the earlier entry, so the message
        // can name both. Positions 3 and 7 are reported as entries 4 and 8.
        auto [it, fresh] = keys.emplace(entries[i].picName, i);
        if (!fresh)
            throw BadCatalogue{"entries " + std::to_string(it->second + 1) + " and " + std::to_string(i + 1) +
                               " share the key " + inQuotes(entries[i].picName)};
    }
    // A second pass, since an alias may clash with the key of a later entry and the key map has to
    // be complete by then.
    std::unordered_map<std::string_view, size_t> aliases;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& alias = entries[i].picName0;
        // Empty means no alternative name, and many entries may have none.
        if (alias.empty()) continue;
        // An entry may repeat its own key as its picName0; only the key of another entry is a
        // clash.
        if (auto k = keys.find(alias); k != keys.end() && k->second != i)
            throw BadCatalogue{"entry " + std::to_string(i + 1) + " (" + inQuotes(entries[i].picName) +
                               ") has \"picName0\" " + inQuotes(alias) + ", which is the key of entry " +
                               std::to_string(k->second + 1)};
        auto [it, fresh] = aliases.emplace(alias, i);
        if (!fresh)
            throw BadCatalogue{"entries " + std::to_string(it->second + 1) + " and " + std::to_string(i + 1) +
                               " share the \"picName0\" " + inQuotes(alias)};
    }
}

std::string brokenError(std::string_view source, const std::string& detail) {
    return "The furniture catalogue " + inQuotes(source) + " is broken: " + detail + ".";
}

} // namespace

// Fills in exactly one of the result's two parts when it returns: the catalogue or the error.
FurnitureCatalogueRead readFurnitureCatalogue(std::string_view jsonText, std::string_view source) {
    FurnitureCatalogueRead result;
    Json document;
    try {
        // Syntax errors are caught apart from the entry checks because their text comes from the
        // JSON library. Empty input ends here as well, as invalid JSON.
        document = Json::parse(jsonText.begin(), jsonText.end());
    } catch (const Json::parse_error& e) {
        // nlohmann's text starts with its own tag ("[json.exception.parse_error.101] "); the
        // rest already says where the text goes wrong.
        std::string what = e.what();
        if (auto close = what.find("] "); close != std::string::npos) what.erase(0, close + 2);
        result.error = brokenError(source, "it is not valid JSON (" + what + ")");
        return result;
    }
    try {
        if (!document.is_array()) throw BadCatalogue{"it is not a JSON array of entries"};
        // An empty array is valid JSON but is refused, so a successful read holds at least one
        // entry.
        if (document.empty()) throw BadCatalogue{"it holds no entries"};
        std::vector<FurnitureItem> entries;
        entries.reserve(document.size());
        for (size_t i = 0; i < document.size(); ++i)
            entries.push_back(EntryReader(document[i], i).read());
        // Needs the full list, and must run before the entries are moved into the catalogue.
        checkNames(entries);
        result.catalogue.emplace(std::move(entries));
    } catch (const BadCatalogue& bad) {
        result.error = brokenError(source, bad.detail);
    }
    return result;
}

// For a source that gave no text at all. The reader takes text only and cannot report that case
// itself.
std::string missingFurnitureCatalogueError(std::string_view source) {
    return "The furniture catalogue " + inQuotes(source) + " is missing or cannot be read.";
}

} // namespace game
