// Chapter 2's comic panels (Images/story/ch02): the pair puzzle's cards of the garden's things,
// the pump whose crank raises the water, the rainbow over the flowers, and the clock in the
// window as autumn turns to winter.
#include "Art.h"
#include "ComicArt.h"

#include <cmath>
#include <functional>
#include <string>

namespace artgen {
namespace {

using namespace palette;

// Sizes are halved as in Chapter 1: 1000 by 900 is drawn on a 500 by 450 canvas. With framed false
// both the backing and the border are left out, which suits separate pieces such as cards, hands
// and the crank.
void panel(AssetWriter& out, const std::string& name, int w, int h,
           const std::function<void(Painter&, Rect)>& draw, bool framed = true) {
    Canvas c(w / 2, h / 2);
    Painter p(c);
    if (framed) comic::framePanel(p, w / 2, h / 2, cream);
    draw(p, {0, 0, float(w / 2), float(h / 2)});
    if (framed) comic::frameBorder(p, w / 2, h / 2);
    out.picture("Images/story/ch02/" + name, c, {}, comic::kPanelPixelsPerUnit);
}

// The sky fills the whole rect first and the ground then covers it from horizon down. Like the
// callers' own coordinates, this expects a rect starting at the origin.
void garden(Painter& p, Rect r, float horizon, Color top) {
    comic::sky(p, r, top, cream);
    p.fill(shapes::rect({0, horizon, r.w, r.h - horizon}),
           Paint::linear({0, horizon}, lighten(grass, 0.2f), {0, r.h}, grass));
}

// c is the middle of the bloom and the stem runs 1.4 * s below it. It is drawn first so that the
// petals hide its upper end; the honey centre comes last and covers the petals' inner edges.
void bloom(Painter& p, Vec c, float s, Color petal) {
    p.stroke(shapes::line({c.x, c.y}, {c.x, c.y + s * 1.4f}, 0.5f), 3, leaf);
    for (int k = 0; k < 5; ++k) {
        float a = k * 1.2566f;
        p.sticker(shapes::circle({c.x + s * 0.45f * std::cos(a), c.y + s * 0.45f * std::sin(a)}, s * 0.32f),
                  petal, ink, 1.5f);
    }
    p.sticker(shapes::circle(c, s * 0.25f), honey, ink, 1.5f);
}

// The symbol of a puzzle card.
void symbol(Painter& p, int kind, Vec c) {
    // The case numbers follow the order of kinds in drawChapter02Art, so reorder both together.
    // Sizes are fixed in pixels around c, chosen without any scale factor, and fit the 90 px card
    // canvas.
    switch (kind) {
    case 0: // seed
        p.sticker(shapes::ellipse(c, {14, 20}, 0.5f), caramel, ink, 2.5f);
        p.stroke(shapes::curve({c.x - 4, c.y - 10}, {c.x + 4, c.y}, {c.x - 2, c.y + 12}, 0.5f), 2, darkWood);
        break;
    case 1: // sprout
        p.stroke(shapes::line({c.x, c.y + 24}, {c.x, c.y - 6}, 0.5f), 4, leaf);
        p.sticker(shapes::ellipse({c.x - 12, c.y - 12}, {14, 8}, -0.5f), leaf, ink, 2);
        p.sticker(shapes::ellipse({c.x + 12, c.y - 16}, {14, 8}, 0.5f), leaf, ink, 2);
        // The base is drawn last, from 18 below c, and hides the final 6 px of the stem, which
        // ends at 24 below.
        p.sticker(shapes::roundRect({c.x - 18, c.y + 18, 36, 14}, 4), caramel, ink, 2);
        break;
    case 2: // watering can
        p.sticker(shapes::roundRect({c.x - 20, c.y - 10, 34, 30}, 6), sky, ink, 2.5f);
        p.sticker(shapes::polygon(
                      {{c.x + 12, c.y}, {c.x + 30, c.y - 16}, {c.x + 32, c.y - 12}, {c.x + 16, c.y + 8}}, 1),
                  sky, ink, 2);
        p.stroke(shapes::curve({c.x - 16, c.y - 10}, {c.x - 2, c.y - 30}, {c.x + 10, c.y - 10}, 0.5f), 3,
                 ink);
        break;
    case 3: // sun
        for (int k = 0; k < 8; ++k) {
            // 0.785 is an eighth of a full turn, so the eight rays are evenly spaced. They start
            // 20 from the centre, leaving a gap of 5 round the disc of radius 15.
            float a = k * 0.785f;
            p.stroke(shapes::line({c.x + 20 * std::cos(a), c.y + 20 * std::sin(a)},
                                  {c.x + 28 * std::cos(a), c.y + 28 * std::sin(a)}, 0.5f),
                     3, honey);
        }
        p.sticker(shapes::circle(c, 15), lemon, ink, 2.5f);
        break;
    case 4: // rain cloud
        // Uniting the parts gives the cloud one outer outline instead of ink lines through its
        // middle.
        p.sticker(shapes::unite(shapes::circle({c.x - 10, c.y}, 12),
                                shapes::unite(shapes::circle({c.x + 8, c.y - 6}, 15),
                                              shapes::roundRect({c.x - 22, c.y, 44, 14}, 7))),
                  snow, ink, 2.5f);
        for (int k = -1; k <= 1; ++k)
            p.fill(shapes::ellipse({c.x + k * 12.0f, c.y + 24}, {3, 5}), blue);
        break;
    default: // bee
        // The wings go first, so the body covers their lower edges.
        p.sticker(shapes::ellipse({c.x - 8, c.y - 14}, {9, 7}), glass, ink, 1.5f);
        p.sticker(shapes::ellipse({c.x + 8, c.y - 14}, {9, 7}), glass, ink, 1.5f);
        p.sticker(shapes::ellipse(c, {18, 13}), lemon, ink, 2.5f);
        // Each stripe is 12 high on either side of c. At its outer edge, 7 from the middle, the
        // body's half height is about 11.98, so the stripes fill the body without sticking out.
        for (float x : {-5.0f, 5.0f})
            p.fill(shapes::rect({c.x + x - 2, c.y - 12, 4, 24}), charcoal);
        break;
    }
}

} // namespace

void drawChapter02Art(AssetWriter& out) {
    const char* kinds[] = {"seed", "sprout", "can", "sun", "cloud", "bee"};
    // k serves both as the index of the file name and as the kind passed to symbol. A new card
    // needs an entry in kinds, a case in symbol and a higher loop limit.
    for (int k = 0; k < 6; ++k)
        panel(
            out, std::string("card_") + kinds[k], 180, 180,
            [k](Painter& p, Rect r) {
                // The inset leaves a margin on the canvas for the outline and for the shadow,
                // which falls 3 px lower.
                Shape card = shapes::roundRect(r.inset(4), 14);
                p.softShadow(card, {0, 3}, 4, palette::shadow);
                p.sticker(card, Paint::linear({0, 0}, snow, {0, r.h}, Color::rgb(0xFFF1DC)), ink, 3);
                symbol(p, k, r.center());
            },
            false);
    // A 110 px canvas against the card's 90, so when centred behind a card it shows as a rim on
    // every side.
    panel(
        out, "glow", 220, 220,
        [](Painter& p, Rect r) {
            p.fill(shapes::roundRect(r.inset(2), 22),
                   Paint::radial(r.center(), r.w * 0.6f, lemon, honey.withAlpha(0.6f)));
        },
        false);
    panel(out, "board", 1000, 900, [](Painter& p, Rect r) {
        garden(p, r, 120, lighten(sky, 0.2f));
        p.sticker(shapes::roundRect({30, 70, 440, 350}, 18),
                  Paint::linear({0, 70}, lightWood, {0, 420}, wood), ink, 3);
    });
    panel(out, "planted", 1000, 900, [](Painter& p, Rect r) {
        garden(p, r, 120, lighten(sky, 0.2f));
        p.sticker(shapes::roundRect({30, 150, 440, 250}, 18),
                  Paint::linear({0, 150}, cocoa, {0, 400}, darken(cocoa, 0.15f)), ink, 3);
        for (int i = 0; i < 10; ++i) {
            // i % 5 picks the column and the integer division i / 5 the row, giving two rows of
            // five. Sprout 7 is in column 2 of row 1, at x = 250, y = 330.
            Vec c{70.0f + (i % 5) * 90, 220.0f + (i / 5) * 110};
            symbol(p, 1, c);
        }
        comic::sittingCat(p, {450, 440}, 90, Color::rgb(0xFFFDFB));
    });
    panel(out, "pump", 1000, 900, [](Painter& p, Rect r) {
        garden(p, r, 200, lighten(sky, 0.15f));
        // The glass tube (the water rises inside it; the crank is a picture on top).
        p.sticker(shapes::roundRect({170, 210, 80, 190}, 30), glass.withAlpha(0.5f), ink, 3);
        // The base starts at y = 390 and the tube ends at 400, so drawing it second hides the
        // tube's rounded foot. The pipe likewise begins inside the tube's right wall, leaving no
        // gap.
        p.sticker(shapes::roundRect({150, 390, 120, 40}, 10), steel, ink, 3);
        p.sticker(shapes::rect({230, 214, 140, 18}), steel, ink, 3);
        p.sticker(shapes::polygon({{370, 206}, {400, 198}, {410, 238}, {370, 238}}, 3), steel, ink, 3);
        for (int i = 0; i < 5; ++i)
            bloom(p, {300.0f + i * 36, 330.0f + (i % 2) * 20}, 14, i % 2 ? pink : lavender);
        comic::sittingCat(p, {80, 440}, 100, Color::rgb(0xFFFDFB));
    });
    panel(
        out, "water", 60, 560,
        [](Painter& p, Rect r) {
            p.fill(shapes::roundRect(r.inset(2), 10),
                   Paint::linear({0, 0}, Color::rgb(0x8FD3FF), {0, r.h}, blue));
            // Six bubbles from y = 20 to y = 240, spaced 44 apart on the 280 px high canvas.
            for (int i = 0; i < 6; ++i)
                p.fill(shapes::circle({r.w * 0.35f, 20.0f + i * 44}, 3), snow.withAlpha(0.7f));
        },
        false);
    panel(
        out, "crank", 280, 280,
        [](Painter& p, Rect r) {
            // Wheel and hub are centred on the picture, so turning it about its middle leaves them
            // in place and swings the arm and knob. The arm points straight up at rest, and the
            // hub is drawn last to cover its inner end.
            Vec c = r.center();
            p.softShadow(shapes::circle(c, 56), {0, 4}, 6, palette::shadow);
            p.sticker(shapes::circle(c, 56), Paint::radial(c, 56, lighten(steel, 0.3f), steel), ink, 3);
            p.sticker(shapes::line(c, {c.x, c.y - 58}, 14), coral, ink, 2);
            p.sticker(shapes::circle({c.x, c.y - 60}, 14), red, ink, 3);
            p.sticker(shapes::circle(c, 12), charcoal, ink, 2);
        },
        false);
    panel(out, "rainbow_bg", 1000, 900, [](Painter& p, Rect r) {
        garden(p, r, 260, lighten(sky, 0.1f));
        p.fill(shapes::circle({400, 90}, 40), lemon);
        // Row and colour both depend on i % 3, so each row has one colour: pink at y = 330,
        // lavender at 360 and lemon at 390.
        for (int i = 0; i < 12; ++i)
            bloom(p, {30.0f + i * 40, 330.0f + (i % 3) * 30}, 15,
                  i % 3 == 0   ? pink
                  : i % 3 == 1 ? lavender
                               : lemon);
        comic::sittingCat(p, {110, 440}, 100, Color::rgb(0xFFFDFB));
    });
    const Color bands[] = {red, apricot, lemon, leaf, sky, grape};
    for (int f = 0; f < 4; ++f)
        panel(
            out, "rainbow_" + std::to_string(f), 900, 500,
            [f, &bands](Painter& p, Rect r) {
                // The centre lies 10 px below the canvas, so both feet of the arc run off the
                // bottom edge.
                Vec c{r.w / 2, r.h + 10};
                float sweep = float(f + 1) / 4.0f; // the arc grows from the left
                for (int b = 0; b < 6; ++b) {
                    // The radius shrinks by 12 per band, the same number as the ring's width, so
                    // the colours follow one another from red outside to grape inside.
                    float radius = r.w * 0.46f - b * 12;
                    Shape band = shapes::ring(c, radius, 12);
                    // The arc is cut by a vertical line, not by an angle. On the 450 px canvas the
                    // four frames show it up to x = 112.5, 225, 337.5 and 450, the last being the
                    // whole arc.
                    Shape cut = shapes::rect({0, 0, r.w * sweep, r.h});
                    p.fill(shapes::intersect(band, cut), bands[b].withAlpha(0.85f));
                }
            },
            false);
    // Layers go from back to front: sky, ground, trees, snow, moon, then the window frame. Fixed
    // heights such as 330 assume the 450 px high canvas that all four callers use.
    auto season = [](Painter& p, Rect r, bool winter, bool night) {
        // night is tested before winter, so both night panels share one sky; the season then shows
        // in the ground, the crowns and the snowflakes.
        Color top = night ? Color::rgb(0x1E2A44) : winter ? Color::rgb(0xCFE4F5) : Color::rgb(0xF7C98B);
        Color bottom = night ? Color::rgb(0x3D4E78) : winter ? snow : Color::rgb(0xFFE6C2);
        comic::sky(p, r, top, bottom);
        Color ground = winter ? snow : Color::rgb(0xE8A15A);
        p.fill(shapes::rect({0, 330, r.w, 120}), night ? darken(ground, 0.35f) : ground);
        for (int i = 0; i < 4; ++i) {
            float x = 40 + i * 130.0f;
            // The trunk runs 10 px below the ground line at 330, and its top is hidden by the
            // crown drawn next.
            p.sticker(shapes::rect({x - 6, 250, 12, 90}), darkWood, ink, 2);
            Color crown = winter ? snow : (i % 2 ? Color::rgb(0xF08A3C) : Color::rgb(0xE0603A));
            p.sticker(shapes::circle({x, 240}, 44), night ? darken(crown, 0.3f) : crown, ink, 2);
        }
        if (winter)
            for (int i = 0; i < 30; ++i)
                p.fill(shapes::circle({std::fmod(37.0f * i, r.w), std::fmod(53.0f * i + 11, 330.0f)}, 3),
                       snow);
        if (night)
            p.fill(shapes::subtract(shapes::circle({420, 70}, 24), shapes::circle({432, 62}, 20)), lemon);
        // The window's frame around the view.
        Shape frame = shapes::subtract(shapes::rect(r), shapes::roundRect({24, 24, r.w - 48, r.h - 48}, 12));
        // The frame comes after the view so that it hides what spills outwards, such as the first
        // crown, which reaches x = -4. Its opening and the dark stroke use the same rounded rect
        // and must change together.
        p.fill(frame, Color::rgb(0xF4E6D4));
        p.stroke(shapes::roundRect({24, 24, r.w - 48, r.h - 48}, 12), 6, darkWood);
    };
    panel(out, "autumn_day", 1000, 900, [season](Painter& p, Rect r) { season(p, r, false, false); });
    panel(out, "autumn_night", 1000, 900, [season](Painter& p, Rect r) { season(p, r, false, true); });
    panel(out, "winter_day", 1000, 900, [season](Painter& p, Rect r) { season(p, r, true, false); });
    panel(out, "winter_night", 1000, 900, [season](Painter& p, Rect r) { season(p, r, true, true); });
    panel(
        out, "clock", 420, 420,
        [](Painter& p, Rect r) {
            Vec c = r.center();
            p.softShadow(shapes::circle(c, 100), {0, 5}, 8, palette::shadow);
            p.sticker(shapes::circle(c, 100), snow, darkWood, 8);
            for (int k = 0; k < 12; ++k) {
                // 0.5236 is a twelfth of a full turn. Sine for x and minus cosine for y start at
                // the top and go clockwise: k = 3 lands at x = 189, y = 105, the three o'clock
                // mark. Every third dot is larger.
                float a = k * 0.5236f;
                p.fill(
                    shapes::circle({c.x + 84 * std::sin(a), c.y - 84 * std::cos(a)}, k % 3 == 0 ? 6 : 3.5f),
                    ink);
            }
        },
        false);
    // Both hands are pictures of their own, pointing straight up, so they can be turned over the
    // dial. This bar is 90 px long on its canvas, against the dial's radius of 100.
    panel(
        out, "minute_hand", 40, 200,
        [](Painter& p, Rect r) {
            p.sticker(shapes::roundRect({r.w / 2 - 5, 4, 10, r.h - 10}, 5), coral, ink, 2);
        },
        false);
    // Shorter and thicker than the minute hand, 60 by 12 px against 90 by 10, which tells the two
    // apart along with the colour.
    panel(
        out, "hour_hand", 40, 140,
        [](Painter& p, Rect r) {
            p.sticker(shapes::roundRect({r.w / 2 - 6, 4, 12, r.h - 10}, 6), charcoal, ink, 2);
        },
        false);
}

} // namespace artgen
