// Writes small uncompressed ("stored") zip archives for the bundle tests, so the tests
// need no external zip tool and can also produce broken archives on purpose.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testzip {

// Works bit by bit without a table. The mask 0u - (crc & 1u) is all ones when the low bit is set
// and zero otherwise, so the constant is xored in just for set bits. Empty data gives 0, because
// the final inversion undoes the all-ones start.
inline uint32_t crc32(const std::string& data) {
    uint32_t crc = 0xFFFFFFFFu;
    // Read as unsigned char: a signed byte from 0x80 up would be sign-extended and disturb the
    // upper bits of crc.
    for (unsigned char c : data) {
        crc ^= c;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Low byte first, as zip requires on any host. Bits above the sixteenth are dropped: 0x12345 is
// written as 45 23.
inline void put16(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
inline void put32(std::string& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// Entries are (path inside the zip, bytes). Paths use "/"; names are stored as UTF-8.
inline std::string make(const std::vector<std::pair<std::string, std::string>>& entries) {
    // Both grow in the same loop: out takes each header with its data, while central collects the
    // directory that has to follow the last entry.
    std::string out, central;
    const uint32_t dosTime = 0, dosDate = (1 << 5) | 1; // 1980-01-01
    for (auto& [name, data] : entries) {
        // Taken before the header is written, because the directory record must point at the
        // header's first byte.
        uint32_t offset = static_cast<uint32_t>(out.size());
        uint32_t crc = crc32(data);
        put32(out, 0x04034b50);
        put16(out, 10);
        put16(out, 1u << 11); // names are UTF-8
        put16(out, 0);        // stored
        put16(out, dosTime);
        put16(out, dosDate);
        put32(out, crc);
        // Compressed and plain size are the same number, since the data is stored as it is.
        put32(out, static_cast<uint32_t>(data.size()));
        put32(out, static_cast<uint32_t>(data.size()));
        put16(out, static_cast<uint32_t>(name.size()));
        put16(out, 0);
        out += name;
        out += data;

        put32(central, 0x02014b50);
        put16(central, 20);
        put16(central, 10);
        put16(central, 1u << 11);
        put16(central, 0);
        put16(central, dosTime);
        put16(central, dosDate);
        put32(central, crc);
        put32(central, static_cast<uint32_t>(data.size()));
        put32(central, static_cast<uint32_t>(data.size()));
        put16(central, static_cast<uint32_t>(name.size()));
        put16(central, 0);
        // From here on: comment length, disk number, then internal and external attributes, all
        // zero.
        put16(central, 0);
        put16(central, 0);
        put16(central, 0);
        put32(central, 0);
        put32(central, offset);
        central += name;
    }
    // Must be read before central is appended; afterwards it would give the end of the directory
    // instead of its start.
    uint32_t centralOffset = static_cast<uint32_t>(out.size());
    out += central;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    // The count appears twice, for this disk and for the whole archive; with a single disk they
    // agree.
    put16(out, static_cast<uint32_t>(entries.size()));
    put16(out, static_cast<uint32_t>(entries.size()));
    put32(out, static_cast<uint32_t>(central.size()));
    put32(out, centralOffset);
    put16(out, 0);
    return out;
}

} // namespace testzip
