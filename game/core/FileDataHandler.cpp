/*
 * Loads a save record from the chosen file and writes records as new slot files. Load passes the
 * file's bytes to fromFileBytes, which undoes the scrambling and hands the text to fromJsonText;
 * Save runs the other way, then updates the stored setting and prunes old slots. The two use
 * different paths: Load reads fullPath(), while Save names its file from the clock and puts it in
 * the slot folder. Reading failures below Load travel as exceptions, which it logs and turns into
 * null.
 */
#include "game/core/FileDataHandler.h"

#include "engine/base/Log.h"
#include "engine/core/DeviceClock.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/SaveJson.h"
#include "game/core/SaveScrambler.h"
#include "game/core/SaveSlots.h"

namespace game {

namespace files = engine::files;

// The code word is taken as given, without a check. The engine pointers in `services` are not
// owned and must outlive the handler.
FileDataHandler::FileDataHandler(std::string dataDirPath_, std::string dataFileName_, bool useEncryption_,
                                 Services services, std::string codeWord)
    : dataDirPath(std::move(dataDirPath_))
    , dataFileName(std::move(dataFileName_))
    , useEncryption(useEncryption_)
    , encryptionCodeWord(std::move(codeWord))
    , services_(std::move(services)) {}

void FileDataHandler::logError(const std::string& message) const {
    if (services_.log) services_.log->error(message);
}

std::string FileDataHandler::toJsonText(const GameData& data) {
    return savejson::toText(data);
}

std::shared_ptr<GameData> FileDataHandler::fromJsonText(std::string_view text, int deviceUtcOffsetMinutes,
                                                        std::vector<std::string>* dateNotes) {
    // Whitespace alone is a file that holds no record; say so rather than "unexpected end".
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        throw savejson::SaveJsonError("The file holds no save record: it is empty.");
    auto data = std::make_shared<GameData>();
    savejson::fromText(text, *data, savejson::ReadOptions{deviceUtcOffsetMinutes, dateNotes});
    return data;
}

// One call serves both directions, because scrambling a second time with the same word restores
// the text.
std::optional<std::string> FileDataHandler::EncryptDecrypt(std::string_view text) const {
    return scrambleText(text, encryptionCodeWord);
}

std::shared_ptr<GameData> FileDataHandler::Load() {
    auto path = fullPath();
    if (!files::isFile(path)) return nullptr;

    auto failed = [&](const std::string& reason) {
        logError("Error occured when trying to load data from file: " + path.string() + " \n " + reason);
        return nullptr;
    };
    std::string readError;
    auto bytes = files::readFile(path, &readError, kMaxSaveFileBytes);
    if (!bytes) return failed(readError);
    // Without a clock the device counts as being at UTC, so times that carry an offset are moved
    // to UTC.
    int offset = services_.clock ? services_.clock->now().utcOffsetMinutes : 0;
    try {
        std::vector<std::string> notes;
        auto data = fromFileBytes(std::move(*bytes), useEncryption, encryptionCodeWord, offset, &notes);
        // Reached once the whole record has parsed; if parsing throws, the notes gathered so far
        // are dropped and just the error is logged.
        for (const std::string& note : notes)
            if (services_.log) services_.log->warning("Save file " + path.string() + ": " + note);
        return data;
    } catch (const std::exception& e) {
        return failed(e.what());
    }
}

std::shared_ptr<GameData> FileDataHandler::fromFileBytes(std::string text, bool scrambled,
                                                         std::string_view codeWord,
                                                         int deviceUtcOffsetMinutes,
                                                         std::vector<std::string>* dateNotes) {
    // Comes before unscrambling, because the mark stands in front of the scrambled text and is not
    // part of it.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3); // a byte-order mark from an editor
    if (scrambled) {
        std::string why;
        auto plain = scrambleText(text, codeWord, &why);
        if (!plain) throw savejson::SaveJsonError("Cannot unscramble the file: " + why);
        text = std::move(*plain);
    }
    return fromJsonText(text, deviceUtcOffsetMinutes, dateNotes);
}

bool FileDataHandler::Save(const GameData& data) {
    auto folder = slotFolderIn(services_.persistentDataPath);
    // Both are needed before any work starts: the clock gives the slot its name, and the settings
    // tell the next start which slot to read.
    if (!services_.clock || !services_.settings) {
        logError("Error occrued when trying to save data to file: " + folder.string() +
                 " \n No device clock or settings store to save with.");
        return false;
    }
    std::string name = slotNameFor(services_.clock->now());
    auto path = folder / name;
    // A clock run past 9999 (or set before year 1) gives a name the next start would refuse.
    if (!isSlotName(name)) {
        logError("Error occrued when trying to save data to file: " + path.string() +
                 " \n The device clock reads " + services_.clock->now().toLocalString() +
                 ", which names no save slot (years 0001 to 9999).");
        return false;
    }
    auto failed = [&](const std::string& reason) {
        logError("Error occrued when trying to save data to file: " + path.string() + " \n " + reason);
        return false;
    };

    if (auto made = files::createFolder(folder); !made) return failed(made.error);

    std::string text;
    try {
        text = toJsonText(data);
    } catch (const std::exception& e) {
        return failed(std::string("Cannot write the record as JSON: ") + e.what());
    }
    // Conversion and scrambling both happen in memory, so a failure in either leaves no new slot
    // file behind.
    if (useEncryption) {
        std::string why;
        auto scrambled = scrambleText(text, encryptionCodeWord, &why);
        if (!scrambled) return failed("Cannot scramble the text: " + why);
        text = std::move(*scrambled);
    }
    // The slot is complete on disk before anything points at it.
    if (auto written = files::writeAtomic(path, text); !written) return failed(written.error);

    services_.settings->setString(kSavedFileNameKey, name);
    if (!services_.settings->save())
        return failed("The slot was written, but the stored settings could not be flushed, so the next start "
                      "may read an older slot.");

    // Pruning comes last, so a save that failed at an earlier step removes no older slot. Its
    // outcome does not change the result, as the new slot is already written and pointed at.
    pruneSlots(folder, kMaxSaveSlots, name, services_.log);
    return true;
}

} // namespace game
