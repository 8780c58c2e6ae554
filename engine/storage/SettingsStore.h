// Key-value settings (integers and texts) kept in one JSON file in the private data folder,
// in the manner of PlayerPrefs. Setters change memory only; save() writes the file
// atomically, so a write cut short by a crash or a full disk keeps the previous file.
//
// File form: one compact JSON object, keys sorted, integers as JSON numbers, texts as JSON
// strings: {"PrivacyPolicyAccepted":1,"SavedFileName":"2024-05-01_12-00-00"}
//
// A key holds one value: setting a text on an integer key replaces the integer. Reading a key
// as the other kind gives the default, as PlayerPrefs does.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Log;

class SettingsStore {
public:
    static constexpr const char* kDefaultFileName = "settings.json";

    // A store that lives in memory only until open() gives it a file.
    SettingsStore() = default;
    // Opens `file`. A missing file is an empty store; a broken one is moved aside (see open).
    SettingsStore(std::filesystem::path file, Log* log);

    // Reads `file` into the store, replacing what it held. A missing file gives empty settings.
    // A file that is not a settings object gives a warning and empty settings; the broken
    // file is kept next to it as "<name>.broken" (or ".broken.1", ...) so nothing is lost
    // silently. Entries of a kind the store does not hold (lists, fractions) are skipped with a
    // warning. Returns false only when the file existed and could not be used.
    bool open(std::filesystem::path file, Log* log);

    int32_t getInt(std::string_view key, int32_t defaultValue = 0) const;
    std::string getString(std::string_view key, std::string_view defaultValue = {}) const;
    void setInt(std::string_view key, int32_t value);
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes every setting to the file (atomically). False, with an error logged, when the
    // file could not be written; the previous file is then still intact. Without a file
    // (default-constructed store) this does nothing and answers true.
    bool save();

    // Whether anything changed since the last open() or successful save().
    bool dirty() const { return dirty_; }
    const std::filesystem::path& file() const { return file_; }

private:
    using Value = std::variant<int32_t, std::string>;
    std::map<std::string, Value, std::less<>> values_;
    std::filesystem::path file_;
    Log* log_ = nullptr;
    bool dirty_ = false;
};

} // namespace engine
