// The storage services of one Engine: the paths, the settings store and the PhysFS file
// system for resources and asset bundles. Runtimes add it once, at start-up:
//
//   auto& storage = engine.addModule<engine::StorageModule>(paths, engine.log());
//
// As a module it hands finished background bundle loads over at the start of every frame
// (before Start and Update), and it flushes changed settings when it is destroyed, so a
// setting changed without an explicit save() still reaches the disk at a normal exit.
#pragma once

#include "engine/core/EngineModule.h"
#include "engine/storage/Paths.h"
#include "engine/storage/SettingsStore.h"
#include "engine/storage/physfs/PhysfsFileSystem.h"

namespace engine {

class Log;

class StorageModule final : public EngineModule {
public:
    // Creates the private data folder if needed and opens "settings.json" in it.
    StorageModule(Paths paths, Log& log);
    ~StorageModule() override;

    const char* moduleName() const override { return "storage"; }
    void preUpdate(Engine&) override { fileSystem_.poll(); }

    const Paths& paths() const { return paths_; }
    SettingsStore& settings() { return settings_; }
    Resources& resources() { return fileSystem_; }
    AssetBundles& bundles() { return fileSystem_; }
    PhysfsFileSystem& fileSystem() { return fileSystem_; }

    // The module of `engine`, or null when the runtime added none (then the caller logs).
    static StorageModule* of(Engine& engine);

private:
    Paths paths_;
    SettingsStore settings_;
    PhysfsFileSystem fileSystem_;
};

} // namespace engine
