// The drag handler of a comic chapter's page: hands every drag movement (and wheel notch) of the
// pointer over the page to the chapter, in canvas units. The chapter moves the page and may switch
// this handler off at a stop (a disabled handler gets no events, so the page stays put).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace game {

class ComicChapterController;

class ComicPageDrag final : public engine::Component,
                            public engine::ui::IDragHandler,
                            public engine::ui::IScrollHandler {
    ENGINE_COMPONENT(ComicPageDrag)
public:
    // Canvas units a wheel notch moves the page (down reads on).
    static constexpr float kWheelStep = 160.0f;

    engine::Ref<ComicChapterController> chapter;

    void remapRefs(const engine::RefRemap& map) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnScroll(engine::ui::PointerEventData& e) override;

private:
    float canvasUnits(float screenPixels) const;
};

} // namespace game
