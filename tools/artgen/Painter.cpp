/*
 * Evaluates paints and rasterises shapes from their signed distance, negative inside. Most drawing
 * calls supply a coverage function to cover(), which tests each pixel centre near the shape and
 * blends the paint there; erase() walks the pixels itself because it scales what is drawn instead
 * of blending. Calls land on the canvas at once, so later ones lie on top.
 */
#include "Painter.h"

#include <algorithm>
#include <cmath>

namespace artgen {

Color Paint::sample(float t) const {
    if (stops_.size() == 1 || t <= stops_.front().at) return stops_.front().color;
    if (t >= stops_.back().at) return stops_.back().color;
    // Stops at 0.2 and 0.6 with t = 0.3 give f = 0.25. Where two stops share a position the
    // earlier one matches first, and anything just past it blends from the later one, which makes
    // a hard edge.
    for (size_t i = 1; i < stops_.size(); ++i)
        if (t <= stops_[i].at) {
            float span = stops_[i].at - stops_[i - 1].at;
            float f = span > 0 ? (t - stops_[i - 1].at) / span : 1.0f;
            return mix(stops_[i - 1].color, stops_[i].color, f);
        }
    return stops_.back().color;
}

Color Paint::at(Vec p) const {
    switch (kind_) {
    case Kind::Solid:
        return stops_.front().color;
    case Kind::Linear: {
        Vec d = b_ - a_;
        float len2 = dot(d, d);
        // Projects the point onto the axis, so sideways distance has no effect: from (0,0) to
        // (0,10), the point (7,5) gives 0.5. Coinciding ends fall back to 0 instead of dividing by
        // zero.
        return sample(len2 > 0 ? dot(p - a_, d) / len2 : 0.0f);
    }
    case Kind::Radial:
        return sample(radius_ > 0 ? (p - a_).length() / radius_ : 0.0f);
    }
    return stops_.front().color;
}

namespace {
// A one-pixel ramp centred on the edge: 1 at d = -0.5, 0.5 on the edge, 0 at d = 0.5.
inline float coverageOf(float d) {
    return std::clamp(0.5f - d, 0.0f, 1.0f);
}
// The two edges must differ, as their gap is the divisor.
inline float smoothstep(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
} // namespace

template <class Coverage> void Painter::cover(const Bounds& b, const Paint& paint, Coverage coverageAt) {
    // The extra pixel on each side leaves room for the soft rim, and clamping to the canvas makes
    // a shape wholly outside it an empty loop.
    int x0 = std::max(0, int(std::floor(b.x0)) - 1), y0 = std::max(0, int(std::floor(b.y0)) - 1);
    int x1 = std::min(canvas_.width(), int(std::ceil(b.x1)) + 1);
    int y1 = std::min(canvas_.height(), int(std::ceil(b.y1)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Vec p{x + 0.5f, y + 0.5f};
            float c = coverageAt(p);
            if (c > 0.0f) canvas_.blend(x, y, paint.at(p), c);
        }
}

void Painter::fill(const Shape& shape, const Paint& paint, float opacity) {
    cover(shape.bounds(), paint, [&](Vec p) { return coverageOf(shape.distance(p)) * opacity; });
}

void Painter::stroke(const Shape& shape, float width, const Paint& paint, float opacity) {
    float h = width * 0.5f;
    // Half the stroke lies outside the shape, so the bounds must grow or it would be cut off. At
    // width 4, coverage is full up to 1.5 from the edge and gone at 2.5.
    cover(shape.bounds().grown(h + 1), paint,
          [&](Vec p) { return coverageOf(std::fabs(shape.distance(p)) - h) * opacity; });
}

void Painter::outline(const Shape& shape, float width, const Paint& paint) {
    cover(shape.bounds().grown(width + 1), paint, [&](Vec p) {
        float d = shape.distance(p);
        // Outside the edge by at most `width`, fading in across the shape's own anti-aliased rim.
        return coverageOf(d - width) * std::clamp(d + 0.5f, 0.0f, 1.0f);
    });
}

void Painter::softShadow(const Shape& shape, Vec offset, float blur, Color color) {
    Bounds b = shape.bounds().grown(blur + 1);
    b = {b.x0 + offset.x, b.y0 + offset.y, b.x1 + offset.x, b.y1 + offset.y};
    cover(b, Paint(color), [&](Vec p) {
        // Moving the point back by the offset samples the shape as if it had moved; the bounds are
        // shifted to match.
        float d = shape.distance(p - offset);
        // With blur 8 the shadow is solid to 4 inside the edge and gone 4.5 outside. The added 0.5
        // keeps the span above zero when blur is 0.
        return 1.0f - smoothstep(-blur * 0.5f, blur * 0.5f + 0.5f, d);
    });
}

void Painter::innerRim(const Shape& shape, float width, Color color) {
    cover(shape.bounds(), Paint(color), [&](Vec p) {
        float d = shape.distance(p);
        if (d > 0.5f) return 0.0f;
        // The ramp rises towards the edge while the coverage trims it there: at width 6 it is 0 at
        // d = -6 and 0.5 at d = -3.
        return coverageOf(d) * smoothstep(-width, 0.0f, d);
    });
}

void Painter::erase(const Shape& shape, float amount) {
    const Bounds& b = shape.bounds();
    int x0 = std::max(0, int(std::floor(b.x0)) - 1), y0 = std::max(0, int(std::floor(b.y0)) - 1);
    int x1 = std::min(canvas_.width(), int(std::ceil(b.x1)) + 1);
    int y1 = std::min(canvas_.height(), int(std::ceil(b.y1)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float k = 1.0f - coverageOf(shape.distance({x + 0.5f, y + 0.5f})) * amount;
            if (k >= 1.0f) continue;
            float* d = canvas_.at(x, y);
            for (int ch = 0; ch < 4; ++ch)
                d[ch] *= k;
        }
}

void Painter::sticker(const Shape& shape, const Paint& paint, Color ink, float inkWidth) {
    fill(shape, paint);
    // The stroke comes second so that ink covers the fill's rim. For width 4 the edge is inflated
    // by 1.75 and inked 2 to either side, overlapping the fill by 0.25 rather than just touching
    // it.
    if (inkWidth > 0) stroke(shapes::inflate(shape, inkWidth * 0.5f - 0.25f), inkWidth, Paint(ink));
}

} // namespace artgen
