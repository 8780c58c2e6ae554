// Seedable random source. The same seed gives the same sequence on every platform:
// integers come from our own mapping of mt19937's output, not from std distributions.
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint32_t seed = 5489u)
        : gen_(seed) {}
    void seed(uint32_t s) { gen_.seed(s); }

    // Integer in [min, maxExclusive); returns min when the range is empty.
    int range(int min, int maxExclusive);
    // Float in [min, maxInclusive].
    float range(float min, float maxInclusive);
    // Float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937 gen_;
};

} // namespace engine
