// The files the generator writes, encoded by hand so the bytes depend only on the picture or sound:
// PNG (zlib at a fixed level, no time stamps), 16-bit PCM WAV and a zip of stored (uncompressed)
// entries with fixed dates and UTF-8 names.
#pragma once

#include "Canvas.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace artgen {

std::string encodePng(const Canvas& canvas);
std::string encodeWav(const std::vector<float>& samples, int sampleRate);

struct ZipEntry {
    std::string name; // path inside the zip, UTF-8, kept exactly (trailing blanks included)
    std::string bytes;
};
std::string encodeZip(const std::vector<ZipEntry>& entries);

// Writes `bytes` to `path` (creating folders), replacing it atomically enough for a build step:
// written beside it, then renamed. False with `error` set on failure.
bool writeFile(const std::filesystem::path& path, const std::string& bytes, std::string* error = nullptr);

} // namespace artgen
