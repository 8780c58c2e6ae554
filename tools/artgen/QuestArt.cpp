// Pictures of the quests and the book: the quest button's letter (Images/icons/quest), the
// purple sweet potato a cat asks for (Images/items/zishu), the medals of the achievement cards
// (Images/achievements/<id>, with "medal" for an id without a picture of its own), the cover of a
// card not yet achieved and a stage tick (Images/ui/achievement_*), and the book's button and
// tab headers (Images/icons/notebook, Images/ui/book_tab).
#include "Art.h"
#include "Icons.h"
#include "Painter.h"
#include "Palette.h"

#include <string>
#include <utility>

namespace artgen {

namespace {

// A letter with a paw seal, the cats' way of asking.
void questIcon(AssetWriter& out) {
    Canvas c(128, 128);
    Painter p(c);
    Shape paper = shapes::roundRect({12, 28, 104, 76}, 10);
    p.softShadow(paper, {3, 5}, 6, palette::shadow);
    p.fill(paper, Paint::linear({12, 28}, palette::paper, {12, 104}, palette::peach));
    Shape flap = shapes::polygon({{14, 32}, {64, 72}, {114, 32}}, 6);
    p.fill(flap, Paint::linear({64, 32}, palette::cream, {64, 72}, palette::apricot));
    p.stroke(flap, 3, palette::ink.fade(0.7f));
    p.stroke(paper, 4, palette::ink);
    Shape seal = shapes::circle({64, 74}, 17);
    p.fill(seal, Paint::radial({60, 70}, 17, lighten(palette::rose, 0.2f), palette::berry));
    p.stroke(seal, 3, palette::ink);
    p.fill(pawShape({53, 63, 22, 22}), palette::blush);
    out.picture("Images/icons/quest", c);
}

// A notebook with a ribbon: the book of the diary and the achievements.
void notebookIcon(AssetWriter& out) {
    Canvas c(128, 128);
    Painter p(c);
    Shape cover = shapes::roundRect({22, 12, 86, 104}, 12);
    p.softShadow(cover, {3, 5}, 6, palette::shadow);
    p.fill(cover, Paint::linear({22, 12}, palette::lavender, {108, 116}, palette::grape));
    p.fill(shapes::roundRect({22, 12, 18, 104}, 8), palette::grape.fade(0.8f));
    p.stroke(cover, 4, palette::ink);
    Shape label = shapes::roundRect({52, 34, 44, 26}, 6);
    p.fill(label, palette::paper);
    p.stroke(label, 3, palette::ink.fade(0.8f));
    p.fill(shapes::star({74, 47}, 9, 4, 5, 1), palette::honey);
    p.fill(shapes::polygon({{84, 92}, {96, 92}, {96, 124}, {90, 116}, {84, 124}}), palette::berry);
    out.picture("Images/icons/notebook", c);
}

void sweetPotato(AssetWriter& out) {
    const int w = 200, h = 150;
    Canvas c(w, h);
    Painter p(c);
    Shape body = shapes::ellipse({100, 86}, {78, 42}, -0.25f);
    p.softShadow(body, {4, 8}, 8, palette::shadow);
    p.fill(body,
           Paint::linear({40, 50}, lighten(palette::grape, 0.25f), {160, 130}, darken(palette::grape, 0.2f)));
    p.innerRim(body, 6, lighten(palette::lavender, 0.2f));
    p.stroke(body, 4, palette::ink);
    for (auto [a, b] : {std::pair{Vec{70, 78}, Vec{84, 74}}, std::pair{Vec{110, 96}, Vec{126, 92}},
                        std::pair{Vec{96, 70}, Vec{104, 68}}})
        p.fill(shapes::line(a, b, 3), palette::ink.fade(0.45f));
    // Leaves at the thin end: fresh from the ground.
    for (auto [at, angle] : {std::pair{Vec{168, 44}, -0.9f}, std::pair{Vec{178, 58}, -0.3f}}) {
        Shape leaf = shapes::ellipse(at, {20, 9}, angle);
        p.fill(leaf, Paint::linear(at - Vec{20, 0}, palette::mint, at + Vec{20, 0}, palette::leaf));
        p.stroke(leaf, 3, palette::ink);
    }
    p.fill(shapes::ellipse({72, 68}, {16, 7}, -0.3f), Color::white(0.45f));
    out.picture("Images/items/zishu", c);
}

// A medal on a ribbon with an emblem of its own.
void medal(AssetWriter& out, const std::string& id, Color face, Icon emblem) {
    const int s = 220;
    Canvas c(s, s);
    Painter p(c);
    p.fill(shapes::polygon({{78, 18}, {102, 18}, {118, 96}, {96, 96}}, 3), palette::coral);
    p.fill(shapes::polygon({{142, 18}, {118, 18}, {102, 96}, {124, 96}}, 3), palette::sky);
    Shape disc = shapes::circle({110, 130}, 72);
    p.softShadow(disc, {3, 6}, 8, palette::shadow);
    p.fill(disc, Paint::radial({96, 112}, 80, lighten(palette::lemon, 0.3f), palette::gold));
    p.stroke(disc, 5, palette::ink);
    Shape inner = shapes::circle({110, 130}, 54);
    p.fill(inner, Paint::radial({100, 118}, 60, lighten(face, 0.35f), face));
    p.stroke(inner, 3, palette::ink.fade(0.6f));
    drawIcon(p, emblem, {80, 100, 60, 60}, palette::paper);
    out.picture("Images/achievements/" + id, c);
}

// The cover of a card not yet achieved: a soft grey veil with a padlock.
void cardCover(AssetWriter& out) {
    const int s = 220;
    Canvas c(s, s);
    Painter p(c);
    p.fill(shapes::roundRect({0, 0, float(s), float(s)}, 28), palette::charcoal.withAlpha(0.62f));
    Shape shackle = shapes::ring({110, 96}, 26, 10);
    p.fill(shapes::intersect(shackle, shapes::rect({70, 60, 80, 40})), palette::stone);
    Shape body = shapes::roundRect({76, 96, 68, 56}, 10);
    p.fill(body, Paint::linear({76, 96}, palette::stone, {76, 152}, palette::steel));
    p.stroke(body, 4, palette::ink);
    p.fill(shapes::circle({110, 120}, 7), palette::ink);
    out.picture("Images/ui/achievement_mask", c);
}

// A stage tick: a green check in a round badge.
void stageTick(AssetWriter& out) {
    Canvas c(64, 64);
    Painter p(c);
    Shape badge = shapes::circle({32, 32}, 28);
    p.fill(badge, Paint::radial({26, 24}, 32, lighten(palette::leaf, 0.3f), palette::grass));
    p.stroke(badge, 3, palette::ink);
    p.fill(shapes::polyline({{19, 33}, {28, 42}, {45, 23}}, 7), palette::paper);
    out.picture("Images/ui/achievement_tick", c);
    Canvas off(64, 64);
    Painter q(off);
    Shape empty = shapes::circle({32, 32}, 26);
    q.fill(empty, palette::cream);
    q.stroke(empty, 3, palette::stone);
    out.picture("Images/ui/achievement_stage", off);
}

} // namespace

void drawQuestArt(AssetWriter& out) {
    questIcon(out);
    notebookIcon(out);
    sweetPotato(out);
    medal(out, "medal", palette::honey, Icon::Star);
    medal(out, "first_cat", palette::apricot, Icon::Paw);
    medal(out, "shop_lover", palette::pink, Icon::Shop);
    medal(out, "rich_cat", palette::mint, Icon::FishCoin);
    medal(out, "house_proud", palette::sky, Icon::House);
    medal(out, "cat_friend", palette::rose, Icon::Heart);
    cardCover(out);
    stageTick(out);
}

} // namespace artgen
