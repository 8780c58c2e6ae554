/*
 * Fits a root overlay canvas to the screen and converts points between screen and world. The
 * outermost canvas decides for the whole hierarchy: nested ones ask it for their scale, and its
 * render mode selects the conversion. Overlay canvases use screen pixels as world units, while
 * world canvases go through the main camera. Enabling and disabling keep the UiSystem's
 * registration in step.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace engine::ui {

// Blending logarithms gives a weighted geometric mean of the two ratios. For a 1080 x 2400 screen,
// a 1080 x 1920 reference and match 0.5, the ratios 1 and 1.25 give about 1.118. A size of zero or
// less has no usable logarithm, so the factor is then 1.
float canvasScaleFor(Vec2 screen, Vec2 reference, float match) {
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    float logW = std::log2(screen.x / reference.x);
    float logH = std::log2(screen.y / reference.y);
    return std::exp2(lerp(logW, logH, clamp01(match)));
}

void Canvas::Awake() {
    // Must come first, as fitToScreen gives up without a RectTransform.
    rectTransformOf(gameObject());
    fitToScreen();
}

void Canvas::OnEnable() {
    if (auto* ui = engine().findModule<UiSystem>()) ui->registerCanvas(*this);
}

void Canvas::OnDisable() {
    if (auto* ui = engine().findModule<UiSystem>()) ui->unregisterCanvas(*this);
}

void Canvas::setRenderMode(RenderMode mode) {
    renderMode_ = mode;
    fitToScreen();
}

Vec2 Canvas::screenSize() const {
    const Scene* s = gameObject().scene();
    PixelSize px = s ? Graphics::screenSizeOf(s->engine()) : Graphics::kReferenceScreen;
    return {static_cast<float>(px.width), static_cast<float>(px.height)};
}

bool Canvas::isRootCanvas() const {
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (o->getComponent<Canvas>()) return false;
    return true;
}

// The walk goes on to the top of the hierarchy, so the outermost canvas wins, not the nearest.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (const GameObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* c = o->getComponent<Canvas>()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return const_cast<Canvas*>(this)->rootCanvas()->scaleFactor();
    if (renderMode_ == RenderMode::WorldSpace) return 1;
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScale_;
    return canvasScaleFor(screenSize(), referenceResolution_, match_);
}

void Canvas::fitToScreen() {
    if (renderMode_ != RenderMode::ScreenSpaceOverlay || !isRootCanvas()) return;
    auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return;
    Vec2 screen = screenSize();
    float s = scaleFactor();
    Transform& t = gameObject().transform();
    // The transform is written only where a value differs, since this runs every frame.
    if (t.localScale() != Vec3{s, s, 1}) t.setLocalScale({s, s, 1});
    if (t.localRotation() != 0) t.setLocalRotation(0);
    rt->setPivot({0.5f, 0.5f});
    rt->setAnchors({0, 0}, {0, 0});
    // With both anchors at one point, the size delta is the size itself: a 540 x 960 screen at
    // scale 0.5 gives 1080 x 1920.
    rt->setSizeDelta(screen / s);
    // With a centred pivot, this puts the corners at (0, 0) and the screen size. The depth is
    // kept.
    Vec3 centre{screen.x / 2, screen.y / 2, t.position().z};
    if (t.position().xy() != centre.xy()) t.setPosition(centre);
    rt->applyLayout();
}

namespace {
Camera* cameraFor(const Canvas& c) {
    const Scene* s = c.gameObject().scene();
    return s ? Camera::main(s->engine()) : nullptr;
}
} // namespace

// Without a main camera, a world canvas returns the point's x and y unchanged.
Vec2 Canvas::worldToScreen(Vec3 world) const {
    const Canvas* root = isRootCanvas() ? this : const_cast<Canvas*>(this)->rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return world.xy();
    if (Camera* cam = cameraFor(*root)) return cam->worldToScreenPoint(world).xy();
    return world.xy();
}

bool Canvas::screenToWorld(Vec2 screen, Vec3& world) const {
    const Canvas* root = isRootCanvas() ? this : const_cast<Canvas*>(this)->rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) {
        world = {screen, root->transform().position().z};
        return true;
    }
    Camera* cam = cameraFor(*root);
    if (!cam) return false;
    // An orthographic camera looks straight down z: the canvas plane is met where the ray
    // through the screen point crosses the canvas's z.
    world = cam->screenToWorldPoint({screen, 0});
    world.z = root->transform().position().z;
    return true;
}

float Canvas::screenPixelsPerWorldUnit() const {
    const Canvas* root = isRootCanvas() ? this : const_cast<Canvas*>(this)->rootCanvas();
    if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return 1;
    Camera* cam = cameraFor(*root);
    float upp = cam ? cam->worldUnitsPerPixel() : 0;
    // 0.01 world units per pixel give 100 pixels per unit. No camera, or a value of zero, falls
    // back to 1 and avoids dividing by zero.
    return upp > 0 ? 1 / upp : 1;
}

} // namespace engine::ui
