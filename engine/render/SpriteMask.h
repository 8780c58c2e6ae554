// Cuts the renderers that interact with masks: a renderer set to VisibleInsideMask shows
// only where a mask covers it, one set to VisibleOutsideMask only where none does (a
// window's opening in a wall lets what is behind the wall show through). The mask's shape
// is its sprite's opaque pixels (alpha above alphaCutoff), or a rectangle when it has no
// sprite. Masks are not drawn themselves.
//
// Range: with customRange off a mask affects every interacting renderer of its sorting
// layer; with it on, only those whose sorting order is in (backSortingOrder, frontSortingOrder].
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteMask : public Component {
    ENGINE_COMPONENT(SpriteMask)

public:
    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr sprite) { sprite_ = std::move(sprite); }
    // Rectangle shape used when there is no sprite: size in local world units around pivot.
    Vec2 rectSize() const { return rectSize_; }
    void setRectSize(Vec2 size) { rectSize_ = size; }
    Vec2 rectPivot() const { return rectPivot_; }
    void setRectPivot(Vec2 pivot) { rectPivot_ = pivot; }
    float alphaCutoff() const { return alphaCutoff_; }
    void setAlphaCutoff(float cutoff) { alphaCutoff_ = clamp01(cutoff); }

    bool customRange() const { return customRange_; }
    void setCustomRange(bool on) { customRange_ = on; }
    int backSortingOrder() const { return back_; }
    int frontSortingOrder() const { return front_; }
    void setRange(int backExclusive, int frontInclusive) {
        customRange_ = true;
        back_ = backExclusive;
        front_ = frontInclusive;
    }
    int sortingLayer() const { return sortingLayer_; }
    void setSortingLayer(int layer) { sortingLayer_ = layer; }

    // Whether this mask cuts a renderer of this layer and order.
    bool affects(int sortingLayer, int sortingOrder) const;
    // The shape's rectangle in local world units.
    Rect localRect() const;

protected:
    void joinRegistries() override;

private:
    SpritePtr sprite_;
    Vec2 rectSize_{1, 1};
    Vec2 rectPivot_{0.5f, 0.5f};
    float alphaCutoff_ = 0.2f;
    bool customRange_ = false;
    int back_ = 0, front_ = 0;
    int sortingLayer_ = 0;
};

} // namespace engine
