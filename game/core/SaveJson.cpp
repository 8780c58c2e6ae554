/*
 * Converts single values to and from JSON and words the errors of a failed read. Writing builds a
 * Json value, which dump turns into text. Reading accepts several forms of a value, such as a
 * number given as text, and throws SaveJsonError through the Reader when none fits. The Reader
 * holds the path of the member being read for those messages, so push and pop must pair around a
 * nested read. When its options carry a dateNotes list, an unreadable date or progress stage adds
 * a note there instead of failing the document.
 */
#include "game/core/SaveJson.h"

#include "game/core/DateText.h"
#include "game/core/GlobalVars.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace game::savejson {

namespace {

// Long texts in error messages are cut: a 50 MB member must not become a 50 MB log line.
constexpr size_t kMaxQuotedValue = 80;

// Renders a value for an error message. Invalid UTF-8 is replaced rather than thrown on, so
// building the message cannot itself fail over bad text.
std::string quote(const Json& value) {
    std::string text =
        value.is_null() ? "{null}" : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > kMaxQuotedValue) {
        text.resize(kMaxQuotedValue);
        // Do not end inside a UTF-8 sequence.
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
            text.pop_back();
        // The loop above removed the continuation bytes; this removes the lead byte they belonged
        // to. A character that happened to end exactly at the cut goes too.
        if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0) text.pop_back();
        text += "...";
    }
    return text;
}

const char* kindOf(const Json& v) {
    switch (v.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "an array";
    case Json::value_t::string:
        return "a string";
    case Json::value_t::boolean:
        return "a boolean";
    case Json::value_t::binary:
        return "binary data";
    case Json::value_t::discarded:
        return "nothing";
    default:
        return "a number";
    }
}

// The value of a JSON number or numeric text as a whole number, rounded half to even;
// nothing when it is not a number or lies outside [lo, hi].
std::optional<int64_t> wholeNumber(const Json& j, int64_t lo, int64_t hi) {
    if (j.is_number_integer() && !j.is_number_unsigned()) {
        int64_t v = j.get<int64_t>();
        if (v < lo || v > hi) return std::nullopt;
        return v;
    }
    // The JSON parser stores non-negative integers as unsigned, while writeValue makes signed
    // ones, so both branches are needed. Testing only `hi` is enough because both callers pass a
    // negative `lo`. Comparing before the cast keeps 18446744073709551615 from turning into -1.
    if (j.is_number_unsigned()) {
        uint64_t v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(hi)) return std::nullopt;
        return static_cast<int64_t>(v);
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        if (!std::isfinite(d)) return std::nullopt;
        // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
        double r = std::nearbyint(d);
        // For the 64-bit range, `hi` as a double rounds up to 2^63, so comparing with it alone
        // would let 2^63 through and overflow the cast. The middle test refuses that value
        // exactly.
        if (r < static_cast<double>(lo) || r >= -static_cast<double>(std::numeric_limits<int64_t>::min()) ||
            r > static_cast<double>(hi))
            return std::nullopt;
        return static_cast<int64_t>(r);
    }
    if (j.is_string()) {
        auto v = parseDecimal(j.get_ref<const std::string&>());
        if (!v || *v < lo || *v > hi) return std::nullopt;
        return v;
    }
    return std::nullopt;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

// Folds only the letters A to Z, independent of locale; bytes of non-ASCII characters must match
// exactly.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Accepts blanks around the number and a leading '+', which from_chars itself would refuse: " +12
// " gives 12. Empty text, "12.5" and values beyond 64 bits give nothing.
std::optional<int64_t> parseDecimal(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Scans the raw text without parsing it, so the depth limit can be enforced before any tree is
// built. Brackets inside strings do not count. Bytes of multi-byte UTF-8 characters are all 0x80
// or above and so cannot be taken for a quote or bracket.
void checkNesting(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i; // the escaped character, a quote included, cannot end the string
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting)
                throw SaveJsonError("The file nests arrays and objects more than " +
                                    std::to_string(kMaxNesting) + " deep (at byte " + std::to_string(i) +
                                    "); no save record does that.");
        } else if (c == ']' || c == '}') {
            --depth; // unbalanced brackets are the parser's to report
        }
    }
}

// --- writing

Json writeValue(int32_t v) {
    return v;
}
Json writeValue(int64_t v) {
    return v;
}
Json writeValue(bool v) {
    return v;
}
Json writeValue(const std::string& v) {
    return v;
}
Json writeValue(const engine::DateTime& v) {
    return formatSaveDate(v);
}

Json writeValue(float v) {
    // JSON has no infinity or NaN; 0 keeps the file readable.
    if (!std::isfinite(v)) return 0.0;
    // The shortest text that reads back as this float ("0.1", not "0.100000001"), held as
    // the double of that text so the writer prints it unchanged.
    char buf[32];
    // to_chars writes no terminator, and strtod needs one; the shortest form of a float is far
    // below 32 characters, so there is room for it.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    *end = '\0';
    return std::strtod(buf, nullptr);
}

// Each component goes through the float overload, so a NaN component is written as 0.
Json writeValue(const engine::Vec3& v) {
    Json out = Json::object();
    out["x"] = writeValue(v.x);
    out["y"] = writeValue(v.y);
    out["z"] = writeValue(v.z);
    return out;
}

// Compact output; invalid UTF-8 in a text is replaced, because the library's default would throw
// and stop the save.
std::string dump(const Json& json) {
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// --- reading

std::string Reader::path() const {
    // Joins the parts with dots, except before an index: "catInfos", "[2]", "name" becomes
    // "catInfos[2].name".
    std::string p;
    for (auto& part : path_) {
        if (!p.empty() && part.front() != '[') p += '.';
        p += part;
    }
    return p;
}

// Like failShape and fail, this must never return: callers use their result right after the call
// without checking it again.
void Reader::failConvert(const Json& value, const std::string& typeName) const {
    throw SaveJsonError("Error converting value " + quote(value) + " to type '" + typeName + "'. Path '" +
                        path() + "'.");
}

void Reader::failShape(const Json& value, const std::string& typeName, const char* wanted) const {
    throw SaveJsonError("Cannot read " + std::string(kindOf(value)) + " as type '" + typeName +
                        "', which needs " + wanted + ". Path '" + path() + "'.");
}

void Reader::fail(const std::string& message) const {
    throw SaveJsonError(message + " Path '" + path() + "'.");
}

// `out` is assigned only after the range check, so a failed read leaves it unchanged, and
// 2147483648 is an error rather than a wrapped negative.
void readValue(const Json& j, int32_t& out, Reader& r) {
    auto v = wholeNumber(j, INT32_MIN, INT32_MAX);
    if (!v) r.failConvert(j, "Int32");
    out = static_cast<int32_t>(*v);
}

void readValue(const Json& j, int64_t& out, Reader& r) {
    auto v = wholeNumber(j, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
    if (!v) r.failConvert(j, "Int64");
    out = *v;
}

void readValue(const Json& j, float& out, Reader& r) {
    double d;
    if (j.is_number()) {
        d = j.get<double>();
    } else if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        std::string_view t(s);
        while (!t.empty() && isBlank(t.front()))
            t.remove_prefix(1);
        while (!t.empty() && isBlank(t.back()))
            t.remove_suffix(1);
        if (!t.empty() && t.front() == '+') t.remove_prefix(1);
        // The whole text must be consumed, so "0.5x" is refused. `d` stays unset on failure, which
        // is harmless only because failConvert throws.
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), d);
        if (t.empty() || ec != std::errc() || end != t.data() + t.size()) r.failConvert(j, "Single");
    } else {
        r.failConvert(j, "Single");
    }
    // from_chars also accepts "inf" and "nan", which are refused here. The range test must come
    // before the cast, since converting a double such as 1e39 to float is undefined.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) r.failConvert(j, "Single");
    out = static_cast<float>(d);
}

// Any non-zero integer is true. Fractional numbers, null and texts other than true or false, such
// as "1", are errors.
void readValue(const Json& j, bool& out, Reader& r) {
    if (j.is_boolean()) {
        out = j.get<bool>();
    } else if (j.is_number_integer()) {
        out = j.get<int64_t>() != 0;
    } else if (j.is_string() && equalsIgnoringCase(j.get_ref<const std::string&>(), "true")) {
        out = true;
    } else if (j.is_string() && equalsIgnoringCase(j.get_ref<const std::string&>(), "false")) {
        out = false;
    } else {
        r.failConvert(j, "Boolean");
    }
}

// Scalars are turned into text instead of failing: 5 becomes "5", true becomes "True" and null
// becomes empty. Only values without a plain text form, such as arrays and objects, are refused.
void readValue(const Json& j, std::string& out, Reader& r) {
    if (j.is_string())
        out = j.get_ref<const std::string&>();
    else if (j.is_null())
        out.clear();
    else if (j.is_boolean())
        out = j.get<bool>() ? "True" : "False";
    else if (j.is_number())
        out = j.dump();
    else
        r.failShape(j, "String", "a text");
}

void readValue(const Json& j, engine::DateTime& out, Reader& r) {
    std::string why = "it is no text";
    std::optional<engine::DateTime> d;
    if (j.is_string())
        d = parseSaveDate(j.get_ref<const std::string&>(), r.options().deviceUtcOffsetMinutes, &why);
    if (d) {
        out = *d;
        return;
    }
    // `out` is not touched here, so "never set" means the value the record was created with;
    // GameData starts its dates at minimumDate(). A null date takes this path too.
    if (std::vector<std::string>* notes = r.options().dateNotes) {
        notes->push_back("Could not read " + quote(j) + " as a date (" + why + "). Path '" + r.path() +
                         "'; it is read as never set.");
        return;
    }
    if (!j.is_string()) r.failConvert(j, "DateTime");
    r.fail("Could not read " + quote(j) + " as a date: " + why + ".");
}

void readValue(const Json& j, GlobalVars::GameProgress& out, Reader& r) {
    std::optional<GlobalVars::GameProgress> named;
    if (j.is_string() || j.is_number_integer()) {
        // Integers are turned into digits so that names and numbers share one parser: 1 and
        // "MainScene" give the same stage.
        auto v = enumFromText<GlobalVars::GameProgress>(j.is_string() ? j.get_ref<const std::string&>()
                                                                      : j.dump());
        // Digits can parse to a value that is no member, so the result counts only if it is in
        // gameProgresses; 7 is turned away here.
        for (GlobalVars::GameProgress stage : GlobalVars::gameProgresses)
            if (v && *v == stage) named = stage;
    }
    if (named) {
        out = *named;
        return;
    }
    // Null keeps the value `out` already has, Start in a fresh GameData. It is tested before the
    // notes so that null neither adds a note nor moves the player to MainScene.
    if (j.is_null()) return;
    if (std::vector<std::string>* notes = r.options().dateNotes) {
        notes->push_back("The progress stage " + quote(j) + " is not one this game knows. Path '" + r.path() +
                         "'; it is read as MainScene.");
        out = GlobalVars::GameProgress::MainScene;
        return;
    }
    r.failConvert(j, TypeName<GlobalVars::GameProgress>::get());
}

// Members may come in any order and letter case; a component that is absent keeps its previous
// value.
void readValue(const Json& j, engine::Vec3& out, Reader& r) {
    if (!j.is_object()) r.failConvert(j, "Vector3");
    for (auto it = j.begin(); it != j.end(); ++it) {
        float* target = nullptr;
        if (equalsIgnoringCase(it.key(), "x"))
            target = &out.x;
        else if (equalsIgnoringCase(it.key(), "y"))
            target = &out.y;
        else if (equalsIgnoringCase(it.key(), "z"))
            target = &out.z;
        if (!target) continue; // "normalized", "magnitude", ... of older writers
        // Pushed so that an error in a component names it, as in "position.x", and popped before
        // the next member.
        r.push(it.key());
        readValue(it.value(), *target, r);
        r.pop();
    }
}

} // namespace game::savejson
