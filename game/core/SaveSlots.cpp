/*
 * Names save slots by time, recognises such names, lists the matching files and prunes the oldest.
 * listSlotFiles filters with isSlotName, so pruning counts and removes as slots just the files
 * that pass it. Pruning also relies on the list being sorted by name, which for these fixed-width
 * names means oldest first.
 */
#include "game/core/SaveSlots.h"

#include "engine/base/Log.h"
#include "engine/storage/DataFiles.h"

#include <cstdio>

namespace game {

namespace {
// Does no bounds check of its own: isSlotName tests the length of 19 first.
bool number(std::string_view s, size_t pos, size_t count, int lo, int hi) {
    int v = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    return v >= lo && v <= hi;
}
} // namespace

bool isSlotName(std::string_view s) {
    // yyyy-MM-dd_HH-mm-ss
    if (s.size() != 19) return false;
    if (s[4] != '-' || s[7] != '-' || s[10] != '_' || s[13] != '-' || s[16] != '-') return false;
    return number(s, 0, 4, 1, 9999) && number(s, 5, 2, 1, 12) && number(s, 8, 2, 1, 31) &&
           number(s, 11, 2, 0, 23) && number(s, 14, 2, 0, 59) && number(s, 17, 2, 0, 59);
}

std::string slotNameFor(const engine::DateTime& t) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d_%02d-%02d-%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

std::filesystem::path slotFolderIn(const std::filesystem::path& persistentData) {
    return persistentData / kSaveSlotFolder;
}

std::vector<std::filesystem::path> listSlotFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> slots;
    for (auto& file : engine::files::listFiles(folder))
        if (isSlotName(file.filename().string())) slots.push_back(file);
    return slots; // listFiles sorts by name
}

size_t pruneSlots(const std::filesystem::path& folder, size_t keep, std::string_view current,
                  engine::Log* log) {
    engine::files::removeLeftoverTemporaryFiles(folder);
    auto slots = listSlotFiles(folder);
    size_t removed = 0;
    // Comparing first keeps the unsigned subtraction from wrapping when there are fewer slots than
    // keep.
    size_t excess = slots.size() > keep ? slots.size() - keep : 0;
    for (size_t i = 0; i < slots.size() && removed < excess; ++i) {
        // Skipping is not counted as a removal: with 52 slots, keep 50 and the current one oldest,
        // the second and third go.
        if (slots[i].filename().string() == current) continue;
        auto status = engine::files::removeFile(slots[i]);
        if (!status) {
            if (log) log->warning("Save slots: " + status.error);
            // A failed removal is not counted either, so the next newer slot is tried instead.
            continue;
        }
        ++removed;
    }
    return removed;
}

} // namespace game
