// The skeletal-animation stand-in's placeholder figure: a round-bodied character built of
// soft discs that steps and bobs with its animation's time (each animation name moves a
// little differently) and wears its skin's colour, with "animation · skin" written under it,
// so a screenshot shows which animation and skin are playing.
#include "engine/render/sdl/SdlBackendImpl.h"

#include <cctype>
#include <cmath>

namespace engine::sdl {

SDL_Texture* softDisc(Impl& impl) {
    if (impl.disc) return impl.disc;
    constexpr int kSize = 64;
    Image img(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float d = std::hypot(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f) / (kSize / 2.0f);
            // A two-pixel soft rim: round shapes without jagged edges at any size.
            float a = clamp01((1 - d) * kSize / 4.0f);
            img.setPixel(x, y, {255, 255, 255, uint8_t(std::lround(a * 255))});
        }
    impl.disc = textureFromImage(impl.renderer, img);
    return impl.disc;
}

namespace {

// FNV-1a: the same figure for the same names on every platform (std::hash is not).
uint32_t fnv1a(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s)
        h = (h ^ c) * 16777619u;
    return h;
}

Color paletteColor(const std::string& key) {
    // A skin named after a colour wears it, so "black" and "white" look like themselves.
    static const std::pair<const char*, Color> kNamed[] = {
        {"orange", Color::rgba8(245, 160, 60)}, {"black", Color::rgba8(60, 58, 66)},
        {"white", Color::rgba8(238, 236, 230)}, {"grey", Color::rgba8(150, 150, 160)},
        {"gray", Color::rgba8(150, 150, 160)},  {"brown", Color::rgba8(160, 110, 70)},
        {"cream", Color::rgba8(240, 220, 180)}, {"pink", Color::rgba8(240, 160, 190)},
        {"blue", Color::rgba8(110, 150, 220)},  {"yellow", Color::rgba8(245, 210, 80)}};
    std::string lower;
    for (char c : key)
        lower.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    for (const auto& [word, colour] : kNamed)
        if (lower.find(word) != std::string::npos) return colour;
    // Otherwise cheerful, well-separated body colours; the skin name picks one.
    static const Color kPalette[] = {Color::rgba8(245, 166, 35),  Color::rgba8(126, 211, 33),
                                     Color::rgba8(74, 144, 226),  Color::rgba8(208, 112, 190),
                                     Color::rgba8(240, 110, 90),  Color::rgba8(80, 200, 190),
                                     Color::rgba8(190, 160, 120), Color::rgba8(150, 150, 160)};
    uint32_t h = fnv1a(key);
    return kPalette[h % (sizeof(kPalette) / sizeof(kPalette[0]))];
}

float stableHash01(const std::string& s) {
    return float(fnv1a(s) % 1000) / 1000.0f;
}

Color shade(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

} // namespace

void emitFigure(Impl& impl, const WorldItem& item, TriangleBatch& batch) {
    const Rect& box = item.localRect;
    if (box.width <= 0 || box.height <= 0) return;
    const FigurePose& pose = item.figure;
    SDL_Texture* disc = softDisc(impl);
    if (!disc) return;

    float phase = 0;
    if (!pose.animation.empty() && pose.duration > 0) {
        float t = pose.loop ? std::fmod(std::max(0.0f, pose.time), pose.duration)
                            : std::min(pose.time, pose.duration);
        phase = t / pose.duration * 2 * kPi;
    }
    float style = stableHash01(pose.animation);
    float step = std::sin(phase) * (0.04f + 0.06f * style);
    float bob = std::abs(std::sin(phase)) * (0.02f + 0.05f * (1 - style));
    float lean = std::sin(phase) * 0.05f * style;
    Color body = paletteColor(pose.skin) * item.color;

    auto ellipse = [&](float cx, float cy, float rx, float ry, Color c) {
        // cx, cy, rx, ry as fractions of the figure's box.
        Rect local{box.x + (cx - rx) * box.width, box.y + (cy - ry) * box.height, 2 * rx * box.width,
                   2 * ry * box.height};
        Vec2 corner[4] = {impl.toScreen(item.toWorld.apply({local.x, local.y}).xy()),
                          impl.toScreen(item.toWorld.apply({local.xMax(), local.y}).xy()),
                          impl.toScreen(item.toWorld.apply({local.xMax(), local.yMax()}).xy()),
                          impl.toScreen(item.toWorld.apply({local.x, local.yMax()}).xy())};
        static const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        batch.use(disc);
        batch.quad(corner, uv, toSdlColor(c));
    };
    float flip = item.flipX ? -1.0f : 1.0f;
    auto x = [&](float fx) { return 0.5f + (fx - 0.5f) * flip; };

    ellipse(0.5f, 0.04f, 0.38f, 0.04f, {0, 0, 0, 0.22f * item.color.a});
    ellipse(x(0.34f - step), 0.09f + std::max(0.0f, step), 0.1f, 0.07f, shade(body, 0.75f));
    ellipse(x(0.66f + step), 0.09f + std::max(0.0f, -step), 0.1f, 0.07f, shade(body, 0.75f));
    float by = 0.36f + bob;
    ellipse(x(0.5f + lean), by, 0.36f, 0.24f, body);
    ellipse(x(0.5f + lean), by - 0.05f, 0.22f, 0.13f, shade(body, 1.18f));
    float hy = 0.72f + bob;
    ellipse(x(0.5f + lean * 1.5f), hy, 0.3f, 0.17f, body);
    ellipse(x(0.4f + lean * 1.5f), hy + 0.02f, 0.045f, 0.03f, {0.15f, 0.12f, 0.12f, item.color.a});
    ellipse(x(0.6f + lean * 1.5f), hy + 0.02f, 0.045f, 0.03f, {0.15f, 0.12f, 0.12f, item.color.a});

    std::string label = pose.animation.empty() ? "-" : pose.animation;
    if (!pose.skin.empty()) label += " \xC2\xB7 " + pose.skin;
    Vec2 left = impl.toScreen(item.toWorld.apply({box.x, box.y}).xy());
    Vec2 right = impl.toScreen(item.toWorld.apply({box.xMax(), box.y}).xy());
    float width = Vec2::distance(left, right);
    DrawCommand text;
    text.kind = DrawKind::Text;
    text.text = label;
    text.fontSize = std::clamp(width * 0.16f, 12.0f, 40.0f);
    text.color = {0.1f, 0.1f, 0.12f, item.color.a};
    float advance = impl.text->advance(label, text.fontSize);
    Vec2 centre = (left + right) * 0.5f;
    text.rect = {centre.x - advance / 2, centre.y - text.fontSize * 1.3f, advance, text.fontSize};
    text.baselineY = centre.y - text.fontSize * 1.1f;
    impl.stats.glyphs += impl.text->draw(text, batch);
}

} // namespace engine::sdl
