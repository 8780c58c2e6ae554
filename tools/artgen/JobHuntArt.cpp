// The job-hunting page's pictures: the little flat at dawn with the job seeker asleep under his
// blanket, his phone, a friend's chat, the cat house's front door and the speech bubble the page's
// lines sit in. All of Images/story/jobhunt.
#include "Art.h"
#include "Icons.h"
#include "Painter.h"
#include "Palette.h"

#include <utility>

namespace artgen {
namespace {

using namespace palette;

const Color skin = Color::rgb(0xFFD9BF), hair = Color::rgb(0x5A3B2C), pyjamas = Color::rgb(0x8FB8E8);

// The flat at dawn: a window with the sunrise, a desk heaped with printed résumés, the bed.
void bedroom(AssetWriter& out) {
    const int w = 540, h = 480;
    Canvas c(w, h);
    Painter p(c);
    p.fill(shapes::rect({0, 0, float(w), float(h)}),
           Paint::linear({0, 0}, lighten(peach, 0.4f), {0, float(h)}, cream));
    p.fill(shapes::rect({0, 380, float(w), 100}), Paint::linear({0, 380}, lightWood, {0, 480}, wood));
    // The window and the rising sun.
    Rect win{320, 50, 170, 150};
    p.sticker(shapes::roundRect(win, 10),
              Paint::linear(win.at(0, 0), lighten(coral, 0.3f), win.at(0, 1), lemon), ink, 3);
    p.fill(shapes::intersect(shapes::circle(win.at(0.5f, 0.95f), 44), shapes::rect(win.inset(4))), honey);
    p.fill(shapes::rect({win.center().x - 2, win.y, 4, win.h}), ink.withAlpha(0.7f));
    p.fill(shapes::rect({win.x, win.center().y - 2, win.w, 4}), ink.withAlpha(0.7f));
    // The desk with the heap of résumés and the alarm clock.
    p.sticker(shapes::roundRect({300, 270, 210, 24}, 6), wood, ink, 3);
    for (float x : {312.0f, 488.0f})
        p.sticker(shapes::rect({x, 292, 12, 96}), darkWood, ink, 2);
    for (int i = 0; i < 5; ++i)
        p.sticker(shapes::roundRect({330.0f + i * 6, 226.0f - i * 8, 80, 52}, 4), paper, ink, 2);
    p.sticker(shapes::circle({460, 244}, 24), red, ink, 3);
    p.fill(shapes::circle({460, 244}, 17), snow);
    p.stroke(shapes::line({460, 244}, {460, 232}, 1), 3, ink);
    p.stroke(shapes::line({460, 244}, {469, 247}, 1), 3, ink);
    // The bed, the blanket over the sleeper, his head on the pillow.
    p.sticker(shapes::roundRect({20, 300, 270, 110}, 16), lightWood, ink, 3);
    p.sticker(shapes::roundRect({36, 266, 90, 50}, 22), snow, ink, 3);
    Vec head{86, 262};
    p.sticker(shapes::circle(head, 36), skin, inkFor(skin), 3);
    p.fill(shapes::intersect(shapes::circle(head, 38), shapes::rect({40, 218, 100, 28})), hair);
    for (float side : {-1.0f, 1.0f})
        p.stroke(shapes::curve({head.x + side * 14 - 7, head.y + 2}, {head.x + side * 14, head.y + 8},
                               {head.x + side * 14 + 7, head.y + 2}, 1),
                 3, ink);
    p.sticker(shapes::roundRect({100, 270, 186, 70}, 26), Paint::linear({0, 270}, pyjamas, {0, 340}, blue),
              ink, 3);
    for (int i = 0; i < 3; ++i)
        p.sticker(shapes::circle({140.0f + i * 30, 200.0f - i * 34}, 9.0f + i * 4), snow.withAlpha(0.9f), sky,
                  2);
    out.picture("Images/story/jobhunt/bedroom", c, {}, 50);
}

// A phone lying face up, its screen lit.
void phone(AssetWriter& out) {
    const int w = 200, h = 340;
    Canvas c(w, h);
    Painter p(c);
    Rect body{20, 14, 160, 310};
    p.softShadow(shapes::roundRect(body, 26), {0, 8}, 12, palette::shadow);
    p.sticker(shapes::roundRect(body, 26), charcoal, ink, 4);
    Rect screen = body.inset(12, 30);
    p.fill(shapes::roundRect(screen, 10),
           Paint::linear(screen.at(0, 0), lighten(sky, 0.3f), screen.at(0, 1), mint));
    p.fill(shapes::circle(screen.at(0.5f, 0.34f), 34), snow);
    p.fill(pawShape({screen.center().x - 22, screen.at(0, 0.34f).y - 20, 44, 40}), coral);
    p.sticker(shapes::circle(screen.at(0.28f, 0.82f), 22), leaf, ink, 2);
    p.sticker(shapes::circle(screen.at(0.72f, 0.82f), 22), red, ink, 2);
    out.picture("Images/story/jobhunt/phone", c);
}

// The cat house's front door, close up: a round wooden door, a paw knocker, cats at the window.
void door(AssetWriter& out) {
    const int w = 540, h = 600;
    Canvas c(w, h);
    Painter p(c);
    p.fill(shapes::rect({0, 0, float(w), float(h)}), Paint::linear({0, 0}, peach, {0, float(h)}, apricot));
    for (int row = 0; row < 7; ++row)
        for (float x = (row % 2) * 45.0f; x < w; x += 90)
            p.stroke(shapes::roundRect({x, row * 70.0f + 10, 86, 66}, 6), 2, darken(peach, 0.08f));
    Rect d{170, 160, 200, 400};
    Shape doorShape =
        shapes::unite(shapes::rect(d.sub(0, 0.25f, 1, 0.75f)), shapes::circle(d.at(0.5f, 0.25f), d.w * 0.5f));
    p.softShadow(doorShape, {0, 10}, 16, palette::shadow);
    p.sticker(doorShape, Paint::linear(d.at(0, 0), wood, d.at(0, 1), darkWood), ink, 4);
    for (float fx : {0.33f, 0.66f})
        p.fill(shapes::rect({d.at(fx, 0).x - 2, d.y + 40, 4, d.h - 50}), darkWood);
    p.sticker(pawShape({d.at(0.5f, 0.3f).x - 26, d.at(0.5f, 0.3f).y - 24, 52, 48}), honey, ink, 2);
    p.sticker(shapes::circle(d.at(0.82f, 0.62f), 10), honey, ink, 2);
    p.fill(shapes::rect({0, 560, float(w), 40}), stone);
    // A window with two cats peeking out.
    Rect win{400, 120, 110, 120};
    p.sticker(shapes::roundRect(win, 10), glass, ink, 3);
    for (auto [x, coat] : {std::pair{425.0f, Color::rgb(0xF2A65A)}, std::pair{480.0f, charcoal}}) {
        Vec head{x, 214};
        p.sticker(
            shapes::unite(shapes::circle(head, 20),
                          shapes::unite(shapes::polygon({{x - 20, 206}, {x - 14, 184}, {x - 4, 198}}, 1),
                                        shapes::polygon({{x + 20, 206}, {x + 14, 184}, {x + 4, 198}}, 1))),
            coat, inkFor(coat), 2);
        for (float side : {-1.0f, 1.0f})
            p.fill(shapes::circle({x + side * 7, 212}, 3), coat == charcoal ? lemon : ink);
    }
    p.sticker(shapes::roundRect({40, 180, 110, 70}, 10), cream, ink, 3);
    p.fill(pawShape({78, 196, 34, 32}), coral);
    out.picture("Images/story/jobhunt/door", c, {}, 50);
}

// The speech bubble every line of the page sits in (nine-sliced: its tail stays at the bottom left).
void bubble(AssetWriter& out) {
    const int w = 240, h = 200;
    Canvas c(w, h);
    Painter p(c);
    Shape body = shapes::unite(shapes::roundRect({10, 10, 220, 150}, 50),
                               shapes::polygon({{50, 150}, {90, 150}, {40, 190}}, 3));
    p.softShadow(body, {0, 6}, 8, palette::shadow);
    p.sticker(body, snow, ink, 4);
    out.picture("Images/story/jobhunt/bubble", c, {}, 100, {70, 70, 70, 70});
}

// A dark round mask that closes over the page, as the last panel of a comic fades out.
void closingMask(AssetWriter& out) {
    const int w = 64, h = 64;
    Canvas c(w, h);
    Painter p(c);
    p.fill(shapes::rect({0, 0, float(w), float(h)}), charcoal);
    out.picture("Images/story/jobhunt/mask", c);
}

} // namespace

void drawJobHuntArt(AssetWriter& out) {
    bedroom(out);
    phone(out);
    door(out);
    bubble(out);
    closingMask(out);
}

} // namespace artgen
