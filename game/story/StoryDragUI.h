// A picture the player pulls down to open: it follows the finger downward (sliding right by half
// the pull, as a page peeled off a pad would), never upward; pulled far enough (its local y below
// openBelowY) it hides and the zoom animation plays in its place. Let go earlier, it springs back.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Animator;
}

namespace game {

class StoryDragUI final : public engine::Component,
                          public engine::ui::IBeginDragHandler,
                          public engine::ui::IDragHandler,
                          public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT(StoryDragUI)
public:
    static constexpr float openBelowY = -130;

    engine::Ref<engine::Animator> animator; // the zoom ("zoomout"), shown where the picture was

    void remapRefs(const engine::RefRemap& map) override;

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;

    // The same steps with the pointer given as a world point (what the handlers do).
    void beginAt(engine::Vec3 pointer);
    void dragTo(engine::Vec3 pointer);
    void end();

private:
    engine::Vec3 pointerWorld(const engine::ui::PointerEventData& e) const;

    engine::Vec3 startPosition_{};
    engine::Vec3 offset_{};
};

} // namespace game
