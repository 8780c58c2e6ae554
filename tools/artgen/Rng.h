// The generator's only source of chance: a small, fast generator seeded from a picture's or sound's
// name, so every file comes out the same on every run and machine, and changing one picture never
// changes another.
#pragma once

#include <cstdint>
#include <string_view>

namespace artgen {

// FNV-1a over the bytes of the name.
constexpr uint64_t hashName(std::string_view name) {
    uint64_t h = 1469598103934665603ull;
    for (char c : name) {
        h ^= uint8_t(c);
        h *= 1099511628211ull;
    }
    return h;
}

class Rng {
public:
    explicit Rng(uint64_t seed)
        : state_(seed) {}
    explicit Rng(std::string_view name)
        : state_(hashName(name)) {}

    // SplitMix64.
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 <= value < 1
    float unit() { return float(next() >> 40) / float(1ull << 24); }
    float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
    // lo <= value < hi
    int range(int lo, int hi) { return hi <= lo ? lo : lo + int(next() % uint64_t(hi - lo)); }
    bool chance(float p) { return unit() < p; }

private:
    uint64_t state_;
};

} // namespace artgen
