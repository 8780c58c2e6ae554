/*
 * Shows a figure by swapping sprites on an Image to follow the SkeletonAnimation on the same
 * object. Each LateUpdate finds the look for the current animation, or else the rest look, and
 * derives the picture from the pose's time. storyFigureData builds skeleton data holding just
 * names and durations.
 */
#include "game/story/pages/StoryFigure.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace game {

void StoryFigure::LateUpdate() {
    auto* skeleton = gameObject().getComponent<engine::SkeletonAnimation>();
    auto* image = gameObject().getComponent<engine::ui::Image>();
    if (!image) return;
    engine::SkeletonPose pose = skeleton ? skeleton->pose(0) : engine::SkeletonPose{};
    auto it = looks.find(pose.animation);
    if (it == looks.end() || it->second.empty()) it = looks.find("");
    if (it == looks.end() || it->second.empty()) {
        // No rest look: the figure is not there until it plays.
        if (image->color().a > 0) image->setColor({1, 1, 1, 0});
        return;
    }
    // Undoes the hiding above; a tint with full alpha is left as it is.
    if (image->color().a < 1) image->setColor(engine::Color::white());
    const auto& frames = it->second;
    size_t frame = 0;
    if (frames.size() > 1 && framesPerSecond > 0) {
        // A finished one-off animation holds its last picture.
        bool held = !pose.loop && pose.progress >= 1;
        // With 4 frames at 8 per second, a time of 0.65 gives 5, which wraps to frame 1; a
        // finished one-off gives frame 3.
        frame = held ? frames.size() - 1 : size_t(std::floor(pose.time * framesPerSecond)) % frames.size();
    }
    // The sprite is set only when the picture changes, not on each update.
    if (frames[frame] != shown_) {
        shown_ = frames[frame];
        image->setSprite(shown_);
    }
}

std::shared_ptr<const engine::SkeletonData>
storyFigureData(const std::string& name, const std::vector<std::pair<std::string, float>>& animations,
                engine::Log& log) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = name;
    for (const auto& [animation, seconds] : animations) {
        engine::SkeletonAnimationData a;
        a.name = animation;
        a.duration = seconds;
        a.loop = false;
        data->animations.push_back(std::move(a));
    }
    // Runs after the loop so that it sees the complete list of animations.
    data->finalize(log);
    return data;
}

} // namespace game
