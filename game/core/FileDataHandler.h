// Reads and writes one save file. Created by the persistence manager for the file chosen at
// the scene's start; every save writes a new slot file named by the device's local time.
//
// Writing is all or nothing: the text goes to a temporary file in the slot folder, is flushed
// to the disk and renamed to the slot's name; only then does "SavedFileName" point at it.
// A crash or a failed write at any moment therefore leaves the previous slot as the one read
// next, complete, and the new one either complete or absent.
#pragma once

#include "game/core/GameData.h"
#include "game/core/SaveScrambler.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DeviceClock;
class Log;
class SettingsStore;
} // namespace engine

namespace game {

class FileDataHandler {
public:
    // What a handler needs from the engine. `settings` and `clock` may be null in tools that
    // only read; saving then fails with a logged error.
    struct Services {
        engine::Log* log = nullptr;
        engine::SettingsStore* settings = nullptr;
        const engine::DeviceClock* clock = nullptr;
        std::filesystem::path persistentDataPath; // the slot folder lives inside it
    };

    // A save file beyond this size is not one of ours; it is refused rather than read.
    static constexpr size_t kMaxSaveFileBytes = 64u << 20;

    // `dataFileName` may also be a full path, which then wins over `dataDirPath`.
    // `encryptionCodeWord` must be a valid code word (isValidCodeWord); the manager checks it.
    FileDataHandler(std::string dataDirPath, std::string dataFileName, bool useEncryption, Services services,
                    std::string encryptionCodeWord = std::string(kBuiltInCodeWord));

    // The record of the file, or null: silently when there is no file, with the error
    // "Error occured when trying to load data from file: {path} \n {reason}" when there is
    // one that cannot be read, unscrambled or parsed. The file itself is never changed. A date
    // member that cannot be read (a timer's start) is logged as a warning and read as never set;
    // the rest of the record loads.
    std::shared_ptr<GameData> Load();

    // Writes `data` as a new slot file, points "SavedFileName" at it, flushes the settings and
    // keeps the newest kMaxSaveSlots slots. False, with the error "Error occrued when trying to
    // save data to file: {path} \n {reason}" logged, when any step failed.
    bool Save(const GameData& data);

    // Scrambles or unscrambles with this handler's code word; nothing for text that is not
    // valid UTF-8.
    std::optional<std::string> EncryptDecrypt(std::string_view text) const;

    // The JSON text a save writes for `data` (before scrambling), and its reverse, which
    // throws savejson::SaveJsonError with the failure's text.
    static std::string toJsonText(const GameData& data);
    // With `dateNotes`, unreadable dates are noted there instead of failing (ReadOptions).
    static std::shared_ptr<GameData> fromJsonText(std::string_view text, int deviceUtcOffsetMinutes,
                                                  std::vector<std::string>* dateNotes = nullptr);

    // The whole reading step on a file's bytes: a byte-order mark is skipped, the text is
    // unscrambled when `useEncryption` is set, then parsed. Throws savejson::SaveJsonError.
    static std::shared_ptr<GameData> fromFileBytes(std::string bytes, bool useEncryption,
                                                   std::string_view codeWord, int deviceUtcOffsetMinutes,
                                                   std::vector<std::string>* dateNotes = nullptr);

    std::filesystem::path fullPath() const { return std::filesystem::path(dataDirPath) / dataFileName; }

    std::string dataDirPath;
    std::string dataFileName;
    bool useEncryption = false;
    const std::string encryptionCodeWord;

private:
    void logError(const std::string& message) const;

    Services services_;
};

} // namespace game
