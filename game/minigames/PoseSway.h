// Gives a skeletal stand-in figure its motion: while one of the named animations plays on the
// skeleton's track 0, this object sways, bobs or spins with the animation's progress (the
// skeleton itself has no bones to move). Motions read the pose in LateUpdate, after the frame's
// animation step, so what is drawn matches what the game was told.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class SkeletonAnimation;
}

namespace game::minigames {

class PoseSway final : public engine::Component {
    ENGINE_COMPONENT(PoseSway)
public:
    struct Motion {
        std::string animation;
        float swayDegrees = 0; // rotation to either side
        float cycles = 1;      // swings per loop of the animation
        float lift = 0;        // local y rise at each swing (world units)
        float spinDegrees = 0; // a full turn is 360 per loop
        bool settle = false;   // the swing dies away towards the animation's end
    };

    engine::Ref<engine::SkeletonAnimation> skeleton;
    std::vector<Motion> motions;

    void Start() override;
    void LateUpdate() override;
    void remapRefs(const engine::RefRemap& map) override;

private:
    float restY_ = 0;
};

} // namespace game::minigames
