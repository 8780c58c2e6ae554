/*
 * Builds the paths, the settings and the file system of one engine in that order, and saves
 * changed settings on destruction.
 */
#include "engine/storage/StorageModule.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
// Runs inside the first member's initialiser, so the folder exists before settings_ opens its
// file. A failure is only logged.
const Paths& preparePaths(const Paths& paths, Log& log) {
    std::string error;
    if (!paths.persistentData.empty() && !ensureFolder(paths.persistentData, &error))
        log.error("Storage: " + error + "; settings and saves cannot be written");
    return paths;
}
} // namespace

// An empty data path gives settings_ an empty file name, which keeps the settings in memory only.
StorageModule::StorageModule(Paths paths, Log& log)
    : paths_(preparePaths(paths, log))
    , settings_(paths_.persistentData.empty() ? std::filesystem::path{}
                                              : paths_.persistentData / SettingsStore::kDefaultFileName,
                &log)
    , fileSystem_(paths_, &log) {}

StorageModule::~StorageModule() {
    if (settings_.dirty()) settings_.save();
}

StorageModule* StorageModule::of(Engine& engine) {
    return engine.findModule<StorageModule>();
}

} // namespace engine
