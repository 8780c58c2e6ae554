/*
 * Maps raw 32-bit draws of one shared generator onto an integer or a float interval, so the order
 * of calls to either overload decides what each returns.
 */
#include "engine/core/Random.h"

namespace engine {

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Lemire's multiply-and-reject: unbiased and portable.
    uint64_t x = gen_();
    uint64_t m = x * span;
    uint64_t low = m & 0xffffffffu;
    if (low < span) {
        // For a span of 6 this is 4, so low words 0 to 3 are redrawn.
        uint64_t threshold = (0x100000000ull - span) % span;
        while (low < threshold) {
            x = gen_();
            m = x * span;
            low = m & 0xffffffffu;
        }
    }
    return static_cast<int>(min + static_cast<int64_t>(m >> 32));
}

float Random::range(float min, float maxInclusive) {
    float t = static_cast<float>(gen_()) / 4294967295.0f;
    return min + (maxInclusive - min) * t;
}

} // namespace engine
