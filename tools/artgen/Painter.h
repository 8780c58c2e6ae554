// Draws shapes onto a canvas: fills, strokes, outlines and soft shadows, all anti-aliased from
// the shapes' distance functions. A painter holds no state beyond its canvas.
#pragma once

#include "Canvas.h"
#include "Paint.h"
#include "Shape.h"

namespace artgen {

class Painter {
public:
    explicit Painter(Canvas& canvas)
        : canvas_(canvas) {}
    Canvas& canvas() { return canvas_; }

    void fill(const Shape& shape, const Paint& paint, float opacity = 1.0f);
    // A stroke of `width` centred on the shape's edge.
    void stroke(const Shape& shape, float width, const Paint& paint, float opacity = 1.0f);
    // A band of `width` just outside the shape's edge (the shape itself is left untouched).
    void outline(const Shape& shape, float width, const Paint& paint);
    // A blurred copy of the shape's silhouette, moved by `offset`: `blur` is the width of the soft edge.
    void softShadow(const Shape& shape, Vec offset, float blur, Color color);
    // A soft darker (or lighter) band just inside the edge, `width` deep: gives a shape some volume.
    void innerRim(const Shape& shape, float width, Color color);
    // Clears the shape out of what is already drawn (alpha and colour scaled by 1 - coverage).
    void erase(const Shape& shape, float amount = 1.0f);
    // Fill plus outline in one go: the look of most of the game's pictures.
    void sticker(const Shape& shape, const Paint& paint, Color ink, float inkWidth);

private:
    // Visits the pixels of `bounds` and asks `coverageAt` how much of each to cover.
    template <class Coverage> void cover(const Bounds& bounds, const Paint& paint, Coverage coverageAt);

    Canvas& canvas_;
};

} // namespace artgen
