// Writes a zip archive of stored (uncompressed) entries: PNG pictures are compressed already,
// and a stored entry can be read straight out of the archive. Names are UTF-8 (flag bit 11, which
// PhysFS and every unzip tool honour) and kept byte for byte, blanks and brackets included.
// Every date is 1980-01-01 00:00, so the same pictures always give the same bytes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bundle {

struct ZipEntry {
    std::string name; // path inside the archive, "/" between folders
    std::string bytes;
};

// The archive, or nothing (and `error` set) when it would exceed what a plain zip can describe
// (65 535 entries, 4 GiB) or a name is empty or longer than 65 535 bytes.
std::optional<std::string> writeStoredZip(const std::vector<ZipEntry>& entries, std::string* error = nullptr);

} // namespace bundle
