/*
 * Joins two 64-bit draws into 16 bytes and prints them as hyphenated hexadecimal text.
 */
#include "game/core/Guid.h"

#include <random>

namespace game {

std::string newGuid() {
    // Seeded once per thread; identities need to differ, not to be unpredictable.
    thread_local std::mt19937_64 generator{std::random_device{}()};
    static const char* kHex = "0123456789abcdef";
    uint64_t a = generator(), b = generator();
    unsigned char bytes[16];
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<unsigned char>(a >> (8 * i));
        bytes[8 + i] = static_cast<unsigned char>(b >> (8 * i));
    }
    // Fixed version and variant bits replace 6 of the 128 random ones: byte 6 prints as 4x, and
    // byte 8 starts with 8, 9, a or b.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    std::string out;
    out.reserve(36);
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 0x0F];
    }
    return out;
}

} // namespace game
