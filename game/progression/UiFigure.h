// Shows a skeletal-animation stand-in (engine/anim/SkeletonAnimation.h) on the interface: the
// SkeletonAnimation on the same object times the animations and raises their events, and this
// moves the object's Image with what plays on track 0, wearing the picture of the current skin.
//
//   motion   animation playing      the image
//   Pop      a non-looping one      grows from nothing with a small overshoot, turning a little
//            a looping one          breathes (scale 1 +- 4 %) once a loop
//   Spin     any                    turns once a loop (rays behind a reward); a non-looping
//                                   one also fades in
// With nothing playing the image rests at scale 1.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

#include <map>
#include <string>

namespace game {

class UiFigure final : public engine::Component {
    ENGINE_COMPONENT(UiFigure)
public:
    enum class Motion { Pop, Spin };
    Motion motion = Motion::Pop;

    // The picture shown for a skin; a skin without one keeps the image's picture.
    void setSkinPicture(const std::string& skin, engine::SpritePtr picture);
    bool hasSkinPicture(const std::string& skin) const { return skinPictures_.count(skin) > 0; }

    void LateUpdate() override;

private:
    std::map<std::string, engine::SpritePtr> skinPictures_;
    std::string shownSkin_;
};

} // namespace game
