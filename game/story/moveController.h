// The job-hunting page's cues: its animations call these at their key frames (a call ends, the
// street moves on) and its buttons call refused, close and skip.
//
//   phoneOn / phoneOff    the first call: "on" on phone; "off" on phone and the street moves ("b")
//   phoneOn1 / phoneOff1  the second call, on phone1; then the street moves ("c")
//   phoneOn2 / phoneOff2  the chat on phone2; then the street moves ("d")
//   phoneOn3              the last button appears
//   refused               the refusal plays; the refuse button can no longer be pressed
//   close                 the closing mask plays; its last key frame loads the next scene
//   skip                  the same mask, then straight to the house
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}
namespace engine::ui {
class Image;
}

namespace game {

class loadNextScene;

class moveController final : public engine::Component {
    ENGINE_COMPONENT(moveController)
public:
    engine::Ref<engine::Animator> phone, phone1, phone2, move, refuse, button, closeMask;
    engine::Ref<engine::ui::Image> refuseButton;
    engine::Ref<loadNextScene> m_loadNextScene;

    void remapRefs(const engine::RefRemap& map) override;

    void phoneOn();
    void phoneOff();
    void phoneOn1();
    void phoneOff1();
    void phoneOn2();
    void phoneOff2();
    void phoneOn3();
    void refused();
    void close();
    void skip();
};

} // namespace game
