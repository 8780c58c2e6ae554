/*
 * Fills the renderer's options from a running engine: the log first, then the picture sources and
 * the texture budget when there is a storage module. Each early return hands back what is set so
 * far, leaving the remaining options at their defaults.
 */
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/render/sdl/SdlRenderBackend.h"
#include "engine/storage/StorageModule.h"

#include <string>

namespace engine {

SdlRenderOptions renderOptionsFor(Engine& engine) {
    SdlRenderOptions options;
    options.log = &engine.log();
    StorageModule* storage = StorageModule::of(engine);
    if (!storage) return options;
    options.images.resources = &storage->resources();
    options.images.bundles = &storage->bundles();
    const SettingsStore& settings = storage->settings();
    if (!settings.hasKey(SdlRenderOptions::kTextureBudgetSetting)) return options;
    int32_t mib = settings.getInt(SdlRenderOptions::kTextureBudgetSetting, -1);
    if (mib < 0) {
        engine.log().warning(std::string("render: the setting ") + SdlRenderOptions::kTextureBudgetSetting +
                             " must be a whole number of MiB (0: no limit); keeping " +
                             std::to_string(SdlRenderOptions::kDefaultTextureBudgetMiB));
        return options;
    }
    // Widening before the shift keeps 4096 MiB from overflowing an int.
    options.textureBudgetBytes = size_t(mib) << 20;
    return options;
}

} // namespace engine
