// The interface pass: draw commands in order over the world. Images are quads of their
// sprite (nine pieces when sliced, cut by horizontal or vertical fills, a pie for radial
// fills); rectangles use the white texture; text goes through the glyph cache. A clip
// rect (scroll views) is applied with the renderer's clip.
#include "engine/render/sdl/SdlBackendImpl.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine::sdl {

namespace {

struct UvRect {
    float u0, u1, vTop, vBottom;
    Vec2 at(float fx, float fy) const { return {u0 + (u1 - u0) * fx, vBottom + (vTop - vBottom) * fy}; }
};

UvRect uvOf(const Sprite* sprite, PixelSize texture) {
    if (!sprite || sprite->isSolid() || texture.empty()) return {0, 1, 0, 1};
    Rect r = sprite->rect.width > 0 && sprite->rect.height > 0
                 ? sprite->rect
                 : Rect{0, 0, float(texture.width), float(texture.height)};
    float tw = float(texture.width), th = float(texture.height);
    return {r.x / tw, r.xMax() / tw, 1 - r.yMax() / th, 1 - r.y / th};
}

struct QuadEmitter {
    const DrawCommand& cmd;
    TriangleBatch& batch;
    SDL_Color color;
    SDL_Texture* texture;
    PixelSize textureSize;
    bool software;
    float cosA = 1, sinA = 0;

    Vec2 place(Vec2 p) const {
        if (cmd.rotation == 0) return p;
        Vec2 d = p - cmd.pivot;
        return cmd.pivot + Vec2{cosA * d.x - sinA * d.y, sinA * d.x + cosA * d.y};
    }
    // `part` in screen pixels, showing the texture between uv fractions f0..f1 of `uv`.
    void rect(const Rect& part, const UvRect& uv, Vec2 f0, Vec2 f1) {
        if (part.width <= 0 || part.height <= 0) return;
        // A copy of the texture part, turned about the part's own turned centre: the fast
        // path on every renderer, but for free angles on the software one (see the world pass).
        if (cmd.rotation == 0 || !software || isQuarterTurn(cmd.rotation)) {
            Vec2 a = uv.at(f0.x, f1.y), b = uv.at(f1.x, f0.y); // top-left, bottom-right
            float tw = float(textureSize.width), th = float(textureSize.height);
            int x0 = int(std::lround(a.x * tw)), y0 = int(std::lround(a.y * th));
            int x1 = int(std::lround(b.x * tw)), y1 = int(std::lround(b.y * th));
            Rect placed = part;
            if (cmd.rotation != 0) {
                Vec2 c = turnedCentre(part, cmd.rotation, cmd.pivot);
                placed = {c.x - part.width / 2, c.y - part.height / 2, part.width, part.height};
            }
            batch.copy(texture, {x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)}, placed, cmd.rotation,
                       false, false, color);
            return;
        }
        batch.use(texture);
        Vec2 corner[4] = {place({part.x, part.y}), place({part.xMax(), part.y}),
                          place({part.xMax(), part.yMax()}), place({part.x, part.yMax()})};
        Vec2 uvs[4] = {uv.at(f0.x, f0.y), uv.at(f1.x, f0.y), uv.at(f1.x, f1.y), uv.at(f0.x, f1.y)};
        batch.quad(corner, uvs, color);
    }
};

void emitSliced(QuadEmitter& q, const Sprite& sprite, const UvRect& uv, PixelSize texture) {
    const Rect& r = q.cmd.rect;
    Rect pr = sprite.rect.width > 0 ? sprite.rect : Rect{0, 0, float(texture.width), float(texture.height)};
    if (pr.width <= 0 || pr.height <= 0) return;
    SpriteBorder b = sprite.border;
    float k = q.cmd.sliceScale;
    float l = b.left * k, rt = b.right * k, bt = b.bottom * k, tp = b.top * k;
    // Borders wider than the rect shrink together, as a small button keeps its corners round.
    if (l + rt > r.width && l + rt > 0) {
        float s = r.width / (l + rt);
        l *= s, rt *= s;
    }
    if (bt + tp > r.height && bt + tp > 0) {
        float s = r.height / (bt + tp);
        bt *= s, tp *= s;
    }
    float xs[4] = {r.x, r.x + l, r.xMax() - rt, r.xMax()};
    float ys[4] = {r.y, r.y + bt, r.yMax() - tp, r.yMax()};
    float fx[4] = {0, b.left / pr.width, 1 - b.right / pr.width, 1};
    float fy[4] = {0, b.bottom / pr.height, 1 - b.top / pr.height, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            q.rect({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, uv, {fx[i], fy[j]},
                   {fx[i + 1], fy[j + 1]});
}

// The point where a ray from the centre at `angle` (radians, clockwise from straight up)
// leaves the rect, as fractions 0..1 of the rect.
Vec2 radialEdge(float angle) {
    float dx = std::sin(angle), dy = std::cos(angle);
    float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * t, 0.5f + dy * t};
}

void emitRadial(QuadEmitter& q, const UvRect& uv) {
    float amount = clamp01(q.cmd.fillAmount);
    if (amount <= 0) return;
    const Rect& r = q.cmd.rect;
    float sweep = amount * 2 * kPi * (q.cmd.fillClockwise ? 1 : -1);
    std::vector<Vec2> fractions{{0.5f, 0.5f}, radialEdge(0)};
    // Pass through each corner the sweep goes beyond, so the pie's outline follows the rect.
    const float corners[4] = {kPi / 4, 3 * kPi / 4, 5 * kPi / 4, 7 * kPi / 4};
    for (float corner : corners) {
        float c = q.cmd.fillClockwise ? corner : -corner;
        if (std::abs(c) < std::abs(sweep)) fractions.push_back(radialEdge(c));
    }
    fractions.push_back(radialEdge(sweep));
    std::vector<Vec2> points, uvs;
    for (Vec2 f : fractions) {
        points.push_back(q.place({r.x + f.x * r.width, r.y + f.y * r.height}));
        uvs.push_back(uv.at(f.x, f.y));
    }
    q.batch.use(q.texture);
    q.batch.fan(points, uvs, q.color);
}

// The texture of an image command: a sliced one needs its border's pixels as they are; any other
// is decoded no larger than about twice the size it is shown at (an icon of a big piece).
const Textures::Entry* textureOf(Impl& impl, const DrawCommand& cmd, bool& reduced) {
    reduced = false;
    if (!cmd.sprite) return nullptr;
    if (cmd.sliced && !cmd.sprite->border.empty()) return impl.textures->get(*cmd.sprite);
    PixelSize shown{std::max(1, int(std::ceil(std::abs(cmd.rect.width)))),
                    std::max(1, int(std::ceil(std::abs(cmd.rect.height))))};
    const Textures::Entry* e = impl.textures->getReduced(*cmd.sprite, shown);
    const Textures::Entry* full = e ? impl.textures->peek(*cmd.sprite) : nullptr;
    reduced = e && e != full;
    return e;
}

void emitImage(Impl& impl, const DrawCommand& cmd, TriangleBatch& batch) {
    bool reduced = false;
    const Textures::Entry* e = textureOf(impl, cmd, reduced);
    if (cmd.sprite && !e) return;
    const Textures::Entry& use = e ? *e : impl.textures->whiteEntry();
    PixelSize texture = use.size;
    // A reduced texture is always the whole picture.
    UvRect uv = reduced ? UvRect{0, 1, 0, 1} : uvOf(cmd.sprite.get(), texture);
    QuadEmitter q{cmd, batch, toSdlColor(cmd.color), use.texture, use.size, impl.software};
    if (cmd.rotation != 0)
        q.cosA = std::cos(cmd.rotation * kDegToRad), q.sinA = std::sin(cmd.rotation * kDegToRad);

    const Rect& r = cmd.rect;
    float amount = clamp01(cmd.fillAmount);
    switch (cmd.fill) {
    case FillMethod::Horizontal: {
        float w = r.width * amount;
        if (cmd.fillOrigin == 1)
            q.rect({r.xMax() - w, r.y, w, r.height}, uv, {1 - amount, 0}, {1, 1});
        else
            q.rect({r.x, r.y, w, r.height}, uv, {0, 0}, {amount, 1});
        return;
    }
    case FillMethod::Vertical: {
        float h = r.height * amount;
        if (cmd.fillOrigin == 1)
            q.rect({r.x, r.yMax() - h, r.width, h}, uv, {0, 1 - amount}, {1, 1});
        else
            q.rect({r.x, r.y, r.width, h}, uv, {0, 0}, {1, amount});
        return;
    }
    case FillMethod::Radial360:
        if (amount < 1) {
            emitRadial(q, uv);
            return;
        }
        break;
    case FillMethod::None:
        break;
    }
    if (cmd.sliced && cmd.sprite && !cmd.sprite->border.empty())
        emitSliced(q, *cmd.sprite, uv, texture);
    else
        q.rect(r, uv, {0, 0}, {1, 1});
}

// The screen box a command covers: its rect, turned about its pivot.
Rect boundsOf(const DrawCommand& cmd) {
    const Rect& r = cmd.rect;
    if (cmd.rotation == 0) return r;
    float a = cmd.rotation * kDegToRad, c = std::cos(a), s = std::sin(a);
    Vec2 corners[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vec2 p : corners) {
        Vec2 d = p - cmd.pivot;
        Vec2 q = cmd.pivot + Vec2{c * d.x - s * d.y, s * d.x + c * d.y};
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool shows(const DrawCommand& cmd, PixelSize screen) {
    Rect b = boundsOf(cmd);
    if (b.width < 0) b = {b.xMax(), b.y, -b.width, b.height};
    if (b.height < 0) b = {b.x, b.yMax(), b.width, -b.height};
    if (!b.overlaps({0, 0, float(screen.width), float(screen.height)})) return false;
    return !cmd.clip || b.overlaps(*cmd.clip);
}

} // namespace

void drawInterface(Impl& impl, const std::vector<DrawCommand>& commands) {
    SDL_Renderer* r = impl.renderer;
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    std::optional<Rect> clip;
    bool clippedAway = false; // the current clip rect is empty: nothing inside it shows
    TriangleBatch batch(r, impl.size.height);
    for (const DrawCommand& cmd : commands) {
        if (cmd.color.a <= 0) continue;
        if (cmd.clip != clip) {
            batch.flush();
            clip = cmd.clip;
            clippedAway = false;
            if (clip) {
                int x0 = int(std::floor(clip->x)), x1 = int(std::ceil(clip->xMax()));
                int y0 = int(std::floor(clip->y)), y1 = int(std::ceil(clip->yMax()));
                SDL_Rect sr{x0, impl.size.height - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
                clippedAway = sr.w == 0 || sr.h == 0;
                SDL_RenderSetClipRect(r, &sr);
            } else {
                SDL_RenderSetClipRect(r, nullptr);
            }
        }
        if (clippedAway) continue;
        // Nothing of it would show: off the screen (a closed panel waits below it) or outside
        // its clip (the rows of a list scrolled away). Skipping it keeps its picture undecoded.
        if (!shows(cmd, impl.size)) continue;
        ++impl.stats.interfaceCommands;
        switch (cmd.kind) {
        case DrawKind::FilledRect: {
            DrawCommand plain = cmd;
            plain.sprite = nullptr;
            plain.fill = FillMethod::None;
            emitImage(impl, plain, batch);
            break;
        }
        case DrawKind::Quad:
            emitImage(impl, cmd, batch);
            break;
        case DrawKind::Text:
            impl.stats.glyphs += impl.text->draw(cmd, batch);
            break;
        }
    }
    batch.flush();
    SDL_RenderSetClipRect(r, nullptr);
}

} // namespace engine::sdl
