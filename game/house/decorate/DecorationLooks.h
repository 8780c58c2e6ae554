// Small look-keepers of decoration mode:
//
//   CursorZoom      on the object between the placement cursor and its inner diamond: scales it
//                   so the cursor's footprint, authored for 100 screen pixels per world unit,
//                   frames the piece at whatever zoom the camera has
//   PuffFade        on the puff: its animation's fade drives the puff's pictures
//   FloorGridOverlay  the cells drawn over every storey's floor while decoration mode is on;
//                   made when it is first shown and again when storeys were added since
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace game {

class FloorsManager;

class CursorZoom final : public engine::Component {
    ENGINE_COMPONENT(CursorZoom)
public:
    // The screen density the cursor's sizes are authored for.
    static constexpr float kAuthoredPixelsPerUnit = 100;
    void LateUpdate() override;
};

class PuffFade final : public engine::Component {
    ENGINE_COMPONENT(PuffFade)
public:
    void Awake() override;
};

class FloorGridOverlay final : public engine::Component {
    ENGINE_COMPONENT(FloorGridOverlay)
public:
    engine::Ref<FloorsManager> floorsManager;
    engine::SpritePtr cell;                        // one floor cell's picture
    engine::Color tint{1, 1, 1, 0.45f};

    void OnEnable() override;
    void remapRefs(const engine::RefRemap& map) override;
    int storeysDrawn() const { return storeys_; }

private:
    void rebuild();
    int storeys_ = -1;
};

} // namespace game
