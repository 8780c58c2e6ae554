// Asset bundles: zip files shipped in the streaming-assets folder ("furnitures" is a zip of
// PNG pictures) whose files the game reads by name. A bundle is loaded at once or in the
// background; in the background a worker only reads the zip's bytes, and the hand-over (the
// mount and the completion callback) happens on the main loop, in poll(), which the engine
// calls once per frame. Everything but the byte reading runs on the main thread.
//
//   frame   worker                    main loop (poll)
//   n       reads bytes, progress     request.progress() 0 .. <1, isDone() false
//   n+k     bytes complete            mounts, progress 1, isDone() true, callback(bundle)
//
// Where frames are not real time (the headless runtime, tests: fixed 1/60 s frames as fast as
// the machine goes), k would be however many frames the machine ran while the worker read, so
// what a run shows would depend on the machine and the build type. Such runtimes turn on
// setHandOverAtNextPoll: poll() then waits for the workers still reading, and every load is
// handed over at the first poll after it was asked for (k = 1).
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetBundle {
public:
    virtual ~AssetBundle() = default;

    virtual const std::string& name() const = 0;

    // Files in the bundle as paths inside the zip ("sofa.png", "icons/cat.png"), name order.
    virtual const std::vector<std::string>& assetNames() const = 0;

    // The path inside the bundle that `asset` names: exact, or without its extension
    // ("sofa" finds "sofa.png"), or, failing both, the same ignoring ASCII letter case,
    // as bundle asset names are matched in the tools that build them.
    virtual std::optional<std::string> resolve(std::string_view asset) const = 0;

    // The asset's bytes, or nothing when the bundle does not hold it.
    virtual std::optional<std::string> readBytes(std::string_view asset) const = 0;

    // The asset's path in the engine's virtual file system, for streaming readers such as
    // the SDL_RWops of sdl/PhysfsRWops.h, or nothing when the bundle does not hold it.
    virtual std::optional<std::string> virtualPath(std::string_view asset) const = 0;
};

// The state of one background load, shared between the loader and whoever asked.
// Read it on the main thread; progress() may be read from any thread.
class BundleRequest {
public:
    explicit BundleRequest(std::string name)
        : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // 0 .. 1: the fraction of the zip's bytes read so far; 1 once the bundle is handed over.
    float progress() const { return progress_.load(std::memory_order_relaxed); }
    // True once the hand-over (or the failure) has happened in poll().
    bool isDone() const { return done_; }
    // The loaded bundle once done, or null when the load failed.
    const std::shared_ptr<AssetBundle>& bundle() const { return bundle_; }
    // Empty, or the failure: it names the path and the file system's reason.
    const std::string& error() const { return error_; }

    // For loaders only.
    void reportProgress(float p) { progress_.store(p, std::memory_order_relaxed); }
    void finish(std::shared_ptr<AssetBundle> bundle, std::string error) {
        bundle_ = std::move(bundle);
        error_ = std::move(error);
        if (bundle_) reportProgress(1.0f);
        done_ = true;
    }

private:
    std::string name_;
    std::atomic<float> progress_{0.0f};
    bool done_ = false;
    std::shared_ptr<AssetBundle> bundle_;
    std::string error_;
};

class AssetBundles {
public:
    // Called on the main loop once the load is over: the bundle, or null and the error.
    using Callback =
        std::function<void(const std::shared_ptr<AssetBundle>& bundle, const std::string& error)>;

    virtual ~AssetBundles() = default;

    // Loads the bundle `name` from the streaming-assets folder now. A bundle that is
    // already loaded is returned as it is. Null, with `error` set, on failure.
    virtual std::shared_ptr<AssetBundle> load(std::string_view name, std::string* error = nullptr) = 0;

    // Starts loading in the background; `done` runs inside a later poll() (never inside this
    // call, even when the bundle is already loaded), so callers see one order of events.
    virtual std::shared_ptr<BundleRequest> loadInBackground(std::string_view name, Callback done = {}) = 0;

    // Hands finished background loads over: mounts them and runs their callbacks.
    // The engine calls it once per frame on the main loop.
    virtual void poll() = 0;

    // Whether any background load is still under way.
    virtual bool busy() const = 0;

    // On: poll() waits for every worker still reading, so a background load is handed over
    // at the first poll after it was asked for, whatever the machine's speed. For runtimes
    // whose frames are not real time. Off (the default): poll() hands over only finished reads.
    virtual void setHandOverAtNextPoll(bool on) = 0;
};

} // namespace engine
