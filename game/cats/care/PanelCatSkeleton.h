// The skeleton of the cats shown in the cat panels (the avatars, the chosen cat, the cat being
// fed): the expressions and the eating animation they play, the plate slot "料理" with one
// attachment per dish, and one skin per cat name.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
class SkeletonAnimation;
class SkeletonData;
} // namespace engine

namespace game {

inline constexpr std::string_view kHungryLook = "表情5饥饿";
inline constexpr std::string_view kHappyLook = "表情2开心";
inline constexpr std::string_view kEating = "进食没盘子"; // once; the dish sits on the plate slot
inline constexpr std::string_view kContentLoop = "循环";  // after eating

// A skeleton with a skin for each of `catNames` (the start-up records' names and the house's).
std::shared_ptr<engine::SkeletonData> panelCatSkeleton(const std::vector<std::string>& catNames,
                                                       engine::Log& log);

// Puts on the skin of `catName`; a cat the skeleton has no skin for wears "default" (with a
// warning), never the skin of the cat shown before.
void wearCatSkin(engine::SkeletonAnimation& figure, const std::string& catName);

} // namespace game
