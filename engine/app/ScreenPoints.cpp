/*
 * Finds the screen pixel a script command should tap, either by projecting a world point through
 * the main camera or by taking the centre of an interface element found by path. Both ways end in
 * the same on-screen test, and a failure returns nullopt with a reason written to the caller's
 * error string, if one was given.
 */
#include "engine/app/ScreenPoints.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <cstdio>

namespace engine {

namespace {
std::string pointText(Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%g, %g)", p.x, p.y);
    return buf;
}

// The edges count as on screen: at 1080 pixels wide, x = 1080 passes and x = 1080.5 does not.
bool onScreen(const Engine& engine, Vec2 p) {
    PixelSize s = Graphics::screenSizeOf(engine);
    return p.x >= 0 && p.y >= 0 && p.x <= float(s.width) && p.y <= float(s.height);
}
} // namespace

std::optional<Vec2> screenPointOfWorld(Engine& engine, Vec2 world, std::string* error) {
    Camera* camera = Camera::main(engine);
    if (!camera) {
        if (error) *error = "tapworld: the running scenes have no camera to see the world through";
        return std::nullopt;
    }
    // World points are flat, so they are projected from z = 0.
    Vec2 p = camera->worldToScreenPoint(Vec3{world, 0}).xy();
    if (!onScreen(engine, p)) {
        if (error)
            *error = "tapworld: world point " + pointText(world) + " is off the screen, at " + pointText(p);
        return std::nullopt;
    }
    return p;
}

std::optional<Vec2> screenPointOfElement(Engine& engine, std::string_view path, std::string* error) {
    // Returning fail(...) both fills in the reason and yields the empty result.
    auto fail = [&](const std::string& why) -> std::optional<Vec2> {
        if (error) *error = "click " + std::string(path) + ": " + why;
        return std::nullopt;
    };
    GameObject* object = nullptr;
    if (Scene* active = engine.scenes().activeScene()) object = active->find(path);
    // Reached when there is no active scene as well as when the path is not in it.
    if (!object) object = engine.scenes().persistentScene().find(path);
    if (!object) return fail("no object at this path in the running scenes");
    if (!object->activeInHierarchy()) return fail("the element is not active");
    auto* rect = object->getComponent<ui::RectTransform>();
    if (!rect) return fail("the object is not an interface element (it has no RectTransform)");
    // Lay the canvases out as the next frame would, so an element shown this frame has its place.
    if (ui::UiSystem* ui = engine.findModule<ui::UiSystem>()) ui->updateLayout();
    // Read after the layout update, since the rectangle could otherwise be out of date. Only the
    // centre is tested, so an element partly off the screen can still be clicked.
    Vec2 centre = rect->screenRect().center();
    if (!onScreen(engine, centre)) return fail("its centre " + pointText(centre) + " is off the screen");
    return centre;
}

} // namespace engine
