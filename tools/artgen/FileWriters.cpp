/*
 * Builds complete PNG, WAV and zip files as byte strings in memory, and saves such strings to disk
 * in a separate step. Since each encoder only returns bytes, a finished PNG can serve as the
 * content of a zip entry. The small put helpers write integers byte by byte, so the result does
 * not depend on the machine's own byte order: PNG fields are big-endian, WAV and zip fields
 * little-endian.
 */
#include "FileWriters.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <zlib.h>

namespace artgen {
namespace {

void put32be(std::string& s, uint32_t v) {
    for (int i = 3; i >= 0; --i)
        s.push_back(char((v >> (i * 8)) & 0xFF));
}
// Only the low 16 bits are kept; anything above them is dropped silently.
void put16le(std::string& s, uint32_t v) {
    s.push_back(char(v & 0xFF));
    s.push_back(char((v >> 8) & 0xFF));
}
void put32le(std::string& s, uint32_t v) {
    put16le(s, v & 0xFFFF);
    put16le(s, v >> 16);
}

// The length counts the data alone, while the checksum covers type and data, which is why those
// two are joined first. `type` must have at least four characters.
void pngChunk(std::string& out, const char* type, const std::string& data) {
    put32be(out, uint32_t(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    put32be(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

// Returns whichever of left (a), above (b) and upper left (c) is closest to a + b - c. For 10, 20,
// 10 the target is 20, so b wins. Ties must go to a, then b, then c, because a decoder repeats the
// same choice.
uint8_t paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return uint8_t(a);
    return uint8_t(pb <= pc ? b : c);
}

} // namespace

std::string encodePng(const Canvas& canvas) {
    const int w = canvas.width(), h = canvas.height();
    const size_t stride = size_t(w) * 4;
    std::vector<uint8_t> rgba = canvas.toRgba8();
    // Each row gets the filter that gives the smallest sum of absolute values (the usual heuristic).
    std::vector<uint8_t> raw;
    raw.reserve((stride + 1) * h);
    std::vector<uint8_t> candidate(stride), best(stride);
    for (int y = 0; y < h; ++y) {
        // Predictions use the unfiltered bytes of both rows, which a decoder has already restored
        // when it needs them. Neighbours outside the picture count as 0.
        const uint8_t* row = &rgba[y * stride];
        const uint8_t* up = y > 0 ? &rgba[(y - 1) * stride] : nullptr;
        long bestScore = -1;
        uint8_t bestFilter = 0;
        for (uint8_t f = 0; f < 5; ++f) {
            long score = 0;
            for (size_t i = 0; i < stride; ++i) {
                int a = i >= 4 ? row[i - 4] : 0, b = up ? up[i] : 0, c = (up && i >= 4) ? up[i - 4] : 0;
                int pred = f == 0 ? 0 : f == 1 ? a : f == 2 ? b : f == 3 ? (a + b) / 2 : paeth(a, b, c);
                // The difference wraps modulo 256, and a decoder's addition wraps back: 5 - 250 is
                // stored as 11. Scoring reads the byte as signed, so 245 counts as 11 too.
                candidate[i] = uint8_t(row[i] - pred);
                score += std::abs(int(int8_t(candidate[i])));
            }
            // On a tie the lower filter number stays, which keeps the choice repeatable.
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                bestFilter = f;
                // Swapping avoids a copy; the old best becomes scratch space that the next filter
                // overwrites in full.
                best.swap(candidate);
            }
        }
        raw.push_back(bestFilter);
        raw.insert(raw.end(), best.begin(), best.end());
    }
    // Goes in as the buffer's capacity and comes back as the length used, hence the trim
    // afterwards.
    uLongf packedSize = compressBound(uLong(raw.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, raw.data(), uLong(raw.size()), 9);
    packed.resize(packedSize);

    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    put32be(ihdr, uint32_t(w));
    put32be(ihdr, uint32_t(h));
    // The explicit length keeps the zero bytes, where a plain C string would end.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5); // 8-bit RGBA, no interlace
    pngChunk(out, "IHDR", ihdr);
    pngChunk(out, "IDAT", packed);
    pngChunk(out, "IEND", "");
    return out;
}

std::string encodeWav(const std::vector<float>& samples, int sampleRate) {
    std::string data;
    data.reserve(samples.size() * 2);
    for (float s : samples) {
        // Clamping prevents wraparound in the 16-bit cast. Full scale is symmetric: -1 becomes
        // -32767, so -32768 is not produced.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16le(data, uint32_t(uint16_t(int16_t(v))));
    }
    std::string out = "RIFF";
    // Counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for the data
    // header, plus the samples. 100 samples give 236.
    put32le(out, uint32_t(36 + data.size()));
    out += "WAVEfmt ";
    put32le(out, 16);
    put16le(out, 1); // PCM
    put16le(out, 1); // mono
    put32le(out, uint32_t(sampleRate));
    // Bytes per second, at two bytes per mono sample: a rate of 44100 gives 88200.
    put32le(out, uint32_t(sampleRate * 2));
    put16le(out, 2);
    put16le(out, 16);
    out += "data";
    put32le(out, uint32_t(data.size()));
    out += data;
    return out;
}

// One loop fills two strings: `out` gets each header with its content, `central` the matching
// directory record, appended after the last entry. Both must carry the same checksum, sizes and
// name.
std::string encodeZip(const std::vector<ZipEntry>& entries) {
    // Stored entries: the pictures are compressed PNGs already. Every date is 1980-01-01 00:00 and
    // bit 11 says the names are UTF-8, which PhysFS and every unzip tool honour.
    const uint16_t kDosTime = 0, kDosDate = (0 << 9) | (1 << 5) | 1;
    std::string out, central;
    for (auto& e : entries) {
        uint32_t crc =
            uint32_t(crc32(0, reinterpret_cast<const Bytef*>(e.bytes.data()), uInt(e.bytes.size())));
        // Must be taken before the header is appended, as the directory record points to the
        // header's first byte.
        uint32_t offset = uint32_t(out.size());
        put32le(out, 0x04034b50);
        put16le(out, 20);
        put16le(out, 1 << 11);
        put16le(out, 0);
        put16le(out, kDosTime);
        put16le(out, kDosDate);
        put32le(out, crc);
        // Written twice, as packed and unpacked size, which are equal for stored data.
        put32le(out, uint32_t(e.bytes.size()));
        put32le(out, uint32_t(e.bytes.size()));
        put16le(out, uint32_t(e.name.size()));
        put16le(out, 0);
        out += e.name;
        out += e.bytes;

        put32le(central, 0x02014b50);
        put16le(central, 20);
        put16le(central, 20);
        put16le(central, 1 << 11);
        put16le(central, 0);
        put16le(central, kDosTime);
        put16le(central, kDosDate);
        put32le(central, crc);
        put32le(central, uint32_t(e.bytes.size()));
        put32le(central, uint32_t(e.bytes.size()));
        put16le(central, uint32_t(e.name.size()));
        put16le(central, 0);
        put16le(central, 0);
        put16le(central, 0);
        put16le(central, 0);
        put32le(central, 0);
        put32le(central, offset);
        central += e.name;
    }
    // Taken before the directory is appended, so it marks where that begins. One entry with a
    // 5-byte name and 10 bytes of content gives 30 + 5 + 10 = 45.
    uint32_t centralOffset = uint32_t(out.size());
    out += central;
    put32le(out, 0x06054b50);
    put16le(out, 0);
    put16le(out, 0);
    put16le(out, uint32_t(entries.size()));
    put16le(out, uint32_t(entries.size()));
    put32le(out, uint32_t(central.size()));
    put32le(out, centralOffset);
    put16le(out, 0);
    return out;
}

// Until the rename, an existing file at `path` keeps its old content, so a failed write does not
// damage it. A folder that could not be created shows up as a failure to open the temporary file.
bool writeFile(const std::filesystem::path& path, const std::string& bytes, std::string* error) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    auto temp = path;
    temp += ".part";
    {
        // The inner block ends the stream's life before the rename, so the data is flushed and the
        // file closed by then.
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        if (!f || !f.write(bytes.data(), std::streamsize(bytes.size()))) {
            if (error) *error = "cannot write '" + temp.string() + "'";
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        if (error)
            *error = "cannot rename '" + temp.string() + "' to '" + path.string() + "': " + ec.message();
        return false;
    }
    return true;
}

} // namespace artgen
