#include "game/house/catalogue/PictureManager.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/storage/AssetBundles.h"
#include "engine/storage/StorageModule.h"
#include "game/house/catalogue/FurniturePictureList.h"

#include <algorithm>

namespace game {

namespace {

std::string leafOf(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

PictureSource PictureManager::chooseSource() {
    if (requestedSource_) return *requestedSource_;
    PictureSource platformDefault =
        engine().platform().isMobile() ? PictureSource::Bundle : PictureSource::Folder;
    auto* storage = engine::StorageModule::of(engine());
    if (!storage || !storage->settings().hasKey(kSourceSetting)) return platformDefault;
    std::string choice = storage->settings().getString(kSourceSetting);
    if (choice == "bundle") return PictureSource::Bundle;
    if (choice == "folder") return PictureSource::Folder;
    log().warning("PictureManager: the setting " + std::string(kSourceSetting) + " is \"" + choice +
                  "\", neither \"folder\" nor \"bundle\"; using the " +
                  (platformDefault == PictureSource::Bundle ? "bundle" : "folder"));
    return platformDefault;
}

void PictureManager::Awake() {
    source_ = chooseSource();
    if (source_ == PictureSource::Bundle) {
        LoadAssetBundle(kBundleName);
        return;
    }
    size_t count = listFolder();
    if (count == 0) {
        // A build whose folder is empty (the art was not made, or the folder was not shipped)
        // may still have the bundle; rebuilding the house from no pictures helps nobody.
        log().warning("PictureManager: the resource folder " + std::string(kFolder) +
                      " holds no furniture pictures; trying the asset bundle " + std::string(kBundleName));
        LoadAssetBundle(kBundleName);
        return;
    }
    log().info("PictureManager: " + std::to_string(count) + " furniture pictures from the resource folder " +
               std::string(kFolder));
    becomeReady();
}

engine::SpritePtr PictureManager::GetSprite(std::string_view name) const {
    for (auto& sprite : furniturePics)
        if (sprite && sprite->name == name) return sprite;
    reportMissing(name);
    return nullptr;
}

engine::SpritePtr PictureManager::lastSprite(std::string_view name) const {
    for (auto it = furniturePics.rbegin(); it != furniturePics.rend(); ++it)
        if (*it && (*it)->name == name) return *it;
    reportMissing(name);
    return nullptr;
}

void PictureManager::reportMissing(std::string_view name) const {
    // Before the store is ready every name is missing; that is the caller's wait, not a fault.
    // Once per name: a panel may ask for the same picture every time it is shown.
    if (!ready_ || !reportedMissing_.insert(std::string(name)).second) return;
    log().warning("PictureManager: no furniture picture named \"" + std::string(name) + "\"");
}

float PictureManager::bundleProgress() const {
    if (ready_) return 1.0f;
    return request_ ? std::min(request_->progress(), 0.99f) : 0.0f;
}

void PictureManager::whenReady(std::function<void()> done) {
    if (!done) return;
    if (ready_)
        done();
    else
        readyListeners_.push_back(std::move(done));
}

void PictureManager::becomeReady() {
    ready_ = true;
    // Listeners may register more listeners or read the store; take the list first.
    auto listeners = std::move(readyListeners_);
    readyListeners_.clear();
    for (auto& fn : listeners)
        fn();
}

void PictureManager::LoadAssetBundle(std::string_view bundleName) {
    if (request_ && !request_->isDone()) {
        log().warning("PictureManager: the bundle \"" + std::string(bundleName) +
                      "\" is asked for while another bundle is still loading; ignored");
        return;
    }
    auto* storage = engine::StorageModule::of(engine());
    std::string path = storage ? (storage->paths().streamingAssets / std::string(bundleName)).string()
                               : std::string(bundleName);
    if (!storage) {
        handOver(nullptr, "the engine has no storage module", path);
        return;
    }
    // The callback runs inside a later frame's preUpdate; the handle reads null if this store
    // has been destroyed by then (a scene change mid-load), and the bundle is simply dropped.
    engine::Ref<PictureManager> self(this);
    request_ = storage->bundles().loadInBackground(
        bundleName,
        [self, path](const std::shared_ptr<engine::AssetBundle>& bundle, const std::string& error) {
            if (PictureManager* store = self.get()) store->handOver(bundle, error, path);
        });
}

void PictureManager::handOver(const std::shared_ptr<engine::AssetBundle>& bundle, const std::string& error,
                              const std::string& path) {
    bool listed = false;
    if (bundle) {
        listed = listBundle(*bundle);
        if (listed) {
            textures_ = bundle;
            source_ = PictureSource::Bundle;
            log().info("PictureManager: " + std::to_string(furniturePics.size()) +
                       " furniture pictures from the asset bundle " + bundle->name());
        }
    } else if (path.find("://") != std::string::npos) {
        log().error("Failed to load AssetBundle: " + error + " - URL: " + path);
    } else {
        log().error("Failed to load AssetBundle from file: " + path);
    }
    request_.reset();
    if (listed) {
        becomeReady();
        return;
    }

    // Without the bundle the house would stay unbuilt; the resource folder holds the same
    // pictures wherever the game ships one (desktop builds), so use it rather than show nothing.
    bundleFailed_ = true;
    size_t count = listFolder();
    if (count == 0) {
        log().error(
            "PictureManager: no furniture pictures: the bundle did not load and the resource folder " +
            std::string(kFolder) + " has none; the house is not rebuilt");
        return;
    }
    source_ = PictureSource::Folder;
    log().warning("PictureManager: the bundle did not load; using the " + std::to_string(count) +
                  " furniture pictures of the resource folder " + std::string(kFolder) + " instead");
    becomeReady();
}

bool PictureManager::listBundle(const engine::AssetBundle& bundle) {
    const std::vector<std::string>& assets = bundle.assetNames();
    std::vector<FurniturePictureRecord> pictures;
    if (std::binary_search(assets.begin(), assets.end(), std::string(kBundleNameMapFile))) {
        std::optional<std::string> text = bundle.readBytes(kBundleNameMapFile);
        BundleNameMapRead read = text ? readBundleNameMap(*text) : BundleNameMapRead{{}, "it cannot be read"};
        if (read) {
            pictures = std::move(read.pictures);
        } else {
            log().warning("PictureManager: the bundle " + bundle.name() + "'s " +
                          std::string(kBundleNameMapFile) + " is unusable (" + read.error +
                          "); its pictures are named by their file names");
        }
    } else {
        log().warning("PictureManager: the bundle " + bundle.name() + " has no " +
                      std::string(kBundleNameMapFile) + "; its pictures are named by their file names");
    }
    if (pictures.empty()) {
        // Top-level pictures only, as the folder path takes them.
        std::vector<std::string> files;
        for (auto& a : assets)
            if (a.find('/') == std::string::npos) files.push_back(a);
        pictures = furniturePicturesOf(files, nullptr);
    }

    size_t before = furniturePics.size();
    for (auto& p : pictures) {
        // The map must name files exactly: the bundle's own look-up would also accept a file
        // without its extension or in another letter case, and a picture is never guessed.
        if (!std::binary_search(assets.begin(), assets.end(), p.file)) {
            log().warning("PictureManager: the bundle " + bundle.name() + " names the picture \"" + p.name +
                          "\" but holds no file \"" + p.file + "\"");
            continue;
        }
        append(p, p.file, bundle.name());
    }
    if (furniturePics.size() == before) {
        log().error("PictureManager: the bundle " + bundle.name() + " holds no furniture pictures");
        return false;
    }
    return true;
}

size_t PictureManager::listFolder() {
    auto* storage = engine::StorageModule::of(engine());
    if (!storage) {
        log().error("PictureManager: the engine has no storage module; no furniture pictures");
        return 0;
    }
    engine::Resources& resources = storage->resources();

    std::optional<std::map<std::string, FurniturePictureRecord, std::less<>>> manifest;
    if (auto text = resources.readText(kArtManifest)) {
        std::string why;
        manifest = readArtManifestFolder(*text, kFolder, &why);
        if (!manifest)
            log().warning("PictureManager: " + std::string(kArtManifest) + " is unusable (" + why +
                          "); pictures are named by their file names and centred");
    }

    std::vector<std::string> files;
    for (auto& path : resources.listWithExtension(kFolder, ".png"))
        files.push_back(leafOf(path));
    // Several resource folders may hold a file of the same name; list() gives each once per
    // folder, and the first folder's file is the one read, so keep one record per file.
    std::vector<FurniturePictureRecord> pictures =
        furniturePicturesOf(files, manifest ? &*manifest : nullptr);
    size_t before = furniturePics.size();
    for (auto& p : pictures)
        append(p, std::string(kFolder) + "/" + p.file, {});
    return furniturePics.size() - before;
}

void PictureManager::append(const FurniturePictureRecord& picture, const std::string& texture,
                            const std::string& bundle) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = picture.name;
    sprite->texture = texture;
    sprite->bundle = bundle;
    sprite->pivot = {picture.pivotX, picture.pivotY};
    sprite->pixelsPerUnit = picture.pixelsPerUnit;
    if (picture.width > 0 && picture.height > 0) sprite->textureSize = {picture.width, picture.height};
    furniturePics.push_back(std::move(sprite));
}

} // namespace game
