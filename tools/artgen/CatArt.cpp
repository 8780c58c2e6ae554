// Cat placeholders: a cute cat sitting, facing the viewer, in several coats. The pivot is between
// the front paws, where the cat touches the floor.
#include "Art.h"
#include "Painter.h"
#include "Palette.h"

#include <cmath>
#include <string>

namespace artgen {

// The portraits reuse the same 288-pixel-high drawing at 100 pixels per unit, so they come out
// 2.88 units high instead of 1.92.
const float kCatPixelsPerUnit = 150.0f;

namespace {

// What the pattern colour paints depends on the kind: stripes for Tabby, patches for Calico, and
// ears, paws, tail and face for Points. Plain leaves it unused.
struct Coat {
    const char* name;
    Color fur, belly, pattern;
    enum Kind { Plain, Tabby, Calico, Points } kind;
    Color eyes;
};

// The names serve both as part of the file name and as the key for catPicture, and the first entry
// is what an unknown name gets.
const Coat kCoats[] = {
    {"orange", Color::rgb(0xF6A552), Color::rgb(0xFFE7C9), Color::rgb(0xD9782E), Coat::Tabby,
     Color::rgb(0x7CC46A)},
    {"grey", Color::rgb(0xA9AFBA), Color::rgb(0xE9ECF0), Color::rgb(0x7D8390), Coat::Tabby,
     Color::rgb(0xF2C14E)},
    {"black", Color::rgb(0x4A4350), Color::rgb(0x6A6270), Color::rgb(0x3A3440), Coat::Plain,
     Color::rgb(0xF5D547)},
    {"white", Color::rgb(0xFBF8F3), Color::rgb(0xFFFFFF), Color::rgb(0xE8E2DA), Coat::Plain,
     Color::rgb(0x6FB6E8)},
    {"calico", Color::rgb(0xFBF5EC), Color::rgb(0xFFFFFF), Color::rgb(0xEE9A48), Coat::Calico,
     Color::rgb(0x9AD36B)},
    {"siamese", Color::rgb(0xF4E6D0), Color::rgb(0xFFF6E8), Color::rgb(0x7A5A48), Coat::Points,
     Color::rgb(0x5EA8E6)},
};

// Paints back to front on a fixed 256 by 288 grid: shadow, tail, body, markings, belly, outline,
// then the face. Later fills cover earlier ones, so the order is part of the picture. The figure
// is mostly mirrored about x = 128.
Canvas drawCat(const Coat& coat, Pivot* pivot) {
    const int w = 256, h = 288;
    Canvas c(w, h);
    Painter p(c);
    Color ink = mix(darken(coat.fur, 0.55f), palette::ink, 0.5f).withAlpha(1);
    // For the black coat, whose lightness is about 0.29, the mixed ink gives way to a fixed
    // near-black.
    if (coat.kind == Coat::Plain && toHsl(coat.fur).l < 0.35f) ink = Color::rgb(0x2A242E);
    const float inkW = 4.0f;
    Vec base{128, 272};
    p.softShadow(shapes::ellipse(base, {78, 14}), {0, 0}, 14, palette::shadow);

    // Tail curling round the side.
    Shape tail = shapes::curve({178, 250}, {236, 236}, {214, 160}, 22);
    Color tailColor = coat.kind == Coat::Points ? coat.pattern : coat.fur;
    p.fill(tail, tailColor);
    // The path is grown by half the line width, so a line centred on it touches the fill without
    // eating into it.
    p.stroke(shapes::inflate(tail, inkW * 0.5f), inkW, ink);
    if (coat.kind == Coat::Tabby)
        for (float t : {0.35f, 0.6f, 0.85f}) {
            // Two rounds of lerp give the point at t on the quadratic Bezier curve with the tail's
            // own three points, so these numbers must change together with the tail's. At t = 0.6
            // the mark sits at about (218.8, 210.9).
            Vec q = lerp(lerp(Vec{178, 250}, Vec{236, 236}, t), lerp(Vec{236, 236}, Vec{214, 160}, t), t);
            p.fill(shapes::intersect(shapes::circle(q, 9), tail), coat.pattern);
        }

    Shape body =
        shapes::smoothUnite(shapes::ellipse({128, 220}, {70, 58}), shapes::ellipse({128, 170}, {48, 50}), 20);
    Shape head = shapes::ellipse({128, 112}, {78, 64});
    Shape earL = shapes::polygon({{62, 96}, {66, 26}, {116, 62}}, 6);
    Shape earR = shapes::polygon({{194, 96}, {190, 26}, {140, 62}}, 6);
    Shape ears = shapes::unite(earL, earR);
    Shape paws = shapes::unite(shapes::ellipse({100, 264}, {22, 14}), shapes::ellipse({156, 264}, {22, 14}));
    // The tail stays out of this union: it is already painted and outlined, and the body now
    // covers its base.
    Shape all = shapes::unite(shapes::unite(body, head), shapes::unite(ears, paws));

    Paint furPaint = Paint::linear({0, 40}, lighten(coat.fur, 0.12f), {0, 280}, darken(coat.fur, 0.06f));
    p.fill(all, furPaint);
    // Markings, kept inside the silhouette.
    if (coat.kind == Coat::Tabby) {
        // The factor 1.2 fans the stripes out downwards: the left one runs from x = 114 to 111.2.
        for (float dx : {-14.0f, 0.0f, 14.0f})
            p.fill(shapes::intersect(head, shapes::line({128 + dx, 50}, {128 + dx * 1.2f, 76}, 7)),
                   coat.pattern);
        // Each pass draws a mirrored pair, starting 70 pixels to either side of x = 128.
        for (float y : {178.0f, 200.0f, 222.0f}) {
            p.fill(shapes::intersect(body, shapes::curve({58, y}, {78, y + 6}, {92, y - 4}, 8)),
                   coat.pattern);
            p.fill(shapes::intersect(body, shapes::curve({198, y}, {178, y + 6}, {164, y - 4}, 8)),
                   coat.pattern);
        }
        p.fill(shapes::intersect(head, shapes::curve({52, 118}, {62, 112}, {70, 120}, 6)), coat.pattern);
        p.fill(shapes::intersect(head, shapes::curve({204, 118}, {194, 112}, {186, 120}, 6)), coat.pattern);
    } else if (coat.kind == Coat::Calico) {
        p.fill(shapes::intersect(all, shapes::ellipse({84, 84}, {44, 40})), coat.pattern);
        // A coat carries one pattern colour, so the dark patches of the calico take theirs from
        // here.
        p.fill(shapes::intersect(all, shapes::ellipse({176, 70}, {34, 30})), Color::rgb(0x4A4046));
        p.fill(shapes::intersect(all, shapes::ellipse({170, 210}, {40, 34})), coat.pattern);
        p.fill(shapes::intersect(all, shapes::ellipse({88, 236}, {30, 22})), Color::rgb(0x4A4046));
    } else if (coat.kind == Coat::Points) {
        p.fill(shapes::intersect(ears, all), coat.pattern);
        p.fill(shapes::intersect(paws, all), coat.pattern);
        p.fill(shapes::ellipse({128, 128}, {40, 30}), coat.pattern.withAlpha(0.75f));
    }
    // Comes after the markings so that the belly covers whatever part of them reaches the chest.
    p.fill(shapes::intersect(body, shapes::ellipse({128, 206}, {36, 48})), coat.belly);
    // On the Points coat the pale muzzle gets alpha 0, as it would otherwise hide the dark face
    // just painted.
    p.fill(shapes::intersect(head, shapes::ellipse({128, 136}, {34, 22})),
           coat.belly.withAlpha(coat.kind == Coat::Points ? 0.0f : 0.9f));
    // Pink inner ears.
    p.fill(shapes::polygon({{74, 86}, {76, 42}, {106, 66}}, 4), palette::pink);
    p.fill(shapes::polygon({{182, 86}, {180, 42}, {150, 66}}, 4), palette::pink);
    // The rim and outline follow the markings, so no patch can paint over the line.
    p.innerRim(all, 10, darken(coat.fur, 0.15f).withAlpha(0.45f));
    p.stroke(shapes::inflate(all, inkW * 0.5f), inkW, ink);
    // Toes.
    for (float x : {94.0f, 106.0f, 150.0f, 162.0f})
        p.fill(shapes::line({x, 262}, {x, 272}, 2.5f), ink.fade(0.7f));

    // Big shiny eyes, a pink nose, a small smile, blush and whiskers.
    for (float x : {98.0f, 158.0f}) {
        Shape eye = shapes::ellipse({x, 112}, {14, 17});
        p.fill(eye, Paint::linear({x, 96}, lighten(coat.eyes, 0.2f), {x, 128}, coat.eyes));
        p.fill(shapes::ellipse({x, 114}, {7, 12}), Color::rgb(0x2A242E));
        // The highlights shift the same way in both eyes instead of mirroring, as if lit from one
        // side.
        p.fill(shapes::circle({x - 4, 105}, 4.5f), Color::white());
        p.fill(shapes::circle({x + 4, 120}, 2), Color::white(0.9f));
        p.stroke(shapes::inflate(eye, 1.2f), 2.5f, Color::rgb(0x2A242E));
    }
    p.fill(shapes::polygon({{120, 128}, {136, 128}, {128, 137}}, 2), palette::rose);
    p.fill(shapes::curve({116, 142}, {122, 148}, {128, 141}, 2.5f), ink);
    p.fill(shapes::curve({128, 141}, {134, 148}, {140, 142}, 2.5f), ink);
    p.fill(shapes::ellipse({78, 134}, {12, 7}), palette::pink.withAlpha(0.7f));
    p.fill(shapes::ellipse({178, 134}, {12, 7}), palette::pink.withAlpha(0.7f));
    // The same darkness test as for the ink: dark whiskers would be lost against the black fur, so
    // they turn white there.
    Color whisker =
        coat.kind == Coat::Plain && toHsl(coat.fur).l < 0.35f ? Color::white(0.7f) : ink.fade(0.6f);
    // The whiskers spread outwards: 8 pixels apart at the cheek (126 and 134), 20 apart at the
    // tips (114 and 134).
    for (float dy : {-4.0f, 4.0f}) {
        p.fill(shapes::line({76, 130 + dy}, {40, 124 + dy * 2.5f}, 2), whisker);
        p.fill(shapes::line({180, 130 + dy}, {216, 124 + dy * 2.5f}, 2), whisker);
    }
    // Rows count down from the top but the pivot counts up from the bottom, hence the flip: 1 -
    // 266 / 288 is about 0.076. A null pivot is allowed.
    if (pivot) *pivot = {0.5f, 1.0f - 266.0f / h};
    return c;
}

} // namespace

void drawCatArt(AssetWriter& out) {
    for (auto& coat : kCoats) {
        Pivot pivot;
        Canvas c = drawCat(coat, &pivot);
        // Drawn large for detail; at 150 px per unit a sitting cat stands about 1.9 units tall, a little
        // under a chair's back, which is how big the house shows its cats.
        out.picture(std::string("Images/cats/cat_") + coat.name, c, pivot, kCatPixelsPerUnit);
    }
}

// The name must match exactly, case included. An unknown one gives the orange cat instead of an
// empty canvas, so a misspelling shows up only as the wrong coat.
Canvas catPicture(const std::string& coat, Pivot* pivot) {
    for (auto& k : kCoats)
        if (coat == k.name) return drawCat(k, pivot);
    return drawCat(kCoats[0], pivot);
}

} // namespace artgen
