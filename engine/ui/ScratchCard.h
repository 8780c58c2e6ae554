// An erase-to-reveal picture: a picture under a cover that the player rubs away with a
// brush, following the pointer (mouse or finger) from where it goes down along every move.
// It reports how much of the cover is gone (0..1) while it is rubbed, and once more when
// the picture counts as complete.
//
//   picture      the sprite underneath, stretched over the rect (none: nothing under the cover)
//   cover        a colour (default) or a picture of the caller's own stretched over the rect
//   resolution   mask pixels per local unit (0.5: one mask pixel for every two canvas pixels;
//                the cover is drawn smoothed, so the rubbed edge stays soft)
//   brush        ScratchBrush::round by default; any shape, sized to brushSize local units
//
// Frame by frame (the primary pointer):
//   pointer down on the card   the brush stamps there; onProgress if anything came off
//   pointer moves while held   the brush stamps along the way from the last point (no drag
//                              threshold: rubbing starts with the first pixel of movement)
//   pointer up / drag ends     the stroke ends; the next press starts a new one
//   fraction >= threshold      completed: the rest of the cover goes when revealRestOnComplete
//                              (so the fraction reads 1), onCompleted(fraction) fires once,
//                              and the card stops taking the pointer
// While it is not interactable, or once it is complete, it is no ray-cast target: drags on
// it reach whatever lies beneath (the page it is on).
//
// The cover is a PixelTexture shown through an ordinary sprite, so the window, headless
// screenshots and the null backend's command list all see the same picture. The mask is made
// at the first use after the rect has a size; a copy (Instantiate) keeps the settings and the
// listeners and starts with a whole cover.
#pragma once

#include "engine/render/PixelTexture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScratchMask.h"
#include "engine/ui/UiEvent.h"

#include <memory>
#include <optional>

namespace engine::ui {

class ScratchCard : public Graphic,
                    public IInitializePotentialDragHandler,
                    public IPointerDownHandler,
                    public IDragHandler,
                    public IEndDragHandler,
                    public IPointerUpHandler {
    ENGINE_COMPONENT(ScratchCard)
public:
    ScratchCard() = default;
    ScratchCard(const ScratchCard& other);
    ScratchCard& operator=(const ScratchCard&) = delete;

    const SpritePtr& picture() const { return picture_; }
    void setPicture(SpritePtr sprite) { picture_ = std::move(sprite); }
    // The cover, applied when the mask is next made (reset() makes it again).
    void setCoverColor(const Color& c);
    void setCoverImage(engine::Image image);
    float resolution() const { return resolution_; }
    void setResolution(float maskPixelsPerUnit);
    float brushSize() const { return brushSize_; }
    // Brush diameter in local units (canvas pixels at scale 1).
    void setBrushSize(float localUnits);
    // The brush's shape; it is resized to brushSize.
    void setBrushShape(ScratchBrush shape);
    // Uncovered fraction at which the picture is complete (0..1; default 0.97).
    float completionThreshold() const { return threshold_; }
    void setCompletionThreshold(float fraction);
    bool revealRestOnComplete() const { return revealRest_; }
    void setRevealRestOnComplete(bool on) { revealRest_ = on; }
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }

    UiEvent<float> onProgress;  // the fraction, after each rub that took cover away
    UiEvent<float> onCompleted; // the fraction, once, when the threshold is reached

    float uncoveredFraction() const;
    bool completed() const { return completed_; }
    // Rubs as the pointer would at a screen point, or along a screen segment (tests and
    // scripted demos use these; the pointer handlers do the same).
    void rubAt(Vec2 screen);
    void rubAlong(Vec2 fromScreen, Vec2 toScreen);
    // A whole cover again, not complete; the reports start over.
    void reset();

    // The mask and the cover's pixels (null before the mask is made).
    const ScratchMask& mask() const { return mask_; }
    const PixelTexture* coverPixels() const { return coverTexture_.get(); }

    void Start() override;
    bool raycastHit(Vec2 screen, const Canvas* rootCanvas) const override;
    void populate(const DrawContext& ctx, std::vector<DrawCommand>& out) const override;

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

private:
    // Makes the mask and the cover's pixels for the rect's size; false while it has none.
    bool ensureMask() const;
    // Screen point -> mask pixels; false when it cannot be converted.
    bool toMask(Vec2 screen, Vec2& maskPoint) const;
    void repaint(PixelRect area) const;
    void afterRub(PixelRect changed);
    const ScratchBrush& sizedBrush() const;

    SpritePtr picture_;
    Color coverColor_ = Color::rgba8(196, 200, 208);
    std::optional<engine::Image> coverImage_;
    float resolution_ = 0.5f;
    float brushSize_ = 90;
    ScratchBrush brushShape_;
    float threshold_ = 0.97f;
    bool revealRest_ = true;
    bool interactable_ = true;

    // Made lazily (populate is const and may be the first to need them).
    mutable ScratchMask mask_;
    mutable engine::Image coverBase_; // the cover resampled to the mask, before the rubbing
    mutable std::shared_ptr<PixelTexture> coverTexture_;
    mutable SpritePtr coverSprite_;
    mutable ScratchBrush brush_; // brushShape_ sized for the mask
    mutable float brushFor_ = -1;
    bool completed_ = false;
    float lastReported_ = 0;
    std::optional<Vec2> strokeAt_; // screen point of the stroke so far
};

} // namespace engine::ui
