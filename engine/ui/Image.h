// An interface picture: a sprite (or a plain rectangle of its colour when it has none)
// drawn over the rect. Types:
//   Simple  the sprite stretched over the rect (preserveAspect: fitted inside it, placed
//           by the pivot)
//   Sliced  the sprite's border stays unscaled and the middle stretches (panels, buttons);
//           a sprite without a border draws as Simple
//   Filled  only fillAmount (0..1) of it shows: Horizontal from the left (fillOrigin 0) or
//           right (1), Vertical from the bottom (0) or top (1), Radial360 a pie from the
//           top, clockwise unless fillClockwise is false (progress bars, count-downs)
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };

class Image : public Graphic, public ILayoutElement {
    ENGINE_COMPONENT(Image)
public:
    Image() = default;
    explicit Image(SpritePtr sprite)
        : sprite_(std::move(sprite)) {}

    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    ImageType type() const { return type_; }
    void setType(ImageType t) { type_ = t; }
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }

    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m == FillMethod::None ? FillMethod::Horizontal : m; }
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float a) { fillAmount_ = clamp01(a); }
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool on) { fillClockwise_ = on; }

    // The sprite's size in canvas pixels at the canvas's reference density (its pixel size
    // for sprites of 100 pixels per unit); zero when the sprite or its size is unknown.
    Vec2 nativeSize() const;
    // Makes the rect the sprite's native size (anchors collapsed to anchorMin, as Unity does).
    void setNativeSize();

    // Native size for layout groups; none without a sprite.
    float preferredSize(Axis axis) const override;

    void populate(const DrawContext& ctx, std::vector<DrawCommand>& out) const override;

private:
    Rect drawnLocalRect() const;

    SpritePtr sprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
};

} // namespace engine::ui
