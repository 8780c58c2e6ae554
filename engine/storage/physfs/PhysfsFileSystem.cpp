/*
 * Serves resource folders and zip bundles through one PhysFS search path, resources under one
 * virtual root and bundles under another. Lookups clean the path, resolve it to a real entry and
 * read that through PhysFS. A bundle's bytes are first read whole into memory, either directly in
 * load() or on a worker thread, and then mounted from there. Background results wait in jobs_
 * until poll() mounts them and runs the callbacks, so workers never call PhysFS. Callers own the
 * bundles; the file system keeps weak references to share those still alive.
 */
#include "engine/storage/physfs/PhysfsFileSystem.h"

#include "engine/base/Log.h"
#include "engine/storage/DataFiles.h"
#include "engine/storage/Paths.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <fstream>
#include <physfs.h>
#include <thread>

namespace engine {

namespace {

// Separate roots keep the two kinds from hiding each other: a resource is found at
// "res/InitializeData/Shop.json", a file of bundle "ui" at "bundles/ui/icon.png".
constexpr const char* kResourceRoot = "res";
constexpr const char* kBundleRoot = "bundles";
// A bundle file beyond this size is not one of ours; refusing it keeps memory bounded.
constexpr std::uintmax_t kMaxBundleBytes = std::uintmax_t{1} << 31;

// PhysFS has one state per process, so its users share a token that shuts it down when the last
// holder lets go. Bundles hold the token too and may outlive the file system that loaded them. On
// failure the result is null and `error` holds the reason.
std::shared_ptr<void> acquirePhysfs(std::string& error) {
    static std::mutex mutex;
    // Weak, because a strong static reference would keep PhysFS running until the process ends.
    static std::weak_ptr<void> current;
    std::lock_guard lock(mutex);
    if (auto alive = current.lock()) return alive;
    bool ownsInit = false;
    // When other code has already started PhysFS, the token leaves the shutdown to that code.
    if (!PHYSFS_isInit()) {
        if (!PHYSFS_init(nullptr)) {
            error = PhysfsFileSystem::lastError();
            return nullptr;
        }
        ownsInit = true;
    }
    // The int has no meaning of its own; the token must be non-null because callers test it to see
    // whether PhysFS runs.
    std::shared_ptr<void> token(new int(0), [ownsInit](void* p) {
        delete static_cast<int*>(p);
        if (ownsInit) PHYSFS_deinit();
    });
    current = token;
    return token;
}

// `st` is filled in only when the call succeeds, so the result is tested before the type.
bool isRegularFile(const std::string& virtualPath) {
    PHYSFS_Stat st;
    return PHYSFS_stat(virtualPath.c_str(), &st) && st.filetype == PHYSFS_FILETYPE_REGULAR;
}

bool isDirectory(const std::string& virtualPath) {
    PHYSFS_Stat st;
    return PHYSFS_stat(virtualPath.c_str(), &st) && st.filetype == PHYSFS_FILETYPE_DIRECTORY;
}

// Entries of a virtual folder in name order ("" for the root of the search path).
std::vector<std::string> enumerate(const std::string& virtualFolder) {
    std::vector<std::string> names;
    char** list = PHYSFS_enumerateFiles(virtualFolder.c_str());
    if (!list) return names;
    for (char** i = list; *i; ++i)
        names.emplace_back(*i);
    // The list belongs to PhysFS and must go back to it, which is why the names are copied first.
    PHYSFS_freeList(list);
    std::sort(names.begin(), names.end());
    return names;
}

// An empty folder adds no slash, so top-level names stay "a.png" and not "/a.png", which would
// match no stored asset name.
std::string join(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    std::string s(folder);
    s += '/';
    s += name;
    return s;
}

// Resource paths may come with a leading or doubled "/"; PhysFS itself refuses ".." and
// other unsafe parts, so nothing can reach outside the mounted folders.
std::string normalise(std::string_view path) {
    // "\UI//icon.png/" becomes "UI/icon.png": backslashes turn into slashes, a slash at the start
    // or after another is dropped, and the trailing one is removed at the end. Letter case is
    // kept.
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '\\') c = '/';
        if (c == '/' && (out.empty() || out.back() == '/')) continue;
        out += c;
    }
    while (!out.empty() && out.back() == '/')
        out.pop_back();
    return out;
}

// Reads a whole file by its full virtual path. Each way out after a successful open closes the
// handle.
std::optional<std::string> readVirtual(const std::string& virtualPath, std::string& error) {
    PHYSFS_File* f = PHYSFS_openRead(virtualPath.c_str());
    if (!f) {
        error = "cannot open '" + virtualPath + "': " + PhysfsFileSystem::lastError();
        return std::nullopt;
    }
    // PhysFS answers -1 when it cannot tell the length. An empty file takes the same branch as
    // that case, reads nothing and gives an empty string, not a failure.
    PHYSFS_sint64 length = PHYSFS_fileLength(f);
    std::string bytes;
    if (length > 0) {
        bytes.resize(static_cast<size_t>(length));
        PHYSFS_sint64 got = PHYSFS_readBytes(f, bytes.data(), static_cast<PHYSFS_uint64>(length));
        if (got != length) {
            // The reason is fetched before closing, since PHYSFS_close can set an error of its
            // own.
            error = "cannot read '" + virtualPath + "': " + PhysfsFileSystem::lastError();
            PHYSFS_close(f);
            return std::nullopt;
        }
    } else {
        // Length unknown: read in chunks until the end.
        char chunk[8192];
        PHYSFS_sint64 got;
        while ((got = PHYSFS_readBytes(f, chunk, sizeof chunk)) > 0)
            bytes.append(chunk, static_cast<size_t>(got));
        if (got < 0) {
            error = "cannot read '" + virtualPath + "': " + PhysfsFileSystem::lastError();
            PHYSFS_close(f);
            return std::nullopt;
        }
    }
    PHYSFS_close(f);
    return bytes;
}

// The casts matter: std::tolower is undefined for negative char values, which bytes above 127 can
// be.
bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// A read-only PHYSFS_Io over bytes that outlive the mount. PhysFS 3.0's own memory mount
// leaks its reader on unmount, so bundles bring their own; PhysFS destroys it (and its
// duplicates, one per open file) when the bundle is unmounted.
struct MemoryReader {
    // Not owned: the string must stay in place and unchanged for as long as any reader made from
    // it exists.
    const std::string* bytes;
    // Stays within 0 and bytes->size(): read() clamps and seek() refuses larger offsets. The
    // subtraction in read() relies on this, as it would wrap around otherwise.
    PHYSFS_uint64 position = 0;

    // The caller owns the result until a mount succeeds; from then on PhysFS destroys it.
    static PHYSFS_Io* create(const std::string* bytes) {
        auto* io = new PHYSFS_Io{};
        io->version = 0;
        io->opaque = new MemoryReader{bytes};
        io->read = &MemoryReader::read;
        io->write = nullptr;
        io->seek = &MemoryReader::seek;
        io->tell = &MemoryReader::tell;
        io->length = &MemoryReader::length;
        io->duplicate = &MemoryReader::duplicate;
        io->flush = nullptr;
        io->destroy = &MemoryReader::destroy;
        return io;
    }
    static MemoryReader& of(PHYSFS_Io* io) { return *static_cast<MemoryReader*>(io->opaque); }
    // A request past the end is shortened: with 10 bytes, position 8 and len 5, two bytes are
    // copied and 2 is returned. The next call returns 0, which means end of file.
    static PHYSFS_sint64 read(PHYSFS_Io* io, void* buffer, PHYSFS_uint64 len) {
        auto& r = of(io);
        PHYSFS_uint64 left = r.bytes->size() - r.position;
        if (len > left) len = left;
        std::memcpy(buffer, r.bytes->data() + r.position, static_cast<size_t>(len));
        r.position += len;
        return static_cast<PHYSFS_sint64>(len);
    }
    // An offset equal to the size is allowed and makes the next read return 0.
    static int seek(PHYSFS_Io* io, PHYSFS_uint64 offset) {
        auto& r = of(io);
        if (offset > r.bytes->size()) {
            PHYSFS_setErrorCode(PHYSFS_ERR_PAST_EOF);
            return 0;
        }
        r.position = offset;
        return 1;
    }
    static PHYSFS_sint64 tell(PHYSFS_Io* io) { return static_cast<PHYSFS_sint64>(of(io).position); }
    static PHYSFS_sint64 length(PHYSFS_Io* io) { return static_cast<PHYSFS_sint64>(of(io).bytes->size()); }
    // The copy shares the bytes but starts at position 0 with a position of its own, so files open
    // at the same time do not disturb each other.
    static PHYSFS_Io* duplicate(PHYSFS_Io* io) { return create(of(io).bytes); }
    static void destroy(PHYSFS_Io* io) {
        delete static_cast<MemoryReader*>(io->opaque);
        delete io;
    }
};

// A zip held in memory and mounted for the lifetime of the object. PhysFS keeps the address of
// bytes_, so that string must not be changed or moved from while mounted.
class PhysfsBundle final : public AssetBundle {
public:
    PhysfsBundle(std::string name, std::string bytes, std::shared_ptr<void> physfs)
        : name_(std::move(name))
        , bytes_(std::move(bytes))
        , physfs_(std::move(physfs)) {
        // PhysFS knows a mount by its archive name and skips a name it already has while reporting
        // success. The counter keeps names distinct even when the same bundle is loaded again, for
        // example "bundle-0-ui.zip" and "bundle-1-ui.zip".
        static std::atomic<unsigned> counter{0};
        archiveId_ = "bundle-" + std::to_string(counter.fetch_add(1)) + "-" + name_ + ".zip";
        mountPoint_ = std::string(kBundleRoot) + "/" + name_;
    }
    ~PhysfsBundle() override {
        // Runs before the members are destroyed, so the archive bytes and PhysFS itself are still
        // there.
        if (mounted_) PHYSFS_unmount(archiveId_.c_str());
    }

    bool mount(std::string& error) {
        PHYSFS_Io* io = MemoryReader::create(&bytes_);
        if (!PHYSFS_mountIo(io, archiveId_.c_str(), mountPoint_.c_str(), 1)) {
            error = PhysfsFileSystem::lastError();
            io->destroy(io); // a failed mount leaves the reader with us
            return false;
        }
        // Set only after success, so the destructor does not unmount an archive that was never
        // mounted.
        mounted_ = true;
        collect("");
        // resolve() does a binary search, and the walk does not give that order: it visits folder
        // "a" before file "a.png" and so yields "a/b.png" first, while "a.png" sorts before
        // "a/b.png".
        std::sort(assets_.begin(), assets_.end());
        return true;
    }

    const std::string& name() const override { return name_; }
    const std::vector<std::string>& assetNames() const override { return assets_; }

    // Tries the exact name, then the same folder and leaf with an extension, then both again
    // ignoring case. With "ui/Icon.png" stored, "UI/icon" is found only in the last pass. Exact
    // case goes first so that names differing only in case stay distinct, and within a pass the
    // first in name order wins.
    std::optional<std::string> resolve(std::string_view asset) const override {
        std::string wanted = normalise(asset);
        if (std::binary_search(assets_.begin(), assets_.end(), wanted)) return wanted;
        auto [folder, leaf] = splitResourcePath(wanted);
        for (auto& a : assets_) {
            auto [f, l] = splitResourcePath(a);
            if (f == folder && resourceNameMatches(l, leaf)) return a;
        }
        for (auto& a : assets_) {
            if (equalsIgnoringAsciiCase(a, wanted)) return a;
            auto [f, l] = splitResourcePath(a);
            auto dot = l.rfind('.');
            if (dot != std::string_view::npos && equalsIgnoringAsciiCase(f, folder) &&
                equalsIgnoringAsciiCase(l.substr(0, dot), leaf))
                return a;
        }
        return std::nullopt;
    }

    std::optional<std::string> readBytes(std::string_view asset) const override {
        auto path = virtualPath(asset);
        if (!path) return std::nullopt;
        std::string error;
        return readVirtual(*path, error);
    }

    // The path works only while this bundle is alive, because destroying the bundle unmounts it.
    std::optional<std::string> virtualPath(std::string_view asset) const override {
        auto resolved = resolve(asset);
        if (!resolved) return std::nullopt;
        return mountPoint_ + "/" + *resolved;
    }

private:
    // Walks the tree depth first. Names are stored relative to the mount point, so they match what
    // callers pass to resolve(). Entries that are neither folder nor regular file are left out.
    void collect(const std::string& inside) {
        for (auto& entry : enumerate(join(mountPoint_, inside))) {
            std::string rel = join(inside, entry);
            std::string full = join(mountPoint_, rel);
            if (isDirectory(full))
                collect(rel);
            else if (isRegularFile(full))
                assets_.push_back(rel);
        }
    }

    std::string name_;
    std::string bytes_; // PhysFS reads the archive from here while it is mounted
    // Declared after bytes_ and so released before it: if this was the last token, PhysFS shuts
    // down while the bytes still exist.
    std::shared_ptr<void> physfs_;
    std::string archiveId_;
    std::string mountPoint_;
    std::vector<std::string> assets_;
    bool mounted_ = false;
};

} // namespace

// One background load, shared by the polling thread and its worker. The inputs are set before the
// worker starts; the worker then fills `bytes` and `error`, which may be read elsewhere only once
// `ready` is set. The worker holds a plain pointer to the job, so a job must not be destroyed
// before its worker is joined.
struct PhysfsFileSystem::Job {
    std::shared_ptr<BundleRequest> request;
    Callback done;
    std::string name;
    std::filesystem::path file;
    std::shared_ptr<AssetBundle> already; // set when the bundle was loaded before the request
    std::thread worker;
    std::atomic<bool> ready{false};
    std::atomic<bool> cancel{false};
    std::string bytes;
    std::string error;

    // Runs on the worker thread: reads the zip's bytes and nothing else.
    void read() {
        // Early exits set `ready` too; without it poll() would keep the job in its list for good.
        std::error_code ec;
        auto size = std::filesystem::file_size(file, ec);
        if (ec || size > kMaxBundleBytes) {
            error = ec ? ec.message() : "the file is larger than a bundle may be";
            ready.store(true, std::memory_order_release);
            return;
        }
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            error = "cannot open the file";
            ready.store(true, std::memory_order_release);
            return;
        }
        bytes.reserve(static_cast<size_t>(size));
        std::string chunk(1 << 18, '\0');
        // `cancel` is looked at between chunks of 262144 bytes, so a cancelled worker stops after
        // the chunk in hand. It then leaves partial bytes and no error, which is acceptable
        // because only the destructor cancels, and it hands nothing over.
        while (!cancel.load(std::memory_order_relaxed)) {
            in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            // The last chunk is usually short and sets the stream's fail state, yet its bytes
            // count. A file of 600000 bytes arrives as 262144, 262144 and 75712, so the data is
            // appended before the stream is tested.
            auto got = in.gcount();
            if (got > 0) bytes.append(chunk.data(), static_cast<size_t>(got));
            // A full read reports 0.99, not 1, because the bundle still has to be mounted. The
            // test avoids dividing by zero for an empty file.
            if (size > 0)
                request->reportProgress(0.99f * static_cast<float>(bytes.size()) / static_cast<float>(size));
            if (!in) break;
        }
        // Reaching the end sets eof and fail but not bad, so only a real read error counts.
        if (in.bad()) error = "read failed";
        // Release order makes `bytes` and `error` visible to the thread that sees `ready` as true.
        ready.store(true, std::memory_order_release);
    }
};

// If PhysFS cannot start, the object still exists: lookups then find nothing and loads report an
// error. A resource folder that fails to mount is logged and the remaining ones are still tried.
PhysfsFileSystem::PhysfsFileSystem(const Paths& paths, Log* log)
    : log_(log)
    , streamingAssets_(paths.streamingAssets) {
    std::string error;
    physfs_ = acquirePhysfs(error);
    if (!physfs_) {
        if (log_) log_->error("Resources: cannot start PhysFS: " + error);
        return;
    }
    if (!paths.resources.empty()) addResourceFolder(paths.resources);
    for (auto& extra : paths.extraResources)
        addResourceFolder(extra);
}

PhysfsFileSystem::~PhysfsFileSystem() {
    // Workers use their Job, and destroying a running std::thread ends the program, so each is
    // joined before the list is cleared. Callbacks of loads still pending are not called.
    for (auto& job : jobs_) {
        job->cancel = true;
        if (job->worker.joinable()) job->worker.join();
    }
    jobs_.clear();
    for (auto& folder : mountedFolders_)
        PHYSFS_unmount(folder.c_str());
}

std::string PhysfsFileSystem::lastError() {
    // Reading the code also resets it, so call this once, straight after the failed PhysFS call.
    PHYSFS_ErrorCode code = PHYSFS_getLastErrorCode();
    const char* text = PHYSFS_getErrorByCode(code);
    return text ? text : "unknown error";
}

bool PhysfsFileSystem::addResourceFolder(const std::filesystem::path& folder) {
    if (!physfs_) return false;
    std::string dir = folder.string();
    // The final 1 appends to the search path, so when two folders hold the same file, the one
    // added earlier wins.
    if (!PHYSFS_mount(dir.c_str(), kResourceRoot, 1)) {
        if (log_) log_->error("Resources: cannot mount resource folder '" + dir + "': " + lastError());
        return false;
    }
    // Kept exactly as mounted, since PHYSFS_unmount finds a folder by that same string.
    mountedFolders_.push_back(dir);
    return true;
}

std::optional<std::string> PhysfsFileSystem::resolve(std::string_view rawPath) const {
    if (!physfs_) return std::nullopt;
    std::string path = normalise(rawPath);
    if (path.empty()) return std::nullopt;
    if (isRegularFile(join(kResourceRoot, path))) return path;
    auto [folder, leaf] = splitResourcePath(path);
    // The names come from all mounted folders together, so without an exact match name order
    // decides, not folder order: "Shop.csv" in an extra folder wins over "Shop.json" in the main
    // one. The type check below passes over folders with a matching name.
    for (auto& name : enumerate(join(kResourceRoot, folder))) {
        if (!resourceNameMatches(name, leaf)) continue;
        std::string candidate = join(folder, name);
        if (isRegularFile(join(kResourceRoot, candidate))) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> PhysfsFileSystem::resourceVirtualPath(std::string_view path) const {
    auto resolved = resolve(path);
    if (!resolved) return std::nullopt;
    return join(kResourceRoot, *resolved);
}

std::optional<std::string> PhysfsFileSystem::readBytes(std::string_view path) const {
    auto virtualPath = resourceVirtualPath(path);
    if (!virtualPath) return std::nullopt;
    std::string error;
    auto bytes = readVirtual(*virtualPath, error);
    if (!bytes && log_) log_->error("Resources: " + error);
    return bytes;
}

// PhysFS lists subfolders as well, so each entry is checked. The order comes from enumerate().
std::vector<std::string> PhysfsFileSystem::list(std::string_view rawFolder) const {
    std::vector<std::string> out;
    if (!physfs_) return out;
    std::string folder = normalise(rawFolder);
    for (auto& name : enumerate(join(kResourceRoot, folder))) {
        std::string candidate = join(folder, name);
        if (isRegularFile(join(kResourceRoot, candidate))) out.push_back(candidate);
    }
    return out;
}

std::vector<std::string> PhysfsFileSystem::listWithExtension(std::string_view rawFolder,
                                                             std::string_view extension) const {
    std::vector<std::string> out;
    if (!physfs_) return out;
    std::string folder = normalise(rawFolder);
    // No entry is checked for its type, so this relies on folders not having names with such an
    // ending. The size test drops a name that is nothing but the extension, such as ".png".
    for (auto& name : enumerate(join(kResourceRoot, folder)))
        if (endsWithIgnoringCase(name, extension) && name.size() > extension.size())
            out.push_back(join(folder, name));
    return out;
}

// The name as given wins over the name with ".zip" added. When neither exists the plain path is
// returned, so later errors have a path to show.
std::filesystem::path PhysfsFileSystem::bundleFile(const std::string& name) const {
    auto file = streamingAssets_ / name;
    if (!files::isFile(file)) {
        auto zip = streamingAssets_ / (name + ".zip");
        if (files::isFile(zip)) return zip;
    }
    return file;
}

// Dropping expired entries first keeps the list from growing with each reload. The result can be
// null, which callers treat as not loaded.
std::shared_ptr<AssetBundle> PhysfsFileSystem::findLoaded(const std::string& name) {
    std::erase_if(loaded_, [](auto& entry) { return entry.second.expired(); });
    for (auto& [n, weak] : loaded_)
        if (n == name) return weak.lock();
    return nullptr;
}

std::shared_ptr<AssetBundle> PhysfsFileSystem::mountBundle(const std::string& name,
                                                           const std::filesystem::path& file,
                                                           std::string bytes, std::string* error) {
    // Looked up again because two background loads of one name can both start before either is
    // mounted. If the first bundle is still alive, the second load shares it and its own bytes are
    // dropped.
    if (auto existing = findLoaded(name)) return existing;
    auto bundle = std::make_shared<PhysfsBundle>(name, std::move(bytes), physfs_);
    std::string reason;
    if (!bundle->mount(reason)) {
        if (error) *error = "cannot mount asset bundle '" + file.string() + "': " + reason;
        return nullptr;
    }
    // Stored as a weak reference, so the bundle is unmounted once the callers let go of it.
    loaded_.emplace_back(name, bundle);
    return bundle;
}

// Reads and mounts on the calling thread. Each failing branch leaves its reason in `why`, which is
// logged and passed on once at the end; a bundle already loaded returns early without touching
// `error`.
std::shared_ptr<AssetBundle> PhysfsFileSystem::load(std::string_view nameView, std::string* error) {
    std::string name(nameView);
    std::string why;
    std::shared_ptr<AssetBundle> bundle;
    auto file = bundleFile(name);
    if (!physfs_) {
        why = "cannot load asset bundle '" + file.string() + "': PhysFS is not running";
    } else if (auto existing = findLoaded(name)) {
        return existing;
    } else if (auto bytes = files::readFile(file, &why, kMaxBundleBytes)) {
        bundle = mountBundle(name, file, std::move(*bytes), &why);
    } else {
        why = "cannot load asset bundle: " + why;
    }
    if (!bundle) {
        if (log_) log_->error("AssetBundles: " + why);
        if (error) *error = why;
    }
    return bundle;
}

// Even a load that fails or succeeds at once goes through the job list, so `done` is called from
// poll() and never from inside this call.
std::shared_ptr<BundleRequest> PhysfsFileSystem::loadInBackground(std::string_view nameView, Callback done) {
    auto job = std::make_unique<Job>();
    job->name = std::string(nameView);
    job->request = std::make_shared<BundleRequest>(job->name);
    job->done = std::move(done);
    job->file = bundleFile(job->name);
    if (!physfs_) {
        job->error = "PhysFS is not running";
        job->ready = true;
    } else if ((job->already = findLoaded(job->name))) {
        // The job's own reference keeps the bundle mounted until it is handed over, even if its
        // other owners release it first.
        job->ready = true;
    } else if (!files::isFile(job->file)) {
        job->error = "no such file";
        job->ready = true;
    } else {
        // The pointer stays good when jobs_ grows, because the vector moves the unique_ptr and not
        // the Job. All inputs must be set before this line.
        job->worker = std::thread([j = job.get()] { j->read(); });
    }
    auto request = job->request;
    jobs_.push_back(std::move(job));
    return request;
}

void PhysfsFileSystem::poll() {
    std::vector<std::unique_ptr<Job>> finished;
    // With this flag set, the call waits for the running reads, so loads requested before it are
    // all handed over now.
    if (handOverAtNextPoll_) {
        // The worker sets `ready` as its last step, so a joined worker's job is finished.
        for (auto& job : jobs_)
            if (job->worker.joinable()) job->worker.join();
    }
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        // Acquire order pairs with the worker's release, so its bytes and error can be read from
        // here on. Jobs keep the order in which they were requested.
        if ((*it)->ready.load(std::memory_order_acquire)) {
            finished.push_back(std::move(*it));
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
    // Callbacks run after the job list is settled: they may start new loads.
    for (auto& job : finished) {
        // The worker is past its last step, so this hardly waits, but a thread must be joined
        // before its Job is destroyed.
        if (job->worker.joinable()) job->worker.join();
        std::shared_ptr<AssetBundle> bundle = job->already;
        std::string error;
        if (!bundle && job->error.empty()) {
            // Mounting happens here, on the polling thread, so the workers never touch loaded_.
            bundle = mountBundle(job->name, job->file, std::move(job->bytes), &error);
        } else if (!bundle) {
            error = "cannot load asset bundle '" + job->file.string() + "': " + job->error;
        }
        if (!bundle && log_) log_->error("AssetBundles: " + error);
        // The request is finished before the callback runs, so a callback that looks at it finds
        // the result in place.
        job->request->finish(bundle, error);
        if (job->done) job->done(bundle, error);
    }
}

// Counts loads that are read but not yet handed over. Inside a callback it can be false while
// other callbacks of the same poll() are still to come.
bool PhysfsFileSystem::busy() const {
    return !jobs_.empty();
}

} // namespace engine
