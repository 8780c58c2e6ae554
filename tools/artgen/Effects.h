// Whole-picture passes, applied to a layer once its shapes are drawn: blur, an ink outline around
// everything opaque, and a soft drop shadow under it.
#pragma once

#include "Canvas.h"

namespace artgen::effects {

// Three box blurs of the given radius in each direction (close to a Gaussian of sigma ~ radius).
void blur(Canvas& canvas, int radius);

// Puts a band of `color`, `radius` pixels wide, around every opaque part of the layer, under it.
void outline(Canvas& layer, float radius, Color color);

// Puts a blurred, tinted copy of the layer's silhouette under it, moved by (dx, dy).
void dropShadow(Canvas& layer, int dx, int dy, int blurRadius, Color color);

} // namespace artgen::effects
