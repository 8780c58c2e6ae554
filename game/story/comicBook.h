// A comic strip read by dragging it up. Every drag movement moves the strip by the drag's
// movement in canvas units, vertically only, between local y 0 and kEnd. Reaching the end keeps it
// there, sets `switch0`, colours the grandpa (trigger "color" on `colorGrandpa`) and switches the
// comic off, so later drags do nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Animator;
namespace ui {
class RectTransform;
}
} // namespace engine

namespace game {

class comicBook final : public engine::Component, public engine::ui::IDragHandler {
    ENGINE_COMPONENT(comicBook)
public:
    static constexpr float kEnd = 2407;

    engine::ui::RectTransform* transform = nullptr; // its own rectangle, found at creation
    bool switch0 = false;
    engine::Ref<engine::Animator> colorGrandpa;

    void Awake() override;
    void OnDrag(engine::ui::PointerEventData& e) override;

    void remapRefs(const engine::RefRemap& map) override;
};

} // namespace game
