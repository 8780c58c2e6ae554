// The pure rules of scooping: the weighted draw of a litter kind, the checks a loaded save's
// litter values get, and the scoop button's label. No engine objects, so they test alone.
//
//   weights      r     drawKind      (running sums 3, 3, 8)
//   {3, 0, 5}    0     0
//                2     0
//                3     2             kind 1 weighs nothing and is never drawn
//                7     2
//   {} or {0}    -     -1            no kind can be drawn
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Log;
}

namespace game::litter {

// The sum of the weights (negative weights count as 0).
int64_t totalWeight(const std::vector<int32_t>& weights);

// The first index whose running sum of weights exceeds r (0 <= r < totalWeight), or -1.
int32_t drawKind(const std::vector<int32_t>& weights, int64_t r);

// A pending kind as a save file may hold it: -1 (not drawn yet) or an index of the picture
// list that has a weight. Anything else is logged (naming `member`) and becomes -1, so the
// next visit draws that clump again.
int32_t checkedPendingKind(int32_t kind, int32_t kindCount, const char* member, engine::Log* log);

// The unlocked kinds of a loaded save, cleaned: duplicates are dropped (they carry nothing);
// indices outside the picture list are kept, so a file written by a game with more kinds
// keeps them, but they are reported. Each finding is one logged warning.
std::vector<int32_t> cleanedPicBooks(const std::vector<int32_t>& loaded, int32_t kindCount, engine::Log* log);

// The scoop button's label for `remaining` seconds: "可以铲屎啦" once due, else the short wait
// ("42秒", "59分", "1小时0分").
std::string scoopLabel(double remaining);

} // namespace game::litter
