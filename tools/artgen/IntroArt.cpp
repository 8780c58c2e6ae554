// The introductory story's comic panels (Images/story/intro): the office tower at night, the
// worker's desk, the job mails, the kitchen and the dumplings, mum's chat on the phone, falling
// asleep and grandpa's message, packing, the train, the path and the cat house.
#include "Art.h"
#include "ComicArt.h"
#include "Icons.h"

#include <functional>
#include <string>

namespace artgen {
namespace {

using namespace palette;
using comic::Mouth;
using comic::Person;

// The night gradient serves both the city panels and nightWindow, so the sky outdoors and the sky
// seen from a room keep the same colours.
constexpr Color kNightTop = Color::rgb(0x1E2A44);
constexpr Color kNightBottom = Color::rgb(0x3D4E78);
// Colours both the lit windows that tower() draws and the lower end of the window_lit gradient,
// which keeps near and far windows matching.
constexpr Color kWindowLight = Color::rgb(0xFFE08A);
constexpr Color kWall = Color::rgb(0xF4E6D4);
// Worn by the worker in the office pictures and used again for the packed shirt in item_shirt, so
// the reader recognises it in the suitcase.
constexpr Color kShirt = Color::rgb(0x8FB8E8);

// A panel `w` x `h` screen units, drawn at half size inside its comic frame.
void panel(AssetWriter& out, const std::string& name, int w, int h,
           const std::function<void(Painter&, Rect)>& draw) {
    // Sizes are halved with integer division, so pass even numbers: 1000 x 900 gives a 500 x 450
    // canvas. The coordinates inside the draw functions are in these halved units, not in screen
    // units.
    Canvas c(w / 2, h / 2);
    Painter p(c);
    Rect r{0, 0, float(w / 2), float(h / 2)};
    // The order matters here: the frame's ground first, then the scene, then the border. Scenes
    // paint right up to and past the edges, and the border has to lie on top of them.
    comic::framePanel(p, w / 2, h / 2, cream);
    draw(p, r);
    comic::frameBorder(p, w / 2, h / 2);
    // The name is a bare file stem; the story folder is added here. The scale passed along is the
    // same one figure() uses, so loose pictures and panels share one unit.
    out.picture("Images/story/intro/" + name, c, {}, comic::kPanelPixelsPerUnit);
}

// A loose picture (no frame) `w` x `h` screen units, drawn at half size.
void figure(AssetWriter& out, const std::string& name, int w, int h,
            const std::function<void(Painter&, Rect)>& draw) {
    // Nothing is painted behind the drawing, so a figure can lie over a panel. Half a figure's
    // size is its size in panel units: window_lit at 176 x 168 becomes 88 x 84, exactly one window
    // of the p02 facade.
    Canvas c(w / 2, h / 2);
    Painter p(c);
    draw(p, {0, 0, float(w / 2), float(h / 2)});
    out.picture("Images/story/intro/" + name, c, {}, comic::kPanelPixelsPerUnit);
}

// `r` is the radius of the disc alone; the halo reaches 2.2 times as far and fades to nothing, so
// leave room for it. For r = 26 it extends 57 units from the centre.
void moon(Painter& p, Vec c, float r) {
    p.fill(shapes::circle(c, r * 2.2f),
           Paint::radial(c, r * 2.2f, lemon.withAlpha(0.35f), lemon.withAlpha(0)));
    // The crescent is a disc with a slightly smaller disc cut out of its upper right. Cutting the
    // shape, instead of painting a dark disc over it, lets the halo and the sky gradient show
    // through the gap.
    p.fill(
        shapes::subtract(shapes::circle(c, r), shapes::circle({c.x + r * 0.45f, c.y - r * 0.25f}, r * 0.85f)),
        lemon);
}

// Scatters `n` stars without a random generator: the same seed and rectangle give the same sky on
// each run, so the pictures come out identical when they are drawn again.
void stars(Painter& p, Rect r, int n, unsigned seed) {
    for (int i = 0; i < n; ++i) {
        // Unsigned arithmetic wraps around by definition, which the mixing relies on; signed
        // integers would overflow here. With 32 bits, seed 3 and i = 0 give k = 3668339987.
        unsigned k = seed * 2654435761u + unsigned(i) * 40503u;
        // The remainder by 997 places x, and the quotient, reduced by 991, places y, so the two do
        // not move in step. For the k above they are 121 / 997 and 786 / 991: about 12% across and
        // 79% down.
        float x = r.x + float(k % 997) / 997.0f * r.w, y = r.y + float((k / 997) % 991) / 991.0f * r.h;
        p.fill(shapes::star({x, y}, 4, 1.6f), snow.withAlpha(0.8f));
    }
}

// A tower with rows of windows; `lit` decides which windows glow.
void tower(Painter& p, Rect t, int cols, int rows, const std::function<bool(int, int)>& lit) {
    // The callback receives the column first and then the row, both counted from zero at the top
    // left.
    p.sticker(shapes::rect(t),
              Paint::linear(t.at(0, 0), Color::rgb(0x56607E), t.at(1, 0), Color::rgb(0x3E4762)), ink, 2);
    // A row is as high as the tower allows, but at most 1.1 times the column width, so that few
    // rows in a high tower do not give stretched windows. For 90 x 260 with 3 columns and 12 rows,
    // the column is 30 wide and the row 21.7 high, below the cap of 33.
    float cw = t.w / float(cols), rh = std::min(t.h / float(rows), cw * 1.1f);
    // The height test is strict: a row is drawn only while its lower edge lies above the tower's
    // foot, and a row that ends exactly on the foot is left out.
    for (int y = 0; y < rows && (y + 1) * rh < t.h; ++y)
        for (int x = 0; x < cols; ++x) {
            // The glass takes the middle 60% of its cell, which leaves 20% of wall on each side
            // and 40% between neighbours.
            Rect wdw{t.x + x * cw + cw * 0.2f, t.y + y * rh + rh * 0.2f, cw * 0.6f, rh * 0.6f};
            p.fill(shapes::rect(wdw), lit(x, y) ? kWindowLight : Color::rgb(0x2A3148));
        }
}

// `top` is the desktop alone; the legs hang 90 units below it. They are painted first so that the
// desktop covers the joints. In a low picture the legs simply run off the lower edge.
void desk(Painter& p, Rect top) {
    p.sticker(shapes::rect({top.x + 10, top.y + top.h, 14, 90}), darkWood, ink, 2);
    p.sticker(shapes::rect({top.right() - 24, top.y + top.h, 14, 90}), darkWood, ink, 2);
    p.sticker(shapes::roundRect(top, 4), Paint::linear(top.at(0, 0), lightWood, top.at(0, 1), wood), ink, 2);
}

// `base` is the middle of the stand's foot, so pass the y of the desktop. For w = 150 the screen
// is 90 high and ends 18 above the base, while the stand is 21 high, so 3 units of it are tucked
// behind the screen.
void monitor(Painter& p, Vec base, float w, bool glowing) {
    Rect screen{base.x - w / 2, base.y - w * 0.72f, w, w * 0.6f};
    p.sticker(shapes::rect({base.x - 6, base.y - w * 0.14f, 12, w * 0.14f}), steel, ink, 2);
    p.sticker(shapes::roundRect(screen, 5), charcoal, ink, 2);
    p.fill(shapes::rect(screen.inset(6)), glowing ? Color::rgb(0xBFE3FF) : Color::rgb(0x2F3850));
    // Lines of text are suggested by bars of alternating length, 0.7 and 0.6 of the screen's
    // width: 105 and 90 units on a screen 150 wide.
    if (glowing)
        for (int i = 0; i < 4; ++i)
            p.fill(shapes::rect(
                       {screen.x + 14, screen.y + 14 + i * 14.0f, screen.w * (0.7f - 0.1f * (i % 2)), 5}),
                   blue.withAlpha(0.5f));
}

void nightWindow(Painter& p, Rect r) {
    p.sticker(shapes::roundRect(r, 6), Paint::linear(r.at(0, 0), kNightTop, r.at(0, 1), kNightBottom), ink,
              3);
    // The seed comes from the window's position, so windows in different places get different
    // stars, while rooms that place theirs at the same corner repeat the pattern. At (40, 40) the
    // seed is 80, at (300, 40) it is 340. The inset keeps the star centres off the frame.
    stars(p, r.inset(8), 6, unsigned(r.x + r.y));
    moon(p, r.at(0.75f, 0.3f), r.w * 0.08f);
    // The bar comes last so that it crosses the stars and the moon, which puts them behind the
    // glass.
    p.fill(shapes::rect({r.center().x - 2, r.y, 4, r.h}), ink.withAlpha(0.6f));
}

// `floorY` is a y coordinate in the picture, not a fraction of its height. The wall fills the
// whole rectangle first and the floor is laid over its lower part.
void room(Painter& p, Rect r, Color wall, float floorY) {
    p.fill(shapes::rect(r), wall);
    p.fill(shapes::rect({r.x, floorY, r.w, r.bottom() - floorY}),
           Paint::linear({0, floorY}, lightWood, {0, r.bottom()}, wood));
    // The skirting starts 4 units above the floor line and ends 2 below it, so it hides the seam
    // between wall and floor.
    p.fill(shapes::rect({r.x, floorY - 4, r.w, 6}), darken(wall, 0.2f));
}

// The parts are placed as fractions of `r`, which lets one function draw the distant house in p13
// and the large one in p16. Outlines, corner radii and the paw keep their fixed size.
void catHouseFront(Painter& p, Rect r) {
    Rect walls = r.sub(0.08f, 0.42f, 0.84f, 0.58f);
    // The eaves stick out 2% beyond `r` on both sides. The roof reaches down to 0.46 while the
    // walls begin at 0.42, so the roof, painted later, covers the top of the walls without a gap.
    Shape roof = shapes::polygon({r.at(-0.02f, 0.46f), r.at(0.5f, 0.02f), r.at(1.02f, 0.46f)}, 6);
    p.softShadow(shapes::rect(walls), {0, 6}, 10, palette::shadow);
    p.sticker(shapes::roundRect(walls, 6), Paint::linear(walls.at(0, 0), peach, walls.at(0, 1), apricot), ink,
              3);
    p.sticker(roof, Paint::linear(r.at(0, 0), coral, r.at(0, 0.46f), berry), ink, 3);
    p.fill(pawShape({r.at(0.5f, 0.22f).x - 14, r.at(0.5f, 0.22f).y - 12, 28, 26}), cream);
    // Windows 0.18 wide at 0.16 and 0.66 leave the same 0.16 of wall at either end (1 - 0.66 -
    // 0.18), with the door between them.
    for (float fx : {0.16f, 0.66f}) {
        Rect win = walls.sub(fx, 0.16f, 0.18f, 0.3f);
        p.sticker(shapes::roundRect(win, 4), Paint::linear(win.at(0, 0), lemon, win.at(0, 1), honey), ink, 2);
    }
    // The arched door is a rectangle for the lower 70% and a circle as wide as the door, centred
    // where that rectangle starts. Uniting them first gives one outline with no line across the
    // arch.
    Rect door = walls.sub(0.4f, 0.46f, 0.2f, 0.54f);
    p.sticker(shapes::unite(shapes::rect(door.sub(0, 0.3f, 1, 0.7f)),
                            shapes::circle(door.at(0.5f, 0.3f), door.w * 0.5f)),
              Paint::linear(door.at(0, 0), wood, door.at(0, 1), darkWood), ink, 3);
}

// `y` is roughly the skyline: the left hill peaks 30 above it and the right one 10 above. The flat
// ground starts 40 below it and hides the lower halves of both ellipses, so it has to be painted
// last.
void hills(Painter& p, Rect r, float y) {
    p.fill(shapes::ellipse({r.x + r.w * 0.25f, y + 60}, {r.w * 0.45f, 90}), lighten(leaf, 0.15f));
    p.fill(shapes::ellipse({r.x + r.w * 0.8f, y + 70}, {r.w * 0.4f, 80}), lighten(grass, 0.25f));
    p.fill(shapes::rect({r.x, y + 40, r.w, r.bottom() - y - 40}),
           Paint::linear({0, y + 40}, leaf, {0, r.bottom()}, grass));
}

void flowers(Painter& p, Rect r, int n, float y) {
    for (int i = 0; i < n; ++i) {
        // Spreads the flowers evenly between margins of 20 units. Nine flowers on a width of 500
        // stand 460 / 8 = 57.5 apart, from x = 20 to 480. The max() avoids a division by zero for
        // one flower, which then stands at the left margin.
        float x = r.x + 20 + i * (r.w - 40) / float(std::max(1, n - 1));
        // Height and colour both follow i % 3, so the pink flowers form the upper row, the yellow
        // ones stand 10 lower and the lavender ones 20 lower.
        float yy = y + (i % 3) * 10.0f;
        Color petal = i % 3 == 0 ? pink : i % 3 == 1 ? lemon : lavender;
        for (int k = 0; k < 5; ++k) {
            // 1.2566 radians is a fifth of a full turn, which places the five petals evenly around
            // the centre.
            float a = k * 1.2566f;
            p.fill(shapes::circle({x + 6 * std::cos(a), yy + 6 * std::sin(a)}, 4.5f), petal);
        }
        p.fill(shapes::circle({x, yy}, 3.5f), honey);
    }
}

// --- panels

void officePanels(AssetWriter& out) {
    panel(out, "p01_city", 1000, 900, [](Painter& p, Rect r) {
        comic::sky(p, r, kNightTop, kNightBottom);
        stars(p, r.sub(0, 0, 1, 0.5f), 26, 3);
        moon(p, r.at(0.82f, 0.16f), 26);
        // All three towers end at y = 460, below the panel's height of 450, so no lower edge
        // shows. This first one stays completely dark.
        tower(p, {30, 200, 90, 260}, 3, 12, [](int, int) { return false; });
        tower(p, {360, 170, 110, 290}, 3, 12, [](int x, int y) { return (x + y) % 5 == 0; });
        // Rows count from zero, so y == 3 lights the whole fourth floor from the top, the one
        // fully lit floor in the city. The tower before it has lights scattered by (x + y) % 5
        // instead.
        tower(p, {170, 90, 160, 370}, 4, 14, [](int, int y) { return y == 3; });
        // The street is painted after the towers so that it covers their feet from y = 420 down.
        p.fill(shapes::rect({0, 420, r.w, 30}), Color::rgb(0x2A3148));
    });
    panel(out, "p02_building", 1000, 900, [](Painter& p, Rect r) {
        comic::sky(p, r, kNightTop, kNightBottom);
        stars(p, r, 14, 5);
        // The facade close up: three rows of three windows (the lit ones are pictures on top).
        Rect facade{70, 40, 360, 420};
        p.sticker(shapes::rect(facade),
                  Paint::linear(facade.at(0, 0), Color::rgb(0x5C6686), facade.at(1, 0), Color::rgb(0x444C68)),
                  ink, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                // A step of 112 leaves 24 units between windows 88 wide, the same as the margins:
                // 24 + 3 * 112 is the facade's 360. The top left corners fall at x = 94, 206, 318
                // and y = 80, 200, 320. Change the window size here and window_lit has to follow.
                Rect w{facade.x + 24 + x * 112.0f, facade.y + 40 + y * 120.0f, 88, 84};
                p.sticker(shapes::rect(w), Color::rgb(0x263049), ink, 2);
                p.fill(shapes::rect({w.center().x - 1.5f, w.y, 3, w.h}), ink.withAlpha(0.6f));
            }
    });
    figure(out, "window_lit", 176, 168, [](Painter& p, Rect r) {
        // Keeps the outline inside the canvas; drawn right at the edge, its outer half would be
        // cut off.
        Rect w = r.inset(2);
        p.sticker(shapes::rect(w), Paint::linear(w.at(0, 0), Color::rgb(0xFFF1B8), w.at(0, 1), kWindowLight),
                  ink, 2);
        // A desk lamp and a monitor still on behind the glass.
        p.fill(shapes::rect({w.x + 12, w.y + 50, 30, 22}), Color::rgb(0x6C7AA0));
        p.fill(
            shapes::polygon(
                {{w.x + 56, w.y + 40}, {w.x + 72, w.y + 40}, {w.x + 78, w.y + 54}, {w.x + 50, w.y + 54}}, 1),
            coral);
        // The bar has the same width and central position as on the dark facade windows, so it
        // does not jump when the lit picture is laid over one of them.
        p.fill(shapes::rect({w.center().x - 1.5f, w.y, 3, w.h}), ink.withAlpha(0.6f));
    });
    panel(out, "p03_desk", 1000, 900, [](Painter& p, Rect r) {
        room(p, r, Color::rgb(0xC9D3E6), 360);
        nightWindow(p, {300, 40, 160, 150});
        // This first desk lies behind the monitor, the cups and the worker. Whatever stands on it
        // has its foot at y = 300, the upper edge of the desktop.
        desk(p, {40, 300, 420, 22});
        monitor(p, {330, 300}, 150, true);
        for (float x : {90.0f, 130.0f}) {
            p.sticker(shapes::roundRect({x, 266, 26, 34}, 4), snow, ink, 2);
            p.fill(shapes::rect({x + 4, 270, 18, 8}), cocoa);
        }
        Person worker;
        worker.feet = {200, 330};
        worker.h = 190;
        worker.shirt = kShirt;
        worker.seated = true;
        worker.tie = true;
        worker.mouth = Mouth::Sad;
        // Hands are offsets in body heights, with y growing downwards, from a point 0.62 of the
        // height above the feet, as atTable reckons them. Here that point is at y = 330 - 118 =
        // 212, so the left hand ends near (190, 275), just above the desk.
        worker.leftHand = {-0.05f, 0.33f};
        worker.rightHand = {0.35f, 0.32f};
        comic::person(p, worker);
        // The desk is painted again over the worker so that it hides the lap. The rectangle must
        // equal the one above, or two desktops would show; the monitor and cups survive because
        // they end where it begins.
        desk(p, {40, 300, 420, 22});
    });
    panel(out, "p04_laptop", 1000, 900, [](Painter& p, Rect r) {
        room(p, r, Color::rgb(0xC9D3E6), 380);
        desk(p, {20, 350, 460, 24});
        // The laptop: its screen (x 90..410, y 60..290 in this picture) holds the mails.
        p.sticker(shapes::roundRect({70, 40, 360, 270}, 14), charcoal, ink, 3);
        // Drawn 2 units larger on each side than the area given above, so mails that fill that
        // area still have a thin rim of screen around them.
        p.fill(shapes::rect({88, 58, 324, 234}), Color::rgb(0xEAF4FF));
        // The keyboard part is wider at the front (20 to 480) than at the back (40 to 460), which
        // makes it appear to lie flat.
        p.sticker(shapes::polygon({{40, 330}, {460, 330}, {480, 352}, {20, 352}}, 3), steel, ink, 3);
    });
    figure(out, "offer", 600, 420, [](Painter& p, Rect r) {
        Shape card = shapes::roundRect(r.inset(4), 14);
        p.sticker(card, snow, ink, 2);
        // Intersecting with the card gives the header strip the card's rounded upper corners; a
        // plain rectangle would stick out at both. The circle below sits at y = 23, the middle of
        // the strip's 46.
        p.fill(shapes::intersect(card, shapes::rect({0, 0, r.w, 46})), Color::rgb(0x6FA6E0));
        p.fill(shapes::circle({34, 23}, 12), snow);
    });
    figure(out, "mail", 180, 140, [](Painter& p, Rect r) {
        Rect e = r.inset(6, 12);
        p.softShadow(shapes::roundRect(e, 8), {0, 3}, 4, palette::shadow);
        p.sticker(shapes::roundRect(e, 8), snow, ink, 3);
        p.stroke(shapes::polyline({e.at(0.04f, 0.08f), e.at(0.5f, 0.6f), e.at(0.96f, 0.08f)}, 1), 3, ink);
        // The badge reaches above the envelope's upper edge, which is why the envelope is inset
        // twice as much vertically. It comes last to lie over the flap.
        p.sticker(shapes::circle(e.at(0.92f, 0.1f), 12), red, ink, 2);
    });
}

void homePanels(AssetWriter& out) {
    // The room is drawn without the worker and the desk. Those belong to the "working" and
    // "stretch" figures, so the pose can change while the room stays still.
    panel(out, "p05_office", 1000, 900, [](Painter& p, Rect r) {
        room(p, r, Color::rgb(0xC9D3E6), 360);
        nightWindow(p, {40, 40, 150, 140});
        p.fill(shapes::circle({400, 70}, 28), snow);
        p.stroke(shapes::ring({400, 70}, 28, 1), 4, ink);
        p.stroke(shapes::line({400, 70}, {400, 50}, 1), 4, ink);
        p.stroke(shapes::line({400, 70}, {414, 76}, 1), 4, ink);
    });
    // The common base for both poses; each one changes its own copy. The lambdas below may capture
    // it by reference because figure() runs them before it returns.
    Person worker;
    worker.h = 180;
    worker.shirt = kShirt;
    worker.tie = true;
    worker.seated = true;
    // Takes the person by value and sets the feet itself, so a caller chooses only the face and
    // the hands. The desk has to follow the person to hide the lap, and the monitor has to follow
    // the desk to stand on it.
    auto seatedAtDesk = [](Painter& p, Rect r, Person w) {
        w.feet = {r.w * 0.5f, r.h - 20};
        comic::person(p, w);
        desk(p, {10, r.h - 80, r.w - 20, 22});
        monitor(p, {r.w * 0.82f, r.h - 80}, 90, true);
    };
    figure(out, "working", 500, 440, [&](Painter& p, Rect r) {
        Person w = worker;
        w.eyesClosed = true;
        w.mouth = Mouth::Flat;
        w.leftHand = {-0.08f, 0.3f};
        w.rightHand = {0.1f, 0.3f};
        seatedAtDesk(p, r, w);
        // Each letter moves 18 to the right and 16 up. The third has its upper edge at y = 40 - 32
        // = 8, so a fourth would leave the canvas.
        for (int i = 0; i < 3; ++i) // "zzz" of tiredness
            p.stroke(shapes::polyline({{40.0f + i * 18, 40.0f - i * 16},
                                       {54.0f + i * 18, 40.0f - i * 16},
                                       {40.0f + i * 18, 54.0f - i * 16},
                                       {54.0f + i * 18, 54.0f - i * 16}},
                                      1),
                     3, blue);
    });
    figure(out, "stretch", 500, 440, [&](Painter& p, Rect r) {
        Person w = worker;
        w.mouth = Mouth::Open;
        w.eyesClosed = true;
        // A negative y lifts the hands above the point the arms are measured from: 0.3 * 180 puts
        // them 54 units higher.
        w.leftHand = {-0.32f, -0.3f};
        w.rightHand = {0.32f, -0.3f};
        seatedAtDesk(p, r, w);
        for (float side : {-1.0f, 1.0f})
            p.stroke(shapes::line({r.w * 0.5f + side * 100, 30}, {r.w * 0.5f + side * 120, 14}, 1), 4, honey);
    });
    panel(out, "p06_kitchen", 1000, 900, [](Painter& p, Rect r) {
        room(p, r, Color::rgb(0xFBE3C8), 380);
        // Four columns and two rows: i % 4 is the column and i / 4 the row, so tile 5 sits at
        // (310, 200). Tiles of 46 on a step of 50 leave joints of 4. The lower row ends at 246,
        // and the worktop painted afterwards covers its edge.
        for (int i = 0; i < 8; ++i) // tiles
            p.fill(shapes::rect({260.0f + (i % 4) * 50, 150.0f + (i / 4) * 50, 46, 46}),
                   snow.withAlpha(0.5f));
        p.sticker(shapes::rect({250, 250, 230, 130}), Paint::linear({0, 250}, lightWood, {0, 380}, wood), ink,
                  3);
        p.sticker(shapes::rect({240, 240, 250, 16}), stone, ink, 3);
        // The pot's bottom, 210 + 30, rests exactly on the worktop's upper edge at 240.
        p.sticker(shapes::roundRect({300, 210, 60, 30}, 8), steel, ink, 2);
    });
    // Has the same canvas and inset as fridge_open, so one picture can replace the other without
    // the fridge shifting.
    figure(out, "fridge_closed", 360, 640, [](Painter& p, Rect r) {
        Rect f = r.inset(6);
        p.softShadow(shapes::roundRect(f, 16), {0, 6}, 8, palette::shadow);
        p.sticker(shapes::roundRect(f, 16), Paint::linear(f.at(0, 0), snow, f.at(1, 0), Color::rgb(0xDDE8EE)),
                  ink, 3);
        // This line parts the two doors at 36% of the height, about 111 units down. The handles
        // span 30 to 80 and 130 to 200, so each stays on its own door; check them if the line
        // moves.
        p.stroke(shapes::line(f.at(0, 0.36f), f.at(1, 0.36f), 1), 3, ink);
        p.sticker(shapes::roundRect({f.right() - 26, f.y + 30, 10, 50}, 4), steel, ink, 2);
        p.sticker(shapes::roundRect({f.right() - 26, f.y + 130, 10, 70}, 4), steel, ink, 2);
        p.sticker(shapes::heart({f.x + 50, f.y + 160}, 28), pink, ink, 2);
    });
    figure(out, "fridge_open", 360, 640, [](Painter& p, Rect r) {
        Rect f = r.inset(6);
        p.sticker(shapes::roundRect(f, 16), Color::rgb(0xE9F3F6), ink, 3);
        p.fill(shapes::roundRect(f.inset(12), 10),
               Paint::radial(f.at(0.5f, 0.3f), f.h * 0.6f, Color::rgb(0xFFFCE6), Color::rgb(0xD8ECF2)));
        // The shelves are fractions of the height and the food is placed to match: the plate's
        // centre at 0.58 lets its lower rim meet the shelf at 0.62, and the carton and apple end
        // close to the one at 0.36.
        for (float fy : {0.36f, 0.62f})
            p.fill(shapes::rect({f.x + 12, f.y + f.h * fy, f.w - 24, 4}), steel);
        // A plate of dumplings on the middle shelf, a milk carton and an apple.
        Vec plate = f.at(0.5f, 0.58f);
        p.sticker(shapes::ellipse(plate, {60, 14}), snow, ink, 2);
        // Centres at -36, -12, 12 and 36 keep the four dumplings symmetrical on the plate, each
        // overlapping the next.
        for (int i = 0; i < 4; ++i)
            p.sticker(shapes::ellipse({plate.x - 36 + i * 24.0f, plate.y - 8}, {14, 10}),
                      Color::rgb(0xFFF6E8), ink, 1.5f);
        p.sticker(shapes::rect({f.x + 30, f.y + f.h * 0.2f, 34, 52}), snow, ink, 2);
        p.fill(shapes::rect({f.x + 30, f.y + f.h * 0.2f + 18, 34, 14}), sky);
        p.sticker(shapes::circle({f.x + 120, f.y + f.h * 0.31f}, 14), red, ink, 2);
    });
}

void dinnerPanels(AssetWriter& out) {
    panel(out, "p07_table", 1000, 900, [](Painter& p, Rect r) {
        room(p, r, Color::rgb(0xFBE3C8), 300);
        p.stroke(shapes::line({250, 0}, {250, 60}, 1), 3, ink);
        p.sticker(shapes::polygon({{210, 60}, {290, 60}, {310, 100}, {190, 100}}, 3), honey, ink, 3);
        // The light fades to zero alpha at its rim, so no edge shows on the wall. It is centred
        // just below the shade, which ends at y = 100.
        p.fill(shapes::circle({250, 110}, 60),
               Paint::radial({250, 110}, 60, lemon.withAlpha(0.5f), lemon.withAlpha(0)));
    });
    Person eater;
    eater.h = 190;
    eater.shirt = Color::rgb(0xF2A98C);
    eater.seated = true;
    eater.leftHand = {-0.22f, 0.3f};
    eater.rightHand = {0.24f, 0.26f};
    // Paints from back to front: the person, the table over the lap, the plate, then the
    // chopsticks. Both eater pictures go through here, so they differ in nothing but the face and
    // the stars, and the chewing can alternate between them.
    auto atTable = [](Painter& p, Rect r, Person w) {
        w.feet = {r.w * 0.5f, r.h - 40};
        comic::person(p, w);
        // The table's edge and the plate (the dumplings are pictures of their own on top).
        p.sticker(shapes::rect({0, r.h - 100, r.w, 100}),
                  Paint::linear({0, r.h - 100}, lightWood, {0, r.h}, wood), ink, 3);
        p.sticker(shapes::ellipse({r.w * 0.5f, r.h - 52}, {150, 34}), snow, ink, 3);
        p.stroke(shapes::ellipse({r.w * 0.5f, r.h - 52}, {120, 24}), 2, sky);
        // Chopsticks in the right hand.
        Vec hand{w.feet.x + w.rightHand.x * w.h, w.feet.y - w.h * 0.62f + w.rightHand.y * w.h};
        p.stroke(shapes::line({hand.x - 8, hand.y - 20}, {hand.x + 30, hand.y + 24}, 3), 2, darkWood);
    };
    figure(out, "eater_idle", 600, 560, [&](Painter& p, Rect r) { atTable(p, r, eater); });
    figure(out, "eater_chew", 600, 560, [&](Painter& p, Rect r) {
        Person w = eater;
        w.mouth = Mouth::Open;
        w.eyesClosed = true;
        atTable(p, r, w);
        for (float side : {-1.0f, 1.0f}) // little stars of delight
            p.fill(shapes::star({r.w * 0.5f + side * 70, 40}, 10, 4), honey);
    });
    figure(out, "dumpling", 100, 76, [](Painter& p, Rect r) {
        Vec c = r.center();
        // The two ellipses are united before painting, so the shadow and the ink follow a single
        // outline instead of crossing inside the dumpling.
        Shape d = shapes::unite(shapes::ellipse({c.x, c.y + 4}, {22, 13}),
                                shapes::ellipse({c.x, c.y - 2}, {15, 11}));
        p.softShadow(d, {0, 2}, 3, palette::shadow);
        p.sticker(d, Paint::linear({0, c.y - 14}, Color::rgb(0xFFFDF6), {0, c.y + 16}, Color::rgb(0xF4E4C8)),
                  ink, 2);
        // The pleats stand 7 apart at the top and 8 at the bottom, so the outer two lean slightly
        // outwards.
        for (int i = -1; i <= 1; ++i)
            p.stroke(shapes::line({c.x + i * 7.0f, c.y - 10}, {c.x + i * 8.0f, c.y - 4}, 1), 1.5f,
                     ink.withAlpha(0.6f));
    });
}

void phonePanels(AssetWriter& out) {
    panel(out, "p08_phone", 1000, 900, [](Painter& p, Rect r) {
        room(p, r, Color::rgb(0xE6DDF2), 380);
        // Hands holding a big phone; its screen (x 130..370, y 30..440) is where the chat lives.
        Shape phone = shapes::roundRect({116, 14, 268, 440}, 30);
        p.softShadow(phone, {0, 6}, 10, palette::shadow);
        p.sticker(phone, charcoal, ink, 3);
        p.fill(shapes::roundRect({128, 30, 244, 408}, 18), Color::rgb(0xF3F6FA));
        Color skin = Color::rgb(0xFFE0C7);
        // The hands are painted after the phone so that they overlap its sides and seem to hold
        // it. They also cover a few units of the screen's edge on either side.
        for (float x : {100.0f, 400.0f})
            p.sticker(shapes::ellipse({x, 380}, {34, 52}), skin, ink, 3);
    });
    figure(out, "notification", 460, 150, [](Painter& p, Rect r) {
        Shape card = shapes::roundRect(r.inset(4), 20);
        p.softShadow(card, {0, 3}, 5, palette::shadow);
        p.sticker(card, snow, ink, 2);
        p.sticker(shapes::circle({40, r.h / 2}, 24), pink, ink, 2);
        p.stroke(shapes::heart({40, r.h / 2 + 2}, 22), 2, snow);
    });
    figure(out, "mum_avatar", 110, 110, [](Painter& p, Rect r) {
        p.sticker(shapes::circle(r.center(), 25), pink, ink, 2);
        Person mum;
        // The feet lie 18 units below the canvas. With a height of 70 on a canvas of 55, only the
        // head and upper body can appear in the circle.
        mum.feet = {r.w / 2, r.h + 18};
        mum.h = 70;
        mum.hair = Color::rgb(0x7A4A38);
        mum.shirt = rose;
        // The hair is painted before the person so that it shows around the head from behind.
        p.fill(shapes::ellipse({r.w / 2, r.h / 2 - 2}, {20, 22}), mum.hair);
        comic::person(p, mum);
        // Everything outside the circle is wiped away, including shoulders that stick out and the
        // outer half of the disc's outline. The ring must therefore come after this step, or its
        // outer half would be wiped as well.
        p.erase(shapes::subtract(shapes::rect(r), shapes::circle(r.center(), 25)));
        p.stroke(shapes::ring(r.center(), 25, 1), 3, ink);
    });
    figure(out, "grandpa_avatar", 110, 110, [](Painter& p, Rect r) {
        p.sticker(shapes::circle(r.center(), 25), mint, ink, 2);
        Person g;
        g.feet = {r.w / 2, r.h + 18};
        g.h = 70;
        g.grandpa = true;
        g.shirt = Color::rgb(0xF4EBDD);
        comic::person(p, g);
        p.erase(shapes::subtract(shapes::rect(r), shapes::circle(r.center(), 25)));
        p.stroke(shapes::ring(r.center(), 25, 1), 3, ink);
    });
    // The stickers the player may send to mum.
    const char* names[] = {"heart", "cat", "dumpling", "sun", "star", "moon"};
    // The index ties names[] to the cases of the switch, with the moon as the default. When adding
    // a sticker, extend the array, the loop's limit and the switch together, or a picture gets the
    // wrong name.
    for (int i = 0; i < 6; ++i)
        figure(out, std::string("sticker_") + names[i], 150, 150, [i](Painter& p, Rect r) {
            Vec c = r.center();
            switch (i) {
            case 0:
                p.sticker(shapes::heart({c.x, c.y + 2}, 52), rose, ink, 3);
                break;
            case 1:
                comic::sittingCat(p, {c.x, c.y + 30}, 62, apricot);
                break;
            case 2:
                p.sticker(shapes::unite(shapes::ellipse({c.x, c.y + 6}, {30, 17}),
                                        shapes::ellipse({c.x, c.y - 2}, {20, 15})),
                          Color::rgb(0xFFF6E8), ink, 3);
                break;
            case 3:
                for (int k = 0; k < 8; ++k) {
                    // 0.785 radians is close to an eighth of a turn, so eight rays go round once.
                    // They run from 26 to 34 units from the centre, clear of the disc's radius of
                    // 20.
                    float a = k * 0.785f;
                    p.stroke(shapes::line({c.x + 26 * std::cos(a), c.y + 26 * std::sin(a)},
                                          {c.x + 34 * std::cos(a), c.y + 34 * std::sin(a)}, 1),
                             4, honey);
                }
                p.sticker(shapes::circle(c, 20), lemon, ink, 3);
                break;
            case 4:
                p.sticker(shapes::star(c, 34, 15, 5, 3), gold, ink, 3);
                break;
            default:
                p.sticker(shapes::subtract(shapes::circle(c, 28), shapes::circle({c.x + 14, c.y - 8}, 24)),
                          lemon, ink, 3);
                break;
            }
        });
    panel(out, "p09_night", 1000, 900, [](Painter& p, Rect r) {
        room(p, r, Color::rgb(0x8E93B8), 330);
        nightWindow(p, {40, 40, 170, 150});
        // The table spans the full width from y = 300, so it also covers the floor line at 330.
        // The lamp's pole ends exactly on its edge.
        p.sticker(shapes::rect({0, 300, r.w, 150}), Paint::linear({0, 300}, lightWood, {0, 450}, wood), ink,
                  3);
        p.fill(shapes::circle({380, 120}, 90),
               Paint::radial({380, 120}, 90, lemon.withAlpha(0.35f), lemon.withAlpha(0)));
        p.sticker(shapes::polygon({{350, 80}, {410, 80}, {425, 110}, {335, 110}}, 2), honey, ink, 2);
        p.stroke(shapes::line({380, 110}, {380, 300}, 1), 4, ink);
    });
    // Used for the "awake" figure; the sleeping pose is built from plain shapes in slumped(). The
    // shirt colour is repeated there by hand and has to stay the same for both to look like one
    // person.
    Person sleeper;
    sleeper.h = 180;
    sleeper.shirt = Color::rgb(0xF2A98C);
    sleeper.seated = true;
    auto slumped = [](Painter& p, Rect r, bool buzzing) {
        // Asleep on crossed arms at the table, the phone beside.
        Color skin = Color::rgb(0xFFE0C7);
        Vec head{r.w * 0.45f, r.h - 150};
        // Back to front: shoulders, head, hair, then the arms. The arms begin 30 units below the
        // head's centre, so they hide the chin but not the closed eyes, which end at 16.
        p.sticker(shapes::roundRect({head.x - 90, head.y + 10, 180, 120}, 50), Color::rgb(0xF2A98C), ink, 3);
        p.sticker(shapes::circle(head, 52), skin, ink, 3);
        // The hair is a circle a little larger and higher than the head, cut to a band that ends
        // 18 units above the head's centre, which leaves the face free.
        p.sticker(shapes::intersect(shapes::circle({head.x, head.y - 8}, 55),
                                    shapes::rect({head.x - 60, head.y - 70, 120, 52})),
                  Color::rgb(0x4A3428), ink, 3);
        p.sticker(shapes::ellipse({head.x, head.y + 56}, {110, 26}), Color::rgb(0xF2A98C), ink, 3);
        for (float side : {-1.0f, 1.0f})
            p.stroke(shapes::curve({head.x + side * 22 - 8, head.y + 8}, {head.x + side * 22, head.y + 16},
                                   {head.x + side * 22 + 8, head.y + 8}, 0.5f),
                     3, ink);
        for (int i = 0; i < 3; ++i)
            p.stroke(shapes::polyline({{r.w * 0.7f + i * 20, 70.0f - i * 18},
                                       {r.w * 0.7f + 16 + i * 20, 70.0f - i * 18},
                                       {r.w * 0.7f + i * 20, 86.0f - i * 18},
                                       {r.w * 0.7f + 16 + i * 20, 86.0f - i * 18}},
                                      1),
                     3, blue);
        // These arcs are the sole difference between the two sleeper pictures, so switching
        // between them looks like a phone buzzing beside a still sleeper.
        if (buzzing)
            for (float k : {0.0f, 1.0f})
                p.stroke(shapes::curve({r.w * 0.82f + k * 14, r.h - 120}, {r.w * 0.86f + k * 14, r.h - 100},
                                       {r.w * 0.82f + k * 14, r.h - 80}, 0.5f),
                         4, red);
    };
    figure(out, "sleeper", 600, 520, [&](Painter& p, Rect r) { slumped(p, r, false); });
    figure(out, "sleeper_buzz", 600, 520, [&](Painter& p, Rect r) { slumped(p, r, true); });
    figure(out, "phone_small", 140, 200, [](Painter& p, Rect r) {
        p.fill(shapes::circle(r.center(), 48),
               Paint::radial(r.center(), 48, lemon.withAlpha(0.8f), lemon.withAlpha(0)));
        Shape ph = shapes::roundRect({r.w / 2 - 22, r.h / 2 - 38, 44, 76}, 8);
        p.sticker(ph, charcoal, ink, 3);
        p.fill(shapes::roundRect({r.w / 2 - 16, r.h / 2 - 30, 32, 58}, 4), Color::rgb(0xBFE3FF));
        p.sticker(shapes::circle({r.w / 2 + 18, r.h / 2 - 36}, 9), red, ink, 2);
    });
    figure(out, "awake", 600, 520, [&](Painter& p, Rect r) {
        Person w = sleeper;
        // Canvas size and the 0.45 of the width match the head in slumped(), so the worker wakes
        // up in the same spot.
        w.feet = {r.w * 0.45f, r.h - 20};
        w.mouth = Mouth::Open;
        w.leftHand = {-0.05f, 0.16f};
        w.rightHand = {0.05f, 0.16f};
        comic::person(p, w);
        // The height of both hands, 240 - 111.6 + 28.8 = 157.2. The phone spans from 44 above to
        // 20 below it and covers the hands, and the table painted afterwards hides the lower body.
        float handY = w.feet.y - w.h * 0.62f + w.h * 0.16f;
        p.sticker(shapes::roundRect({w.feet.x - 20, handY - 44, 40, 64}, 7), charcoal, ink, 3);
        p.fill(shapes::roundRect({w.feet.x - 15, handY - 38, 30, 50}, 4), Color::rgb(0xBFE3FF));
        p.sticker(shapes::rect({0, r.h - 70, r.w, 70}),
                  Paint::linear({0, r.h - 70}, lightWood, {0, r.h}, wood), ink, 3);
        p.stroke(shapes::line({r.w * 0.45f + 80, 50}, {r.w * 0.45f + 96, 20}, 1), 5, honey);
        p.stroke(shapes::line({r.w * 0.45f + 100, 64}, {r.w * 0.45f + 126, 48}, 1), 5, honey);
    });
    // The "no" button: scared, then running away on little legs.
    for (int frame = 0; frame < 3; ++frame)
        figure(out, frame == 0 ? "no_scared" : "no_run_" + std::to_string(frame - 1), 240, 150,
               [frame](Painter& p, Rect r) {
                   Rect pill{10, 10, r.w - 20, 56};
                   // Frame 0 is the scared face without legs; frames 1 and 2 are saved as no_run_0
                   // and no_run_1. The legs come before the pill so that their upper ends vanish
                   // beneath it.
                   if (frame > 0)
                       for (float side : {-1.0f, 1.0f}) {
                           // The sign flips with the side and with the frame. In frame 1 the feet
                           // swing outwards to x = 26 and 94, in frame 2 inwards to 46 and 74, and
                           // alternating them makes the button run.
                           float swing = (frame == 1 ? 1.0f : -1.0f) * side * 10;
                           p.stroke(
                               shapes::line({r.w / 2 + side * 24, 62}, {r.w / 2 + side * 24 + swing, 70}, 4),
                               1, ink);
                       }
                   p.sticker(shapes::roundRect(pill, 28), Color::rgb(0xB9B2AC), ink, 3);
                   for (float side : {-1.0f, 1.0f})
                       p.fill(shapes::circle({r.w / 2 + side * 16, 30}, 4), ink);
                   p.sticker(shapes::ellipse({r.w / 2, 48}, {7, 8}), rose, ink, 2);
                   // The two blue drops belong to the scared frame alone.
                   if (frame == 0)
                       for (float side : {-1.0f, 1.0f})
                           p.fill(shapes::ellipse({r.w / 2 + side * 54, 28}, {4, 7}), sky);
               });
}

void journeyPanels(AssetWriter& out) {
    panel(out, "p10_decide", 1000, 900, [](Painter& p, Rect r) {
        room(p, r, Color::rgb(0x8E93B8), 360);
        nightWindow(p, {300, 40, 170, 150});
        Person w;
        w.feet = {200, 420};
        w.h = 330;
        w.shirt = Color::rgb(0xF2A98C);
        w.mouth = Mouth::Open;
        w.leftHand = {-0.22f, 0.28f};
        // The negative y raises this arm, while the other hand stays low.
        w.rightHand = {0.2f, -0.25f};
        comic::person(p, w);
    });
    panel(out, "p11_packing", 1000, 900, [](Painter& p, Rect r) {
        room(p, r, Color::rgb(0x55607E), 330);
        nightWindow(p, {40, 40, 150, 130});
        // The open suitcase in the middle.
        Vec c = r.center();
        // The tray spans y = 215 to 345 and the lid behind it 95 to 205, with the handle on the
        // lid's upper edge. The lining is left empty as room for the separate item pictures.
        p.sticker(shapes::roundRect({c.x - 140, c.y - 10, 280, 130}, 16), Color::rgb(0xE07A5F), ink, 3);
        p.fill(shapes::roundRect({c.x - 124, c.y + 4, 248, 100}, 10), Color::rgb(0xF6D7C8));
        p.sticker(shapes::roundRect({c.x - 140, c.y - 130, 280, 110}, 16), Color::rgb(0xD36A50), ink, 3);
        p.sticker(shapes::roundRect({c.x - 30, c.y - 150, 60, 24}, 10), darkWood, ink, 3);
    });
    // The order must match the switch below, where the brush is the default case.
    const char* items[] = {"item_shirt", "item_book", "item_photo", "item_brush"};
    for (int i = 0; i < 4; ++i)
        figure(out, items[i], 160, 140, [i](Painter& p, Rect r) {
            Vec c = r.center();
            switch (i) {
            case 0:
                // The outline runs clockwise from the left shoulder and mirrors around c.x; move a
                // point on one side and its partner has to follow.
                p.sticker(shapes::polygon({{c.x - 30, c.y - 24},
                                           {c.x - 12, c.y - 30},
                                           {c.x, c.y - 22},
                                           {c.x + 12, c.y - 30},
                                           {c.x + 30, c.y - 24},
                                           {c.x + 36, c.y - 4},
                                           {c.x + 22, c.y},
                                           {c.x + 22, c.y + 30},
                                           {c.x - 22, c.y + 30},
                                           {c.x - 22, c.y},
                                           {c.x - 36, c.y - 4}},
                                          3),
                          kShirt, ink, 3);
                break;
            case 1:
                p.sticker(shapes::roundRect({c.x - 30, c.y - 24, 60, 48}, 4), grass, ink, 3);
                p.fill(shapes::rect({c.x - 24, c.y - 18, 6, 36}), snow.withAlpha(0.7f));
                break;
            case 2:
                p.sticker(shapes::roundRect({c.x - 28, c.y - 32, 56, 64}, 4), wood, ink, 3);
                p.fill(shapes::rect({c.x - 20, c.y - 24, 40, 48}), sky);
                comic::sittingCat(p, {c.x, c.y + 22}, 36, apricot);
                break;
            default:
                p.sticker(shapes::roundRect({c.x - 6, c.y - 30, 12, 60}, 5), mint, ink, 3);
                p.sticker(shapes::roundRect({c.x - 8, c.y - 34, 16, 14}, 3), snow, ink, 2);
                break;
            }
        });
    panel(out, "p12_train", 1000, 900, [](Painter& p, Rect r) {
        comic::sky(p, r, lighten(sky, 0.1f), cream);
        p.fill(shapes::circle({420, 80}, 34), lemon);
        hills(p, r, 240);
        p.fill(shapes::rect({0, 338, r.w, 10}), darkWood);
        // Sleepers every 26 units: the twentieth starts at 494, so the track reaches the right
        // edge at 500. Nineteen would stop at 482.
        for (int i = 0; i < 20; ++i)
            p.fill(shapes::rect({i * 26.0f, 344, 14, 10}), cocoa);
        flowers(p, r, 9, 400);
    });
    figure(out, "train", 560, 240, [](Painter& p, Rect) {
        // The positions are absolute and fit the 280 x 120 canvas. Each car is 130 long on a step
        // of 140, which leaves a gap of 10, and the wheels end at y = 115.5.
        for (int car = 0; car < 2; ++car) {
            Rect body{10.0f + car * 140, 30, 130, 70};
            p.sticker(shapes::roundRect(body, 14), car == 0 ? coral : honey, ink, 3);
            for (int w = 0; w < 3; ++w)
                p.sticker(shapes::roundRect({body.x + 14 + w * 38.0f, body.y + 12, 28, 24}, 5), glass, ink,
                          2);
            for (float wx : {0.22f, 0.78f})
                p.sticker(shapes::circle(body.at(wx, 1.05f), 12), charcoal, ink, 2);
        }
        p.fill(shapes::circle({30, 18}, 12), snow.withAlpha(0.8f));
        p.fill(shapes::circle({16, 6}, 8), snow.withAlpha(0.6f));
    });
    panel(out, "p13_path", 1000, 900, [](Painter& p, Rect r) {
        comic::sky(p, r, lighten(sky, 0.15f), cream);
        hills(p, r, 200);
        catHouseFront(p, {20, 110, 170, 170});
        // The path starts at y = 280, the foot of the house (110 + 170), and is a little wider
        // there than the door. It broadens towards the lower right to suggest distance.
        p.fill(shapes::polygon({{80, 280}, {130, 280}, {r.w, 420}, {r.w, 450}, {40, 450}}, 6), lightWood);
        flowers(p, r, 10, 380);
    });
    Person walker;
    walker.h = 150;
    walker.shirt = Color::rgb(0xF2A98C);
    walker.leftHand = {-0.3f, 0.2f};
    walker.rightHand = {0.22f, 0.32f};
    for (int frame = 0; frame < 2; ++frame)
        figure(out, "walker_" + std::to_string(frame), 300, 340, [walker, frame](Painter& p, Rect r) {
            Person w = walker;
            // The two frames differ only in height: the second stands 4 units higher, and
            // alternating them gives a bobbing walk.
            w.feet = {r.w / 2, r.h - 6 - frame * 4.0f};
            comic::person(p, w);
            // Computed from this frame's `w`, so the suitcase rises and falls with the walker
            // instead of hanging still.
            Vec hand{w.feet.x + w.rightHand.x * w.h, w.feet.y - w.h * 0.62f + w.rightHand.y * w.h};
            p.sticker(shapes::roundRect({hand.x - 6, hand.y, 44, 54}, 8), Color::rgb(0xE07A5F), ink, 3);
        });
    const std::pair<const char*, Color> coats[] = {{"orange", apricot}, {"grey", steel}, {"white", snow}};
    // The coat is copied into the lambda; capturing a structured binding this way needs C++20.
    for (const auto& [name, coat] : coats)
        figure(out, std::string("cat_walk_") + name, 220, 160, [coat](Painter& p, Rect r) {
            comic::walkingCat(p, {r.w / 2, r.h - 6}, 90, coat, false);
        });
    panel(out, "p14_house", 1000, 900, [](Painter& p, Rect r) {
        comic::sky(p, r, lighten(sky, 0.1f), cream);
        hills(p, r, 300);
        // The house is painted before grandpa, the cats and the flowers so that they stand in
        // front of it.
        catHouseFront(p, {90, 60, 320, 300});
        Person g;
        g.grandpa = true;
        g.feet = {390, 430};
        g.h = 200;
        g.shirt = Color::rgb(0xF4EBDD);
        g.trousers = Color::rgb(0x7A6A5A);
        g.leftHand = {-0.2f, 0.3f};
        g.rightHand = {0.26f, -0.22f};
        comic::person(p, g);
        comic::sittingCat(p, {90, 430}, 80, apricot);
        comic::sittingCat(p, {170, 440}, 70, charcoal);
        flowers(p, r, 6, 440);
    });
    panel(out, "p15_scoop", 1000, 900, [](Painter& p, Rect r) {
        room(p, r, kWall, 330);
        p.sticker(shapes::roundRect({200, 40, 100, 80}, 8), Paint::linear({0, 40}, sky, {0, 120}, cream), ink,
                  3);
        Person g;
        g.grandpa = true;
        g.feet = {130, 420};
        g.h = 300;
        g.shirt = Color::rgb(0xF4EBDD);
        g.trousers = Color::rgb(0x7A6A5A);
        g.rightHand = {0.34f, 0.12f};
        comic::person(p, g);
        Person w;
        w.feet = {370, 420};
        w.h = 290;
        w.shirt = Color::rgb(0xF2A98C);
        w.leftHand = {-0.3f, 0.14f};
        w.mouth = Mouth::Open;
        comic::person(p, w);
        // The litter scoop between their hands.
        Vec a{130 + 0.34f * 300, 420 - 0.62f * 300 + 0.12f * 300};
        p.sticker(shapes::line(a, {a.x + 60, a.y - 10}, 8), coral, ink, 2);
        p.sticker(shapes::roundRect({a.x + 50, a.y - 34, 40, 44}, 8), coral, ink, 3);
        comic::sittingCat(p, {250, 440}, 90, snow);
    });
    panel(out, "p16_door", 1000, 900, [](Painter& p, Rect r) {
        comic::sky(p, r, lighten(sky, 0.1f), cream);
        hills(p, r, 320);
        catHouseFront(p, {60, 20, 380, 380});
        // Half transparent and painted after the house, so the light lies over the door and the
        // wall beside it.
        p.fill(shapes::ellipse({250, 350}, {90, 30}), lemon.withAlpha(0.5f));
        comic::sittingCat(p, {120, 440}, 70, apricot);
        comic::sittingCat(p, {390, 440}, 76, steel);
    });
}

} // namespace

// The single entry point of this art. The groups share nothing but `out`, since each picture has
// its own canvas, so a new picture needs only a panel() or figure() call in the group it belongs
// to.
void drawIntroStoryArt(AssetWriter& out) {
    comic::drawComicKit(out);
    officePanels(out);
    homePanels(out);
    dinnerPanels(out);
    phonePanels(out);
    journeyPanels(out);
}

} // namespace artgen
