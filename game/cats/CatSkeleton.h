// The skeleton data of the house cats: the pose animations a cat loops on track 0 and one skin
// per cat name. Authored in data/animations/cat.json (resource "animations/cat").
//
// A missing or broken file, or one that lacks a pose or a cat's skin, is logged and made whole
// from the built-in table (every pose of StateType.h, every name of CatNames.h), so a cat always
// has its pose and its coat.
#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Log;
class Resources;
class SkeletonData;
} // namespace engine

namespace game {

inline constexpr std::string_view kCatSkeletonResource = "animations/cat";

// Reads the cat skeleton through `resources` (null: the built-in data with a warning).
std::shared_ptr<const engine::SkeletonData> loadCatSkeleton(const engine::Resources* resources,
                                                            engine::Log& log);

// The built-in data: the seven poses and the skins of every cat name.
std::shared_ptr<const engine::SkeletonData> builtInCatSkeleton(engine::Log& log);

} // namespace game
