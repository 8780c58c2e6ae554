// Small look-keepers of decoration mode:
//
//   FootprintCursor the cells under the piece being edited, one per eye: green while the
//                   placement check accepts the spot (the game manager's cursor is shown), red
//                   while it refuses it. Drawn in the world on the piece's storey, over its floor
//                   and walls and under everything standing there, so it stays exact at any zoom.
//   PuffFade        on the puff: its animation's fade drives the puff's pictures
//   FloatButtonsGate  on the floating buttons: while their animator is "out" (shrunk to nothing)
//                   they take no taps, so a tap where they last stood reaches the house
//   FloorGridOverlay  the cells drawn over every storey's floor while decoration mode is on;
//                   made when it is first shown and again when storeys were added since
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace game {

class FloorsManager;

class HouseHub;

class FootprintCursor final : public engine::Component {
    ENGINE_COMPONENT(FootprintCursor)
public:
    engine::Ref<HouseHub> gm;
    engine::SpritePtr floorValid, floorInvalid, wallCell;
    engine::Color wallValid{0.55f, 1.0f, 0.6f, 0.55f}, wallInvalid{1.0f, 0.45f, 0.45f, 0.55f};

    void LateUpdate() override;
    void remapRefs(const engine::RefRemap& map) override;
    // Cells shown now (tests read it).
    int shownCells() const { return shown_; }
    bool showsValid() const { return valid_; }

private:
    int shown_ = 0;
    bool valid_ = false;
};

class PuffFade final : public engine::Component {
    ENGINE_COMPONENT(PuffFade)
public:
    void Awake() override;
};

class FloatButtonsGate final : public engine::Component {
    ENGINE_COMPONENT(FloatButtonsGate)
public:
    void LateUpdate() override;
};

class FloorGridOverlay final : public engine::Component {
    ENGINE_COMPONENT(FloorGridOverlay)
public:
    engine::Ref<FloorsManager> floorsManager;
    engine::SpritePtr cell;                       // one floor cell's picture
    engine::Color tint{0.8f, 0.5f, 0.38f, 0.38f}; // a warm brown film; the cells' outlines draw the grid

    void OnEnable() override;
    void remapRefs(const engine::RefRemap& map) override;
    int storeysDrawn() const { return storeys_; }

private:
    void rebuild();
    int storeys_ = -1;
};

} // namespace game
