/*
 * Converts points between world, viewport and screen space for orthographic cameras, and picks the
 * main camera of a scene or engine. The world conversions live in CameraView and pass through
 * viewport space. Camera builds a new view from its transform, size and screen on each such call,
 * so results follow the current state without any cache to refresh. The main camera is looked up
 * in the registry that joinRegistries fills, then by walking the scene.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderRegistry.h"

#include <cmath>

namespace engine {

void Camera::joinRegistries() {
    scene().registry(render_registry::kCameras).add(*this);
}

namespace {
// Counter-clockwise for positive degrees: (1, 0) turned by 90 becomes (0, 1).
Vec2 rotate(Vec2 v, float degrees) {
    float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}
} // namespace

// Moves the point relative to the camera, undoes the camera's turn, then divides by the view's
// size. With size 5 on 1080 x 1920 the view is 5.625 by 10 units, so a point 5 units straight
// above an unrotated camera lands at (0.5, 1).
Vec3 CameraView::worldToViewportPoint(Vec3 world) const {
    Vec2 local = rotate(world.xy() - position.xy(), -rotation);
    float h = 2 * orthographicSize, w = h * aspect();
    return {local.x / w + 0.5f, local.y / h + 0.5f, world.z - position.z};
}

// The inverse of worldToViewportPoint, so the steps run backwards: scale, turn, then move.
Vec3 CameraView::viewportToWorldPoint(Vec3 vp) const {
    float h = 2 * orthographicSize, w = h * aspect();
    Vec2 world = rotate({(vp.x - 0.5f) * w, (vp.y - 0.5f) * h}, rotation) + position.xy();
    return {world, position.z + vp.z};
}

Vec3 CameraView::worldToScreenPoint(Vec3 world) const {
    Vec3 vp = worldToViewportPoint(world);
    return {vp.x * screen.width, vp.y * screen.height, vp.z};
}

Vec3 CameraView::screenToWorldPoint(Vec3 s) const {
    // An empty screen counts as one pixel here, which avoids dividing by zero.
    float w = screen.width > 0 ? float(screen.width) : 1.0f,
          h = screen.height > 0 ? float(screen.height) : 1.0f;
    return viewportToWorldPoint({s.x / w, s.y / h, s.z});
}

namespace {
CameraView viewOf(const Camera& cam) {
    const Transform& t = cam.transform();
    return {t.position(), t.rotation(), cam.orthographicSize(), cam.pixelSize()};
}
} // namespace

// A camera whose object is in no scene has no engine to ask and uses the reference screen.
PixelSize Camera::pixelSize() const {
    const Scene* s = gameObject().scene();
    return s ? Graphics::screenSizeOf(s->engine()) : Graphics::kReferenceScreen;
}

float Camera::aspect() const {
    return viewOf(*this).aspect();
}
Vec3 Camera::worldToViewportPoint(Vec3 w) const {
    return viewOf(*this).worldToViewportPoint(w);
}
Vec3 Camera::viewportToWorldPoint(Vec3 v) const {
    return viewOf(*this).viewportToWorldPoint(v);
}
Vec3 Camera::worldToScreenPoint(Vec3 w) const {
    return viewOf(*this).worldToScreenPoint(w);
}
Vec3 Camera::screenToWorldPoint(Vec3 s) const {
    return viewOf(*this).screenToWorldPoint(s);
}

Vec3 Camera::screenToViewportPoint(Vec3 s) const {
    PixelSize px = pixelSize();
    return {px.width > 0 ? s.x / px.width : 0, px.height > 0 ? s.y / px.height : 0, s.z};
}

Vec3 Camera::viewportToScreenPoint(Vec3 v) const {
    PixelSize px = pixelSize();
    return {v.x * px.width, v.y * px.height, v.z};
}

// The view's height in units over the screen's in pixels: 10 / 1920 is about 0.0052 at size 5.
// Zero for a screen without height.
float Camera::worldUnitsPerPixel() const {
    PixelSize px = pixelSize();
    return px.height > 0 ? 2 * orthographicSize_ / px.height : 0;
}

Rect Camera::visibleWorldRect() const {
    CameraView v = viewOf(*this);
    Vec2 corners[4] = {v.viewportToWorldPoint({0, 0}).xy(), v.viewportToWorldPoint({1, 0}).xy(),
                       v.viewportToWorldPoint({0, 1}).xy(), v.viewportToWorldPoint({1, 1}).xy()};
    // When the camera is turned, any corner can be the outermost, so all four are compared.
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (Vec2 c : corners) {
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Camera* Camera::main(const Scene& scene) {
    // The enabled cameras are listed by the scene: the first tagged one, else the first one, in
    // the order they were made. A scene still waking up may hold cameras that have not joined
    // the list yet; only then is the scene walked.
    Camera* tagged = nullptr;
    Camera* first = nullptr;
    if (const ComponentRegistry* cameras = scene.findRegistry(render_registry::kCameras)) {
        for (Component* c : cameras->items()) {
            auto* cam = static_cast<Camera*>(c);
            if (!cam->isActiveAndEnabled()) continue;
            // The lowest creationSequence wins whatever order the registry lists cameras in; a
            // null `b` means no candidate yet.
            auto earlier = [](Camera* a, Camera* b) {
                return !b || a->creationSequence() < b->creationSequence();
            };
            if (cam->gameObject().compareTag(kMainCameraTag) && earlier(cam, tagged)) tagged = cam;
            if (earlier(cam, first)) first = cam;
        }
    }
    if (tagged) return tagged;
    if (first) return first;
    Camera* fallback = nullptr;
    // Here the order is that of findObjectsOfType: the first tagged camera ends the search, and an
    // untagged one is kept only as a fallback.
    for (Camera* cam : scene.findObjectsOfType<Camera>()) {
        if (!cam->isActiveAndEnabled()) continue;
        if (cam->gameObject().compareTag(kMainCameraTag)) return cam;
        if (!fallback) fallback = cam;
    }
    return fallback;
}

// Falls through to the persistent scene both when no scene is active and when the active one has
// no enabled camera; the result can still be null.
Camera* Camera::main(Engine& engine) {
    if (Scene* active = engine.scenes().activeScene())
        if (Camera* cam = main(*active)) return cam;
    return main(engine.scenes().persistentScene());
}

} // namespace engine
