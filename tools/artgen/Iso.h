// Drawing on the house's isometric grid: turns footprint and wall coordinates into picture pixels
// (using the one grid definition in game/house/placement/IsoGeometry.h) and draws the solids most furniture
// is made of, lit from the top left: boxes with a light top, a mid left face and a darker right face,
// cylinders, flat diamonds and ellipses on the floor, panels on a wall.
#pragma once

#include "Painter.h"
#include "Palette.h"
#include "game/house/placement/IsoGeometry.h"

namespace artgen {

// Where a piece's local origin (the footprint centre) sits in the picture, and the density.
struct IsoView {
    Vec origin;
    float ppu = game::iso::kPixelsPerUnit;

    // Local world units (y up) plus a height above the footprint, to picture pixels (y down).
    Vec toPixel(game::iso::Point p, float z = 0.0f) const {
        return {origin.x + p.x * ppu, origin.y - (p.y + z) * ppu};
    }
    float pixels(float units) const { return units * ppu; }
};

// A floor footprint of width x height cells. Footprint coordinates: `a` runs along the rows
// (0 .. height, up-right from the left corner), `b` along the columns (0 .. width, down-right).
// Heights `z` are world units above the floor.
struct IsoFloor {
    IsoView view;
    int width = 1, height = 1;

    game::iso::Point world(float a, float b) const {
        auto d = game::iso::floorFootprint(width, height);
        return d.left + game::iso::kRowStep * a + game::iso::kColumnStep * b;
    }
    Vec at(float a, float b, float z = 0.0f) const { return view.toPixel(world(a, b), z); }
    // The footprint's centre in footprint coordinates.
    float midA() const { return height * 0.5f; }
    float midB() const { return width * 0.5f; }
};

// A wall footprint of width x height cells on the left wall. Wall coordinates: `u` along the wall
// (0 .. width, up-right), `v` down the wall (0 .. height); `d` is how far a part stands out of the
// wall, in cells along the floor's column direction (towards the viewer, down-right).
struct IsoWall {
    IsoView view;
    int width = 1, height = 1;

    game::iso::Point world(float u, float v, float d = 0.0f) const {
        auto q = game::iso::wallFootprint(width, height);
        return q.topLeft + game::iso::kWallColumnStep * u + game::iso::kWallRowStep * v +
               game::iso::kColumnStep * d;
    }
    Vec at(float u, float v, float d = 0.0f) const { return view.toPixel(world(u, v, d)); }
};

struct BoxStyle {
    Color color = palette::wood;
    Color ink = palette::ink;
    float inkWidth = 2.0f;
    float round = 2.0f;       // corner softness of each face, pixels
    float topLight = 0.16f;   // how much lighter the top is than the colour
    float rightShade = 0.16f; // how much darker the right face is
    bool highlight = true;    // a light line along the top's front edges
};

// The faces of a box standing on footprint cells a0 .. a1 x b0 .. b1 from height z0 to z1.
void isoBox(Painter& p, const IsoFloor& f, float a0, float a1, float b0, float b1, float z0, float z1,
            const BoxStyle& style);
// The silhouette of such a box, for outlines, shadows and masks.
Shape isoBoxShape(const IsoFloor& f, float a0, float a1, float b0, float b1, float z0, float z1);

// A flat diamond (or any footprint rectangle) on the floor at height z.
Shape isoDiamond(const IsoFloor& f, float a0, float a1, float b0, float b1, float z = 0.0f,
                 float round = 0.0f);

// A circle of `radius` world units lying on the floor plane at height z, around footprint point (a, b).
Shape isoEllipse(const IsoFloor& f, float a, float b, float radius, float z = 0.0f);

// An upright cylinder around footprint point (a, b).
void isoCylinder(Painter& p, const IsoFloor& f, float a, float b, float radius, float z0, float z1,
                 Color color, Color ink, float inkWidth = 2.0f);

// A soft shadow on the floor under the footprint area.
void isoFloorShadow(Painter& p, const IsoFloor& f, float a0, float a1, float b0, float b1,
                    float strength = 1.0f);

// A panel hanging on the wall: front face over u0 .. u1, v0 .. v1 standing `depth` out of the wall,
// with its top and left side faces showing.
void wallPanel(Painter& p, const IsoWall& w, float u0, float u1, float v0, float v1, float depth,
               const BoxStyle& style);
// The front face of a wall panel (a parallelogram), for insets, glass, pictures and masks.
Shape wallQuad(const IsoWall& w, float u0, float u1, float v0, float v1, float depth, float round = 0.0f);

} // namespace artgen
