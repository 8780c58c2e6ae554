#include "engine/app/Screenshot.h"

#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/storage/Paths.h"
#include "engine/storage/StorageModule.h"

#include <cstring>

namespace engine {

namespace {
// Headless runs and tests draw nothing until a picture is wanted; the first one swaps the
// null renderer for SDL's software renderer on an offscreen frame of the screen's size.
bool ensureOffscreenRenderer(Engine& engine, Graphics& graphics, std::string* error) {
    if (std::strcmp(graphics.backend().backendName(), "null") != 0) return true;
    std::string why;
    auto backend = SdlRenderBackend::createOffscreen(graphics.screenSize(), renderOptionsFor(engine), &why);
    if (!backend) {
        if (error) *error = "cannot draw offscreen: " + why;
        return false;
    }
    graphics.setBackend(std::move(backend));
    return true;
}
} // namespace

bool renderScreenshot(Engine& engine, const std::filesystem::path& file, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    Graphics* graphics = Graphics::of(engine);
    if (!graphics) return fail("cannot write " + file.string() + ": the engine has no Graphics module");
    std::string why;
    if (!ensureOffscreenRenderer(engine, *graphics, &why))
        return fail("cannot write " + file.string() + ": " + why);
    if (file.has_parent_path() && !ensureFolder(file.parent_path(), &why)) return fail(why);
    graphics->renderFrame(engine);
    return graphics->backend().saveScreenshot(file.string(), error);
}

} // namespace engine
