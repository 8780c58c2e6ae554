// The tail game's overlay: two pictures (bgGO, tailGO, world sprites) and the interface group
// with the bar. FadeIn() brings them to full opacity over one second each; when the bar
// reports its maximum the overlay fades out the same way, once, and when the group's fade
// ends it raises CompleteEvent. The fades run on real time. The tail can be wagged only while
// the overlay is in.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {
class CanvasGroup;
}

namespace game {

class ProgressBarController;
class TailController;

class TailUIController final : public engine::Component {
    ENGINE_COMPONENT(TailUIController)
public:
    static constexpr float kFadeSeconds = 1;

    engine::Ref<engine::GameObject> bgGO, tailGO;
    engine::Ref<engine::ui::CanvasGroup> UICanvas;
    engine::Ref<ProgressBarController> progressBarController;
    engine::ui::UiEvent<> CompleteEvent;
    // The tail it lets the player wag while it is in (found in the scene when unset).
    engine::Ref<TailController> tail;

    void Start() override;
    void remapRefs(const engine::RefRemap& map) override;

    void FadeIn();
    void FadeOut();
    bool fadedOut() const { return fadingOut_; }

private:
    void fadePictures(float alpha);
    void setWagging(bool on);
    bool fadingOut_ = false;
    bool listening_ = false;
};

} // namespace game
