// The root of an interface: everything under it with a RectTransform is laid out in its
// pixels and drawn by it. A screen overlay canvas covers the screen and is scaled from the
// 1080 x 1920 reference resolution, so layouts authored at the reference keep their
// proportions on every screen:
//
//   scale = 2 ^ lerp(log2(screen.w / ref.w), log2(screen.h / ref.h), matchWidthOrHeight)
//   canvas size = screen / scale      (match 0: follow the width, 1: follow the height)
//
// For an overlay canvas world space is screen pixels: the canvas object sits at the
// screen's centre with its scale, so every element's world corners are screen points.
// A world canvas is an ordinary object in the world, seen through the main camera (its
// sizes are world units; put a small scale on it).
//
// Drawing order: canvases by ascending sortingOrder (ties: the order they were enabled),
// and within a canvas hierarchy order, later siblings on top. A nested canvas is part of
// its parent unless it has overrideSorting, which makes it a separately sorted canvas.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Component {
    ENGINE_COMPONENT(Canvas)
public:
    static constexpr Vec2 kReferenceResolution{1080, 1920};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode);
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    // A nested canvas with overrideSorting is sorted on its own sortingOrder.
    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool on) { overrideSorting_ = on; }

    // --- scaling (root overlay canvases)
    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    Vec2 referenceResolution() const { return referenceResolution_; }
    void setReferenceResolution(Vec2 r) { referenceResolution_ = r; }
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m) { match_ = clamp01(m); }
    // The factor of ConstantPixelSize mode.
    void setConstantScaleFactor(float f) { constantScale_ = f > 0 ? f : 1; }
    // Canvas pixels -> screen pixels. Nested canvases use their root's.
    float scaleFactor() const;
    // Art pixels per canvas pixel at native size (Image::setNativeSize).
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }

    // The screen this canvas is shown on (the Graphics module's size, else the reference).
    Vec2 screenSize() const;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Whether this canvas is drawn and ray-cast as a sorted canvas of its own.
    bool isSortedOnItsOwn() const { return isRootCanvas() || overrideSorting_; }

    // --- spaces
    // World point -> screen pixels; screen -> world point on the canvas plane (false when a
    // world canvas has no camera to see it through).
    Vec2 worldToScreen(Vec3 world) const;
    bool screenToWorld(Vec2 screen, Vec3& world) const;
    // Screen pixels per world unit for sizes (1 for overlay canvases).
    float screenPixelsPerWorldUnit() const;

    // A root overlay canvas fits itself to the screen: size, position and scale. Called by
    // the interface each frame before layout; harmless to call at any time.
    void fitToScreen();

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution_ = kReferenceResolution;
    float match_ = 0;
    float constantScale_ = 1;
    float referencePixelsPerUnit_ = 100;
};

// Scale-with-screen-size factor for a screen, a reference resolution and a match value.
float canvasScaleFor(Vec2 screen, Vec2 reference, float matchWidthOrHeight);

} // namespace engine::ui
