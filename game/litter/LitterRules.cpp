/*
 * Holds the arithmetic and the save checks behind scooping, as functions that keep no state. A
 * draw takes two steps: the caller gets totalWeight, picks a number below it, and passes that with
 * the same weights to drawKind.
 */
#include "game/litter/LitterRules.h"

#include "engine/base/Log.h"
#include "game/time/CountdownText.h"

#include <algorithm>
#include <set>

namespace game::litter {

int64_t totalWeight(const std::vector<int32_t>& weights) {
    int64_t total = 0;
    for (int32_t w : weights)
        total += std::max<int32_t>(w, 0);
    return total;
}

int32_t drawKind(const std::vector<int32_t>& weights, int64_t r) {
    int64_t sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        // Negative weights count as 0 here exactly as in totalWeight; if the two differed, some r
        // below the total could match no kind.
        sum += std::max<int32_t>(weights[i], 0);
        if (sum > r) return int32_t(i);
    }
    return -1;
}

// With 30 kinds, -1 and 0 to 29 pass unchanged, while 30 or -2 is logged and becomes -1.
int32_t checkedPendingKind(int32_t kind, int32_t kindCount, const char* member, engine::Log* log) {
    if (kind == -1 || (kind >= 0 && kind < kindCount)) return kind;
    if (log)
        log->warning(std::string("Litter: the saved ") + member + " " + std::to_string(kind) +
                     " names no litter kind (0 to " + std::to_string(kindCount - 1) +
                     "); that clump is drawn again");
    return -1;
}

// Keeps first occurrences in their loaded order. With 30 kinds, {2, 99, 2} gives {2, 99}, one
// warning for 99 and one for the repeat.
std::vector<int32_t> cleanedPicBooks(const std::vector<int32_t>& loaded, int32_t kindCount,
                                     engine::Log* log) {
    std::vector<int32_t> out;
    std::set<int32_t> seen;
    int duplicates = 0;
    for (int32_t index : loaded) {
        if (!seen.insert(index).second) {
            ++duplicates;
            continue;
        }
        if ((index < 0 || index >= kindCount) && log)
            log->warning("Litter: the unlocked litter picture " + std::to_string(index) +
                         " is not in the picture list; it is kept in the save and not shown");
        out.push_back(index);
    }
    if (duplicates > 0 && log)
        log->warning("Litter: shitPicBooks held " + std::to_string(duplicates) +
                     " repeated entries; each kind is kept once");
    return out;
}

std::string scoopLabel(double remaining) {
    if (remaining <= 0) return "可以铲屎啦";
    return countdown_text::shortWait(remaining);
}

} // namespace game::litter
