// Pictures and sounds of decoration mode by resource path. Interface pictures take their pivot,
// density and nine-slice border from the art tool's manifest (AssetManifest.json), so stretched
// panels keep their corners; a build without generated art gets a plain stand-in of the given size
// (the mode still works, it just looks bare).
#pragma once

#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class AudioClip;
class Engine;
} // namespace engine

namespace game::decorate {

class DecorationArt {
public:
    explicit DecorationArt(engine::Engine& engine);

    // The picture at `path` ("Images/ui/panel_peach"), or a white stand-in of `standIn` pixels.
    engine::SpritePtr picture(const std::string& path, engine::PixelSize standIn) const;
    // The same picture under another sprite name (tab pictures are named by their sub-type).
    engine::SpritePtr named(const std::string& path, const std::string& name) const;
    bool has(const std::string& path) const;
    std::shared_ptr<const engine::AudioClip> sound(const std::string& path) const;

private:
    struct Entry {
        engine::Vec2 pivot{0.5f, 0.5f};
        float pixelsPerUnit = 100;
        engine::SpriteBorder border{};
        engine::PixelSize size{};
    };
    engine::Engine& engine_;
    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace game::decorate
