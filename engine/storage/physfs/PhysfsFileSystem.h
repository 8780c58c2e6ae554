// PhysFS backend of the engine's read-only files: the resource folders (mounted under
// "res/") and the zip asset bundles (mounted from memory under "bundles/<name>/").
// Only this folder and sdl/PhysfsRWops include PhysFS.
//
// It does: look-ups by resource path with or without extension, whole-file reads, bundle
// loading at once or in the background with the hand-over in poll().
// It does not: write files (see DataFiles.h), or decode pictures or sounds.
//
// PhysFS keeps one search path per process; each instance mounts and unmounts only what
// it added, so tests may create and destroy instances freely (one at a time per folder).
#pragma once

#include "engine/storage/AssetBundles.h"
#include "engine/storage/Resources.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Log;
struct Paths;

class PhysfsFileSystem final : public Resources, public AssetBundles {
public:
    // Mounts paths.resources and paths.extraResources (those that exist) and remembers
    // paths.streamingAssets for bundles. `log` receives read and mount failures.
    PhysfsFileSystem(const Paths& paths, Log* log);
    ~PhysfsFileSystem() override;
    PhysfsFileSystem(const PhysfsFileSystem&) = delete;
    PhysfsFileSystem& operator=(const PhysfsFileSystem&) = delete;

    // Adds a resource folder behind those already mounted. False (logged) when PhysFS refuses.
    bool addResourceFolder(const std::filesystem::path& folder);

    // Resources
    std::optional<std::string> resolve(std::string_view path) const override;
    std::optional<std::string> readBytes(std::string_view path) const override;
    std::vector<std::string> list(std::string_view folder) const override;
    std::vector<std::string> listWithExtension(std::string_view folder,
                                               std::string_view extension) const override;

    // The virtual path ("res/InitializeData/Shop.json") of a resource, for streaming readers.
    std::optional<std::string> resourceVirtualPath(std::string_view path) const;

    // AssetBundles
    std::shared_ptr<AssetBundle> load(std::string_view name, std::string* error = nullptr) override;
    std::shared_ptr<BundleRequest> loadInBackground(std::string_view name, Callback done = {}) override;
    void poll() override;
    bool busy() const override;
    void setHandOverAtNextPoll(bool on) override { handOverAtNextPoll_ = on; }

    // PhysFS's text for its last error on this thread ("not found", "unsupported", ...).
    static std::string lastError();

private:
    struct Job;
    std::shared_ptr<AssetBundle> findLoaded(const std::string& name);
    std::shared_ptr<AssetBundle> mountBundle(const std::string& name, const std::filesystem::path& file,
                                             std::string bytes, std::string* error);
    std::filesystem::path bundleFile(const std::string& name) const;

    std::shared_ptr<void> physfs_; // keeps PhysFS initialised while this or a bundle lives
    Log* log_ = nullptr;
    std::filesystem::path streamingAssets_;
    std::vector<std::string> mountedFolders_;
    std::vector<std::pair<std::string, std::weak_ptr<AssetBundle>>> loaded_;
    std::vector<std::unique_ptr<Job>> jobs_;
    bool handOverAtNextPoll_ = false;
};

} // namespace engine
