// The interface's pictures, at the 1080 x 1920 reference size. Panels and buttons carry nine-slice
// borders in the manifest so one picture serves every size.
#include "Art.h"
#include "Icons.h"
#include "Painter.h"
#include "Palette.h"

#include <cmath>
#include <string>

namespace artgen {
namespace {

// A colour and the word that stands for it in the picture file names, as in button_green.
struct NamedColor {
    const char* name;
    Color color;
};
const NamedColor kButtonColors[] = {
    {"green", palette::leaf}, {"orange", palette::apricot}, {"pink", palette::rose},
    {"blue", palette::blue},  {"yellow", palette::honey},   {"purple", palette::grape},
    {"red", palette::red},    {"grey", palette::stone},
};

// Paints a framed panel as nested rounded rectangles: rim, body, then a stitched line. Each inner
// one has a smaller radius to keep the corners in step, and the stitch uses radius - 18, so radius
// must be above 18; the smallest passed here is 36.
void panel(AssetWriter& out, const std::string& name, int w, int h, Color body, Color rim, float radius) {
    Canvas c(w, h);
    Painter p(c);
    const float m = 22; // room for the shadow
    // Moved up by 6 because the shadow falls downwards: a 512 high panel has 16 pixels free above
    // and 28 below.
    Rect r{m, m - 6, w - 2 * m, h - 2 * m};
    Shape outer = shapes::roundRect(r, radius);
    p.softShadow(outer, {0, 10}, 22, palette::shadow.fade(1.2f));
    p.fill(outer, Paint::linear(r.at(0, 0), lighten(rim, 0.1f), r.at(0, 1), darken(rim, 0.06f)));
    Rect innerR = r.inset(12);
    Shape inner = shapes::roundRect(innerR, radius - 10);
    p.fill(inner, Paint::linear(innerR.at(0, 0), lighten(body, 0.4f), innerR.at(0, 1), body));
    p.innerRim(inner, 10, darken(body, 0.06f).withAlpha(0.6f));
    // A dashed stitch just inside the rim: the soft, crafted look of a cosy game.
    Shape stitch = shapes::roundRect(innerR.inset(10), radius - 18);
    Color stitchColor = darken(rim, 0.12f).withAlpha(0.55f);
    // The dashes are blended pixel by pixel from the stitch's distance field. Sampling at pixel
    // centres, hence the added 0.5, keeps the line even on all sides.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Vec q{x + 0.5f, y + 0.5f};
            float d = std::fabs(stitch.distance(q));
            if (d > 1.8f) continue;
            // Dashes along the perimeter: alternate by the position's angle-free sum.
            float phase = std::fmod((q.x + q.y) / 14.0f, 2.0f);
            if (phase > 1.0f) continue;
            // Full strength up to 0.8 pixels from the line, then fading to nothing at 1.8, which
            // smooths the dash's sides.
            c.blend(x, y, stitchColor, std::clamp(1.8f - d, 0.0f, 1.0f));
        }
    p.stroke(shapes::inflate(outer, 1.5f), 3.0f, inkFor(rim).fade(0.8f));
    // The border has to contain the whole rounded corner or stretching would distort it. For
    // radius 56 that is 22 + 56 + 12 = 90, past the corner's end at 78.
    int b = int(m + radius + 12);
    out.picture("Images/ui/" + name, c, {}, 100.0f, {b, b, b, b});
}

// Paints a face above a darker base that shows beneath it as a lip. Pressing only lowers the face;
// canvas size and borders are the same in both states, so the game can swap the pictures without
// the button changing size.
void button(AssetWriter& out, const std::string& name, Color color, bool pressed, int w = 360, int h = 150) {
    Canvas c(w, h);
    Painter p(c);
    const float m = 12, lip = 12;
    // A pressed face sinks by 0.6 of the lip, from 12 to 19.2, so 4.8 of the 12 pixels of lip stay
    // visible.
    float top = m + (pressed ? lip * 0.6f : 0.0f);
    Rect face{m, top, w - 2 * m, h - 2 * m - lip};
    Rect base{m, m + lip, w - 2 * m, h - 2 * m - lip};
    float radius = face.h * 0.45f;
    Color body = pressed ? darken(color, 0.08f) : color;
    Color ink = inkFor(color);
    p.softShadow(shapes::roundRect(base, radius), {0, pressed ? 3.0f : 6.0f}, 12, palette::shadow);
    p.fill(shapes::roundRect(base, radius), darken(color, 0.28f));
    Shape faceShape = shapes::roundRect(face, radius);
    p.fill(faceShape, Paint::linear(face.at(0, 0), lighten(body, 0.25f), face.at(0, 1), body));
    p.innerRim(faceShape, 8, darken(body, 0.1f).withAlpha(0.5f));
    // Gloss along the top.
    Rect gloss = face.sub(0.06f, 0.1f, 0.88f, 0.36f);
    p.fill(shapes::roundRect(gloss, gloss.h * 0.5f),
           Paint::linear(gloss.at(0, 0), Color::white(pressed ? 0.28f : 0.5f), gloss.at(0, 1),
                         Color::white(0.05f)));
    p.fill(shapes::circle(face.at(0.08f, 0.3f), 5), Color::white(0.7f));
    // Face and base are outlined as one shape, so no ink line separates them.
    p.stroke(shapes::inflate(shapes::unite(faceShape, shapes::roundRect(base, radius)), 1.5f), 3.0f, ink);
    // At the default size the face is 114 high, the radius 51.3 and b is 67. The second border
    // adds the lip to make 79, and 67 + 79 = 146 still fits within the 150 pixel height.
    int b = int(m + radius + 4);
    out.picture("Images/ui/" + name, c, {}, 100.0f, {b, b + int(lip), b, b});
}

// The round counterpart of button, with the same sinking face: its centre is at y 76 when released
// and 82 when pressed, over a base fixed at 86. No borders are passed, as a circle has no straight
// part that could stretch.
void roundButton(AssetWriter& out, const std::string& name, Color color, bool pressed) {
    const int s = 160;
    Canvas c(s, s + 10);
    Painter p(c);
    float r = 64, lip = 10;
    Vec centre{s * 0.5f, 12 + r + (pressed ? lip * 0.6f : 0)};
    Vec baseC{s * 0.5f, 12 + r + lip};
    p.softShadow(shapes::circle(baseC, r), {0, 5}, 12, palette::shadow);
    p.fill(shapes::circle(baseC, r), darken(color, 0.28f));
    Shape face = shapes::circle(centre, r);
    p.fill(face, Paint::linear(centre - Vec{0, r}, lighten(color, 0.28f), centre + Vec{0, r}, color));
    p.innerRim(face, 8, darken(color, 0.1f).withAlpha(0.5f));
    p.fill(shapes::ellipse(centre + Vec{-r * 0.25f, -r * 0.5f}, {r * 0.45f, r * 0.22f}, -0.3f),
           Color::white(0.4f));
    p.stroke(shapes::inflate(shapes::unite(face, shapes::circle(baseC, r)), 1.5f), 3.0f, inkFor(color));
    out.picture("Images/ui/" + name, c);
}

// The active tab starts 12 pixels higher than the inactive one and has a stronger shadow, so it
// stands in front of its neighbours.
void tab(AssetWriter& out, const std::string& name, bool active) {
    const int w = 220, h = 120;
    Canvas c(w, h);
    Painter p(c);
    Color body = active ? palette::cream : palette::peach;
    Color rim = active ? palette::apricot : darken(palette::peach, 0.1f);
    Rect r{10, active ? 8.0f : 20.0f, w - 20.0f, h + 40.0f}; // runs off the bottom: tabs join their panel
    Shape s = shapes::roundRect(r, 34);
    p.softShadow(s, {0, 4}, 10, palette::shadow.fade(active ? 1.0f : 0.5f));
    // The gradient ends at the canvas edge instead of the rectangle's hidden bottom, so the plain
    // body colour is reached where the tab meets its panel.
    p.fill(s, Paint::linear(r.at(0, 0), lighten(body, 0.3f), {0, float(h)}, body));
    p.innerRim(s, 6, darken(body, 0.08f).withAlpha(0.6f));
    p.stroke(shapes::inflate(s, 2.5f), 5.0f, rim);
    if (active) p.fill(shapes::roundRect({r.x + 30, r.y + 10, r.w - 60, 10}, 5), Color::white(0.6f));
    // The side borders of 44 are the margin of 10 plus the corner radius of 34. The second border
    // is 0 because the cut-off bottom edge has no corners to protect.
    out.picture("Images/ui/" + name, c, {0.5f, 0.0f}, 100.0f, {44, 0, 44, 50});
}

// Makes the frame and three fills on canvases of one size. Both use the same track rectangle, the
// bar inset by 9, so a fill laid over the frame lands exactly in its groove; change one and the
// other must follow.
void progressBar(AssetWriter& out) {
    const int w = 600, h = 64;
    {
        Canvas c(w, h);
        Painter p(c);
        Rect r{4, 4, w - 8.0f, h - 8.0f};
        Shape s = shapes::roundRect(r, r.h / 2);
        p.fill(s, palette::paper);
        p.stroke(shapes::inflate(s, -1.5f), 3.0f, palette::apricot);
        Rect track = r.inset(9);
        Shape t = shapes::roundRect(track, track.h / 2);
        p.fill(t, Paint::linear(track.at(0, 0), darken(palette::peach, 0.25f), track.at(0, 1),
                                darken(palette::peach, 0.1f)));
        p.innerRim(t, 5, darken(palette::peach, 0.4f).withAlpha(0.5f));
        p.stroke(shapes::inflate(s, 1.5f), 3.0f, palette::ink.fade(0.7f));
        // The track starts at 13 and has a radius of 19, so a border of 32 just holds its round
        // end. Two such borders also take up the full height of 64, leaving only the length to
        // stretch.
        out.picture("Images/ui/progress_frame", c, {}, 100.0f, {32, 32, 32, 32});
    }
    for (auto [name, color] :
         {std::pair{"progress_fill", palette::leaf}, std::pair{"progress_fill_pink", palette::rose},
          std::pair{"progress_fill_gold", palette::honey}}) {
        Canvas c(w, h);
        Painter p(c);
        Rect track = Rect{4, 4, w - 8.0f, h - 8.0f}.inset(9);
        Shape t = shapes::roundRect(track, track.h / 2);
        p.fill(t, Paint::linear(track.at(0, 0), lighten(color, 0.25f), track.at(0, 1), darken(color, 0.08f)));
        // Soft diagonal candy stripes.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Vec q{x + 0.5f, y + 0.5f};
                float d = t.distance(q);
                if (d > 0.5f) continue;
                // White covers 14 of every 36 pixels along x + y. A sum of 90 leaves 10 and is
                // striped; a sum of 100 leaves 20 and is not.
                float band = std::fmod(q.x + q.y + 1000.0f, 36.0f);
                // The weight drops to zero half a pixel outside the track, so stripes end as
                // smoothly as the fill beneath them.
                if (band < 14) c.blend(x, y, Color::white(0.18f), std::clamp(0.5f - d, 0.0f, 1.0f));
            }
        Rect gloss = track.sub(0.02f, 0.12f, 0.96f, 0.32f);
        p.fill(shapes::roundRect(gloss, gloss.h / 2), Color::white(0.45f));
        out.picture(std::string("Images/ui/") + name, c, {}, 100.0f, {32, 32, 32, 32});
    }
}

void badge(AssetWriter& out) {
    Canvas c(64, 64);
    Painter p(c);
    Shape s = shapes::circle({32, 32}, 24);
    p.softShadow(s, {0, 3}, 6, palette::shadow);
    p.fill(s, Paint::linear({32, 8}, lighten(palette::red, 0.2f), {32, 56}, palette::red));
    p.fill(shapes::ellipse({26, 22}, {9, 5}, -0.4f), Color::white(0.5f));
    p.stroke(shapes::inflate(s, 2), 4, palette::paper);
    out.picture("Images/ui/badge", c);
}

void ribbon(AssetWriter& out) {
    const int w = 640, h = 150;
    Canvas c(w, h);
    Painter p(c);
    Color col = palette::coral;
    // Two folded tails behind, then the band.
    for (int side = 0; side < 2; ++side) {
        // Side 0 starts at the left edge and works inwards; side 1 mirrors it through dir. The
        // left tail spans 14 to 124 and the band starts at 70, so the band hides the tail's inner
        // end.
        float x0 = side == 0 ? 14.0f : w - 14.0f, dir = side == 0 ? 1.0f : -1.0f;
        Shape tail = shapes::polygon(
            {{x0, 44}, {x0 + dir * 110, 44}, {x0 + dir * 110, 124}, {x0, 124}, {x0 + dir * 34, 84}}, 3);
        p.fill(tail, darken(col, 0.18f));
        p.stroke(shapes::inflate(tail, 1.5f), 3, inkFor(col));
    }
    Rect band{70, 18, w - 140.0f, 92};
    Shape b = shapes::roundRect(band, 22);
    p.softShadow(b, {0, 6}, 12, palette::shadow);
    p.fill(b, Paint::linear(band.at(0, 0), lighten(col, 0.25f), band.at(0, 1), col));
    p.fill(shapes::roundRect(band.sub(0.04f, 0.14f, 0.92f, 0.26f), 10), Color::white(0.3f));
    p.stroke(shapes::inflate(b, 1.5f), 3, inkFor(col));
    // The side borders of 120 reach past the band's rounded corners, which end at 70 + 22 = 92.
    out.picture("Images/ui/ribbon", c, {}, 100.0f, {120, 30, 120, 30});
}

void cursors(AssetWriter& out) {
    { // A cartoon hand pointing up; the pivot is the fingertip.
        const int s = 112;
        Canvas c(s, s);
        Painter p(c);
        Color skin = palette::paper, ink = palette::ink;
        Shape finger = shapes::line({40, 16}, {40, 60}, 20);
        Shape palm = shapes::roundRect({28, 50, 58, 50}, 18);
        Shape thumb = shapes::ellipse({30, 72}, {12, 18}, -0.6f);
        Shape knuckles =
            shapes::unite(shapes::line({56, 54}, {56, 62}, 18), shapes::line({72, 58}, {72, 64}, 17));
        // The parts are merged first so the shadow, fill and outline treat the hand as one shape;
        // the finger creases and the cuff are then painted over it.
        Shape hand = shapes::unite(shapes::unite(finger, palm), shapes::unite(thumb, knuckles));
        p.softShadow(hand, {4, 5}, 6, palette::shadow);
        p.fill(hand, Paint::linear({30, 10}, skin, {80, 100}, palette::cream));
        p.innerRim(hand, 6, palette::peach.withAlpha(0.8f));
        p.stroke(shapes::inflate(hand, 2), 4, ink);
        p.fill(shapes::line({56, 66}, {56, 72}, 3), ink.fade(0.6f));
        p.fill(shapes::line({72, 68}, {72, 74}, 3), ink.fade(0.6f));
        p.fill(shapes::roundRect({26, 92, 62, 14}, 6), palette::coral);
        p.stroke(shapes::roundRect({26, 92, 62, 14}, 6), 3, ink);
        // The pivot's y counts from the bottom while drawing counts from the top, hence 1 - 8 /
        // 112, about 0.93, for a point 8 pixels below the upper edge.
        out.picture("Images/cursor/hand", c, {40.0f / s, 1.0f - 8.0f / s});
    }
    { // A cat paw pointer with pink beans.
        const int s = 112;
        Canvas c(s, s);
        Painter p(c);
        Rect b{14, 12, 84, 84};
        // The white paw is the silhouette grown by 4, and the pink one below uses a smaller box
        // and shrinks by 1, so a white margin is left around each bean.
        Shape paw = shapes::inflate(pawShape(b), 4);
        Shape whole =
            shapes::smoothUnite(shapes::ellipse(b.at(0.5f, 0.62f), {b.w * 0.34f, b.h * 0.3f}), paw, 10);
        p.softShadow(whole, {4, 5}, 7, palette::shadow);
        p.fill(whole, Paint::linear(b.at(0, 0), palette::snow, b.at(0, 1), palette::cream));
        p.stroke(shapes::inflate(whole, 2), 4, palette::ink);
        p.fill(shapes::inflate(pawShape(b.inset(10)), -1),
               Paint::linear(b.at(0, 0), lighten(palette::pink, 0.2f), b.at(0, 1), palette::rose));
        out.picture("Images/cursor/paw", c, {0.5f, 0.55f});
    }
    // The placement cursor: one floor cell, valid green or invalid red (the game scales it to a footprint).
    for (auto [name, color] :
         {std::pair{"placement_valid", palette::leaf}, std::pair{"placement_invalid", palette::red}}) {
        const int w = 156, h = 93;
        Canvas c(w, h);
        Painter p(c);
        Vec m{w * 0.5f, h * 0.5f};
        // A diamond 144 wide and 81 high, centred with 6 pixels to spare on every side of the 156
        // x 93 canvas.
        Shape d =
            shapes::polygon({{m.x - 72, m.y}, {m.x, m.y - 40.5f}, {m.x + 72, m.y}, {m.x, m.y + 40.5f}}, 0);
        Shape inner = shapes::inflate(d, -3);
        // More transparent in the middle, 0.25 against 0.55 towards the corners, so the floor
        // shows through while the cell's edge stays clear.
        p.fill(inner, Paint::radial(m, 72, color.withAlpha(0.25f), color.withAlpha(0.55f)));
        p.stroke(inner, 5, lighten(color, 0.1f));
        p.stroke(shapes::inflate(inner, -7), 2, Color::white(0.7f));
        // Converted to std::string because comparing two char pointers would compare addresses,
        // not text. The cross or tick repeats the meaning without relying on colour.
        if (std::string(name) == "placement_invalid") {
            p.fill(shapes::line(m + Vec{-14, -8}, m + Vec{14, 8}, 6), Color::white(0.9f));
            p.fill(shapes::line(m + Vec{14, -8}, m + Vec{-14, 8}, 6), Color::white(0.9f));
        } else {
            p.fill(shapes::polyline({m + Vec{-14, 0}, m + Vec{-4, 8}, m + Vec{14, -8}}, 6),
                   Color::white(0.9f));
        }
        out.picture(std::string("Images/cursor/") + name, c);
    }
}

// Draws one picture for each row of allIcons. The 8 pixel margin leaves a box of 112, which gives
// an outline of 112 * 0.055 = 6.16, and with no ink passed each icon derives its own.
void icons(AssetWriter& out) {
    for (auto& info : allIcons()) {
        Canvas c(128, 128);
        Painter p(c);
        drawIcon(p, info.icon, {8, 8, 112, 112}, info.color);
        out.picture("Images/icons/" + std::string(info.name), c);
    }
}

} // namespace

// Each helper paints on its own canvas and hands it to out, so the calls share no drawing state. A
// colour added to kButtonColors yields four more pictures: the wide and the round button, each
// released and pressed.
void drawInterfaceArt(AssetWriter& out) {
    panel(out, "panel", 512, 512, palette::cream, palette::apricot, 56);
    panel(out, "panel_peach", 512, 512, palette::blush, palette::coral, 56);
    panel(out, "panel_small", 256, 256, palette::paper, palette::peach, 36);
    for (auto& bc : kButtonColors) {
        button(out, std::string("button_") + bc.name, bc.color, false);
        button(out, std::string("button_") + bc.name + "_pressed", bc.color, true);
    }
    for (auto& bc : kButtonColors) {
        roundButton(out, std::string("button_round_") + bc.name, bc.color, false);
        roundButton(out, std::string("button_round_") + bc.name + "_pressed", bc.color, true);
    }
    tab(out, "tab_on", true);
    tab(out, "tab_off", false);
    progressBar(out);
    badge(out);
    ribbon(out);
    cursors(out);
    icons(out);
    drawCategoryIcons(out);
}

} // namespace artgen
