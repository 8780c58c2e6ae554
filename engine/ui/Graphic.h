// Base of everything an interface draws (images, labels). A graphic has a colour, may be a
// ray-cast target (then the pointer hits it and events reach its object and parents), and
// fills draw commands for the renderer in screen pixels.
//
// The colour a graphic is drawn with is color() x tint x the alpha of its fading groups.
// The tint belongs to whoever animates it (a button's colour states): crossFadeColor
// moves it over unscaled time, so transitions run under time scale 0 too.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawCommand.h"

#include <optional>
#include <vector>

namespace engine {
class TextMetrics;
class TextureInfo;
} // namespace engine

namespace engine::ui {

class Canvas;
class RectTransform;

// What a graphic needs to know while it fills commands.
struct DrawContext {
    const Canvas* rootCanvas = nullptr; // the canvas whose space the graphic is drawn in
    float groupAlpha = 1;               // product of the fading groups above it
    std::optional<Rect> clip;           // screen pixels, from masks above it
    TextMetrics* metrics = nullptr;
    TextureInfo* textures = nullptr;
};

// An axis-aligned rectangle in screen pixels, turned by `rotation` degrees about `pivot`:
// how a rect of an element's local space lands on the screen.
struct ScreenQuad {
    Rect rect{};
    float rotation = 0;
    Vec2 pivot{};
    Vec2 scale{1, 1}; // screen pixels per local unit along the element's axes
};
ScreenQuad screenQuadOf(const RectTransform& rt, const Rect& local, const Canvas* rootCanvas);
ScreenQuad screenQuadOf(const RectTransform& rt, const Rect& local);

class Graphic : public Component {
public:
    void Awake() override;
    void Update() override;

    const Color& color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

    // Tint animation: reach `target` in `seconds` of unscaled time (0: at once).
    void crossFadeColor(const Color& target, float seconds);
    void crossFadeAlpha(float alpha, float seconds);
    Color tint() const { return tint_; }

    RectTransform& rectTransform() const;
    Canvas* canvas() const;

    // The colour drawn now, fading groups included.
    Color drawColor(const DrawContext& ctx) const;

    // Whether the pointer at `screen` hits this graphic (its rect by default); the root
    // canvas is passed when known.
    virtual bool raycastHit(Vec2 screen, const Canvas* rootCanvas) const;
    bool raycastHit(Vec2 screen) const;
    // Appends this frame's commands, back to front.
    virtual void populate(const DrawContext& ctx, std::vector<DrawCommand>& out) const = 0;

protected:
    DrawCommand baseCommand(DrawKind kind, const DrawContext& ctx) const;

private:
    // The object's RectTransform, found once; a copy finds its own.
    struct RectCache {
        Ref<RectTransform> rect;
        RectCache() = default;
        RectCache(const RectCache&) {}
        RectCache& operator=(const RectCache&) { return *this; }
    };
    mutable RectCache rectCache_;
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    Color tint_ = Color::white();
    Color tintFrom_ = Color::white();
    Color tintTo_ = Color::white();
    float tintElapsed_ = 0, tintDuration_ = 0;
};

} // namespace engine::ui
