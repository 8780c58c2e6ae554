// The JSON form of save records: the one writer and reader behind save files, the start-up
// data and DeepClone. Records describe their fields in SaveFields.h; this file turns them
// into JSON and back with the rules players' files rely on:
//
// - members in field order, named exactly; written compactly, UTF-8, no byte-order mark;
// - enumerations as member names; read back ignoring letter case, or as decimal digits;
//   a text that is neither fails the whole document; JSON null leaves the field as it was;
// - integers as JSON integers, floats as the shortest text that reads back to the same float;
// - dates as in DateText.h (see ReadOptions::dateNotes for unreadable ones); positions as
// {"x":..,"y":..,"z":..} (other members ignored);
// - a null list or record (std::optional / std::shared_ptr) as JSON null;
// - on reading, unknown members are skipped and missing members keep the values the record
//   had before (a new record's values); a member name that matches only when letter case
//   is ignored is still taken, as the files' original serializer did.
//
// Reading is strict about shape (a number where a list belongs fails the document) and
// lenient about scalars the way the original serializer was: integers accept integral
// floats (rounded half to even) and numeric texts, texts accept numbers and true/false.
// Any failure throws SaveJsonError with the path of the bad member ("catInfos[2].level").
#pragma once

#include "engine/base/Math.h"
#include "engine/core/DateTime.h"
#include "game/core/SaveFields.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game::savejson {

using Json = nlohmann::ordered_json;

class SaveJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ReadOptions {
    // The device's UTC offset: dates with another offset are moved to it.
    int deviceUtcOffsetMinutes = 0;
    // When set, a date that cannot be read does not fail the document: the member keeps the
    // value it had (a new record's "never") and a note naming it is added here. A timer that
    // starts over is a far smaller loss than a whole save read as a new game.
    std::vector<std::string>* dateNotes = nullptr;
};

// --- enumerations (the rules of GlobalVars::StringEnumConverter)

template <NamedEnum E> std::string enumToText(E value) {
    for (auto& [name, member] : EnumMembers<E>::kMembers)
        if (member == value) return name;
    return std::to_string(static_cast<int64_t>(value));
}

bool equalsIgnoringCase(std::string_view a, std::string_view b);
// Decimal digits with an optional sign, surrounding blanks allowed; nothing if out of range.
std::optional<int64_t> parseDecimal(std::string_view text);

template <NamedEnum E> std::optional<E> enumFromText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    for (auto& [name, member] : EnumMembers<E>::kMembers)
        if (equalsIgnoringCase(name, text)) return member;
    if (auto n = parseDecimal(text); n && *n >= INT32_MIN && *n <= INT32_MAX) return static_cast<E>(*n);
    return std::nullopt;
}

// --- type names for error messages

template <class T> struct TypeName {
    static std::string get() {
        if constexpr (SaveRecord<T>)
            return T::kTypeName;
        else if constexpr (NamedEnum<T>)
            return EnumMembers<T>::kTypeName;
        else
            return "value";
    }
};
template <> struct TypeName<int32_t> {
    static std::string get() { return "Int32"; }
};
template <> struct TypeName<int64_t> {
    static std::string get() { return "Int64"; }
};
template <> struct TypeName<float> {
    static std::string get() { return "Single"; }
};
template <> struct TypeName<bool> {
    static std::string get() { return "Boolean"; }
};
template <> struct TypeName<std::string> {
    static std::string get() { return "String"; }
};
template <> struct TypeName<engine::DateTime> {
    static std::string get() { return "DateTime"; }
};
template <> struct TypeName<engine::Vec3> {
    static std::string get() { return "Vector3"; }
};
template <class T> struct TypeName<std::vector<T>> {
    static std::string get() { return "List<" + TypeName<T>::get() + ">"; }
};
template <class T> struct TypeName<std::optional<T>> {
    static std::string get() { return TypeName<T>::get(); }
};
template <class T> struct TypeName<std::shared_ptr<T>> {
    static std::string get() { return TypeName<T>::get(); }
};

// --- writing

Json writeValue(int32_t v);
Json writeValue(int64_t v);
Json writeValue(float v);
Json writeValue(bool v);
Json writeValue(const std::string& v);
Json writeValue(const engine::DateTime& v);
Json writeValue(const engine::Vec3& v);

template <NamedEnum E> Json writeValue(E v) {
    return enumToText(v);
}
template <SaveRecord T> Json writeValue(const T& record);
template <class T> Json writeValue(const std::vector<T>& list) {
    Json out = Json::array();
    for (auto& item : list)
        out.push_back(writeValue(item));
    return out;
}
template <class T> Json writeValue(const std::optional<T>& v) {
    return v ? writeValue(*v) : Json(nullptr);
}
template <class T> Json writeValue(const std::shared_ptr<T>& v) {
    return v ? writeValue(*v) : Json(nullptr);
}
template <SaveRecord T> Json writeValue(const T& record) {
    Json out = Json::object();
    std::apply([&](const auto&... f) { ((out[f.name] = writeValue(record.*(f.member))), ...); }, T::fields());
    return out;
}

// Compact JSON text of a record. Invalid UTF-8 inside texts is replaced, never thrown.
std::string dump(const Json& json);

template <class T> std::string toText(const T& value) {
    return dump(writeValue(value));
}

// --- reading

class Reader {
public:
    explicit Reader(ReadOptions options = {})
        : options_(options) {}
    const ReadOptions& options() const { return options_; }

    void push(std::string_view member) { path_.emplace_back(member); }
    void pushIndex(size_t index) { path_.push_back("[" + std::to_string(index) + "]"); }
    void pop() { path_.pop_back(); }
    std::string path() const;

    [[noreturn]] void failConvert(const Json& value, const std::string& typeName) const;
    [[noreturn]] void failShape(const Json& value, const std::string& typeName, const char* wanted) const;
    [[noreturn]] void fail(const std::string& message) const;

private:
    ReadOptions options_;
    std::vector<std::string> path_;
};

void readValue(const Json& j, int32_t& out, Reader& r);
void readValue(const Json& j, int64_t& out, Reader& r);
void readValue(const Json& j, float& out, Reader& r);
void readValue(const Json& j, bool& out, Reader& r);
// A JSON null becomes "" here; std::optional<std::string> keeps it as nothing.
void readValue(const Json& j, std::string& out, Reader& r);
void readValue(const Json& j, engine::DateTime& out, Reader& r);
void readValue(const Json& j, engine::Vec3& out, Reader& r);

template <NamedEnum E> void readValue(const Json& j, E& out, Reader& r) {
    if (j.is_null()) return;
    if (j.is_object() || j.is_array()) r.failConvert(j, TypeName<E>::get());
    std::string text;
    if (j.is_string())
        text = j.get_ref<const std::string&>();
    else if (j.is_boolean())
        text = j.get<bool>() ? "True" : "False";
    else
        text = j.dump();
    auto v = enumFromText<E>(text);
    if (!v) r.failConvert(j, TypeName<E>::get());
    out = *v;
}

// Finds the field for a JSON member: the exact name, else the name ignoring letter case.
template <SaveRecord T> void readValue(const Json& j, T& record, Reader& r);

template <class T> void readValue(const Json& j, std::vector<T>& out, Reader& r) {
    if (j.is_null()) {
        out.clear();
        return;
    }
    if (!j.is_array()) r.failShape(j, TypeName<std::vector<T>>::get(), "an array");
    out.clear();
    out.reserve(j.size());
    size_t index = 0;
    for (auto& item : j) {
        r.pushIndex(index++);
        if constexpr (SaveRecord<T>) {
            // A null entry in a list of records carries nothing: it is left out.
            if (item.is_null()) {
                r.pop();
                continue;
            }
        }
        T value{};
        readValue(item, value, r);
        out.push_back(std::move(value));
        r.pop();
    }
}

template <class T> void readValue(const Json& j, std::optional<T>& out, Reader& r) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    T value{};
    readValue(j, value, r);
    out = std::move(value);
}

template <class T> void readValue(const Json& j, std::shared_ptr<T>& out, Reader& r) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    auto value = std::make_shared<T>();
    readValue(j, *value, r);
    out = std::move(value);
}

template <SaveRecord T> void readValue(const Json& j, T& record, Reader& r) {
    if (!j.is_object()) r.failShape(j, TypeName<T>::get(), "an object");
    constexpr auto fields = T::fields();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        bool done = false;
        auto tryField = [&](const auto& f, bool exact) {
            if (done) return;
            if (exact ? key == f.name : equalsIgnoringCase(key, f.name)) {
                r.push(key);
                readValue(it.value(), record.*(f.member), r);
                r.pop();
                done = true;
            }
        };
        std::apply([&](const auto&... f) { (tryField(f, true), ...); }, fields);
        std::apply([&](const auto&... f) { (tryField(f, false), ...); }, fields);
    }
}

// The deepest nesting of arrays and objects a document may have. Our records nest 5 deep at
// most (the record, a list, an entry, a position); the limit leaves room for older and future
// files while keeping a hand-made file of 100 000 brackets from overflowing the stack of
// everything that walks the parsed tree (copies, comparisons, error messages quoting it).
inline constexpr int kMaxNesting = 64;

// Throws SaveJsonError when `text` nests arrays and objects deeper than kMaxNesting.
// Brackets inside strings do not count; text that is not JSON is left to the parser.
void checkNesting(std::string_view text);

// Parses `text` and reads it into `out` (which keeps its values for missing members).
// Throws SaveJsonError for text that is not JSON, nests deeper than kMaxNesting, or is not of
// the record's shape.
template <class T> void fromText(std::string_view text, T& out, ReadOptions options = {}) {
    checkNesting(text);
    Json j;
    try {
        j = Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw SaveJsonError(e.what());
    }
    Reader r(options);
    readValue(j, out, r);
}

} // namespace game::savejson
