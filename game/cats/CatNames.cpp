/*
 * Draws a name by weight from two parallel lists and keeps them paired. drawName sums the usable
 * weights, rolls below that sum, lets pickIndex turn the roll into an index and then erases that
 * entry from both lists.
 */
#include "game/cats/CatNames.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace game::catnames {

std::vector<std::string> initialNames() {
    std::vector<std::string> out;
    out.reserve(kDrawable.size());
    for (auto& e : kDrawable)
        out.emplace_back(e.name);
    return out;
}

std::vector<int32_t> initialRates() {
    std::vector<int32_t> out;
    out.reserve(kDrawable.size());
    for (auto& e : kDrawable)
        out.push_back(e.weight);
    return out;
}

namespace {
// Lists of unequal length count only up to the shorter one, so a name without a weight is never
// drawn.
size_t usable(const std::vector<std::string>& names, const std::vector<int32_t>& rates) {
    return std::min(names.size(), rates.size());
}
} // namespace

int64_t totalWeight(const std::vector<std::string>& names, const std::vector<int32_t>& rates) {
    int64_t sum = 0;
    for (size_t i = 0; i < usable(names, rates); ++i)
        sum += std::max<int32_t>(rates[i], 0);
    return sum;
}

int pickIndex(const std::vector<std::string>& names, const std::vector<int32_t>& rates, int64_t roll) {
    int64_t running = 0;
    // With weights 5, 5, 25 the rolls 0 to 4 give index 0, 5 to 9 give 1 and 10 to 34 give 2. The
    // strict comparison keeps an entry of weight 0 from being picked.
    for (size_t i = 0; i < usable(names, rates); ++i) {
        running += std::max<int32_t>(rates[i], 0);
        if (running > roll) return static_cast<int>(i);
    }
    return -1;
}

std::optional<std::string> drawName(std::vector<std::string>& names, std::vector<int32_t>& rates,
                                    engine::Random& random) {
    size_t n = usable(names, rates);
    if (n == 0) return std::nullopt;
    int64_t total = totalWeight(names, rates);
    int index;
    if (total > 0) {
        // The weights of a table never come near 2^31; the clamp only guards an odd scene.
        int32_t limit = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
        index = pickIndex(names, rates, random.range(0, limit));
    } else {
        index = random.range(0, static_cast<int>(n));
    }
    if (index < 0) return std::nullopt;
    // Moved out before the erase, which would destroy it.
    std::string name = std::move(names[static_cast<size_t>(index)]);
    names.erase(names.begin() + index);
    rates.erase(rates.begin() + index);
    return name;
}

bool removeName(std::vector<std::string>& names, std::vector<int32_t>& rates, std::string_view name) {
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return false;
    size_t index = static_cast<size_t>(it - names.begin());
    names.erase(it);
    // The weight list may be the shorter one, in which case a name past its end has no weight to
    // erase.
    if (index < rates.size()) rates.erase(rates.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

} // namespace game::catnames
