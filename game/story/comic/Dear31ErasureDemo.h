// Sets up an erase-to-reveal picture (engine::ui::ScratchCard) on a board (ImageErasure) and
// keeps its progress: the uncovered fraction in m_progress and, as a percentage with two
// decimals, in progressText ("45.60%"), turning green once the picture is complete.
//
// The card's settings come from a template in the resources (kTemplatePath, JSON):
//   brushSize            brush diameter in canvas units          (110)
//   brushHardness        0..1, full strength out to this share   (0.55)
//   completionThreshold  uncovered fraction that completes it    (0.97)
//   resolution           mask pixels per canvas unit             (0.5)
//   coverColor           "#RRGGBB" or "#RRGGBBAA" of the dust     ("#C9BCA6")
//   flecks               darker flecks drawn into the cover      (900)
// A missing or unreadable template, a template that is no JSON object, or a board without an
// image stops the set-up with an error line: no card is made and available() is false (the
// chapter then lets the player on without rubbing). Unknown or ill-typed members keep their
// defaults, with a warning.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScratchCard.h"
#include "engine/ui/ScratchMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/story/comic/ImageErasure.h"

#include <string>

namespace game {

class Dear31ErasureDemo final : public engine::Component {
    ENGINE_COMPONENT(Dear31ErasureDemo)
public:
    static constexpr const char* kTemplatePath = "Erasure/ScratchCardTemplate.json";

    engine::Ref<engine::ui::Text> progressText;
    engine::SpritePtr maskImg;       // the picture to uncover
    engine::ui::ScratchBrush brush;  // its shape; empty: a round brush of the template's hardness
    engine::Ref<ImageErasure> board; // where the picture is drawn
    std::string templatePath = kTemplatePath;
    float m_progress = 0;
    engine::Ref<engine::ui::ScratchCard> cardManager; // the card made at creation

    void Start() override;
    void remapRefs(const engine::RefRemap& map) override;

    void OnScratchProgress(float progress);
    void OnScratchCompleted(float progress);
    bool available() const { return bool(cardManager); }
    // The text shown for a fraction: "45.60%".
    static std::string percentText(float fraction);

private:
    engine::ui::UiEvent<float>::ListenerId progressId_ = 0, completedId_ = 0;
};

} // namespace game
