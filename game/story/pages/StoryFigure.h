// A comic figure that shows its skeletal animation as pictures: each animation name has one or
// more pictures, and the figure's interface image shows them in turn (at framesPerSecond) while
// that animation plays on track 0. A figure playing nothing, or an animation without pictures,
// shows the pictures of "" (its rest look); without a rest look it is invisible then. Sits on an object with
// a SkeletonAnimation and an interface Image.
//
//   auto* figure = o->addComponent<StoryFigure>();
//   figure->looks["01buchi"] = {sitting};
//   figure->looks["02chi"] = {chewing, sitting}; // two pictures a loop: the jaw moves
//
// storyFigureData(names and seconds) builds the animations' timing for such a figure.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class SkeletonData;
class Log;
} // namespace engine

namespace game {

class StoryFigure final : public engine::Component {
    ENGINE_COMPONENT(StoryFigure)
public:
    std::map<std::string, std::vector<engine::SpritePtr>> looks;
    float framesPerSecond = 4;

    void LateUpdate() override;
    // The picture shown now (what LateUpdate last put on the image).
    const engine::SpritePtr& shown() const { return shown_; }

private:
    engine::SpritePtr shown_;
};

// Timing of a figure's animations: each (name, seconds) becomes one animation of that length.
std::shared_ptr<const engine::SkeletonData>
storyFigureData(const std::string& name, const std::vector<std::pair<std::string, float>>& animations,
                engine::Log& log);

} // namespace game
