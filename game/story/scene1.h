// The job-hunting cut-in: the job seeker hands in four applications, one company card after the
// other, each with its own pose and backdrop, then goes on to the story or skips to the house.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/story/SceneChange.h"

#include <cstdint>

namespace engine {
class Animator;
}

namespace game {

class scene1 final : public engine::Component {
    ENGINE_COMPONENT(scene1)

public:
    static constexpr int kApplications = 4;

    // Hands in the next application; after the fourth it does nothing.
    void deliverCV();
    void Move();
    void SwitchScene(); // on to "SampleScene"
    void skipScene();   // straight to "mainScene"

    engine::Ref<engine::Animator> company1, company2, company3, company4, company5;
    engine::Ref<engine::Animator> bg, bg1, moveScene, ani;
    int32_t index = 0;

private:
    story::SceneChange change_;
};

} // namespace game
