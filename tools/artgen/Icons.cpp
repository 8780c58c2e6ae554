/*
 * Builds each icon as a combination of simple shapes and paints it in layers on the caller's
 * Painter. drawIcon fits a square into the box, derives the outline width from its size and picks
 * a recipe; most recipes join their parts into one silhouette and hand it to sticker, while the
 * three coins go through coin. Positions are fractions of the box, with v growing downwards, so a
 * recipe scales with its box. Painting order matters throughout: later fills cover earlier ones,
 * which is how joints and cut ends are hidden. The paw and fish silhouettes are built apart from
 * the painting so that other art can use them.
 */
#include "Icons.h"

#include <cmath>

namespace artgen {
namespace {

constexpr float kPi = 3.14159265358979f;

// Fill with a top-to-bottom gradient, outline, and a gloss on the upper left inside the shape.
void sticker(Painter& p, const Shape& s, Rect box, Color color, Color ink, float inkW) {
    p.fill(s, Paint::linear(box.at(0, 0), lighten(color, 0.22f), box.at(0, 1), darken(color, 0.08f)));
    p.innerRim(s, inkW * 1.2f, darken(color, 0.18f).withAlpha(0.5f));
    // The highlight is clipped to the shape shrunk by 0.8 of the ink width, so it keeps clear of
    // the edge however the silhouette curves.
    Shape gloss =
        shapes::intersect(shapes::ellipse(box.at(0.36f, 0.28f), {box.w * 0.28f, box.h * 0.16f}, -0.5f),
                          shapes::inflate(s, -inkW * 0.8f));
    p.fill(gloss, Color::white(0.35f));
    // Drawn last, over the fill and gloss, on a contour pushed outwards so the line takes little
    // of the coloured area. With inkW 6.16 the push is 6.16 * 0.5 - 0.3 = 2.78.
    p.stroke(shapes::inflate(s, inkW * 0.5f - 0.3f), inkW, ink);
}

// Paints a gold disc with a smaller face inside it. emblem 0 leaves the face plain, 1 adds a fish
// and 2 a paw. The metal is palette::gold whatever colour drawIcon was given; that colour can only
// reach a coin through the derived ink.
void coin(Painter& p, Rect box, Color ink, float inkW, int emblem) {
    Color gold = palette::gold;
    Vec c = box.center();
    float r = std::min(box.w, box.h) * 0.46f;
    Shape outer = shapes::circle(c, r);
    p.fill(outer, Paint::linear(box.at(0.2f, 0), lighten(gold, 0.35f), box.at(0.8f, 1), darken(gold, 0.12f)));
    Shape inner = shapes::circle(c, r * 0.74f);
    // The gradient runs the opposite way to the rim's, light at the lower right, which makes the
    // face look sunk below the rim.
    p.fill(inner, Paint::linear(box.at(0.8f, 1), lighten(gold, 0.3f), box.at(0.2f, 0), darken(gold, 0.05f)));
    p.stroke(inner, inkW * 0.5f, darken(gold, 0.3f));
    Color emblemColor = darken(gold, 0.32f);
    Rect e = box.sub(0.3f, 0.3f, 0.4f, 0.4f);
    // The fish is wider than tall, so its box grows by 5% on each side and loses 12% at the top
    // and bottom.
    if (emblem == 1) p.fill(fishShape(e.inset(-e.w * 0.05f, e.h * 0.12f)), emblemColor);
    if (emblem == 2) p.fill(pawShape(e), emblemColor);
    // A shine across the top left of the rim.
    Shape shine = shapes::intersect(shapes::ring(c, r * 0.87f, r * 0.09f),
                                    shapes::rect({box.x, box.y, box.w * 0.5f, box.h * 0.5f}));
    p.fill(shine, Color::white(0.7f));
    p.stroke(shapes::inflate(outer, inkW * 0.5f - 0.3f), inkW, ink);
}

} // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// can be kept. Each Icon value has one row; a new one needs a row here to get its own picture and
// a case in drawIcon to have anything on it.
const std::vector<IconInfo>& allIcons() {
    static const std::vector<IconInfo> icons = {
        {Icon::Paw, "paw", palette::pink},          {Icon::Fish, "fish", palette::sky},
        {Icon::Coin, "coin", palette::gold},        {Icon::Heart, "heart", palette::rose},
        {Icon::Star, "star", palette::honey},       {Icon::Gear, "gear", palette::steel},
        {Icon::House, "house", palette::coral},     {Icon::Arrow, "arrow", palette::leaf},
        {Icon::Close, "close", palette::red},       {Icon::Plus, "plus", palette::leaf},
        {Icon::Minus, "minus", palette::coral},     {Icon::Check, "check", palette::grass},
        {Icon::Phone, "phone", palette::lavender},  {Icon::Book, "book", palette::teal},
        {Icon::Bag, "bag", palette::apricot},       {Icon::Shop, "shop", palette::rose},
        {Icon::Shovel, "shovel", palette::mint},    {Icon::Broom, "broom", palette::honey},
        {Icon::Bulb, "bulb", palette::lemon},       {Icon::FishCoin, "fish_coin", palette::gold},
        {Icon::PawCoin, "paw_coin", palette::gold},
    };
    return icons;
}

Shape pawShape(Rect b) {
    Shape pad = shapes::ellipse(b.at(0.5f, 0.68f), {b.w * 0.25f, b.h * 0.21f});
    // Only the two pad ellipses are blended softly. The toes are joined with a plain union and
    // stay apart from the pad: the inner toes end near 0.22 + 0.14 = 0.36 of the height, while the
    // pad starts near 0.6 - 0.16 = 0.44.
    pad =
        shapes::smoothUnite(pad, shapes::ellipse(b.at(0.5f, 0.6f), {b.w * 0.17f, b.h * 0.16f}), b.w * 0.04f);
    Shape toes = shapes::ellipse(b.at(0.16f, 0.42f), {b.w * 0.105f, b.h * 0.13f}, -0.35f);
    toes = shapes::unite(toes, shapes::ellipse(b.at(0.36f, 0.22f), {b.w * 0.11f, b.h * 0.14f}, -0.12f));
    toes = shapes::unite(toes, shapes::ellipse(b.at(0.64f, 0.22f), {b.w * 0.11f, b.h * 0.14f}, 0.12f));
    toes = shapes::unite(toes, shapes::ellipse(b.at(0.84f, 0.42f), {b.w * 0.105f, b.h * 0.13f}, 0.35f));
    return shapes::unite(pad, toes);
}

Shape fishShape(Rect b) {
    Shape body = shapes::ellipse(b.at(0.42f, 0.5f), {b.w * 0.34f, b.h * 0.3f});
    // The body ends at 0.42 + 0.34 = 0.76 of the width and the tail starts at 0.66, so they
    // overlap and the soft union has no gap to bridge.
    Shape tail = shapes::polygon({b.at(0.66f, 0.5f), b.at(0.97f, 0.2f), b.at(0.9f, 0.5f), b.at(0.97f, 0.8f)},
                                 b.w * 0.03f);
    return shapes::smoothUnite(body, tail, b.w * 0.05f);
}

void drawIcon(Painter& p, Icon icon, Rect box, Color color, Color ink) {
    // Zero alpha is the signal to derive the ink from the fill colour, so a caller cannot use it
    // to ask for an icon without an outline.
    if (ink.a <= 0) ink = inkFor(color);
    float s = std::min(box.w, box.h);
    // The largest centred square, so icons are never stretched: a 200 x 100 box gives s = 100,
    // starting 50 in from the left.
    Rect b{box.center().x - s / 2, box.center().y - s / 2, s, s};
    // The outline scales with the icon, but the floor of 1.5 takes over below a size of about 27,
    // where it would become too thin.
    float inkW = std::max(1.5f, s * 0.055f);
    // Leaves one ink width around the shape for the outline, which lies mostly outside the
    // silhouette.
    Rect in = b.inset(inkW);
    // There is no default, so a value without a case would draw nothing.
    switch (icon) {
    case Icon::Paw:
        sticker(p, pawShape(in.inset(s * 0.04f)), in, color, ink, inkW);
        break;
    case Icon::Fish: {
        Rect f = in.inset(0, s * 0.12f);
        sticker(p, fishShape(f), f, color, ink, inkW);
        p.fill(shapes::circle(f.at(0.25f, 0.42f), s * 0.05f), ink);
        p.fill(shapes::curve(f.at(0.44f, 0.3f), f.at(0.52f, 0.5f), f.at(0.44f, 0.7f), inkW * 0.7f),
               ink.fade(0.7f));
        break;
    }
    case Icon::Coin:
        coin(p, in, ink, inkW, 0);
        break;
    case Icon::FishCoin:
        coin(p, in, ink, inkW, 1);
        break;
    case Icon::PawCoin:
        coin(p, in, ink, inkW, 2);
        break;
    case Icon::Heart:
        sticker(p, shapes::heart(in.at(0.5f, 0.53f), in.w * 0.98f), in, color, ink, inkW);
        break;
    case Icon::Star:
        // A star with one point up reaches 0.46 above its centre but only about 0.37 below it.
        // Centring it at 0.54 leaves similar gaps, about 0.08 at the top and 0.09 at the bottom.
        sticker(p, shapes::star(in.at(0.5f, 0.54f), in.w * 0.46f, in.w * 0.22f, 5, s * 0.04f), in, color, ink,
                inkW);
        break;
    case Icon::Gear: {
        Vec c = in.center();
        Shape g = shapes::circle(c, in.w * 0.32f);
        // Eight teeth, 45 degrees apart. Each starts at 0.28 of the width, inside the hub's radius
        // of 0.32, so no seam shows between tooth and hub.
        for (int i = 0; i < 8; ++i) {
            float a = kPi * 2 * i / 8;
            Vec d{std::cos(a), std::sin(a)};
            g = shapes::unite(g, shapes::line(c + d * (in.w * 0.28f), c + d * (in.w * 0.4f), in.w * 0.17f));
        }
        // The hole is cut out of the shape instead of being painted on, so the background shows
        // through and the outline follows its edge too.
        g = shapes::subtract(g, shapes::circle(c, in.w * 0.13f));
        sticker(p, g, in, color, ink, inkW);
        break;
    }
    case Icon::House: {
        Shape roof =
            shapes::polygon({in.at(0.5f, 0.06f), in.at(0.98f, 0.48f), in.at(0.02f, 0.48f)}, s * 0.04f);
        Shape body = shapes::roundRect(in.sub(0.14f, 0.4f, 0.72f, 0.56f), s * 0.06f);
        Shape chimney = shapes::roundRect(in.sub(0.7f, 0.1f, 0.13f, 0.3f), s * 0.03f);
        // Joined before painting so that one outline runs round the whole house with no lines
        // where the parts meet. The chimney's foot at 0.4 lies below the roof slope, which is at
        // about 0.35 by the chimney's right side, so it is buried in the roof.
        Shape house = shapes::unite(shapes::unite(body, chimney), roof);
        sticker(p, house, in, color, ink, inkW);
        Shape door = shapes::roundRect(in.sub(0.4f, 0.62f, 0.2f, 0.34f), s * 0.08f);
        p.fill(door, darken(color, 0.35f));
        p.fill(shapes::heart(in.at(0.5f, 0.44f), in.w * 0.16f), palette::paper);
        break;
    }
    case Icon::Arrow: {
        Shape a =
            shapes::polygon({in.at(0.1f, 0.38f), in.at(0.52f, 0.38f), in.at(0.52f, 0.14f), in.at(0.92f, 0.5f),
                             in.at(0.52f, 0.86f), in.at(0.52f, 0.62f), in.at(0.1f, 0.62f)},
                            s * 0.04f);
        sticker(p, a, in, color, ink, inkW);
        break;
    }
    case Icon::Close: {
        // One union instead of two painted bars, otherwise the outline of one bar would cross the
        // other.
        Shape x = shapes::unite(shapes::line(in.at(0.2f, 0.2f), in.at(0.8f, 0.8f), in.w * 0.22f),
                                shapes::line(in.at(0.8f, 0.2f), in.at(0.2f, 0.8f), in.w * 0.22f));
        sticker(p, x, in, color, ink, inkW);
        break;
    }
    case Icon::Plus: {
        Shape x = shapes::unite(shapes::line(in.at(0.5f, 0.14f), in.at(0.5f, 0.86f), in.w * 0.24f),
                                shapes::line(in.at(0.14f, 0.5f), in.at(0.86f, 0.5f), in.w * 0.24f));
        sticker(p, x, in, color, ink, inkW);
        break;
    }
    case Icon::Minus:
        sticker(p, shapes::line(in.at(0.14f, 0.5f), in.at(0.86f, 0.5f), in.w * 0.24f), in, color, ink, inkW);
        break;
    case Icon::Check:
        sticker(p,
                shapes::polyline({in.at(0.14f, 0.52f), in.at(0.4f, 0.76f), in.at(0.86f, 0.24f)}, in.w * 0.2f),
                in, color, ink, inkW);
        break;
    case Icon::Phone: {
        Rect body = in.sub(0.22f, 0.04f, 0.56f, 0.92f);
        sticker(p, shapes::roundRect(body, s * 0.1f), in, color, ink, inkW);
        Rect screen = body.sub(0.14f, 0.12f, 0.72f, 0.66f);
        p.fill(shapes::roundRect(screen, s * 0.04f),
               Paint::linear(screen.at(0, 0), palette::glass, screen.at(1, 1), lighten(palette::sky, 0.2f)));
        p.fill(shapes::heart(screen.at(0.5f, 0.52f), screen.w * 0.5f), palette::pink);
        p.fill(shapes::circle(body.at(0.5f, 0.88f), s * 0.04f), darken(color, 0.3f));
        break;
    }
    case Icon::Book: {
        Rect cover = in.sub(0.12f, 0.08f, 0.76f, 0.84f);
        // The pages are the cover shifted right and down, painted and outlined first. The cover
        // then hides all but a strip along two sides.
        Shape pages = shapes::roundRect(cover.offset(s * 0.05f, s * 0.04f), s * 0.06f);
        p.fill(pages, palette::paper);
        p.stroke(shapes::inflate(pages, inkW * 0.5f), inkW, ink);
        sticker(p, shapes::roundRect(cover, s * 0.06f), in, color, ink, inkW);
        p.fill(shapes::rect(cover.sub(0.1f, 0.0f, 0.08f, 1.0f).inset(0, inkW)), darken(color, 0.2f));
        p.fill(shapes::star(cover.at(0.56f, 0.45f), cover.w * 0.22f, cover.w * 0.1f, 5, 1.0f),
               palette::lemon);
        // The bookmark hangs below the cover: 1.1 of the cover's height is 0.08 + 0.84 * 1.1 =
        // 1.004 of the inner box, still within the margin kept for the outline.
        p.fill(shapes::polygon({cover.at(0.72f, 0.88f), cover.at(0.84f, 0.88f), cover.at(0.84f, 1.1f),
                                cover.at(0.78f, 1.03f), cover.at(0.72f, 1.1f)}),
               palette::red);
        break;
    }
    case Icon::Bag: {
        Shape handle = shapes::ring(in.at(0.5f, 0.36f), in.w * 0.2f, in.w * 0.08f);
        // The cut passes through the ring's centre at 0.36, leaving the upper half. The body
        // starts at 0.34 and is painted afterwards, so it covers the cut ends.
        handle = shapes::intersect(handle, shapes::rect(in.sub(0, 0, 1, 0.36f)));
        p.fill(handle, darken(color, 0.25f));
        p.stroke(shapes::inflate(handle, inkW * 0.5f), inkW * 0.8f, ink);
        Shape body = shapes::polygon(
            {in.at(0.18f, 0.34f), in.at(0.82f, 0.34f), in.at(0.92f, 0.94f), in.at(0.08f, 0.94f)}, s * 0.06f);
        sticker(p, body, in, color, ink, inkW);
        p.fill(pawShape(in.sub(0.36f, 0.5f, 0.28f, 0.28f)), palette::paper.withAlpha(0.9f));
        break;
    }
    case Icon::Shop: {
        Rect base = in.sub(0.1f, 0.44f, 0.8f, 0.52f);
        // The walls are always cream; the icon's colour goes to the awning stripes.
        sticker(p, shapes::roundRect(base, s * 0.05f), in, palette::cream, ink, inkW);
        p.fill(shapes::roundRect(base.sub(0.32f, 0.3f, 0.36f, 0.7f), s * 0.04f), palette::wood);
        // A striped, scalloped awning.
        Rect aw = in.sub(0.02f, 0.14f, 0.96f, 0.3f);
        Shape awning = shapes::roundRect(aw, s * 0.04f);
        // Four scallops with centres at 0.125, 0.375, 0.625 and 0.875 and a radius of 0.125 of the
        // width, so they touch and span the awning exactly.
        for (int i = 0; i < 4; ++i)
            awning = shapes::unite(awning, shapes::circle(aw.at(0.125f + 0.25f * i, 1.0f), aw.w * 0.125f));
        p.fill(awning, palette::paper);
        for (int i = 0; i < 4; i += 2) {
            // Clipping to the awning gives each stripe its scalloped end. The strip runs from -0.2
            // to 1.4 of the awning's height because a scallop hangs 0.125 * 0.96 = 0.12 down,
            // which is 0.4 of that height.
            Shape stripe = shapes::intersect(awning, shapes::rect(aw.sub(0.25f * i, -0.2f, 0.25f, 1.6f)));
            p.fill(stripe, color);
        }
        p.stroke(shapes::inflate(awning, inkW * 0.5f), inkW, ink);
        break;
    }
    case Icon::Shovel: {
        Shape handle = shapes::line(in.at(0.78f, 0.12f), in.at(0.5f, 0.5f), in.w * 0.13f);
        p.fill(handle, palette::wood);
        p.stroke(shapes::inflate(handle, inkW * 0.5f), inkW, ink);
        Shape head = shapes::roundRect({in.x + in.w * 0.12f, in.y + in.h * 0.42f, in.w * 0.5f, in.h * 0.46f},
                                       s * 0.1f);
        // A rectangle without area, only there to start the union. The slots sit at 0.24, 0.37 and
        // 0.5, centred on the head's middle at 0.12 + 0.25 = 0.37.
        Shape slots = shapes::rect({0, 0, 0, 0});
        for (int i = 0; i < 3; ++i)
            slots = shapes::unite(slots, shapes::line(in.at(0.24f + 0.13f * i, 0.54f),
                                                      in.at(0.24f + 0.13f * i, 0.76f), in.w * 0.055f));
        sticker(p, shapes::subtract(head, slots), in, color, ink, inkW);
        break;
    }
    case Icon::Broom: {
        Shape handle = shapes::line(in.at(0.72f, 0.06f), in.at(0.5f, 0.5f), in.w * 0.1f);
        p.fill(handle, palette::darkWood);
        p.stroke(shapes::inflate(handle, inkW * 0.5f), inkW, ink);
        Shape bristles = shapes::polygon(
            {in.at(0.36f, 0.48f), in.at(0.64f, 0.52f), in.at(0.78f, 0.95f), in.at(0.14f, 0.86f)}, s * 0.04f);
        sticker(p, bristles, in, color, ink, inkW);
        // Creases at a quarter, half and three quarters of the way across, fanning out because the
        // lower ends are further apart than the upper ones.
        for (int i = 1; i < 4; ++i)
            p.fill(shapes::line(lerp(in.at(0.38f, 0.5f), in.at(0.62f, 0.54f), i / 4.0f),
                                lerp(in.at(0.16f, 0.84f), in.at(0.76f, 0.93f), i / 4.0f), inkW * 0.6f),
                   darken(color, 0.3f));
        p.fill(shapes::line(in.at(0.3f, 0.6f), in.at(0.7f, 0.66f), in.w * 0.06f), palette::red);
        break;
    }
    case Icon::Bulb: {
        for (int i = 0; i < 5; ++i) {
            // The angles run from 180 to 360 degrees in steps of 45. As y grows downwards, these
            // are the directions left, up and right, so the rays fan over the top half only.
            float a = kPi * (1.0f + 0.25f * i);
            Vec d{std::cos(a), std::sin(a)};
            p.fill(shapes::line(in.at(0.5f, 0.42f) + d * (in.w * 0.36f),
                                in.at(0.5f, 0.42f) + d * (in.w * 0.47f), inkW),
                   darken(color, 0.2f));
        }
        Shape glass =
            shapes::smoothUnite(shapes::circle(in.at(0.5f, 0.42f), in.w * 0.27f),
                                shapes::roundRect(in.sub(0.36f, 0.5f, 0.28f, 0.22f), s * 0.04f), s * 0.08f);
        sticker(p, glass, in, color, ink, inkW);
        // The base starts at 0.7 and the neck ends at 0.72, so the base covers the neck's lower
        // edge.
        Shape base = shapes::roundRect(in.sub(0.37f, 0.7f, 0.26f, 0.2f), s * 0.05f);
        p.fill(base, palette::steel);
        p.fill(shapes::line(in.at(0.38f, 0.78f), in.at(0.62f, 0.78f), inkW * 0.7f),
               darken(palette::steel, 0.3f));
        p.stroke(shapes::inflate(base, inkW * 0.5f), inkW, ink);
        break;
    }
    }
}

} // namespace artgen
