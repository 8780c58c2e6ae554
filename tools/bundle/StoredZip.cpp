/*
 * Builds the whole archive in memory in one pass over the entries. Two strings grow side by side:
 * one takes each file's header, name and bytes, the other the matching directory record, which
 * points back by offset. The directory is then appended behind the files, followed by the end
 * record that locates it.
 */
#include "tools/bundle/StoredZip.h"

#include <cstdint>
#include <limits>
#include <zlib.h>

namespace bundle {

namespace {

// Writes the low byte first whatever the machine's byte order, and drops bits above 16. With
// put32, 0x04034b50 comes out as 50 4B 03 04.
void put16(std::string& out, uint32_t v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}
void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

constexpr uint32_t kUtf8Names = 1u << 11;
// A DOS date holds the day in bits 0-4, the month in bits 5-8 and the years since 1980 above, so
// January 1st 1980 is 32 + 1 = 33.
constexpr uint32_t kDosTime = 0, kDosDate = (1u << 5) | 1u; // 1980-01-01 00:00
constexpr uint32_t kVersion = 20;                           // 2.0: plain stored entries and folders

} // namespace

std::optional<std::string> writeStoredZip(const std::vector<ZipEntry>& entries, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    constexpr uint64_t kMax32 = std::numeric_limits<uint32_t>::max();
    // The end record stores the count in 16 bits.
    if (entries.size() > 0xFFFF) return fail("more than 65535 files for one zip");
    std::string out, central;
    for (const ZipEntry& e : entries) {
        if (e.name.empty() || e.name.size() > 0xFFFF) return fail("a file name that is empty or too long");
        // Summed in 64 bits so that it cannot wrap; 30 is the fixed part of a local header.
        // Passing this check also makes the 32-bit casts below lossless.
        if (uint64_t(out.size()) + 30 + e.name.size() + e.bytes.size() > kMax32)
            return fail("more than 4 GiB for one zip");
        uint32_t crc =
            uint32_t(crc32(0L, reinterpret_cast<const Bytef*>(e.bytes.data()), uInt(e.bytes.size())));
        uint32_t size = uint32_t(e.bytes.size());
        // Must be taken before the header is appended, because the directory points at the
        // header's first byte.
        uint32_t offset = uint32_t(out.size());

        put32(out, 0x04034b50); // local file header
        put16(out, kVersion);
        put16(out, kUtf8Names);
        put16(out, 0); // stored
        put16(out, kDosTime);
        put16(out, kDosDate);
        put32(out, crc);
        // Compressed and uncompressed size are equal for a stored entry.
        put32(out, size);
        put32(out, size);
        put16(out, uint32_t(e.name.size()));
        put16(out, 0);
        out += e.name;
        out += e.bytes;

        put32(central, 0x02014b50); // central directory entry
        put16(central, kVersion);   // made by
        put16(central, kVersion);   // needed
        put16(central, kUtf8Names);
        put16(central, 0);
        put16(central, kDosTime);
        put16(central, kDosDate);
        put32(central, crc);
        put32(central, size);
        put32(central, size);
        put16(central, uint32_t(e.name.size()));
        put16(central, 0); // extra
        put16(central, 0); // comment
        put16(central, 0); // disk
        put16(central, 0); // internal attributes
        put32(central, 0); // external attributes
        put32(central, offset);
        central += e.name;
    }
    // The end record takes 22 bytes. One entry with a 5-byte name and 10 bytes of data gives 45
    // bytes of file, 51 of directory and 22 of end record, 118 in all.
    if (uint64_t(out.size()) + central.size() + 22 > kMax32) return fail("more than 4 GiB for one zip");
    uint32_t centralOffset = uint32_t(out.size());
    out += central;
    put32(out, 0x06054b50); // end of central directory
    put16(out, 0);
    put16(out, 0);
    // Entries on this disk, then entries in total; the same for an archive in one piece.
    put16(out, uint32_t(entries.size()));
    put16(out, uint32_t(entries.size()));
    put32(out, uint32_t(central.size()));
    put32(out, centralOffset);
    put16(out, 0);
    return out;
}

} // namespace bundle
