#include "engine/app/Screenshot.h"

#include "engine/render/Graphics.h"
#include "engine/storage/Paths.h"

#include <cstring>

namespace engine {

bool renderScreenshot(Engine& engine, const std::filesystem::path& file, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    Graphics* graphics = Graphics::of(engine);
    if (!graphics) return fail("cannot write " + file.string() + ": the engine has no Graphics module");
    if (std::strcmp(graphics->backend().backendName(), "null") == 0)
        return fail("cannot write " + file.string() +
                    ": screenshots need the renderer (engine/render/sdl), which this build does not have yet");
    if (file.has_parent_path()) {
        std::string why;
        if (!ensureFolder(file.parent_path(), &why)) return fail(why);
    }
    graphics->renderFrame(engine);
    return graphics->backend().saveScreenshot(file.string(), error);
}

} // namespace engine
