// What the interface asks the renderer to draw, in screen pixels (origin bottom-left),
// already in back-to-front order. engine/ui emits these from its canvases through a
// Graphics interface source; the renderer draws them over the world, after the blur pass.
//
// The interface does its own layout and fading: a command's colour already carries the
// alpha of every fading group above it, and text arrives as laid-out runs (one colour,
// one line) whose widths were measured with the same TextMetrics the renderer draws with.
#pragma once

#include "engine/base/Math.h"
#include "engine/render/Sprite.h"

#include <optional>
#include <string>

namespace engine {

enum class DrawKind {
    Quad,       // a sprite (or a white rectangle when sprite is null) stretched over rect
    FilledRect, // a plain rectangle of colour
    Text,       // one run of text on one line
};

// How much of an image shows, as interface images fill: horizontal and vertical crop
// the rect (and its texture) from fillOrigin; radial sweeps a pie from the top.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

struct DrawCommand {
    DrawKind kind = DrawKind::Quad;
    Rect rect{};        // screen pixels; for Text the run's box (x = left of the run)
    float rotation = 0; // degrees counter-clockwise about `pivot`
    Vec2 pivot{};       // screen pixels
    Color color = Color::white();
    std::optional<Rect> clip; // screen pixels; nothing outside it is drawn (scroll views)

    // Quad
    SpritePtr sprite;
    bool sliced = false;  // keep the sprite's border unscaled, stretch the middle
    float sliceScale = 1; // screen pixels per sprite pixel of the border (canvas scale)
    FillMethod fill = FillMethod::None;
    float fillAmount = 1; // 0..1
    // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom,
    // 1 from the top. Radial360: 0 starts at the top (the only origin drawn today).
    int fillOrigin = 0;
    bool fillClockwise = true; // Radial360 only

    // Text: the run is drawn with its baseline at `baselineY`, starting at rect.x.
    std::string text;    // UTF-8, no line breaks
    float fontSize = 32; // pixels
    bool bold = false;
    float baselineY = 0;

    // For tests and debug overlays: the interface element that emitted this command.
    std::string source;
};

} // namespace engine
