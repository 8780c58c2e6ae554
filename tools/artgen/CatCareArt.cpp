// Caring for the cats: the portraits of the cat panels (the cats in their coats), the state
// icons, the nine dishes on their plates, and the tail game's pictures (the garden at dusk, the
// cat from behind with its tail, the butterfly, the grandmother's shadow and the drifting
// petals of the dream).
#include "Art.h"
#include "Painter.h"
#include "Palette.h"

#include <cmath>
#include <string>

namespace artgen {

namespace {

constexpr float kPi = 3.14159265f;

void portraits(AssetWriter& out) {
    // These names must match the coat table behind catPicture; one that is renamed there would
    // still produce a file here, but with the orange cat in it.
    for (const char* coat : {"orange", "grey", "black", "white", "calico", "siamese"}) {
        Pivot pivot;
        Canvas c = catPicture(coat, &pivot);
        // Framed by the panels, drawn from the feet: the pivot is the bottom middle.
        out.picture(std::string("Images/cats/portrait_") + coat, c, {0.5f, 0.0f}, 100.0f);
    }
}

// Each icon has its own block with a fresh canvas and painter, so nothing carries over between
// them. They share a 96-pixel size and a badge of radius 42, which leaves 6 pixels around it for
// the outline, and are told apart by badge colour and symbol.
void stateIcons(AssetWriter& out) {
    const int s = 96;
    {
        Canvas c(s, s);
        Painter p(c);
        Shape badge = shapes::circle({48, 48}, 42);
        p.sticker(badge, Paint::linear({48, 6}, lighten(palette::leaf, 0.2f), {48, 90}, palette::grass),
                  darken(palette::grass, 0.35f), 3);
        p.fill(shapes::heart({48, 52}, 44), Color::white());
        out.picture("Images/Cat/CatInfo/Health", c);
    }
    {
        Canvas c(s, s);
        Painter p(c);
        Shape badge = shapes::circle({48, 48}, 42);
        p.sticker(badge, Paint::linear({48, 6}, palette::lemon, {48, 90}, palette::honey),
                  darken(palette::honey, 0.4f), 3);
        // An empty bowl.
        p.fill(shapes::intersect(shapes::ellipse({48, 50}, {28, 24}), shapes::rect({16, 50, 64, 30})),
               Color::white());
        // The bowl is the lower half of an ellipse cut off flat at y = 50. This flatter ellipse
        // lies across the cut and is 2 pixels wider on each side, which turns the straight edge
        // into a rim.
        p.fill(shapes::ellipse({48, 50}, {30, 6}), lighten(palette::honey, 0.5f));
        p.fill(shapes::line({40, 22}, {44, 40}, 4), Color::white(0.9f));
        p.fill(shapes::line({54, 20}, {52, 40}, 4), Color::white(0.9f));
        out.picture("Images/Cat/CatInfo/Hungry", c);
    }
    {
        Canvas c(s, s);
        Painter p(c);
        Shape badge = shapes::circle({48, 48}, 42);
        p.sticker(badge, Paint::linear({48, 6}, lighten(palette::sky, 0.1f), {48, 90}, palette::blue),
                  darken(palette::blue, 0.4f), 3);
        // A thermometer.
        p.fill(shapes::roundRect({42, 18, 12, 46}, 6), Color::white());
        // Tube and bulb are separate white fills that overlap, so they read as one piece of glass.
        p.fill(shapes::circle({48, 66}, 11), Color::white());
        // Radius 7 inside 11 leaves a white wall 4 pixels thick around the red.
        p.fill(shapes::circle({48, 66}, 7), palette::red);
        // The column is centred on x = 48 like the tube and runs down to y = 64, well into the
        // bulb, so no gap shows. It starts at 36 while the tube starts at 18, which leaves the
        // upper part of the glass white.
        p.fill(shapes::roundRect({45.5f, 36, 5, 28}, 2.5f), palette::red);
        out.picture("Images/Cat/CatInfo/Sick", c);
    }
}

// A round plate seen a little from above, centred at (cx, cy).
void plate(Painter& p, float cx, float cy, float rx, float ry) {
    p.softShadow(shapes::ellipse({cx, cy + 8}, {rx, ry}), {0, 4}, 10, palette::shadow);
    p.fill(shapes::ellipse({cx, cy}, {rx, ry}),
           Paint::linear({cx, cy - ry}, palette::snow, {cx, cy + ry}, Color::rgb(0xE9E4F0)));
    // The painted ring is one ellipse minus a slightly smaller one, 4 pixels wide at the sides and
    // 3 at the top and bottom to suit the slanted view. The radii must exceed 14 and 9 for the
    // inner ellipse to exist; the dishes use 98 and 46.
    p.fill(shapes::subtract(shapes::ellipse({cx, cy}, {rx - 10, ry - 6}),
                            shapes::ellipse({cx, cy}, {rx - 14, ry - 9})),
           Color::rgb(0xB9D4F2));
    p.stroke(shapes::inflate(shapes::ellipse({cx, cy}, {rx, ry}), 1), 2.5f, palette::ink.fade(0.55f));
}

// Draws one dish and writes it under its number. Dish 8 brings its own bowl and returns early; the
// others start from the same plate and add their food on top. A number without a case still writes
// a picture, showing just the plate.
void dish(AssetWriter& out, int id) {
    const int w = 220, h = 176;
    Canvas c(w, h);
    Painter p(c);
    const float cx = 110, cy = 118;
    Color ink = palette::ink.fade(0.6f);
    if (id == 8) {
        // Soup in a deep bowl.
        Shape bowl =
            shapes::intersect(shapes::ellipse({cx, 104}, {86, 64}), shapes::rect({0, 104, float(w), 80}));
        // The bowl keeps the part of an ellipse below y = 104, so it ends at 168. Its flat top is
        // then hidden by the opening, and the soup goes on last.
        p.softShadow(bowl, {0, 6}, 10, palette::shadow);
        p.fill(bowl, Paint::linear({cx, 104}, palette::snow, {cx, 168}, Color::rgb(0xE6DDF0)));
        p.fill(shapes::ellipse({cx, 104}, {86, 20}), Color::rgb(0xF2ECF6));
        // The soup is 10 pixels narrower on each side than the opening, so a pale rim stays
        // visible around it.
        p.fill(shapes::ellipse({cx, 106}, {76, 16}),
               Paint::linear({cx, 90}, palette::honey, {cx, 122}, palette::apricot));
        p.fill(shapes::curve({84, 104}, {110, 94}, {136, 106}, 4), Color::white(0.7f));
        for (float x : {92.0f, 124.0f})
            p.fill(shapes::circle({x, 102}, 4), palette::leaf);
        p.stroke(shapes::inflate(bowl, 1), 2.5f, ink);
        out.picture("Images/Food/dish_008", c);
        return;
    }
    // Has to come before the food, which would otherwise be covered. The plate spans x from 12 to
    // 208 and y from 72 to 164, and the food is placed by hand within that range.
    plate(p, cx, cy, 98, 46);
    switch (id) {
    case 0: { // oyster omelette
        Shape egg = shapes::smoothUnite(shapes::ellipse({cx, 108}, {62, 28}),
                                        shapes::ellipse({cx + 20, 100}, {30, 20}), 12);
        p.sticker(egg, Paint::linear({cx, 80}, palette::lemon, {cx, 136}, palette::honey),
                  darken(palette::honey, 0.4f), 2.5f);
        // The first element must spell out std::pair, because the type of the list is deduced from
        // it and the bare braces after it only convert to that type.
        for (auto [x, y] : {std::pair{86.0f, 104.0f}, {112.0f, 96.0f}, {134.0f, 110.0f}, {100.0f, 118.0f}})
            p.fill(shapes::ellipse({x, y}, {9, 6}), Color::rgb(0x9A8C84));
        for (auto [x, y] : {std::pair{96.0f, 96.0f}, {124.0f, 116.0f}})
            p.fill(shapes::circle({x, y}, 4), palette::leaf);
        break;
    }
    case 1: { // purple sweet potato and blueberry pudding
        Shape pud = shapes::polygon({{76, 126}, {84, 66}, {136, 66}, {144, 126}}, 10);
        p.sticker(pud, Paint::linear({cx, 60}, palette::lavender, {cx, 128}, palette::grape),
                  darken(palette::grape, 0.4f), 2.5f);
        // A lighter ellipse over the top edge gives the pudding a visible upper face, and the
        // berries drawn next rest on it.
        p.fill(shapes::ellipse({cx, 68}, {28, 9}), lighten(palette::lavender, 0.35f));
        for (auto [x, y] : {std::pair{100.0f, 60.0f}, {116.0f, 56.0f}, {124.0f, 64.0f}})
            p.sticker(shapes::circle({x, y}, 8), Color::rgb(0x4F6BC8), Color::rgb(0x2E3F80), 1.5f);
        break;
    }
    case 2: { // vegetable salad
        // The leaves go round a flattened ring of radii 40 and 16, each turned by its own angle.
        // Steps of 0.9 radians take the seven from 0 to 5.4, just short of a full turn, and each
        // new leaf overlaps the one before it.
        for (int i = 0; i < 7; ++i) {
            float a = i * 0.9f;
            Vec q{cx + 40 * std::cos(a), 106 + 16 * std::sin(a)};
            p.sticker(shapes::ellipse(q, {24, 13}, a), i % 2 ? palette::leaf : palette::grass,
                      darken(palette::grass, 0.4f), 2);
        }
        for (auto [x, y] : {std::pair{94.0f, 98.0f}, {128.0f, 104.0f}})
            p.sticker(shapes::circle({x, y}, 11), palette::red, darken(palette::red, 0.4f), 2);
        p.fill(shapes::ellipse({112, 112}, {10, 5}), palette::lemon);
        break;
    }
    case 3: { // steamed shrimp
        // The four sit 22 pixels apart, from x = 78 to 144, with every second one 8 pixels lower.
        // The hole is off centre by (4, -2), so the ring is thin at the upper right and thick at
        // the lower left.
        for (int i = 0; i < 4; ++i) {
            float x = 78 + i * 22.0f, y = 104 + (i % 2) * 8.0f;
            Shape shrimp = shapes::subtract(shapes::circle({x, y}, 16), shapes::circle({x + 4, y - 2}, 8));
            p.sticker(shrimp,
                      Paint::linear({x, y - 16}, lighten(palette::coral, 0.2f), {x, y + 16}, palette::coral),
                      darken(palette::coral, 0.45f), 2);
        }
        p.fill(shapes::ellipse({132, 120}, {14, 5}), palette::leaf);
        break;
    }
    case 4: { // soft bread
        // The smooth union melts the domed top into the straight-sided loaf, so a single outline
        // runs round both without a crease.
        Shape loaf = shapes::smoothUnite(shapes::roundRect({62, 82, 96, 44}, 18),
                                         shapes::ellipse({cx, 84}, {44, 22}), 14);
        p.sticker(loaf, Paint::linear({cx, 60}, palette::apricot, {cx, 126}, palette::caramel),
                  darken(palette::caramel, 0.45f), 2.5f);
        for (float x : {88.0f, 110.0f, 132.0f})
            p.fill(shapes::curve({x - 8, 80}, {x, 74}, {x + 8, 80}, 4), lighten(palette::lightWood, 0.3f));
        break;
    }
    case 5: { // vegetable pancake
        Shape cake = shapes::ellipse({cx, 108}, {64, 28});
        p.sticker(cake, Paint::linear({cx, 80}, palette::lightWood, {cx, 136}, palette::wood),
                  darken(palette::wood, 0.4f), 2.5f);
        // The tilt of each fleck is taken from its x (88 gives 8.8 radians, 108 gives 10.8), so
        // they look scattered while the picture stays the same on every run.
        for (auto [x, y] :
             {std::pair{88.0f, 102.0f}, {108.0f, 94.0f}, {130.0f, 106.0f}, {104.0f, 116.0f}, {140.0f, 96.0f}})
            p.fill(shapes::ellipse({x, y}, {8, 4}, x * 0.1f), palette::grass);
        for (auto [x, y] : {std::pair{96.0f, 110.0f}, {122.0f, 100.0f}})
            p.fill(shapes::ellipse({x, y}, {6, 4}), palette::apricot);
        break;
    }
    case 6: { // clam noodles
        Shape nest = shapes::ellipse({cx, 104}, {62, 26});
        p.fill(nest, lighten(palette::lemon, 0.35f));
        // Even strands have their middle point 18 above the ends and odd ones 12 below, so
        // neighbours bow in opposite directions and cross. Clipping to the nest keeps them from
        // sticking out over the plate.
        for (int i = 0; i < 6; ++i) {
            float y = 90 + i * 5.0f;
            p.fill(
                shapes::intersect(nest, shapes::curve({52, y}, {cx, y - 18 + (i % 2) * 30.0f}, {168, y}, 3)),
                darken(palette::lemon, 0.12f));
        }
        p.stroke(shapes::inflate(nest, 1), 2, darken(palette::honey, 0.35f).fade(0.7f));
        // Each shell is a circle of radius 13 cut off 2 pixels below its centre, which leaves a
        // dome with a flat lower edge.
        for (auto [x, y] : {std::pair{84.0f, 96.0f}, {132.0f, 100.0f}, {108.0f, 114.0f}}) {
            Shape shell =
                shapes::intersect(shapes::circle({x, y}, 13), shapes::rect({x - 14, y - 14, 28, 16}));
            p.sticker(shell, Color::rgb(0xE8DCCF), Color::rgb(0x8C7A6E), 2);
        }
        break;
    }
    case 7: { // fruit salad
        Color fruit[] = {palette::red,   palette::honey,   palette::leaf,
                         palette::grape, palette::apricot, palette::rose};
        // Five pieces fill the first row and four the second, which is shifted 9 right and 16
        // down; odd pieces are raised by 6. Piece 7 is in column 2 of row 1: x = 72 + 38 + 9 =
        // 119, y = 96 + 16 - 6 = 106. With six colours, the last three pieces repeat the first
        // three.
        for (int i = 0; i < 9; ++i) {
            float x = 72 + (i % 5) * 19.0f + (i / 5) * 9.0f, y = 96 + (i / 5) * 16.0f - (i % 2) * 6.0f;
            p.sticker(shapes::roundRect({x, y, 20, 18}, 5), fruit[i % 6], darken(fruit[i % 6], 0.45f), 1.5f);
        }
        p.fill(shapes::ellipse({136, 86}, {10, 6}, 0.6f), palette::leaf);
        break;
    }
    default:
        break;
    }
    char path[32];
    // Three digits with leading zeros, so 3 gives dish_003, in line with the name written out for
    // the soup. The text takes 21 bytes with its terminator, and snprintf would cut a longer one
    // short.
    std::snprintf(path, sizeof path, "Images/Food/dish_%03d", id);
    out.picture(path, c);
}

// The garden at dusk behind the cat: a warm sky, a round sun, soft hills and a flowered lawn.
void tailBackdrop(AssetWriter& out) {
    const int w = 540, h = 960;
    Canvas c(w, h);
    Painter p(c);
    // Fills the whole canvas first, so the backdrop has no transparent pixels. The last colour
    // stop, at 0.7 of the height, is y = 672, already behind the lawn that starts at 640.
    p.fill(shapes::rect({0, 0, float(w), float(h)}),
           Paint::linear(
               {0, 0}, {0, float(h)},
               {{0.0f, Color::rgb(0xB9A6E8)}, {0.45f, Color::rgb(0xFFC7B0)}, {0.7f, Color::rgb(0xFFE6B8)}}));
    p.fill(shapes::circle({380, 420}, 70),
           Paint::radial({380, 420}, 70, Color::rgb(0xFFF3C2), Color::rgb(0xFFD27A)));
    // The second puff is placed one radius to the right, 6 lower and a fifth smaller, so one
    // triple describes a whole cloud. As with the pairs, the first element has to name std::tuple.
    for (auto [x, y, r] :
         {std::tuple{90.0f, 220.0f, 36.0f}, {150.0f, 232.0f, 28.0f}, {420.0f, 170.0f, 30.0f}})
        p.fill(shapes::smoothUnite(shapes::circle({x, y}, r), shapes::circle({x + r, y + 6}, r * 0.8f), 14),
               Color::white(0.75f));
    // Both hills are full ellipses whose lower halves disappear under the lawn, so the lawn must
    // be painted after them.
    p.fill(shapes::ellipse({120, 640}, {320, 140}), Color::rgb(0xA6D98F));
    p.fill(shapes::ellipse({460, 660}, {300, 150}), Color::rgb(0x8FCB7E));
    p.fill(shapes::rect({0, 640, float(w), 320}),
           Paint::linear({0, 640}, Color::rgb(0x9ED487), {0, 960}, Color::rgb(0x7DBE6E)));
    // Multiplying and taking the remainder scatters the flowers without a random generator, so
    // each run gives the same lawn. Flower 6 lands at x = 582 % 540 = 42 and y = 680 + 318 % 260 =
    // 738. The range of y, 680 to 939, keeps them below the lawn's top edge.
    for (int i = 0; i < 26; ++i) {
        float x = float((i * 97) % w), y = 680.0f + float((i * 53) % 260);
        Color petal = i % 3 == 0 ? palette::pink : (i % 3 == 1 ? palette::snow : palette::lemon);
        for (int k = 0; k < 5; ++k) {
            float a = k * 2 * kPi / 5;
            p.fill(shapes::circle({x + 6 * std::cos(a), y + 6 * std::sin(a)}, 4.5f), petal);
        }
        // The centre is painted last to cover the place where the five petals meet.
        p.fill(shapes::circle({x, y}, 3), palette::honey);
    }
    out.picture("Images/tail/backdrop", c, {0.5f, 0.5f}, 100.0f);
}

// The cat seen from behind, sitting on the lawn, ears up, looking at the butterfly. Drawn
// without its tail: the tail is its own picture so the player can wag it.
void catFromBehind(AssetWriter& out) {
    const int w = 320, h = 340;
    Canvas c(w, h);
    Painter p(c);
    // The fur and stripe colours repeat those of the orange coat in the cat table, and the tail
    // picture repeats them again. All three must change together, or the wagging tail won't match
    // the cat.
    Color fur = Color::rgb(0xF6A552), dark = Color::rgb(0xD9782E);
    Color ink = mix(darken(fur, 0.55f), palette::ink, 0.5f).withAlpha(1);
    p.softShadow(shapes::ellipse({160, 322}, {110, 16}), {0, 0}, 14, palette::shadow);
    Shape body = shapes::smoothUnite(shapes::ellipse({160, 250}, {100, 80}),
                                     shapes::ellipse({160, 170}, {66, 60}), 24);
    Shape head = shapes::ellipse({160, 104}, {84, 68});
    Shape ears = shapes::unite(shapes::polygon({{88, 90}, {92, 16}, {140, 56}}, 6),
                               shapes::polygon({{232, 90}, {228, 16}, {180, 56}}, 6));
    Shape all = shapes::unite(shapes::unite(body, head), ears);
    p.fill(all, Paint::linear({0, 20}, lighten(fur, 0.12f), {0, 330}, darken(fur, 0.06f)));
    // The stripes run the full width from x = 70 to 250 and are trimmed to the body, so their ends
    // follow its curve. On the head below, the stripes fan out by the same factor of 1.2 as on the
    // sitting cat.
    for (float y : {150.0f, 190.0f, 230.0f, 270.0f})
        p.fill(shapes::intersect(body, shapes::curve({70, y}, {160, y + 16}, {250, y}, 10)), dark);
    for (float dx : {-18.0f, 0.0f, 18.0f})
        p.fill(shapes::intersect(head, shapes::line({160 + dx, 44}, {160 + dx * 1.2f, 84}, 8)), dark);
    // Seen from behind the ears show fur, so the inner triangles are a darker shade of it instead
    // of pink.
    p.fill(shapes::polygon({{100, 80}, {102, 34}, {130, 60}}, 4), darken(fur, 0.12f));
    p.fill(shapes::polygon({{220, 80}, {218, 34}, {190, 60}}, 4), darken(fur, 0.12f));
    p.innerRim(all, 10, darken(fur, 0.15f).withAlpha(0.45f));
    p.stroke(shapes::inflate(all, 2), 4, ink);
    // The pivot lies at the centre of the ground shadow, y = 322, so the cat stands on the point
    // where it is placed: 1 - 322 / 340 is about 0.053 from the bottom.
    out.picture("Images/tail/cat_back", c, {0.5f, 1.0f - 322.0f / h}, 100.0f);
}

// The tail, drawn pointing right from its base at the left end (the pivot), so turning the
// picture turns the tail about the cat's back.
void tail(AssetWriter& out) {
    const int w = 300, h = 90;
    Canvas c(w, h);
    Painter p(c);
    Color fur = Color::rgb(0xF6A552), dark = Color::rgb(0xD9782E);
    Color ink = mix(darken(fur, 0.55f), palette::ink, 0.5f).withAlpha(1);
    // The circle at the tip has radius 17 where the curve's half width is 15, so the tail ends
    // slightly thicker, and the smooth union hides the step.
    Shape t = shapes::smoothUnite(shapes::curve({18, 52}, {150, 70}, {270, 38}, 30),
                                  shapes::circle({270, 38}, 17), 10);
    p.fill(t, Paint::linear({0, 20}, lighten(fur, 0.12f), {0, 80}, darken(fur, 0.06f)));
    // The bands are longer than the tail is thick and lean 10 pixels to the left going down; the
    // intersection trims them to its shape.
    for (float x : {80.0f, 140.0f, 200.0f, 252.0f})
        p.fill(shapes::intersect(t, shapes::line({x, 10}, {x - 10, 84}, 12)), dark);
    p.stroke(shapes::inflate(t, 2), 4, ink);
    // The pivot is the curve's starting point (18, 52) as fractions, 0.06 from the left and about
    // 0.42 from the bottom. If the start of the curve moves, these numbers must move too, or the
    // tail will swing about the wrong spot.
    out.picture("Images/tail/tail", c, {18.0f / w, 1.0f - 52.0f / h}, 100.0f);
}

void butterfly(AssetWriter& out) {
    const int w = 160, h = 130;
    Canvas c(w, h);
    Painter p(c);
    Color ink = palette::ink.fade(0.8f);
    // Left and right wings mirror each other about x = 80, with opposite tilts. Joining all four
    // into one shape lets the gradient run across them and keeps the outline from crossing where
    // they overlap.
    Shape upper =
        shapes::unite(shapes::ellipse({48, 46}, {40, 32}, -0.5f), shapes::ellipse({112, 46}, {40, 32}, 0.5f));
    Shape lower =
        shapes::unite(shapes::ellipse({58, 92}, {26, 22}, 0.4f), shapes::ellipse({102, 92}, {26, 22}, -0.4f));
    Shape wings = shapes::unite(upper, lower);
    p.fill(wings, Paint::linear({0, 14}, palette::lavender, {0, 114}, palette::pink));
    for (auto [x, y] : {std::pair{44.0f, 44.0f}, {116.0f, 44.0f}})
        p.fill(shapes::circle({x, y}, 12), Color::white(0.8f));
    for (auto [x, y] : {std::pair{60.0f, 94.0f}, {100.0f, 94.0f}})
        p.fill(shapes::circle({x, y}, 7), palette::honey);
    p.stroke(shapes::inflate(wings, 1.5f), 3, ink);
    // The body goes on after the wings and their outline, so it covers the seam in the middle. The
    // feelers start inside its top end and therefore join it without a gap.
    p.fill(shapes::roundRect({74, 34, 12, 72}, 6), palette::charcoal);
    p.fill(shapes::curve({78, 36}, {66, 14}, {58, 8}, 2.5f), palette::charcoal);
    p.fill(shapes::curve({82, 36}, {94, 14}, {102, 8}, 2.5f), palette::charcoal);
    out.picture("Images/tail/butterfly", c);
}

// The grandmother as a soft shadow: hair in a bun, a shawl, a hand raised to wave.
void grandmaShadow(AssetWriter& out) {
    const int w = 300, h = 520;
    Canvas c(w, h);
    Painter p(c);
    // The colour is translucent, which is why the figure must be one united shape filled once.
    // Separate fills would darken where parts overlap: two layers of 0.55 give 1 - 0.45 * 0.45,
    // about 0.8.
    Color shade = Color::rgb(0x5E4A78, 0.55f);
    Shape head = shapes::circle({150, 110}, 52);
    Shape bun = shapes::circle({150, 50}, 28);
    Shape body = shapes::smoothUnite(shapes::polygon({{80, 200}, {220, 200}, {262, 510}, {38, 510}}, 30),
                                     shapes::ellipse({150, 200}, {84, 44}), 20);
    Shape arm = shapes::curve({210, 220}, {262, 190}, {256, 120}, 26);
    Shape hand = shapes::circle({256, 112}, 18);
    Shape all = shapes::unite(shapes::unite(shapes::unite(head, bun), body), shapes::unite(arm, hand));
    // A blurred copy without offset, in the same colour, lies under the fill and softens the edge
    // of the figure on all sides.
    p.softShadow(all, {0, 0}, 18, shade);
    p.fill(all, shade);
    // The pivot is the bottom middle, so the figure is placed by its lower edge and grows upwards
    // if scaled.
    out.picture("Images/tail/grandma_shadow", c, {0.5f, 0.0f}, 100.0f);
}

// A glowing petal that drifts through the dream.
void phantom(AssetWriter& out) {
    const int s = 128;
    Canvas c(s, s);
    Painter p(c);
    // The glow fades from alpha 0.8 to 0 at radius 60, which is 4 pixels short of the canvas edge,
    // so no hard border shows.
    p.fill(shapes::circle({64, 64}, 60),
           Paint::radial({64, 64}, 60, Color::rgb(0xFFF6D8, 0.8f), Color::rgb(0xFFD6E6, 0)));
    for (int k = 0; k < 5; ++k) {
        // Subtracting a quarter turn puts the first petal at the top, at (64, 46), since y grows
        // downwards. The same angle turns each ellipse, so its long side points away from the
        // centre.
        float a = k * 2 * kPi / 5 - kPi / 2;
        p.fill(shapes::ellipse({64 + 18 * std::cos(a), 64 + 18 * std::sin(a)}, {14, 9}, a), palette::blush);
    }
    p.fill(shapes::circle({64, 64}, 8), palette::lemon);
    out.picture("Images/tail/phantom", c);
}

// The needs bars' frame: the interface's bar frame with a pale track, so an empty bar reads as
// empty next to the coloured fills.
void barTrack(AssetWriter& out) {
    const int w = 600, h = 64;
    Canvas c(w, h);
    Painter p(c);
    // The margin of 4 leaves room for the outer line, which is 3 wide and lies outside this
    // rectangle.
    Rect r{4, 4, w - 8.0f, h - 8.0f};
    // A radius of half the height makes the ends full half circles; the track below is built the
    // same way, so its ends run parallel to the frame's.
    Shape s = shapes::roundRect(r, r.h / 2);
    p.fill(s, palette::paper);
    // This line lies just inside the edge and the dark one further down just outside it, so the
    // two meet without overlapping.
    p.stroke(shapes::inflate(s, -1.5f), 3.0f, palette::apricot);
    Rect track = r.inset(9);
    Shape t = shapes::roundRect(track, track.h / 2);
    p.fill(t, Paint::linear(track.at(0, 0), Color::rgb(0xEADBD0), track.at(0, 1), Color::rgb(0xF6ECE3)));
    p.innerRim(t, 5, Color::rgb(0xC9B2A2).withAlpha(0.6f));
    p.stroke(shapes::inflate(s, 1.5f), 3.0f, palette::ink.fade(0.7f));
    // The margin of 4 plus the end radius of 28 gives 32, so the slicing insets hold the round
    // ends whole and stretching the bar sideways leaves them undistorted. Top and bottom insets
    // add up to the full height of 64, which leaves no middle part to stretch vertically.
    out.picture("Images/ui/bar_track", c, {}, 100.0f, {32, 32, 32, 32});
}

} // namespace

// The order of these calls is the order in which the pictures enter the writer's list and so the
// manifest. Each call draws on its own canvas, so none depends on another's result.
void drawCatCareArt(AssetWriter& out) {
    barTrack(out);
    portraits(out);
    stateIcons(out);
    // The bound is inclusive and matches the cases in dish, 0 to 7 on the plate and 8 in the bowl.
    // Raising it without adding a case would write an empty plate.
    for (int id = 0; id <= 8; ++id)
        dish(out, id);
    tailBackdrop(out);
    catFromBehind(out);
    tail(out);
    butterfly(out);
    grandmaShadow(out);
    phantom(out);
}

} // namespace artgen
