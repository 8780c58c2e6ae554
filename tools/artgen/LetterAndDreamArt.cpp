// Chapters 5 and 7 of 小樱's diary. Chapter 5 (Images/story/chapter05): the doorbell and the
// postman's shadow at the door, 小晴's letter slid under it, the two cats reading it, the balcony's
// three flowers and the watering can, the dusty photo, and the bloomed flowers at the window.
// Chapter 7 (Images/story/chapter07): 小樱 falling asleep on the windowsill, the dream meadow
// where 小晴 waits, the dream sky behind their messages, 小晴 fading into fireflies and 小樱's
// eye opening at dawn.
#include "Art.h"
#include "ComicArt.h"
#include "Icons.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>

namespace artgen {
namespace {

using namespace palette;
using comic::Mouth;
using comic::Person;

const Color kSakuraCoat = Color::rgb(0xFFF1F2); // 小樱: a white cat with a pink nose
const Color kFriendCoat = Color::rgb(0x4A4046); // 黑豆, the black cat she lives with
const Color kDress = Color::rgb(0xF7A8B8);      // 小晴's dress
const Color kGirlHair = Color::rgb(0x6B4632);
const Color kNight = Color::rgb(0x243256), kNightLow = Color::rgb(0x46558A);
const Color kWall = Color::rgb(0xF6E7D5);

// The choice also sets the coordinates a drawing callback works in: Panel and Half callbacks get a
// rectangle of half the stated size, Full ones the stated size.
enum class Look { Panel, Half, Full };

// A picture `w` x `h` screen units. Panels are framed like a comic's squares and, like the half
// pictures, drawn at half the screen's pixels; figures are drawn at full size, for crisp lines.
void picture(AssetWriter& out, const std::string& path, int w, int h, Look look,
             const std::function<void(Painter&, Rect)>& draw) {
    // A 1000 x 900 Panel becomes a 500 x 450 canvas, and the numbers in its callback are pixels of
    // that smaller canvas. The division is on integers, so an odd size would lose a pixel.
    const int div = look == Look::Full ? 1 : 2;
    Canvas c(w / div, h / div);
    Painter p(c);
    Rect r{0, 0, float(w / div), float(h / div)};
    // The frame's background goes down before the callback and the border after it, so scenery may
    // run up to the edge and the border still lies on top.
    if (look == Look::Panel) comic::framePanel(p, w / div, h / div, cream);
    draw(p, r);
    if (look == Look::Panel) comic::frameBorder(p, w / div, h / div);
    // The density halves with the canvas, 100 for Full and 50 for the others, so 1000 / 100 and
    // 500 / 50 both give 10 and a picture keeps its size whichever look it uses.
    out.picture(path, c, {}, 100.0f / float(div));
}

// `name` is the last part of the path, so it has to be unique within the chapter's folder.
void five(AssetWriter& out, const std::string& name, int w, int h, Look look,
          const std::function<void(Painter&, Rect)>& draw) {
    picture(out, "Images/story/chapter05/" + name, w, h, look, draw);
}

void seven(AssetWriter& out, const std::string& name, int w, int h, Look look,
           const std::function<void(Painter&, Rect)>& draw) {
    picture(out, "Images/story/chapter07/" + name, w, h, look, draw);
}

void room(Painter& p, Rect r, Color wall, float floorY) {
    // The wall fills the whole rectangle and the floor is laid over it from `floorY` down, so no
    // gap can open between them. `floorY` is in canvas pixels: within 0 to 450 for a 1000 x 900
    // panel.
    p.fill(shapes::rect(r), wall);
    p.fill(shapes::rect({r.x, floorY, r.w, r.bottom() - floorY}),
           Paint::linear({0, floorY}, lightWood, {0, r.bottom()}, wood));
}

void stars(Painter& p, Rect r, int n, unsigned seed) {
    for (int i = 0; i < n; ++i) {
        // Scatters without a random generator, so a seed gives the same sky on each run; the
        // unsigned product may wrap without harm. The remainder by 997 sets x, and the quotient
        // sets y so that the two are not tied. For seed 7, star 0 has k = 1401181143, with
        // remainders 334 and then 159, which puts it 0.335 across and 0.160 down.
        unsigned k = seed * 2654435761u + unsigned(i) * 40503u;
        float x = r.x + float(k % 997) / 997.0f * r.w, y = r.y + float((k / 997) % 991) / 991.0f * r.h;
        // Outer radii cycle through 3.5, 4.5 and 5.5. The centres stay inside `r` but the tips can
        // pass its edge, so callers with a hard edge pass an inset rectangle.
        p.fill(shapes::star({x, y}, 3.5f + float(i % 3), 1.4f), snow.withAlpha(0.85f));
    }
}

void moon(Painter& p, Vec c, float r) {
    // The halo comes first so that the crescent stays crisp on top of it.
    p.fill(shapes::circle(c, r * 2.2f),
           Paint::radial(c, r * 2.2f, lemon.withAlpha(0.35f), lemon.withAlpha(0)));
    // The crescent is a disc with a smaller disc cut from its upper right. For r = 30 the cutter
    // has radius 25.5 and sits 13.5 right and 7.5 up, far enough to break through the rim and
    // leave the lower left lit.
    p.fill(
        shapes::subtract(shapes::circle(c, r), shapes::circle({c.x + r * 0.45f, c.y - r * 0.25f}, r * 0.85f)),
        lemon);
}

// A flower in a pot: a bud, or a bloom of `petal`.
void pottedFlower(Painter& p, Vec base, float s, bool bloom, Color petal) {
    // `base` is the middle of the pot's foot and all sizes scale with `s`: at s = 70 the pot is 42
    // wide and 28 high. The pot is drawn last, over the lower end of the stem.
    Rect pot{base.x - s * 0.3f, base.y - s * 0.4f, s * 0.6f, s * 0.4f};
    p.stroke(shapes::line({base.x, pot.y}, {base.x, base.y - s * 1.05f}, 1), s * 0.05f, grass);
    for (float side : {-1.0f, 1.0f})
        p.sticker(shapes::ellipse({base.x + side * s * 0.14f, base.y - s * 0.62f}, {s * 0.13f, s * 0.06f},
                                  side * 0.5f),
                  leaf, inkFor(leaf), 1.5f);
    // The head's centre is a little above the stem's tip (1.1 against 1.05 of `s`), so bud and
    // bloom both cover the end of the stem. A bud ignores `petal`.
    Vec head{base.x, base.y - s * 1.1f};
    if (bloom) {
        p.sticker(shapes::star(head, s * 0.3f, s * 0.16f, 6, s * 0.06f), petal, inkFor(petal), 2);
        p.fill(shapes::circle(head, s * 0.09f), honey);
    } else {
        p.sticker(shapes::ellipse(head, {s * 0.09f, s * 0.14f}), lighten(leaf, 0.1f), inkFor(leaf), 2);
    }
    p.sticker(shapes::polygon({pot.at(0, 0), pot.at(1, 0), pot.at(0.85f, 1), pot.at(0.15f, 1)}, 3), caramel,
              ink, 2);
}

// 小晴: a girl in a pink dress with a long brown ponytail.
void girl(Painter& p, Vec feet, float h, Mouth mouth = Mouth::Smile, Vec rightHand = {0.2f, 0.28f}) {
    Person who;
    who.feet = feet;
    who.h = h;
    who.shirt = kDress;
    who.trousers = Color::rgb(0xF4C7D0);
    who.hair = kGirlHair;
    who.mouth = mouth;
    who.rightHand = rightHand;
    // The ponytail is drawn before the figure, so head and body cover its inner side and it seems
    // to hang behind her. It spans 0.92 to 0.50 of her height above the feet.
    p.sticker(shapes::roundRect({feet.x - h * 0.2f, feet.y - h * 0.92f, h * 0.12f, h * 0.42f}, h * 0.06f),
              kGirlHair, ink, 2);
    comic::person(p, who);
}

void fireflies(Painter& p, Rect r, int n, unsigned seed, float alpha) {
    for (int i = 0; i < n; ++i) {
        // The same seeded scatter as in stars(), with other multipliers and divisors, so the
        // lights do not fall on the stars' pattern.
        unsigned k = seed * 2246822519u + unsigned(i) * 3266489917u;
        Vec c{r.x + float(k % 883) / 883.0f * r.w, r.y + float((k / 883) % 877) / 877.0f * r.h};
        // `alpha` scales glow and core together: at 0.6 the glow starts at 0.42 and the core is
        // 0.6. A glow reaches 14 pixels, so it can cross the edge of `r`.
        p.fill(shapes::circle(c, 14),
               Paint::radial(c, 14, lemon.withAlpha(0.7f * alpha), lemon.withAlpha(0)));
        p.fill(shapes::circle(c, 3.5f), snow.withAlpha(alpha));
    }
}

// --- Chapter 5 -------------------------------------------------------------------------------

void doorbellPanels(AssetWriter& out) {
    // The hall: the front door with its frosted window, 小樱 on the mat looking up.
    five(out, "p1_hall", 1000, 900, Look::Panel, [](Painter& p, Rect r) {
        room(p, r, kWall, 360);
        // The door ends at y 370, ten pixels below the floor line at 360, so it stands on the
        // floor and the mat at 372 lies just in front of it.
        Rect door{150, 70, 200, 300};
        p.sticker(shapes::roundRect(door, 10), Paint::linear(door.at(0, 0), wood, door.at(0, 1), darkWood),
                  ink, 3);
        // This local name hides the palette's colour of the same name, which is why the next line
        // spells out palette::glass.
        Rect glass{door.x + 40, door.y + 30, 120, 90};
        p.sticker(shapes::roundRect(glass, 8), lighten(palette::glass, 0.2f), ink, 2);
        p.sticker(shapes::circle(door.at(0.85f, 0.55f), 7), honey, ink, 2);
        p.sticker(shapes::roundRect({120, 372, 260, 22}, 8), Color::rgb(0xD98C7A), ink, 2);
        comic::sittingCat(p, {400, 400}, 120, kSakuraCoat);
    });
    for (auto [name, angle] :
         {std::pair{"bell", 0.0f}, std::pair{"bell_left", -0.45f}, std::pair{"bell_right", 0.45f}}) {
        // Copied into a plain variable because C++17 does not let a lambda capture a structured
        // binding. The other loops over pairs do the same.
        float a = angle;
        five(out, name, 200, 240, Look::Full, [a](Painter& p, Rect r) {
            Vec top{r.w * 0.5f, 10};
            // The bell hangs 60 pixels from the pivot, with the angle measured from straight down.
            // At 0.45 its centre is near (126, 64), and at -0.45 it mirrors to x 74.
            Vec c{top.x + std::sin(a) * 60, top.y + std::cos(a) * 60};
            p.stroke(shapes::line(top, c, 1), 4, ink);
            // Dome and rim are joined into one shape first, so the ink runs round the whole bell
            // and not between its parts.
            Shape bell = shapes::unite(shapes::circle(c, 34), shapes::roundRect({c.x - 40, c.y, 80, 26}, 8));
            p.sticker(bell, Paint::linear({0, c.y - 34}, lemon, {0, c.y + 26}, gold), ink, 3);
            p.sticker(shapes::circle({c.x, c.y + 34}, 9), honey, ink, 2);
            // Ringing arcs appear on the side the bell has swung to, the second 1.6 times as far
            // out. Comparing with exact zero works because the angle comes straight from the table
            // above.
            if (a != 0)
                for (float k : {1.0f, 1.6f})
                    p.stroke(shapes::curve({c.x + (a > 0 ? 44 : -44) * k, c.y - 20},
                                           {c.x + (a > 0 ? 54 : -54) * k, c.y},
                                           {c.x + (a > 0 ? 44 : -44) * k, c.y + 20}, 1),
                             3, coral);
        });
    }
    // The postman's shadow passing behind the frosted glass: a cap and a bag.
    five(out, "shadow", 160, 200, Look::Full, [](Painter& p, Rect) {
        // Plain fills of a see-through colour, without the ink outline other figures have, let
        // what lies behind show through and read as a shadow.
        Color s = Color::rgb(0x5B6A86).withAlpha(0.75f);
        p.fill(shapes::circle({80, 60}, 30), s);
        p.fill(shapes::roundRect({46, 24, 68, 22}, 8), s);
        p.fill(shapes::roundRect({40, 86, 80, 110}, 24), s);
        p.fill(shapes::roundRect({100, 110, 44, 40}, 8), s);
    });
}

void letterPanels(AssetWriter& out) {
    // The floor scene holds neither letter nor cat; those are pictures of their own, so they can
    // be placed and moved over it.
    five(out, "p2_floor", 1000, 900, Look::Panel, [](Painter& p, Rect r) {
        room(p, r, kWall, 240);
        p.sticker(shapes::rect({120, 40, 260, 210}), Paint::linear({0, 40}, wood, {0, 250}, darkWood), ink,
                  3);
        // The dark strip is painted after the door and covers its lower edge at y 250, which makes
        // the gap the letter comes through.
        p.fill(shapes::rect({120, 244, 260, 8}), charcoal.withAlpha(0.6f));
    });
    five(out, "envelope", 240, 160, Look::Full, [](Painter& p, Rect r) {
        Rect e = r.inset(10);
        p.softShadow(shapes::rect(e), {0, 4}, 6, palette::shadow);
        p.sticker(shapes::roundRect(e, 6), paper, ink, 3);
        // The flap's point is at (120, 87), and the heart, centred at (120, 94) and drawn later,
        // covers it like a seal.
        p.stroke(shapes::polyline({e.at(0, 0), e.at(0.5f, 0.55f), e.at(1, 0)}, 1), 3, ink.withAlpha(0.7f));
        p.sticker(shapes::heart(e.at(0.5f, 0.6f), 14), rose, ink, 2);
    });
    five(out, "sakura_surprised", 300, 300, Look::Full, [](Painter& p, Rect) {
        comic::sittingCat(p, {150, 280}, 220, kSakuraCoat);
        p.fill(shapes::roundRect({226, 20, 16, 60}, 8), coral);
        p.fill(shapes::circle({234, 96}, 9), coral);
    });
    five(out, "sakura_sniff", 300, 300, Look::Full, [](Painter& p, Rect) {
        comic::walkingCat(p, {150, 270}, 240, kSakuraCoat, false);
        p.sticker(shapes::heart({236, 50}, 22), pink, ink, 2);
    });
    five(out, "p3_reading", 1000, 900, Look::Panel, [](Painter& p, Rect r) {
        room(p, r, kWall, 300);
        p.sticker(shapes::roundRect({150, 300, 200, 120}, 6), paper, ink, 3);
        // Five lines of writing, at y 320, 338, 356, 374 and 392, all inside the sheet that ends
        // at 420.
        for (float y = 320; y < 400; y += 18)
            p.fill(shapes::rect({170, y, 160, 4}), stone);
    });
    for (auto [name, happy] : {std::pair{"cats_puzzled", false}, std::pair{"cats_happy", true}}) {
        bool h = happy;
        five(out, name, 800, 420, Look::Full, [h](Painter& p, Rect) {
            // The last argument is the one that nightPanels fills with `eyesClosed`, so the happy
            // cats sit with their eyes shut.
            comic::sittingCat(p, {130, 400}, 200, kSakuraCoat, h);
            comic::sittingCat(p, {670, 400}, 190, kFriendCoat, h);
            if (h) {
                p.sticker(shapes::heart({130, 70}, 26), rose, ink, 2);
                p.sticker(shapes::heart({670, 80}, 24), rose, ink, 2);
            } else {
                // The two values are the cats' own x positions, so each mark sits 60 pixels to the
                // right of its cat. Move the cats and these must follow.
                for (float x : {130.0f, 670.0f}) {
                    p.sticker(shapes::circle({x + 60, 60}, 22), snow, ink, 2);
                    p.fill(shapes::roundRect({x + 55, 44, 10, 22}, 4), ink);
                }
            }
        });
    }
    // The dots that run out after the letter's last line.
    five(out, "ellipses", 300, 60, Look::Full, [](Painter& p, Rect) {
        for (int i = 0; i < 6; ++i)
            p.fill(shapes::circle({20.0f + i * 24, 15}, 6), ink);
    });
}

void wateringPanels(AssetWriter& out) {
    five(out, "p4_balcony", 1000, 900, Look::Panel, [](Painter& p, Rect r) {
        p.fill(shapes::rect(r), Paint::linear({0, 0}, lighten(sky, 0.25f), {0, r.h}, cream));
        p.fill(shapes::circle({420, 80}, 40), lemon);
        p.fill(shapes::rect({0, 330, r.w, r.h - 330}),
               Paint::linear({0, 330}, stone, {0, r.h}, darken(stone, 0.1f)));
        // Twelve bars, from x 20 to 460. They start under the rail and end 4 pixels below the
        // floor's edge; the rail, drawn last, hides their tops.
        for (float x = 20; x < r.w; x += 40)
            p.fill(shapes::rect({x, 250, 8, 84}), steel);
        p.sticker(shapes::roundRect({0, 240, r.w, 14}, 6), steel, ink, 2);
    });
    // The order fixes which colour pot_bloom_1 to pot_bloom_3 get. The window panel in photoAndEnd
    // repeats this list, so keep the two the same or the flowers change colour between scenes.
    const std::array<Color, 3> petals{rose, lemon, lavender};
    // One bud picture can serve all three pots, since the petal colour passed here is not used
    // until a flower blooms.
    five(out, "pot_bud", 240, 320, Look::Full, [](Painter& p, Rect) {
        pottedFlower(p, {120, 310}, 230, false, pink);
    });
    for (int i = 0; i < 3; ++i) {
        Color petal = petals[size_t(i)];
        five(out, "pot_bloom_" + std::to_string(i + 1), 240, 320, Look::Full, [petal](Painter& p, Rect) {
            pottedFlower(p, {120, 310}, 230, true, petal);
        });
    }
    for (auto [name, tilt] : {std::pair{"can_idle", 0.0f}, std::pair{"can_pour", -0.5f}}) {
        float t = tilt;
        five(out, name, 300, 240, Look::Full, [t](Painter& p, Rect) {
            Vec c{150, 130};
            // Rotates a point about `c` by `t`. At t = 0 the cosine is 1 and the sine 0, so points
            // come back unchanged and both pictures share one set of corners. A new part of the
            // can must go through it as well, or it stays behind when the can tilts.
            auto turn = [&](Vec v) {
                float dx = v.x - c.x, dy = v.y - c.y;
                return Vec{c.x + dx * std::cos(t) - dy * std::sin(t),
                           c.y + dx * std::sin(t) + dy * std::cos(t)};
            };
            p.sticker(
                shapes::polygon({turn({96, 160}), turn({204, 160}), turn({214, 80}), turn({86, 80})}, 8),
                teal, ink, 3);
            p.sticker(shapes::line(turn({200, 110}), turn({280, 60}), 14), teal, ink, 3);
            p.stroke(shapes::curve(turn({100, 80}), turn({150, 20}), turn({200, 80}), 1), 8,
                     darken(teal, 0.2f));
            if (t != 0)
                for (int i = 0; i < 4; ++i)
                    p.fill(shapes::ellipse({40.0f + i * 14, 140.0f + i * 22}, {4, 8}), blue);
        });
    }
}

void photoAndEnd(AssetWriter& out) {
    // The photo under the dust: 小晴 hugging 小樱 under the blossoming tree.
    five(out, "photo", 700, 560, Look::Half, [](Painter& p, Rect r) {
        // This is a Half picture, so the scene is laid out on 350 x 280 pixels.
        p.fill(shapes::rect(r), Paint::linear({0, 0}, lighten(sky, 0.3f), {0, r.h}, blush));
        // The centre lies below the picture's bottom edge and the half-width of 260 passes both
        // sides, so only a gentle hilltop shows, highest at y 240.
        p.fill(shapes::ellipse({175, 300}, {260, 60}), lighten(grass, 0.2f));
        p.fill(shapes::rect({60, 80, 22, 200}), cocoa);
        for (auto [x, y, rad] : {std::tuple{70.0f, 70.0f, 60.0f}, std::tuple{30.0f, 110.0f, 40.0f},
                                 std::tuple{110.0f, 110.0f, 44.0f}})
            p.fill(shapes::circle({x, y}, rad), pink);
        // The remainders spread the petals in a fixed pattern that looks loose: number 7 gets 371
        // % 320 = 51 and 259 % 200 = 59, so it falls at (71, 99).
        for (int i = 0; i < 14; ++i)
            p.fill(shapes::circle({20.0f + float((i * 53) % 320), 40.0f + float((i * 37) % 200)}, 4), blush);
        // The girl goes first and the cat over her, so the cat appears held in front of her dress.
        girl(p, {210, 270}, 220, Mouth::Smile, {-0.05f, 0.3f});
        comic::sittingCat(p, {220, 268}, 80, kSakuraCoat);
        p.stroke(shapes::roundRect(r.inset(3), 6), 6, snow);
    });
    five(out, "frame", 800, 660, Look::Full, [](Painter& p, Rect r) {
        // The opening is the 800 x 660 picture less 50 on each side, which is exactly the photo's
        // 700 x 560. Resize one and the other must follow. The 6 pixel margin outside leaves room
        // for ink and shadow.
        Shape frame = shapes::subtract(shapes::roundRect(r.inset(6), 16), shapes::rect(r.inset(50)));
        p.softShadow(frame, {0, 6}, 10, palette::shadow);
        p.sticker(frame, Paint::linear(r.at(0, 0), wood, r.at(1, 1), darkWood), ink, 3);
    });
    // The cabinet the photo stands on, against the living-room wall.
    five(out, "p5_shelf", 1000, 900, Look::Panel, [](Painter& p, Rect r) {
        room(p, r, kWall, 380);
        p.sticker(shapes::roundRect({60, 340, 380, 60}, 8), Paint::linear({0, 340}, wood, {0, 400}, darkWood),
                  ink, 3);
        // The legs start 2 pixels above the cabinet's lower edge at 400, so no wall shows between
        // them.
        for (float x : {90.0f, 400.0f})
            p.sticker(shapes::rect({x, 398, 14, 40}), darkWood, ink, 2);
        p.stroke(shapes::roundRect({30, 30, 440, 290}, 12), 2, darken(kWall, 0.08f));
    });
    five(out, "p6_window", 1000, 900, Look::Panel, [](Painter& p, Rect r) {
        room(p, r, kWall, 320);
        Rect win{90, 50, 320, 230};
        p.sticker(shapes::roundRect(win, 10),
                  Paint::linear(win.at(0, 0), lighten(sky, 0.2f), win.at(0, 1), cream), ink, 3);
        p.fill(shapes::rect({win.center().x - 2, win.y, 4, win.h}), ink.withAlpha(0.7f));
        // The sill is drawn before the flowers and the cat, whose feet at y 272 and 268 fall at
        // its upper edge, so they stand on it. Pots 42 wide at steps of 70 leave 28 pixels between
        // them.
        p.sticker(shapes::roundRect({70, 270, 360, 20}, 6), lightWood, ink, 2);
        const std::array<Color, 3> petals{rose, lemon, lavender};
        for (int i = 0; i < 3; ++i)
            pottedFlower(p, {130.0f + i * 70, 272}, 70, true, petals[size_t(i)]);
        comic::sittingCat(p, {360, 268}, 90, kSakuraCoat);
    });
}

// --- Chapter 7 -------------------------------------------------------------------------------

void nightPanels(AssetWriter& out) {
    seven(out, "p0_night", 1000, 900, Look::Panel, [](Painter& p, Rect r) {
        room(p, r, Color::rgb(0x4E5680), 360);
        Rect win{100, 50, 300, 240};
        p.sticker(shapes::roundRect(win, 10), Paint::linear(win.at(0, 0), kNight, win.at(0, 1), kNightLow),
                  ink, 3);
        // The inset of 10 is more than the largest star's 5.5, so no tip pokes out over the window
        // frame.
        stars(p, win.inset(10), 16, 7);
        // The halo's radius is 66, so around (320, 120) it reaches x 386 and y 54 and stays inside
        // the pane, which ends at x 400 and starts at y 50. Nothing clips it, so a bigger or
        // shifted moon would glow on the wall.
        moon(p, {win.x + 220, win.y + 70}, 30);
        p.fill(shapes::rect({win.center().x - 2, win.y, 4, win.h}), ink.withAlpha(0.7f));
        p.sticker(shapes::roundRect({80, 288, 340, 20}, 6), lightWood, ink, 2);
    });
    // Named flags keep the table below readable, and a whole Pose can be captured by the lambda
    // without a copy under another name.
    struct Pose {
        const char* name;
        bool eyesClosed;
        bool zzz;
    };
    // Drowsy and asleep share the same closed eyes; only the three growing bubbles tell them
    // apart. The last one, at (278, 22) with radius 14, still fits the canvas.
    for (Pose look : {Pose{"sakura_awake", false, false}, Pose{"sakura_drowsy", true, false},
                      Pose{"sakura_asleep", true, true}}) {
        seven(out, look.name, 320, 320, Look::Full, [look](Painter& p, Rect) {
            comic::sittingCat(p, {160, 300}, 240, kSakuraCoat, look.eyesClosed);
            if (look.zzz)
                for (int i = 0; i < 3; ++i)
                    p.sticker(shapes::circle({230.0f + i * 24, 70.0f - i * 24}, 8.0f + i * 3),
                              snow.withAlpha(0.9f), sky, 2);
        });
    }
}

void dreamPanels(AssetWriter& out) {
    seven(out, "p1_meadow", 1000, 900, Look::Panel, [](Painter& p, Rect r) {
        comic::sky(p, r, Color::rgb(0x6F6FC9), Color::rgb(0xF5C6E0));
        stars(p, {0, 0, r.w, 200}, 24, 11);
        // The hill covers any stars low in the sky. Even at the picture's sides it rises to about
        // y 317, while the highest blossoms reach 322, so all of them lie on grass.
        p.fill(shapes::ellipse({250, 470}, {420, 190}), lighten(leaf, 0.25f));
        for (int i = 0; i < 30; ++i) {
            // Cycles through pink, lemon and snow by the remainder of i.
            Color petal = i % 3 == 0 ? pink : i % 3 == 1 ? lemon : snow;
            p.fill(shapes::star({12.0f + float((i * 71) % 480), 330.0f + float((i * 29) % 110)}, 8, 4, 5, 2),
                   petal);
        }
        // Smaller and higher up than the cat at y 420, she reads as standing further away; both
        // are drawn after the blossoms so that none cover them.
        girl(p, {360, 330}, 140, Mouth::Smile, {0.22f, -0.1f});
        comic::sittingCat(p, {110, 420}, 110, kSakuraCoat);
    });
    // Drawn on 540 x 960 pixels, with the fireflies dimmed to 0.6.
    seven(out, "dream_sky", 1080, 1920, Look::Half, [](Painter& p, Rect r) {
        comic::sky(p, r, Color::rgb(0x5D64B8), Color::rgb(0xE8B8D8));
        stars(p, r, 60, 23);
        fireflies(p, r, 10, 5, 0.6f);
    });
    for (auto [name, alpha] : {std::pair{"girl", 1.0f}, std::pair{"girl_faint", 0.45f}}) {
        float a = alpha;
        seven(out, name, 400, 560, Look::Full, [a](Painter& p, Rect r) {
            girl(p, {200, 540}, 500, Mouth::Smile, {0.22f, -0.12f});
            // The finished figure is thinned out in one go, by 0.55 for the faint picture;
            // painting her parts see-through would let the hair show through the dress. The
            // fireflies must come after the erasing, or they would fade too.
            if (a < 1) {
                p.erase(shapes::rect(r), 1 - a); // she fades into the fireflies
                fireflies(p, r, 16, 3, 1);
            }
        });
    }
    // The same size as the two girl pictures, so it can be laid exactly over them.
    seven(out, "fireflies", 400, 560, Look::Full, [](Painter& p, Rect r) { fireflies(p, r, 18, 9, 1); });
    for (auto [name, open] : {std::pair{"eye_open", 1.0f}, std::pair{"eye_half", 0.35f}}) {
        float o = open;
        seven(out, name, 600, 360, Look::Full, [o](Painter& p, Rect r) {
            Vec c = r.center();
            // The half-height is 74 when open and 28.5 at 0.35; the added 4 would keep a thin slit
            // even at zero.
            Shape eye = shapes::ellipse(c, {120, 70 * o + 4});
            p.sticker(eye, snow, ink, 4);
            // Iris and pupil keep their full size and are cut by the eye's outline, so a half-open
            // lid covers them instead of squashing them.
            p.fill(shapes::intersect(eye, shapes::ellipse(c, {48, 62})),
                   Paint::radial(c, 60, Color::rgb(0x9BD5F0), Color::rgb(0x3C7FB8)));
            p.fill(shapes::intersect(eye, shapes::ellipse(c, {10, 48})), ink);
            // The glint sinks with the lid: at 0.35 it sits 6.3 above the centre and reaches 15.3,
            // still inside the opening.
            p.fill(shapes::circle({c.x + 18, c.y - 18 * o}, 9), snow);
            p.stroke(shapes::curve({c.x - 130, c.y - 70 * o}, {c.x, c.y - 120 * o - 10},
                                   {c.x + 130, c.y - 70 * o}, 1),
                     5, ink);
        });
    }
    seven(out, "p_dawn", 1000, 900, Look::Panel, [](Painter& p, Rect r) {
        room(p, r, kWall, 360);
        // Window, sill and floor line repeat the numbers of p0_night, so dawn shows the same room
        // as the night before. Change both panels together.
        Rect win{100, 50, 300, 240};
        p.sticker(shapes::roundRect(win, 10),
                  Paint::linear(win.at(0, 0), lighten(coral, 0.35f), win.at(0, 1), lemon), ink, 3);
        // The sun's centre is at y 285, almost at the window's foot, and cutting it to the pane
        // leaves just its upper half, with nothing spilling onto sill or wall.
        p.fill(shapes::intersect(shapes::circle(win.at(0.5f, 0.98f), 60), shapes::rect(win.inset(4))), honey);
        p.fill(shapes::rect({win.center().x - 2, win.y, 4, win.h}), ink.withAlpha(0.7f));
        p.sticker(shapes::roundRect({80, 288, 340, 20}, 6), lightWood, ink, 2);
    });
}

} // namespace

void drawLetterAndDreamArt(AssetWriter& out) {
    // Each picture is drawn on a canvas of its own, so these calls do not depend on one another
    // and their order does not change what is drawn.
    doorbellPanels(out);
    letterPanels(out);
    wateringPanels(out);
    photoAndEnd(out);
    nightPanels(out);
    dreamPanels(out);
}

} // namespace artgen
