#include "engine/app/ScreenPoints.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

#include <cstdio>

namespace engine {

namespace {
std::string pointText(Vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%g, %g)", p.x, p.y);
    return buf;
}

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
    Vec2 p = camera->worldToScreenPoint(Vec3{world, 0}).xy();
    if (!onScreen(engine, p)) {
        if (error) *error = "tapworld: world point " + pointText(world) + " is off the screen, at " + pointText(p);
        return std::nullopt;
    }
    return p;
}

std::optional<Vec2> screenPointOfElement(Engine& engine, std::string_view path, std::string* error) {
    (void)engine;
    if (error) *error = "click " + std::string(path) + ": the interface module is not part of this build yet";
    return std::nullopt;
}

} // namespace engine
