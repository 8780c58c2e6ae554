// Inside the furniture drawing: the context every motif draws with, and the motifs themselves.
// A motif is one recognisable kind of thing (a bed, a fridge, a potted plant, a window...).
#pragma once

#include "FurnitureArt.h"
#include "Icons.h"
#include "Iso.h"
#include "Rng.h"

#include <string>
#include <string_view>

namespace artgen::furniture {

enum class Motif {
    // floor
    Bed,
    Sofa,
    Beanbag,
    Chair,
    Stool,
    Table,
    RoundTable,
    Kotatsu,
    Suitcase,
    Cabinet,
    Bookshelf,
    Fridge,
    Stove,
    Dishwasher,
    Sink,
    Pool,
    Shower,
    Car,
    Screen,
    Umbrella,
    Skateboard,
    Plant,
    Tree,
    PalmTree,
    FlowerBed,
    FloorLamp,
    TableLamp,
    Candle,
    Pumpkin,
    Fireplace,
    XmasTree,
    CrystalBall,
    JellyLamp,
    Pillar,
    Ball,
    LitterBox,
    CatBed,
    CatTunnel,
    Train,
    SwimRing,
    StandSign,
    Fruit,
    Doll,
    Snowman,
    Ghost,
    Duck,
    YarnBall,
    Books,
    Balloon,
    Cart,
    TrashCan,
    Gift,
    Bust,
    Bottle,
    Bathtub,
    Broom,
    Slippers,
    Hat,
    Cloth,
    Teapot,
    IceCream,
    Pot,
    Bread,
    Cup,
    Plate,
    Castle,
    Chime,
    GoldThing,
    Cushion,
    Box,
    // wall
    Window,
    WallLamp,
    Frame,
    Clock,
    WallShelf,
    Calendar,
    Mirror,
    Door,
    AirConditioner,
    Bunting,
    Garland,
    Towel,
    Record,
    Web,
    Chimney,
    WallPan,
    WallHat,
    Badge,
    Sticker,
    // flat
    Carpet,
    LitterCarpet,
    Wallpaper,
    Floorboard,
};

Motif motifFor(const FurnitureRequest& r);
// Height of the piece above its footprint, world units, for sizing the picture.
float heightFor(Motif m, const FurnitureRequest& r);
// The piece's main colour, from colour words in its key or else from its kind and variant.
Color mainColorFor(Motif m, const FurnitureRequest& r);

struct Ctx {
    Painter& p;
    const FurnitureRequest& r;
    Motif motif;
    Rng rng;
    IsoFloor f; // floor pieces and carpets
    IsoWall w;  // wall pieces
    Color main, accent, wood, ink;
    float inkW;
    float top;   // height budget, world units
    Color light; // lamp light colour

    float A() const { return float(r.height); } // extent along footprint a (rows)
    float B() const { return float(r.width); }  // extent along footprint b (columns)
    bool has(std::string_view word) const { return r.key.find(word) != std::string::npos; }
    float px(float units) const { return units * r.pixelsPerUnit; }
    bool whole() const { return r.layer == FurnitureLayer::Whole; }

    BoxStyle style(Color c, float round = 2.5f) const {
        BoxStyle s;
        s.color = c;
        s.ink = inkFor(c);
        s.inkWidth = inkW;
        s.round = round;
        return s;
    }
    void box(float a0, float a1, float b0, float b1, float z0, float z1, Color c, float round = 2.5f) {
        isoBox(p, f, a0, a1, b0, b1, z0, z1, style(c, round));
    }
    void cyl(float a, float b, float radiusCells, float z0, float z1, Color c) {
        isoCylinder(p, f, a, b, radiusCells, z0, z1, c, inkFor(c), inkW);
    }
    // A shaded ball of `radius` world units resting at height z over footprint point (a, b).
    void ball(float a, float b, float z, float radius, Color c);
    // A sticker-style shape: gradient fill, rim, gloss and outline.
    void sticker(const Shape& s, Color c, float gloss = 0.3f);
    void shadow(float inset = 0.08f) { isoFloorShadow(p, f, inset, A() - inset, inset, B() - inset); }
    // A point on the right (front) face of a box, the plane b = b1, which runs along a.
    Vec rightFace(float a, float b1, float z) const { return f.at(a, b1, z); }
};

void drawFloorMotif(Ctx& c);
void drawWallMotif(Ctx& c);
void drawCarpet(Ctx& c);
void drawWallpaper(Ctx& c);
void drawFloorboard(Ctx& c);

} // namespace artgen::furniture
