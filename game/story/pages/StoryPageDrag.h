// Moves a story page under the player's finger (or the mouse, or the wheel) and asks the page's
// gate after every move. Sits on the page object with the page's StoryController.
//
// Each drag frame: the page's y grows by the pointer's vertical movement (screen pixels turned
// into canvas units), past a checkpoint that holds the page only by kResistance of it (the page
// feels held back), and never leaves minY .. maxY, the page's two ends. Then the gate is asked;
// a checkpoint that holds pulls the page back once the finger lets go (StoryController). When the
// drag ends the gate is asked once more. While the page moves by itself (a transition) drags and
// the wheel do nothing.
//
// A wheel notch moves the page by kWheelStep canvas units (up reads back, down reads on).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class StoryController;

class StoryPageDrag final : public engine::Component,
                            public engine::ui::IBeginDragHandler,
                            public engine::ui::IDragHandler,
                            public engine::ui::IEndDragHandler,
                            public engine::ui::IScrollHandler {
    ENGINE_COMPONENT(StoryPageDrag)
public:
    static constexpr float kResistance = 0.35f;
    static constexpr float kWheelStep = 160.0f;

    // The page's ends: its first and last reading positions.
    float minY = 0;
    float maxY = 0;
    // The page's controller; found on this object when not set.
    engine::Ref<StoryController> story;

    void Awake() override;
    void remapRefs(const engine::RefRemap& map) override;

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    void OnScroll(engine::ui::PointerEventData& e) override;

    // Moves the page by `dy` canvas units as a drag would, then asks the gate. False when the
    // page could not be moved (no controller, or it is moving by itself).
    bool movePage(float dy);

private:
    float canvasUnits(float screenPixels) const;
};

} // namespace game
