// The house scene's own pictures: grid cells, the point lights' glow, the house's tiled background
// and its roof.
#include "Art.h"
#include "Icons.h"
#include "Painter.h"
#include "Palette.h"
#include "game/house/placement/IsoGeometry.h"

#include <cmath>
#include <string>

namespace artgen {
namespace {

namespace iso = game::iso;

void floorCells(AssetWriter& out) {
    const int m = 4;
    const int w = iso::toPixels(iso::kCellWidth) + 2 * m, h = iso::toPixels(iso::kCellHeight) + 2 * m;
    struct Look {
        const char* name;
        Color fill, edge;
    };
    const Look looks[] = {{"floor_cell", Color::white(0.10f), Color::white(0.55f)},
                          {"floor_cell_valid", palette::leaf.withAlpha(0.42f), lighten(palette::leaf, 0.25f)},
                          {"floor_cell_invalid", palette::red.withAlpha(0.42f), lighten(palette::red, 0.2f)}};
    for (auto& look : looks) {
        Canvas c(w, h);
        Painter p(c);
        Vec mid{w * 0.5f, h * 0.5f};
        float hx = iso::kStepX * iso::kPixelsPerUnit, hy = iso::kStepY * iso::kPixelsPerUnit;
        Shape d = shapes::polygon(
            {{mid.x - hx, mid.y}, {mid.x, mid.y - hy}, {mid.x + hx, mid.y}, {mid.x, mid.y + hy}});
        Shape inner = shapes::inflate(d, -2.0f);
        p.fill(inner, look.fill);
        p.stroke(inner, 2.5f, look.edge);
        out.picture(std::string("Images/scene/") + look.name, c);
    }
    { // A wall cell: the slanted parallelogram of one wall grid cell.
        const int ww = iso::toPixels(iso::kStepX) + 2 * m, wh = iso::toPixels(3 * iso::kStepY) + 2 * m;
        Canvas c(ww, wh);
        Painter p(c);
        float x0 = m, x1 = ww - m, sy = iso::kStepY * iso::kPixelsPerUnit;
        Shape q = shapes::polygon({{x0, m + sy}, {x1, float(m)}, {x1, m + 2 * sy}, {x0, m + 3 * sy}});
        p.fill(shapes::inflate(q, -2), Color::white(0.10f));
        p.stroke(shapes::inflate(q, -2), 2.5f, Color::white(0.55f));
        out.picture("Images/scene/wall_cell", c);
    }
}

void glow(AssetWriter& out) {
    // A soft white disc fading to nothing: point lights scale and tint it. The falloff is smooth at
    // the rim so lights never show an edge.
    const int s = 256;
    Canvas c(s, s);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            float dx = (x + 0.5f) / s * 2 - 1, dy = (y + 0.5f) / s * 2 - 1;
            float r2 = dx * dx + dy * dy;
            if (r2 >= 1) continue;
            float a = (1 - r2) * (1 - r2);
            c.blend(x, y, Color::white(), a);
        }
    out.picture("Images/scene/light_glow", c);
}

void backgroundPattern(AssetWriter& out) {
    // A seamless tile: every stamp is drawn again one tile over on each side, so edges match.
    const int s = 256;
    Canvas c(s, s);
    c.clear(palette::peach);
    Painter p(c);
    Color soft = lighten(palette::peach, 0.35f);
    for (int oy = -1; oy <= 1; ++oy)
        for (int ox = -1; ox <= 1; ++ox) {
            Vec o{float(ox * s), float(oy * s)};
            p.fill(shapes::translate(pawShape({28, 28, 72, 72}), o), soft);
            p.fill(shapes::translate(pawShape({156, 156, 72, 72}), o), soft);
            p.fill(shapes::translate(shapes::heart({192, 64}, 30), o), lighten(palette::coral, 0.45f));
            p.fill(shapes::translate(shapes::heart({64, 192}, 30), o), lighten(palette::coral, 0.45f));
            for (Vec d : {Vec{128, 20}, Vec{20, 128}, Vec{236, 128}, Vec{128, 236}, Vec{128, 128}})
                p.fill(shapes::translate(shapes::circle(d, 5), o), Color::white(0.6f));
        }
    out.picture("Images/scene/house_pattern", c);
}

} // namespace

void drawSceneArt(AssetWriter& out) {
    floorCells(out);
    glow(out);
    backgroundPattern(out);
    Pivot roofPivot;
    Canvas roof = roofPicture(&roofPivot);
    out.picture("Images/scene/roof", roof, roofPivot);
}

} // namespace artgen
