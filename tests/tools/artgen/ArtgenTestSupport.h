// Small helpers for the generator's tests: a temporary folder, whole-file reads, PNG and WAV headers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace artgen_test {

// Gives a test a folder of its own that goes away with the object, and reads back the files
// written there as raw bytes, from which the integer readers pick header fields at a byte offset.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("artgen-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The error_code form does not throw when removal fails; an exception leaving a destructor
        // would end the test program.
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& s) const { return path_ / std::filesystem::u8path(s); }

private:
    std::filesystem::path path_;
};

inline std::string readAll(const std::filesystem::path& p) {
    // Binary mode keeps line-end bytes as they are. A file that cannot be opened reads as an empty
    // string.
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The cast to uint8_t stops a negative char from spreading its sign over the upper bits. Bytes 00
// 00 01 00 give 256 here and 65536 in le32; all four must lie inside s.
inline uint32_t be32(const std::string& s, size_t at) {
    return (uint32_t(uint8_t(s[at])) << 24) | (uint32_t(uint8_t(s[at + 1])) << 16) |
           (uint32_t(uint8_t(s[at + 2])) << 8) | uint32_t(uint8_t(s[at + 3]));
}
inline uint32_t le32(const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) | (uint32_t(uint8_t(s[at + 1])) << 8) |
           (uint32_t(uint8_t(s[at + 2])) << 16) | (uint32_t(uint8_t(s[at + 3])) << 24);
}
inline uint32_t le16(const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) | (uint32_t(uint8_t(s[at + 1])) << 8);
}

} // namespace artgen_test
