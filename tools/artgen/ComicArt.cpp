/*
 * Draws cartoon people, cats, skies and panel frames onto a Painter the caller supplies, and makes
 * the small pictures that comic pages share. Figures stand on a feet point and take their
 * proportions from a single size, with y growing downward. Pieces are painted back to front, so
 * the order of the calls decides what overlaps what. A panel starts with framePanel and ends with
 * frameBorder, which erases whatever spilled outside the rounded edge. drawComicKit works apart
 * from these: each of its pictures gets a Canvas of its own that is then handed to the
 * AssetWriter.
 */
#include "ComicArt.h"

#include "AssetWriter.h"

#include <cmath>

namespace artgen::comic {

using namespace palette;

// Measures are fractions of h counted up from the feet: shoulders at 0.62, head centre at 0.8 with
// radius 0.17, so the skull ends at 0.97. The order is legs, body, clothes, arms, head, face; each
// later piece hides the joints of the earlier ones.
void person(Painter& p, const Person& w) {
    float h = w.h;
    Vec feet = w.feet;
    Color skin = Color::rgb(0xFFE0C7);
    Color line = ink;
    // The outline grows with the figure but stops shrinking at 1.5 so small people keep a visible
    // line: h 100 gives 1.8, while anything under about 83 gets 1.5.
    float stroke = std::max(1.5f, h * 0.018f);
    Vec shoulders{feet.x, feet.y - h * 0.62f};
    Vec head{feet.x, feet.y - h * 0.8f};
    float headR = h * 0.17f;
    // Legs.
    if (!w.seated) {
        // The legs start 0.3 h above the feet and the body ends at 0.29 h, so the body drawn
        // afterwards covers the join. A seated person skips this loop, yet feet still anchors the
        // rest of the figure.
        for (float side : {-1.0f, 1.0f}) {
            Shape leg = shapes::line({feet.x + side * h * 0.07f, feet.y - h * 0.3f},
                                     {feet.x + side * h * 0.08f, feet.y - h * 0.03f}, h * 0.09f);
            p.sticker(leg, w.trousers, line, stroke);
            p.sticker(
                shapes::ellipse({feet.x + side * h * 0.1f, feet.y - h * 0.02f}, {h * 0.07f, h * 0.035f}),
                Color::rgb(0x4A3A34), line, stroke);
        }
    }
    // Body.
    Rect body{feet.x - h * 0.15f, shoulders.y - h * 0.03f, h * 0.3f, h * 0.36f};
    p.softShadow(shapes::roundRect(body, h * 0.08f), {0, h * 0.02f}, h * 0.03f, palette::shadow);
    p.sticker(shapes::roundRect(body, h * 0.08f),
              Paint::linear(body.at(0, 0), lighten(w.shirt, 0.1f), body.at(0, 1), w.shirt), line, stroke);
    // Painted after the shirt so it lies on top. If grandpa is set as well, his vest comes later
    // and covers the tie's side edges, since it begins 0.02 h from the middle and the tie is up to
    // 0.035 h wide on each side.
    if (w.tie)
        p.sticker(shapes::polygon({{feet.x - h * 0.025f, shoulders.y},
                                   {feet.x + h * 0.025f, shoulders.y},
                                   {feet.x + h * 0.035f, shoulders.y + h * 0.2f},
                                   {feet.x, shoulders.y + h * 0.24f},
                                   {feet.x - h * 0.035f, shoulders.y + h * 0.2f}},
                                  1),
                  red, line, stroke * 0.7f);
    if (w.grandpa) // a brown vest over the shirt
        for (float side : {-1.0f, 1.0f})
            p.fill(shapes::polygon({{feet.x + side * h * 0.02f, shoulders.y + h * 0.02f},
                                    {feet.x + side * h * 0.14f, shoulders.y},
                                    {feet.x + side * h * 0.14f, shoulders.y + h * 0.3f},
                                    {feet.x + side * h * 0.02f, shoulders.y + h * 0.3f}},
                                   2),
                   caramel);
    // Arms: shoulder to hand.
    for (int side = 0; side < 2; ++side) {
        // Left and right mean the picture's sides: index 0 is the left arm, with a negative x.
        float sx = side == 0 ? -1.0f : 1.0f;
        Vec hand = side == 0 ? w.leftHand : w.rightHand;
        Vec from{shoulders.x + sx * h * 0.12f, shoulders.y + h * 0.04f};
        // Hands are measured from the middle of the shoulders, not from where the arm begins. With
        // h 100 the default left hand lands 20 left and 28 below that middle, while its arm starts
        // 12 left and 4 below.
        Vec to{shoulders.x + hand.x * h, shoulders.y + hand.y * h};
        // Arms come after the body so that they can cross the chest, and before the head so that a
        // raised hand passes behind it. The hand's circle then covers the sleeve's end.
        p.sticker(shapes::line(from, to, h * 0.075f), w.shirt, line, stroke);
        p.sticker(shapes::circle(to, h * 0.045f), skin, line, stroke);
    }
    // Head, hair, face.
    p.sticker(shapes::circle({head.x, head.y + h * 0.12f}, h * 0.04f), skin, line, stroke);
    p.sticker(shapes::circle(head, headR), skin, line, stroke);
    // Grandpa's white hair overrides whatever hair colour the caller gave.
    Color hair = w.grandpa ? Color::rgb(0xF2EEE8) : w.hair;
    // The hair is a circle a little larger and higher than the head, cut by a rectangle that ends
    // 0.35 headR above the head's centre. That cut makes the straight hairline; without it the
    // circle would cover the face.
    Shape cap = shapes::intersect(
        shapes::circle({head.x, head.y - headR * 0.15f}, headR * 1.05f),
        shapes::rect({head.x - headR * 1.2f, head.y - headR * 1.3f, headR * 2.4f, headR * 0.95f}));
    // For grandpa the cap is replaced by two tufts at the sides, which leaves the top of his head
    // bare.
    if (w.grandpa)
        cap = shapes::unite(shapes::circle({head.x - headR * 0.85f, head.y - headR * 0.2f}, headR * 0.32f),
                            shapes::circle({head.x + headR * 0.85f, head.y - headR * 0.2f}, headR * 0.32f));
    p.sticker(cap, hair, line, stroke);
    float eyeY = head.y + headR * 0.05f;
    for (float side : {-1.0f, 1.0f}) {
        Vec e{head.x + side * headR * 0.42f, eyeY};
        // Closed eyes are short arcs sagging in the middle, centred on the same point as the open
        // ones, so cheeks and glasses fit both.
        if (w.eyesClosed)
            p.stroke(shapes::curve({e.x - headR * 0.16f, e.y}, {e.x, e.y + headR * 0.14f},
                                   {e.x + headR * 0.16f, e.y}, 0.5f),
                     stroke, line);
        else
            p.fill(shapes::ellipse(e, {headR * 0.1f, headR * 0.14f}), charcoal);
        p.fill(shapes::circle({head.x + side * headR * 0.62f, head.y + headR * 0.38f}, headR * 0.14f),
               pink.withAlpha(0.7f));
        if (w.grandpa) p.stroke(shapes::ring(e, headR * 0.24f, 0.5f), stroke, line);
    }
    // The beard takes the mouth's place, so the mouth setting has no effect on grandpa. The
    // lighter moustache is painted second because it overlaps the beard's upper part.
    if (w.grandpa) {
        p.sticker(shapes::ellipse({head.x, head.y + headR * 0.72f}, {headR * 0.6f, headR * 0.42f}), snow,
                  line, stroke);
        p.fill(shapes::ellipse({head.x, head.y + headR * 0.42f}, {headR * 0.32f, headR * 0.1f}),
               Color::rgb(0xE8E2DA));
    } else {
        Vec m{head.x, head.y + headR * 0.5f};
        // There is no default case, so a new Mouth value would leave the face without a mouth
        // until it gets a case here. Because y grows downward, Smile puts its middle point below
        // the ends and Sad puts it above them.
        switch (w.mouth) {
        case Mouth::Smile:
            p.stroke(shapes::curve({m.x - headR * 0.22f, m.y}, {m.x, m.y + headR * 0.22f},
                                   {m.x + headR * 0.22f, m.y}, 0.5f),
                     stroke, line);
            break;
        case Mouth::Flat:
            p.stroke(shapes::line({m.x - headR * 0.16f, m.y}, {m.x + headR * 0.16f, m.y}, 0.5f), stroke,
                     line);
            break;
        case Mouth::Open:
            p.sticker(shapes::ellipse({m.x, m.y + headR * 0.05f}, {headR * 0.14f, headR * 0.18f}), rose, line,
                      stroke);
            break;
        case Mouth::Sad:
            p.stroke(shapes::curve({m.x - headR * 0.2f, m.y + headR * 0.12f}, {m.x, m.y - headR * 0.08f},
                                   {m.x + headR * 0.2f, m.y + headR * 0.12f}, 0.5f),
                     stroke, line);
            break;
        }
    }
}

// The parts go from back to front: tail, body, belly patch, face. The ear tips reach 1.04 s above
// the feet, so leave slightly more room than s over the cat.
void sittingCat(Painter& p, Vec feet, float s, Color coat, bool eyesClosed) {
    Color line = inkFor(coat);
    float stroke = std::max(1.5f, s * 0.025f);
    float w = s * 0.62f;
    Shape body = shapes::ellipse({feet.x, feet.y - s * 0.3f}, {w * 0.5f, s * 0.32f});
    Vec head{feet.x, feet.y - s * 0.7f};
    // The ears are united with the head below so that one outline runs around the whole face, with
    // no line across the base of each ear.
    Shape ears = shapes::unite(shapes::polygon({{head.x - s * 0.26f, head.y - s * 0.06f},
                                                {head.x - s * 0.2f, head.y - s * 0.34f},
                                                {head.x - s * 0.04f, head.y - s * 0.18f}},
                                               2),
                               shapes::polygon({{head.x + s * 0.26f, head.y - s * 0.06f},
                                                {head.x + s * 0.2f, head.y - s * 0.34f},
                                                {head.x + s * 0.04f, head.y - s * 0.18f}},
                                               2));
    Shape face = shapes::unite(shapes::ellipse(head, {s * 0.28f, s * 0.23f}), ears);
    Shape tail = shapes::curve({feet.x + w * 0.35f, feet.y - s * 0.08f}, {feet.x + w * 1.05f, feet.y},
                               {feet.x + w * 0.8f, feet.y - s * 0.45f}, s * 0.09f);
    // The outline goes first and the coat second, so any of the line that falls inside the tail is
    // covered. The body follows later and hides the root.
    p.stroke(tail, stroke, line);
    p.fill(tail, coat);
    p.softShadow(body, {0, s * 0.03f}, s * 0.05f, palette::shadow);
    p.sticker(body, coat, line, stroke);
    p.fill(shapes::ellipse({feet.x, feet.y - s * 0.26f}, {w * 0.22f, s * 0.2f}), lighten(coat, 0.35f));
    p.sticker(face, coat, line, stroke);
    for (float side : {-1.0f, 1.0f}) {
        Vec e{head.x + side * s * 0.1f, head.y - s * 0.01f};
        // Eyes use the fixed ink colour, while the body's outline is chosen to suit the coat.
        if (eyesClosed)
            p.stroke(
                shapes::curve({e.x - s * 0.04f, e.y}, {e.x, e.y + s * 0.03f}, {e.x + s * 0.04f, e.y}, 0.5f),
                stroke, ink);
        else
            p.fill(shapes::ellipse(e, {s * 0.03f, s * 0.045f}), ink);
        p.fill(shapes::circle({head.x + side * s * 0.17f, head.y + s * 0.08f}, s * 0.035f),
               pink.withAlpha(0.8f));
    }
    p.fill(shapes::polygon({{head.x - s * 0.03f, head.y + s * 0.05f},
                            {head.x + s * 0.03f, head.y + s * 0.05f},
                            {head.x, head.y + s * 0.085f}},
                           1),
           rose);
}

// d is +1 or -1 and mirrors the head, tail, eye, cheek and the lean of the legs. The four leg
// positions stay the same in both directions, and the ears are symmetric about the head.
void walkingCat(Painter& p, Vec feet, float s, Color coat, bool facingRight) {
    float d = facingRight ? 1.0f : -1.0f;
    Color line = inkFor(coat);
    float stroke = std::max(1.5f, s * 0.03f);
    Vec body{feet.x, feet.y - s * 0.32f};
    // Each leg starts on the body's centre line, and the body ellipse painted afterwards hides the
    // upper 0.17 s or less.
    for (float leg : {-0.28f, -0.12f, 0.14f, 0.3f})
        p.sticker(shapes::line({body.x + leg * s, body.y},
                               {body.x + leg * s + d * 0.02f * s, feet.y - s * 0.03f}, s * 0.09f),
                  coat, line, stroke);
    p.sticker(shapes::curve({body.x - d * s * 0.38f, body.y - s * 0.02f},
                            {body.x - d * s * 0.62f, body.y - s * 0.1f},
                            {body.x - d * s * 0.55f, body.y - s * 0.45f}, s * 0.08f),
              coat, line, stroke);
    p.sticker(shapes::ellipse(body, {s * 0.42f, s * 0.17f}), coat, line, stroke);
    // The head sits at the front end of the body, on the side opposite the tail: with s 100 and
    // facing right it is 42 to the right of the body's centre, while the tail begins 38 to the
    // left.
    Vec head{body.x + d * s * 0.42f, body.y - s * 0.2f};
    Shape ears = shapes::unite(shapes::polygon({{head.x - s * 0.14f, head.y - s * 0.05f},
                                                {head.x - s * 0.1f, head.y - s * 0.25f},
                                                {head.x, head.y - s * 0.12f}},
                                               2),
                               shapes::polygon({{head.x + s * 0.14f, head.y - s * 0.05f},
                                                {head.x + s * 0.1f, head.y - s * 0.25f},
                                                {head.x, head.y - s * 0.12f}},
                                               2));
    p.sticker(shapes::unite(shapes::ellipse(head, {s * 0.18f, s * 0.15f}), ears), coat, line, stroke);
    // Seen from the side, the cat has one eye and one cheek, both shifted toward the front of the
    // head.
    p.fill(shapes::ellipse({head.x + d * s * 0.07f, head.y - s * 0.01f}, {s * 0.025f, s * 0.035f}), ink);
    p.fill(shapes::circle({head.x + d * s * 0.12f, head.y + s * 0.06f}, s * 0.03f), pink.withAlpha(0.8f));
}

void sky(Painter& p, Rect r, Color top, Color bottom) {
    p.fill(shapes::rect(r), Paint::linear(r.at(0, 0), top, r.at(0, 1), bottom));
}

// The paper is inset by 4 with corner radius 14. frameBorder repeats these numbers, so change them
// together or the ink line will no longer follow the paper's edge.
void framePanel(Painter& p, int w, int h, const Paint& paper) {
    p.fill(shapes::roundRect({4, 4, float(w) - 8, float(h) - 8}, 14), paper);
}

void frameBorder(Painter& p, int w, int h) {
    Shape inside = shapes::roundRect({4, 4, float(w) - 8, float(h) - 8}, 14);
    Shape band = shapes::subtract(shapes::rect({0, 0, float(w), float(h)}), inside);
    // Call this after the scene is drawn. Erasing the band outside the rounded rectangle empties
    // the corners, and the ink line must follow the erase or its outer part would be cut away too.
    p.erase(band);
    p.stroke(inside, 5, ink);
}

namespace {

// Body and tail are united before the shadow and outline are drawn, so a tail that touches the
// body shares one continuous line with it.
void bubble(AssetWriter& out, const std::string& name, bool tailRight, bool thought) {
    const int w = 240, h = 180;
    Canvas c(w, h);
    Painter p(c);
    Rect body{6, 6, float(w) - 12, 128};
    Shape shape = shapes::roundRect(body, 52);
    if (thought) {
        // Two shrinking circles trail away from a thought. On the left they sit at (50, 150) and
        // (42, 170); the body ends at y 134 and the first circle begins at 138, so they float
        // free.
        float x = tailRight ? w - 50.0f : 50.0f;
        shape = shapes::unite(shape, shapes::circle({x, 150}, 12));
        shape = shapes::unite(shape, shapes::circle({x + (tailRight ? 8.0f : -8.0f), 170}, 7));
    } else {
        // The tail's base at y 120 lies inside the body, which ends at 134, so the union leaves no
        // gap. For a right tail x is 196 and the tip is at (206, 172).
        float x = tailRight ? w - 44.0f : 44.0f;
        float d = tailRight ? 1.0f : -1.0f;
        shape = shapes::unite(shape, shapes::polygon({{x - 14, 120}, {x + 14, 120}, {x + d * 10, 172}}, 2));
    }
    p.softShadow(shape, {0, 4}, 6, palette::shadow);
    p.sticker(shape, snow, ink, 4);
    // Nine-sliced: the rounded corners and the tail stay whole, the middle stretches.
    out.picture(name, c, {}, 100, {60, 60, 60, 60});
}

// The 40 pixel stretch insets hold the 4 pixel margin and the 16 pixel corner radius, so the
// corners keep their shape when the box grows.
void caption(AssetWriter& out) {
    Canvas c(160, 120);
    Painter p(c);
    Shape box = shapes::roundRect({4, 4, 152, 112}, 16);
    p.softShadow(box, {0, 3}, 5, palette::shadow);
    p.sticker(box, Paint::linear({0, 0}, Color::rgb(0xFFF4C9), {0, 120}, Color::rgb(0xFFE9A8)), ink, 4);
    out.picture("Images/story/page/caption", c, {}, 100, {40, 40, 40, 40});
}

void hints(AssetWriter& out) {
    {
        Canvas c(120, 140);
        Painter p(c);
        // Two chevrons, one above the other: their peaks are at y 20 and 70, and their arms end 40
        // lower.
        for (int i = 0; i < 2; ++i) {
            float y = 20.0f + i * 50;
            Shape chevron = shapes::polyline({{20, y + 40}, {60, y}, {100, y + 40}}, 16);
            p.fill(chevron, snow.withAlpha(0.9f));
            p.stroke(chevron, 4, ink.withAlpha(0.8f));
        }
        out.picture("Images/story/page/drag_up", c, {}, 100);
    }
    {
        Canvas c(120, 120);
        Painter p(c);
        // Here the line comes before the fill, unlike the chevrons, so the lemon lies over the
        // part of it inside the ring.
        p.stroke(shapes::ring({60, 60}, 46, 8), 4, ink.withAlpha(0.5f));
        p.fill(shapes::ring({60, 60}, 46, 8), lemon.withAlpha(0.9f));
        out.picture("Images/story/page/ring", c, {}, 100);
    }
    {
        // A hand pointing down at what to tap.
        Canvas c(110, 140);
        Painter p(c);
        Color skin = Color::rgb(0xFFE0C7);
        // The finger starts at y 60 and the hand ends at 78. That overlap lets the union below
        // become one shape with a single outline.
        Shape finger = shapes::roundRect({40, 60, 26, 76}, 13);
        Shape hand = shapes::roundRect({22, 8, 66, 70}, 24);
        Shape all = shapes::unite(hand, finger);
        p.softShadow(all, {0, 4}, 6, palette::shadow);
        p.sticker(all, skin, ink, 4);
        // The sleeve's cuff covers the hand's upper end. The colour needs its palette:: prefix
        // because a plain sky would find this namespace's function of that name first.
        p.fill(shapes::rect({20, 4, 70, 18}), palette::sky);
        p.stroke(shapes::rect({20, 4, 70, 18}), 4, ink);
        out.picture("Images/story/page/finger", c, {}, 100);
    }
}

} // namespace

// The thought bubble is made with its circles on the left and has no right-hand twin, unlike the
// speech bubbles.
void drawComicKit(AssetWriter& out) {
    bubble(out, "Images/story/page/bubble_left", false, false);
    bubble(out, "Images/story/page/bubble_right", true, false);
    bubble(out, "Images/story/page/thought", false, true);
    caption(out);
    hints(out);
}

} // namespace artgen::comic
