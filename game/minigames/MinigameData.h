// The animation data of the mini-games, authored in data/animations/: the skeletons of the
// fish, the ripples, the digging and filling figures and the tree (fishing.json, farming.json),
// and the animator controllers of the nibble, the hook, the plots and the farm buttons
// (fishing_animators.json, farming_animators.json). Their event keys are what call back into
// the game: the fish's nibble ends with "ReturnWaitForTest", its bite opens the catch window
// with "catchAble" and closes it with "escape", a ripple ends on its "end" event.
//
// A missing or broken file, or one that lacks a skeleton, an animation or a controller the
// games need, is logged and made whole from the built-in copy, so a game never waits for an
// event that cannot come.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AnimatorController;
class Log;
class Resources;
class SkeletonData;
} // namespace engine

namespace game::minigames {

// Skeletons: "fish" (idle, zhi, round; event "ripple"), "wave" (ripple; event "end"),
// "farmDig" and "farmFill" (watu; event "end"), "tree" (idle, shake; event "end").
// Controllers: "fishNibble" (triggers test, test1), "fishHook" (trigger hook), "farmPlot"
// (ease, finish, disappear), "farmButton" (out), "seedBag" (in, out).
class MinigameData {
public:
    // Reads every file through `resources` (null: the built-in data, with a warning).
    MinigameData(const engine::Resources* resources, engine::Log& log);

    std::shared_ptr<const engine::SkeletonData> skeleton(std::string_view name) const;
    std::shared_ptr<const engine::AnimatorController> controller(std::string_view name) const;

private:
    struct Tables;
    std::shared_ptr<const Tables> tables_;
};

} // namespace game::minigames
