/*
 * Supplies decoration mode with interface sprites and sounds by resource path. The constructor
 * reads the art manifest once into entries_, and the lookups consult that table first, then the
 * resource store, so a picture without an entry still gets a sprite, only with the default pivot,
 * scale and border.
 */
#include "game/house/decorate/DecorationArt.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/storage/StorageModule.h"

#include <nlohmann/json.hpp>

namespace game::decorate {

DecorationArt::DecorationArt(engine::Engine& engine)
    : engine_(engine) {
    auto* storage = engine::StorageModule::of(engine);
    if (!storage) return;
    std::optional<std::string> text = storage->resources().readText("AssetManifest.json");
    if (!text) return;
    // Parsing with exceptions turned off yields a discarded value for malformed text, which is why
    // is_discarded is tested first below.
    nlohmann::json manifest = nlohmann::json::parse(*text, nullptr, false);
    if (manifest.is_discarded() || !manifest.contains("pictures") || !manifest["pictures"].is_object()) {
        engine.log().warning(
            "Decoration: AssetManifest.json is not a picture manifest; pictures keep default pivots");
        return;
    }
    for (auto& [path, p] : manifest["pictures"].items()) {
        // Only the interface's own folders: the furniture pictures belong to the sprite store.
        if (!path.starts_with("Images/ui/") && !path.starts_with("Images/icons/") &&
            !path.starts_with("Images/cursor/") && !path.starts_with("Images/scene/") &&
            !path.starts_with("Images/cats/") && !path.starts_with("Images/litter/") &&
            !path.starts_with("Images/Cat/") && !path.starts_with("Images/Food/") &&
            !path.starts_with("Images/tail/") && !path.starts_with("Images/minigames/") &&
            !path.starts_with("Images/story/diary/"))
            continue;
        if (!p.is_object()) continue;
        Entry e;
        // A pivot that is absent or not a two-element array leaves the Entry's own default in
        // place.
        if (auto it = p.find("pivot"); it != p.end() && it->is_array() && it->size() == 2)
            e.pivot = {it->at(0).get<float>(), it->at(1).get<float>()};
        e.pixelsPerUnit = p.value("pixelsPerUnit", 100.0f);
        e.size = {p.value("width", 0), p.value("height", 0)};
        if (auto it = p.find("border"); it != p.end() && it->is_array() && it->size() == 4)
            e.border = {it->at(0).get<float>(), it->at(1).get<float>(), it->at(2).get<float>(),
                        it->at(3).get<float>()};
        entries_[path] = e;
    }
}

// A manifest entry answers at once; the resource store is asked only for paths the table lacks,
// such as furniture pictures, which the constructor skips.
bool DecorationArt::has(const std::string& path) const {
    if (entries_.count(path)) return true;
    auto* storage = engine::StorageModule::of(engine_);
    return storage && storage->resources().exists(path);
}

// Never returns null for a missing picture: the caller gets a solid sprite of the size it passed,
// so the layout keeps its space.
engine::SpritePtr DecorationArt::picture(const std::string& path, engine::PixelSize standIn) const {
    if (!has(path)) return engine::Sprite::solid(standIn);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = path;
    sprite->texture = path;
    if (auto it = entries_.find(path); it != entries_.end()) {
        sprite->pivot = it->second.pivot;
        sprite->pixelsPerUnit = it->second.pixelsPerUnit;
        sprite->border = it->second.border;
        sprite->textureSize = it->second.size;
    }
    return sprite;
}

// Null for a missing picture, unlike picture(), so a caller can tell that there is none. The empty
// size passed on is not used, because has() was already true.
engine::SpritePtr DecorationArt::named(const std::string& path, const std::string& name) const {
    if (!has(path)) return nullptr;
    // Renames a copy; texture still holds the path, so the new name does not affect which file is
    // drawn.
    auto sprite = std::make_shared<engine::Sprite>(*picture(path, {}));
    sprite->name = name;
    return sprite;
}

// Without an audio module the clip is made straight from the path, so callers need no separate
// case for it.
std::shared_ptr<const engine::AudioClip> DecorationArt::sound(const std::string& path) const {
    if (auto* audio = engine_.findModule<engine::AudioModule>()) return audio->clip(path);
    return engine::AudioClip::make(path);
}

} // namespace game::decorate
