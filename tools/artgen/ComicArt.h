// The comic pages' shared drawing: the people (the young office worker who becomes the litter
// scooper, grandpa), cats, speech bubbles and panel frames. Panels are drawn at half the
// screen's pixels (50 pixels per unit) and framed like the squares of a comic book.
#pragma once

#include "Canvas.h"
#include "Painter.h"
#include "Palette.h"
#include "Shape.h"

#include <string>

namespace artgen {

class AssetWriter;

namespace comic {

// Comic panels are drawn at this density: half the pixels of their size on the screen.
inline constexpr int kPanelPixelsPerUnit = 50;

enum class Mouth { Smile, Flat, Open, Sad };

// A person seen from the front, `h` tall from the feet up. Hands are given relative to the
// shoulders' middle, in fractions of `h` (x right, y down).
struct Person {
    Vec feet{};
    float h = 100;
    Color shirt = palette::sky;
    Color trousers = Color::rgb(0x5A6378);
    Color hair = Color::rgb(0x4A3428);
    Vec leftHand{-0.2f, 0.28f};
    Vec rightHand{0.2f, 0.28f};
    bool eyesClosed = false;
    Mouth mouth = Mouth::Smile;
    bool grandpa = false; // white hair, beard and round glasses
    bool seated = false;  // legs hidden (behind a desk or a table)
    bool tie = false;
};
void person(Painter& p, const Person& who);

// A cat sitting, seen from the front, `s` tall, its feet at `feet`.
void sittingCat(Painter& p, Vec feet, float s, Color coat, bool eyesClosed = false);
// A cat walking to the left (mirror with `facingRight`), `s` long.
void walkingCat(Painter& p, Vec feet, float s, Color coat, bool facingRight = false);

// The rounded frame of a panel covering the whole canvas, with its paper background `paper`.
void framePanel(Painter& p, int w, int h, const Paint& paper);
void frameBorder(Painter& p, int w, int h);

// A soft vertical gradient sky over the rectangle.
void sky(Painter& p, Rect r, Color top, Color bottom);

// The pictures every comic page shares: speech bubbles (tail left, tail right, thought),
// the caption box, the "drag up" hint arrow, the finger hint and the hotspot ring.
void drawComicKit(AssetWriter& out);

} // namespace comic
} // namespace artgen
