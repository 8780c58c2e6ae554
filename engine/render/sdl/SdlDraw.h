// Internal to the SDL backend: geometry helpers shared by its passes. Positions are screen
// pixels with the engine's bottom-left origin; these helpers flip to SDL's top-left.
#pragma once

#include "engine/base/Math.h"

#include <SDL.h>
#include <cmath>
#include <vector>

namespace engine::sdl {

inline SDL_Color toSdlColor(const Color& c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.0f)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// Queues what a pass draws, in order: triangles of one texture are batched and drawn in
// one call; rectangles go through the renderer's copy, which the software renderer blits
// far faster than it fills triangles.
class TriangleBatch {
public:
    TriangleBatch(SDL_Renderer* renderer, int screenHeight)
        : renderer_(renderer)
        , height_(float(screenHeight)) {}
    ~TriangleBatch() { flush(); }

    void use(SDL_Texture* texture) {
        if (texture != texture_) flush();
        texture_ = texture;
    }
    // A quad with corners bl, br, tr, tl and texture coordinates in SDL's convention.
    void quad(const Vec2 corner[4], const Vec2 uv[4], SDL_Color color);
    // A convex polygon as a fan around its first vertex.
    void fan(const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, SDL_Color color);
    // The part `src` (texture pixels, top-left origin) of `texture` into `dst` (screen
    // pixels, bottom-left origin), turned `degrees` counter-clockwise about dst's centre.
    void copy(SDL_Texture* texture, const SDL_Rect& src, const Rect& dst, float degrees, bool flipX,
              bool flipY, SDL_Color color);
    void flush();

private:
    SDL_Vertex vertex(Vec2 p, Vec2 uv, SDL_Color c) const {
        return {SDL_FPoint{p.x, height_ - p.y}, c, SDL_FPoint{uv.x, uv.y}};
    }
    SDL_Renderer* renderer_;
    float height_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

// Whether `degrees` turns a rectangle onto the pixel axes (0, 90, 180, 270).
inline bool isQuarterTurn(float degrees) {
    return std::abs(std::remainder(degrees, 90.0f)) < 1e-3f;
}

// The centre of `r` after turning it by `degrees` about `pivot`.
Vec2 turnedCentre(const Rect& r, float degrees, Vec2 pivot);

// Corners of `r` (bl, br, tr, tl) turned by `degrees` about `pivot`.
void rectCorners(const Rect& r, float degrees, Vec2 pivot, Vec2 out[4]);

} // namespace engine::sdl
