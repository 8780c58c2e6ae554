/*
 * Turns quads, polygons and texture copies into SDL draw calls, flipping y on the way. Quads and
 * fans gather in shared vertex and index lists until flush sends them with the current texture, so
 * use must name the texture before its geometry is queued. Copies bypass those lists and draw at
 * once. The two free functions rotate rectangles while y still points up.
 */
#include "engine/render/sdl/SdlDraw.h"

#include <cmath>

namespace engine::sdl {

void TriangleBatch::quad(const Vec2 corner[4], const Vec2 uv[4], SDL_Color color) {
    // Indices count from the start of the shared list: a second quad has base 4 and adds 4, 5, 6,
    // 4, 6, 7.
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back(vertex(corner[i], uv[i], color));
    for (int i : {0, 1, 2, 0, 2, 3})
        indices_.push_back(base + i);
}

void TriangleBatch::fan(const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, SDL_Color color) {
    // Fewer than three points enclose no area. Texture coordinates are read by the same index, so
    // uvs needs at least as many entries as points.
    if (points.size() < 3) return;
    int base = static_cast<int>(vertices_.size());
    for (size_t i = 0; i < points.size(); ++i)
        vertices_.push_back(vertex(points[i], uvs[i], color));
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

void TriangleBatch::copy(SDL_Texture* texture, const SDL_Rect& src, const Rect& dst, float degrees,
                         bool flipX, bool flipY, SDL_Color color) {
    if (dst.width <= 0 || dst.height <= 0 || src.w <= 0 || src.h <= 0) return;
    // Triangles queued earlier must reach the renderer first, or they would land on top of this
    // copy.
    flush();
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_FRect d{dst.x, height_ - dst.yMax(), dst.width, dst.height};
    if (degrees == 0) {
        // Snap both edges to the pixel grid: the software renderer truncates position and
        // size apart, which would open one-pixel seams between neighbouring tiles.
        float x0 = std::round(d.x), y0 = std::round(d.y);
        // A left edge at 10.4 and width 10.3 become 10 and 11; the neighbour starting at 20.7
        // rounds to 21, exactly where this one ends.
        d = {x0, y0, std::round(d.x + d.w) - x0, std::round(d.y + d.h) - y0};
        if (d.w <= 0 || d.h <= 0) return;
    }
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise on its y-down screen; ours is counter-clockwise on a y-up one.
    SDL_RenderCopyExF(renderer_, texture, &src, &d, -degrees, nullptr, SDL_RendererFlip(flip));
    // The renderer took the modulation with the command; leave the texture as it was.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

void TriangleBatch::flush() {
    if (!indices_.empty())
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    // The texture stays selected, so more geometry for it can follow without another use.
    vertices_.clear();
    indices_.clear();
}

Vec2 turnedCentre(const Rect& r, float degrees, Vec2 pivot) {
    float a = degrees * kDegToRad, c = std::cos(a), s = std::sin(a);
    Vec2 d = r.center() - pivot;
    // Only the centre moves; copy turns a rectangle about its own centre, so placing it here gives
    // the same result as turning it about the pivot.
    return pivot + Vec2{c * d.x - s * d.y, s * d.x + c * d.y};
}

void rectCorners(const Rect& r, float degrees, Vec2 pivot, Vec2 out[4]) {
    out[0] = {r.x, r.y};
    out[1] = {r.xMax(), r.y};
    out[2] = {r.xMax(), r.yMax()};
    out[3] = {r.x, r.yMax()};
    // Unturned corners stay exact, with no rounding from the trigonometry.
    if (degrees == 0) return;
    float a = degrees * kDegToRad, c = std::cos(a), s = std::sin(a);
    for (int i = 0; i < 4; ++i) {
        Vec2 d = out[i] - pivot;
        out[i] = pivot + Vec2{c * d.x - s * d.y, s * d.x + c * d.y};
    }
}

} // namespace engine::sdl
