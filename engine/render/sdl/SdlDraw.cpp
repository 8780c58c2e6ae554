#include "engine/render/sdl/SdlDraw.h"

#include <cmath>

namespace engine::sdl {

void TriangleBatch::quad(const Vec2 corner[4], const Vec2 uv[4], SDL_Color color) {
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back(vertex(corner[i], uv[i], color));
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void TriangleBatch::fan(const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, SDL_Color color) {
    if (points.size() < 3) return;
    int base = static_cast<int>(vertices_.size());
    for (size_t i = 0; i < points.size(); ++i) vertices_.push_back(vertex(points[i], uvs[i], color));
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

void TriangleBatch::flush() {
    if (!indices_.empty())
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void rectCorners(const Rect& r, float degrees, Vec2 pivot, Vec2 out[4]) {
    out[0] = {r.x, r.y};
    out[1] = {r.xMax(), r.y};
    out[2] = {r.xMax(), r.yMax()};
    out[3] = {r.x, r.yMax()};
    if (degrees == 0) return;
    float a = degrees * kDegToRad, c = std::cos(a), s = std::sin(a);
    for (int i = 0; i < 4; ++i) {
        Vec2 d = out[i] - pivot;
        out[i] = pivot + Vec2{c * d.x - s * d.y, s * d.x + c * d.y};
    }
}

} // namespace engine::sdl
