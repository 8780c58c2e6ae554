// The furniture sprite store of a house scene: every furniture, wallpaper, floorboard, carpet and
// litter picture, looked up by its exact name. One per house scene; the furniture manager, the
// decoration panel, the item box and the picture book read it.
//
// Where the pictures come from (chosen in Awake):
//   folder  the resource folder "Images/furniture", one PNG per name; all sprites are listed at
//           once in Awake and the store is ready before any Start. The desktop default.
//   bundle  the zip bundle "furnitures" in the streaming-assets folder, read in the background;
//           the sprites are listed on the main loop when the engine hands the bundle over (at the
//           start of a frame, before that frame's Start and Update). The phone default.
// The stored setting "FurnitureSprites" ("folder" or "bundle"; the game's `--set
// FurnitureSprites=bundle` flag stores it) overrides the platform's choice; setSource() in a
// scene builder or a test overrides both.
//
// Bundle path, frame by frame:
//   frame   bundle                         store
//   Awake   LoadAssetBundle("furnitures")  furniturePics empty, picturesReady() false
//   1..k    worker reads the zip           bundleProgress() 0 .. <1
//   k+1     hand-over in the storage module's preUpdate: sprites listed, picturesReady() true,
//           whenReady callbacks run (the furniture manager rebuilds the house), progress 1
// A folder without pictures makes the store try the bundle instead. A bundle that cannot be
// loaded logs the line "Failed to load AssetBundle from file: <path>"
// (or, for a streaming path that is a URL, "Failed to load AssetBundle: <error> - URL: <path>"),
// then the store falls back to the resource folder. Only when that holds no pictures either does
// the store stay empty, never ready, with bundleFailed() true: the house must then not be rebuilt,
// and nothing may save over the player's placed furniture.
//
// Sprites are descriptions only: a picture is decoded when it is first drawn, never here. Bundle
// sprites read their bytes from the loaded bundle, which the store keeps for as long as it lives.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetBundle;
class BundleRequest;
} // namespace engine

namespace game {

struct FurniturePictureRecord;

enum class PictureSource { Folder, Bundle };

class PictureManager final : public engine::Component {
    ENGINE_COMPONENT(PictureManager)
public:
    static constexpr std::string_view kFolder = "Images/furniture";
    static constexpr std::string_view kBundleName = "furnitures";
    static constexpr std::string_view kSourceSetting = "FurnitureSprites";
    // The art tool's record of every picture it drew (names, pivots, sizes), at the resource root.
    static constexpr std::string_view kArtManifest = "AssetManifest.json";

    // Every picture in load order (file-name order in the folder, name-map order in the bundle).
    // Callers may read it directly; a name may appear twice (GetSprite takes the first,
    // lastSprite the last).
    std::vector<engine::SpritePtr> furniturePics;

    // Lists the folder's pictures or starts the bundle load (see the top of this file).
    void Awake() override;

    // The first sprite named exactly `name`, or null (no trimming: "金辉条纹壁纸 " and
    // "金辉条纹壁纸" are two names). Callers show nothing for null. A name that is missing once
    // the store is ready is logged as a warning, once per name.
    engine::SpritePtr GetSprite(std::string_view name) const;
    // The last sprite named exactly `name`, or null: what the decoration panel's and the item
    // box's pictures use when a name appears twice.
    engine::SpritePtr lastSprite(std::string_view name) const;
    // Same as GetSprite; the name other parts of the game call it by.
    engine::SpritePtr returnSprite(std::string_view name) const { return GetSprite(name); }

    // Starts reading the bundle `bundleName` from the streaming-assets folder in the background.
    // Its sprites join furniturePics on the main loop once the engine hands the bundle over.
    // Ignored (with a warning) while another load is under way.
    void LoadAssetBundle(std::string_view bundleName);

    // Chooses the source before Awake (scene builders, tests). Without it the setting and the
    // platform decide.
    void setSource(PictureSource source) { requestedSource_ = source; }
    // The source in use: the one chosen in Awake, or the one it fell back to.
    PictureSource source() const { return source_; }

    // True once the sprites are listed (the folder in Awake; the bundle at its hand-over, or the
    // folder it fell back to).
    bool picturesReady() const { return ready_; }
    // 0..1 while the bundle loads; 1 once the store is ready.
    float bundleProgress() const;
    // Whether a bundle load failed (the store may still be ready from the folder fallback).
    bool bundleFailed() const { return bundleFailed_; }
    // Runs `done` once the store is ready: at once when it already is, else on the main loop at
    // the hand-over. Never runs when no pictures could be had at all.
    void whenReady(std::function<void()> done);

private:
    void handOver(const std::shared_ptr<engine::AssetBundle>& bundle, const std::string& error,
                  const std::string& path);
    bool listBundle(const engine::AssetBundle& bundle);
    // Lists the resource folder's pictures; returns how many.
    size_t listFolder();
    void append(const FurniturePictureRecord& picture, const std::string& texture, const std::string& bundle);
    void becomeReady();
    PictureSource chooseSource();
    void reportMissing(std::string_view name) const;

    std::optional<PictureSource> requestedSource_;
    PictureSource source_ = PictureSource::Folder;
    bool ready_ = false;
    bool bundleFailed_ = false;
    std::shared_ptr<engine::BundleRequest> request_;
    // The loaded bundle: bundle sprites decode from it when first drawn, so it stays loaded.
    std::shared_ptr<engine::AssetBundle> textures_;
    std::vector<std::function<void()>> readyListeners_;
    mutable std::set<std::string, std::less<>> reportedMissing_; // names already logged as missing
};

} // namespace game
