// Where the game's files live. The runtime fills this once at start-up:
// the desktop runtime takes the private folder from SDL_GetPrefPath, the headless runtime
// from --data-dir; tests point everything into a temporary folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct Paths {
    // Writable, private to this installation: settings, save slots. Survives updates.
    std::filesystem::path persistentData;
    // Read-only files shipped next to the game and read whole (the zip bundles).
    std::filesystem::path streamingAssets;
    // Read-only resources looked up by path ("InitializeData/Shop"). Searched first.
    std::filesystem::path resources;
    // Further resource folders searched after `resources`, in order (for example the
    // build tree's generated art next to the authored data folder).
    std::vector<std::filesystem::path> extraResources;
};

// Creates `folder` and any missing parents. True when the folder exists afterwards;
// otherwise `error` (when given) names the folder and the system's reason.
bool ensureFolder(const std::filesystem::path& folder, std::string* error = nullptr);

} // namespace engine
