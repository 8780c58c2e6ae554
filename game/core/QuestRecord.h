// The active quests as the save file keeps them: the member "quests", a list of table indices
// written as decimal text ("0", "2"). A file without the member (or with null) has no quests of
// its own yet: the scene's starting list applies.
//
// Reading is forgiving, since the file may have been edited by hand or written by another
// version: an entry that is not a plain decimal number within 32 bits, or that repeats an
// earlier one, is left out with a warning naming it. Indices the quest table does not know are
// kept (the end of a chain is such an index), so that nothing is lost when the file is written
// again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace game {

// The indices of `saved`, in order; nullopt when the save holds no list at all.
std::optional<std::vector<int32_t>> readSavedQuests(const std::optional<std::vector<std::string>>& saved,
                                                    engine::Log* log);

// The list to write: each index as decimal text, in order.
std::vector<std::string> writeSavedQuests(const std::vector<int32_t>& active);

// A plain decimal number within 32 bits: digits only, an optional leading '-', no blanks.
std::optional<int32_t> parseQuestIndex(std::string_view text);

} // namespace game
