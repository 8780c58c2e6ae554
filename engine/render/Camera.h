// An orthographic camera. It sees orthographicSize world units above and below its
// position (half the view's height) and aspect times as much to each side, where aspect
// is the screen's width / height. The screen is the Graphics module's screen size
// (1080 x 1920 when there is none). Scale of the camera's object is ignored; its z
// rotation turns the view.
//
// Spaces: world units; viewport 0..1 across the screen, (0,0) bottom-left; screen pixels,
// origin bottom-left. A point's z in screen and viewport space is its distance in front of
// the camera (world z - camera z), as in the usual engine convention.
#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

#include <string_view>

namespace engine {

class Engine;
class Scene;

class Camera : public Component {
    ENGINE_COMPONENT(Camera)

public:
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float halfHeight) { orthographicSize_ = std::max(1e-4f, halfHeight); }
    const Color& backgroundColor() const { return background_; }
    void setBackgroundColor(const Color& c) { background_ = c; }

    PixelSize pixelSize() const;
    int pixelWidth() const { return pixelSize().width; }
    int pixelHeight() const { return pixelSize().height; }
    float aspect() const;

    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 screenToViewportPoint(Vec3 screen) const;
    Vec3 viewportToScreenPoint(Vec3 viewport) const;
    // World units covered by one screen pixel.
    float worldUnitsPerPixel() const;
    // The world rectangle the camera sees (its bounding box when rotated).
    Rect visibleWorldRect() const;

    // The scene's main camera: the first enabled camera on an active object tagged
    // "MainCamera", else the first enabled camera; null when there is none.
    static Camera* main(const Scene& scene);
    // The main camera of the active scene, else of the objects that survive scene changes.
    static Camera* main(Engine& engine);

protected:
    void joinRegistries() override;

private:
    float orthographicSize_ = 5;
    Color background_ = Color::rgba8(49, 77, 121);
};

// The same conversions for a camera that is not a component (the render list's view).
struct CameraView {
    Vec3 position{};
    float rotation = 0; // degrees
    float orthographicSize = 5;
    PixelSize screen{1080, 1920};

    float aspect() const { return screen.height > 0 ? float(screen.width) / float(screen.height) : 1.0f; }
    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 worldToScreenPoint(Vec3 world) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    float pixelsPerUnit() const { return screen.height / (2 * orthographicSize); }
};

} // namespace engine
