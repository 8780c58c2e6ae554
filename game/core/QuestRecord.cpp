/*
 * Converts active quests between numbers in memory and decimal text in the save; reading may drop
 * entries, writing keeps them all.
 */
#include "game/core/QuestRecord.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <charconv>

namespace game {

std::optional<int32_t> parseQuestIndex(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int32_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it cannot use, so "12a" yields 12 but fails the end
    // test; "+3" and " 3" fail at once, and "2147483648" is out of range.
    auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || last != end) return std::nullopt;
    return value;
}

std::optional<std::vector<int32_t>> readSavedQuests(const std::optional<std::vector<std::string>>& saved,
                                                    engine::Log* log) {
    if (!saved) return std::nullopt;
    std::vector<int32_t> active;
    for (const std::string& entry : *saved) {
        std::optional<int32_t> index = parseQuestIndex(entry);
        if (!index) {
            if (log) log->warning("Saved quest \"" + entry + "\" is not a quest number; it is left out.");
            continue;
        }
        // Compared as numbers, so "02" after "2" is a repeat; the first position is kept.
        if (std::find(active.begin(), active.end(), *index) != active.end()) {
            if (log) log->warning("Saved quest " + entry + " is listed twice; it is kept once.");
            continue;
        }
        active.push_back(*index);
    }
    return active;
}

std::vector<std::string> writeSavedQuests(const std::vector<int32_t>& active) {
    std::vector<std::string> out;
    out.reserve(active.size());
    for (int32_t index : active)
        out.push_back(std::to_string(index));
    return out;
}

} // namespace game
