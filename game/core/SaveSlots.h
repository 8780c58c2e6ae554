// The save-slot folder: "saveSlots" in the private data folder, one file per save, each named
// by the device local time of the save as "yyyy-MM-dd_HH-mm-ss" without an extension. The
// names sort by time, so name order is age order (oldest first).
#pragma once

#include "engine/core/DateTime.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace game {

inline constexpr const char* kSaveSlotFolder = "saveSlots";
// Stored setting: the bare name of the slot to read at the next start.
inline constexpr const char* kSavedFileNameKey = "SavedFileName";
// Slots kept after every save; older ones are removed (the current one never is).
inline constexpr size_t kMaxSaveSlots = 50;

// True only for a bare slot name: exactly "yyyy-MM-dd_HH-mm-ss" with a real date and time,
// so a stored or typed value can never lead outside the slot folder.
bool isSlotName(std::string_view name);

std::string slotNameFor(const engine::DateTime& localTime);

std::filesystem::path slotFolderIn(const std::filesystem::path& persistentData);

// Slot files in `folder` as full paths, oldest first. Other files are not slots and are left
// alone (for example a broken file a player renamed).
std::vector<std::filesystem::path> listSlotFiles(const std::filesystem::path& folder);

// Removes the oldest slots until `keep` remain, never the slot named `current`, and clears
// temporary files an interrupted save left behind. Returns how many slots were removed.
size_t pruneSlots(const std::filesystem::path& folder, size_t keep, std::string_view current,
                  engine::Log* log);

} // namespace game
