/*
 * Loads one JSON object into an in-memory map, answers typed reads from it, and writes the whole
 * map back on save(). open() empties the store first, so a missing or unusable file leaves it
 * empty rather than holding old values. An entry is either a 32-bit integer or a text, and the
 * getters check which before they answer. Changes mark the store dirty; open() and a successful
 * save() to a file clear that mark.
 */
#include "engine/storage/SettingsStore.h"

#include "engine/base/Log.h"
#include "engine/storage/DataFiles.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// Settings are a handful of short values; a file beyond this is not ours.
constexpr std::size_t kMaxSettingsBytes = 4u << 20;

// The suffix goes after the full name: with settings.json.broken taken, the result is
// settings.json.broken.1. The search ends at .broken.999, which is returned even when taken.
std::filesystem::path freeBrokenName(const std::filesystem::path& file) {
    std::filesystem::path candidate = file;
    candidate += ".broken";
    for (int i = 1; files::isFile(candidate) && i < 1000; ++i) {
        candidate = file;
        candidate += ".broken." + std::to_string(i);
    }
    return candidate;
}

} // namespace

SettingsStore::SettingsStore(std::filesystem::path file, Log* log) {
    open(std::move(file), log);
}

bool SettingsStore::open(std::filesystem::path file, Log* log) {
    file_ = std::move(file);
    log_ = log;
    values_.clear();
    dirty_ = false;
    if (!files::isFile(file_)) return true;

    std::string readError;
    auto text = files::readFile(file_, &readError, kMaxSettingsBytes);
    std::string problem;
    nlohmann::json doc;
    if (!text) {
        problem = readError;
    } else {
        // With exceptions off, a parse error gives a discarded value. It is not an object either,
        // so it is tested first to keep the two messages apart.
        doc = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
        if (doc.is_discarded())
            problem = "the file is not valid JSON";
        else if (!doc.is_object())
            problem = "the file does not hold a JSON object";
    }
    // The file is moved before returning because file_ still names this path and the next save()
    // would replace it.
    if (!problem.empty()) {
        auto aside = freeBrokenName(file_);
        auto moved = files::moveFile(file_, aside);
        if (log_) {
            log_->warning("Settings: cannot use '" + file_.string() + "' (" + problem +
                          "); starting with empty settings" +
                          (moved ? ", the old file is kept as '" + aside.string() + "'"
                                 : "; it could not be moved aside: " + moved.error));
        }
        return false;
    }
    for (auto& [key, value] : doc.items()) {
        if (value.is_number_integer()) {
            auto v = value.get<int64_t>();
            // Values are held in 32 bits: 3000000000 fits int64_t but not this range, so it falls
            // through to the warning instead of being cut to another number.
            if (v >= INT32_MIN && v <= INT32_MAX) {
                values_[key] = static_cast<int32_t>(v);
                continue;
            }
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
            continue;
        }
        if (log_)
            log_->warning("Settings: skipping '" + key + "' in '" + file_.string() +
                          "': not an integer or a text");
    }
    return true;
}

// Nothing is converted: the text "5" under this key gives defaultValue, not 5.
int32_t SettingsStore::getInt(std::string_view key, int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
    return defaultValue;
}

std::string SettingsStore::getString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it != values_.end())
        if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(defaultValue);
}

void SettingsStore::setInt(std::string_view key, int32_t value) {
    values_.insert_or_assign(std::string(key), value);
    dirty_ = true;
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
    dirty_ = true;
}

bool SettingsStore::hasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// An absent key leaves dirty_ alone, so it causes no needless write at exit.
void SettingsStore::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void SettingsStore::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

// Writes whether or not anything changed; a caller that wants to skip needless writes tests
// dirty() first.
bool SettingsStore::save() {
    if (file_.empty()) return true;
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [key, value] : values_) {
        if (auto* i = std::get_if<int32_t>(&value))
            doc[key] = *i;
        else
            doc[key] = std::get<std::string>(value);
    }
    // Keys and texts are the caller's: replace bad UTF-8 instead of failing the whole save.
    std::string text = doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (auto folder = file_.parent_path(); !folder.empty()) {
        if (auto made = files::createFolder(folder); !made) {
            if (log_) log_->error("Settings: " + made.error);
            return false;
        }
    }
    auto written = files::writeAtomic(file_, text);
    if (!written) {
        if (log_) log_->error("Settings: " + written.error);
        return false;
    }
    // Cleared only after the write succeeded, so a failed save stays dirty and can be tried again.
    dirty_ = false;
    return true;
}

} // namespace engine
