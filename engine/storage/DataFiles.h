// File operations on the private data folder (settings, save slots). These and the bundle
// reader are the engine's only direct file-system calls; game code never touches the OS.
//
// Failures never throw: each call reports a Status (or an empty optional) whose text names
// the path and the system's reason, so callers can log it and fall back.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

using Path = std::filesystem::path;

struct Status {
    std::string error; // empty on success
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

// True when `file` names an existing regular file (a folder of that name does not count).
bool isFile(const Path& file);
bool isFolder(const Path& folder);

// Creates the folder and missing parents; succeeds when it already exists.
Status createFolder(const Path& folder);

// Regular files directly inside `folder`, as full paths, sorted by file name (byte order, so
// time-stamp names come out oldest first). Temporary files left by an interrupted
// writeAtomic are not listed. A missing folder is an empty list without an error.
std::vector<Path> listFiles(const Path& folder, std::string* error = nullptr);

// The whole file as bytes. Files larger than `maxBytes` are refused with an error rather
// than read, so a runaway file cannot exhaust memory.
std::optional<std::string> readFile(const Path& file, std::string* error = nullptr,
                                    std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

// Replaces `file` with `bytes` so that a reader (or the next start after a crash) sees
// either the complete old content or the complete new content, never a part: the bytes go
// to a temporary file in the same folder, are flushed to the disk, and the temporary file is
// renamed over `file`. On failure the temporary file is removed and `file` is untouched.
Status writeAtomic(const Path& file, std::string_view bytes);

// Removes a file; a file that is already gone is not an error.
Status removeFile(const Path& file);

// Renames `from` to `to` within one volume, replacing `to` if it is a file.
Status moveFile(const Path& from, const Path& to);

std::optional<std::chrono::system_clock::time_point> lastWriteTime(const Path& file,
                                                                   std::string* error = nullptr);

// Whether a file name has the form writeAtomic gives its temporary files
// (".<target name>.<unique>.tmp").
bool isTemporaryName(std::string_view fileName);

// Deletes temporary files that an interrupted writeAtomic left in `folder`. Returns how many.
// Call it only when no write to that folder is under way (the engine writes on one thread).
std::size_t removeLeftoverTemporaryFiles(const Path& folder);

} // namespace engine::files
