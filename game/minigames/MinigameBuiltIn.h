// The built-in copies of the mini-games' animation data: the files of data/animations/ as
// they were when the game was built (MinigameBuiltIn.cpp is generated from them).
#pragma once

#include <span>
#include <string_view>

namespace game::minigames {

struct BuiltInSkeleton {
    std::string_view name;     // the skeleton's name, as MinigameData::skeleton asks for it
    std::string_view resource; // where the authored file is read from
    std::string_view json;
};

inline constexpr std::string_view kAnimatorsResource = "animations/minigame_animators";

std::span<const BuiltInSkeleton> builtInSkeletons();
std::string_view builtInAnimators();

} // namespace game::minigames
