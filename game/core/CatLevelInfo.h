// One step of a cat's attitude levels: the level number and the attitude experience at which
// that level ends. Shared by the cat records' rules and the progress bar's level mode.
#pragma once

#include <cstdint>

namespace game {

struct CatLevelInfo {
    int32_t num = 0;
    int32_t exp = 0;

    constexpr CatLevelInfo() = default;
    constexpr CatLevelInfo(int32_t num_, int32_t exp_)
        : num(num_)
        , exp(exp_) {}
    constexpr bool operator==(const CatLevelInfo&) const = default;
};

} // namespace game
