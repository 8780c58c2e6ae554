// A flower of the meadow in chapter 1: starting to drag it asks the page for a copy to carry
// (Story01Controller::OnFlowerBeginDrag). The copy loses this component, so it cannot be picked
// from itself; the page does not scroll while a flower is dragged.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class Story01Controller;

class FlowerDragSource final : public engine::Component,
                               public engine::ui::IBeginDragHandler,
                               public engine::ui::IDragHandler,
                               public engine::ui::IEndDragHandler {
    ENGINE_COMPONENT(FlowerDragSource)
public:
    engine::Ref<Story01Controller> story;

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData&) override {}
    void OnEndDrag(engine::ui::PointerEventData&) override {}
};

// The hold-to-open button of chapter 1's eyes: pressing and releasing it tell the page.
class OpenEyesButton final : public engine::Component,
                             public engine::ui::IPointerDownHandler,
                             public engine::ui::IPointerUpHandler {
    ENGINE_COMPONENT(OpenEyesButton)
public:
    engine::Ref<Story01Controller> story;

    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnDisable() override;
};

} // namespace game
