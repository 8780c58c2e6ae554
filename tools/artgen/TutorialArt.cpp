// The shopkeeper's tutorial in the house: the old shopkeeper's portrait (the shop's calico cat,
// grey-bearded, in round glasses and his green apron), the player turned litter scooper (a shovel
// with a face and the job seeker's red tie), the contract's parchment and the puff of smoke of the
// transformation. All of Images/story.
#include "Art.h"
#include "Icons.h"
#include "Painter.h"
#include "Palette.h"

namespace artgen {
namespace {

using namespace palette;

void keeperPortrait(AssetWriter& out) {
    Pivot catPivot;
    Canvas cat = catPicture("calico", &catPivot);
    Canvas c(cat.width() + 120, cat.height() + 60);
    c.draw(cat, 60, 60);
    Painter p(c);
    float cx = c.width() * 0.5f;
    // The apron of the shop, with its fish pocket.
    Shape apron = shapes::roundRect({cx - 52, 60 + 160, 104, 110}, 18);
    p.sticker(apron, grass, ink, 3.5f);
    p.fill(shapes::roundRect({cx - 30, 60 + 200, 60, 34}, 8), lighten(grass, 0.25f));
    p.fill(fishShape({cx - 20, 60 + 206, 40, 22}), lemon);
    // A grey beard under the chin and bushy brows: he has kept the shop a long time.
    Vec chin{cx, 60 + 150};
    Shape beard =
        shapes::polygon({{chin.x - 34, chin.y - 8}, {chin.x + 34, chin.y - 8}, {chin.x, chin.y + 46}}, 10);
    p.sticker(beard, lighten(stone, 0.4f), ink, 2.5f);
    for (float side : {-1.0f, 1.0f})
        p.fill(shapes::ellipse({cx + side * 34, 60 + 86}, {18, 6}, side * 0.25f), lighten(stone, 0.3f));
    // Round glasses on the nose.
    for (float side : {-1.0f, 1.0f})
        p.stroke(shapes::circle({cx + side * 30, 60 + 106}, 19), 4, charcoal);
    p.fill(shapes::line({cx - 11, 60 + 104}, {cx + 11, 60 + 104}, 4), charcoal);
    out.picture("Images/story/keeper", c);
}

// The player as the litter scooper: a shovel standing on its handle's end, its blade the face.
void scooper(AssetWriter& out) {
    const int w = 380, h = 540;
    Canvas c(w, h);
    Painter p(c);
    p.softShadow(shapes::ellipse({190, 520}, {110, 14}), {0, 0}, 10, palette::shadow);
    // Handle and grip.
    p.sticker(shapes::roundRect({172, 250, 36, 260}, 14), wood, ink, 3);
    p.sticker(shapes::roundRect({140, 490, 100, 30}, 14), darkWood, ink, 3);
    // Blade: a rounded spade, bright green like the scoop button.
    Shape blade = shapes::polygon({{60, 60}, {320, 60}, {330, 230}, {190, 300}, {50, 230}}, 40);
    p.softShadow(blade, {0, 8}, 10, palette::shadow);
    p.sticker(blade, leaf, ink, 4);
    p.fill(shapes::roundRect({90, 80, 200, 26}, 13), lighten(leaf, 0.35f));
    for (float x : {130.0f, 190.0f, 250.0f})
        p.fill(shapes::roundRect({x - 9, 200, 18, 60}, 9), darken(leaf, 0.18f));
    // A surprised face and the tie of the suit he came in.
    for (float side : {-1.0f, 1.0f}) {
        p.sticker(shapes::circle({190 + side * 52, 150}, 22), snow, ink, 3);
        p.fill(shapes::circle({190 + side * 50, 154}, 10), ink);
        p.fill(shapes::circle({190 + side * 84, 190}, 13), pink.withAlpha(0.8f));
    }
    p.sticker(shapes::ellipse({190, 205}, {14, 18}), berry, ink, 3);
    p.sticker(shapes::polygon({{176, 290}, {204, 290}, {212, 360}, {190, 382}, {168, 360}}, 3), red, ink, 3);
    out.picture("Images/story/scooper", c);
}

// The contract: a cream parchment with rolled ends at the top and the bottom.
void contractSheet(AssetWriter& out) {
    const int w = 430, h = 500;
    Canvas c(w, h);
    Painter p(c);
    Shape sheet = shapes::roundRect({24, 30, w - 48.0f, h - 60.0f}, 10);
    p.softShadow(sheet, {0, 8}, 12, palette::shadow);
    p.sticker(sheet, Paint::linear({0, 0}, {0, float(h)}, {{0, paper}, {1, lighten(lightWood, 0.45f)}}), ink,
              3);
    for (float y : {14.0f, h - 46.0f}) {
        Shape roll = shapes::roundRect({8, y, w - 16.0f, 32}, 16);
        p.sticker(roll, lightWood, ink, 3);
        p.fill(shapes::roundRect({20, y + 6, w - 40.0f, 8}, 4), lighten(lightWood, 0.4f));
    }
    out.picture("Images/story/contract", c, {}, 100, {48, 60, 48, 60});
}

void smokePuff(AssetWriter& out) {
    const int s = 280;
    Canvas c(s, s);
    Painter p(c);
    const Vec puffs[] = {{140, 150}, {90, 120}, {190, 115}, {105, 190}, {180, 190}, {140, 85}};
    const float radii[] = {70, 50, 52, 48, 50, 44};
    for (int i = 0; i < 6; ++i)
        p.fill(shapes::circle(puffs[i], radii[i] + 6), stone.withAlpha(0.5f));
    for (int i = 0; i < 6; ++i)
        p.fill(shapes::circle(puffs[i], radii[i]), snow.withAlpha(0.95f));
    for (Vec star : {Vec{60, 60}, Vec{228, 70}, Vec{232, 220}})
        p.fill(shapes::star(star, 16, 6), lemon);
    out.picture("Images/story/smoke", c);
}

} // namespace

void drawTutorialArt(AssetWriter& out) {
    keeperPortrait(out);
    scooper(out);
    contractSheet(out);
    smokePuff(out);
}

} // namespace artgen
