// One picture slot of a storey: a wall's wallpaper or the storey's floorboard. The slot object
// carries a collider tagged "wallpaper" or "floorBoard" on the "wallpaper" layer (7), its
// highlight picture and this component.
//
// Showing key k (the picture layer always gets the sprite named k):
//   k is the one animated wallpaper      animation object shown, picture and video hidden
//   the video lookup has a clip named k  video shown and playing it, picture and animation hidden
//   otherwise                            picture shown, animation and video hidden
// An empty slot has no picture, its animation and video hidden.
//
// The slot remembers the key it shows, also when no picture of that name could be found: the
// save then still writes the key, and the player's wallpaper is not lost over a missing picture.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class SpriteRenderer;
class VideoPlayer;
struct VideoClip;
} // namespace engine

namespace game {

class wallpaper final : public engine::Component {
    ENGINE_COMPONENT(wallpaper)
public:
    static constexpr std::string_view kAnimatedWallpaper = "22shjg_0062_壁纸仅此一色";

    engine::Ref<engine::SpriteRenderer> sr;         // the slot's picture layer
    engine::Ref<engine::GameObject> spineAnimation; // the animated wallpaper's object
    engine::Ref<engine::VideoPlayer> videoPlayer;   // the slot's video player

    // Shows `key` in its display mode. `sprite` is the picture named `key` (may be null),
    // `video` the clip of that name (may be null).
    void show(std::string key, engine::SpritePtr sprite, std::shared_ptr<const engine::VideoClip> video);
    // No picture, animation and video hidden.
    void clear();

    // The key shown, or "" for an empty slot.
    const std::string& currentKey() const { return key_; }
    bool isEmpty() const { return key_.empty(); }
    // The picture layer holds a picture (what the tap selection asks).
    bool showsPicture() const;

    void remapRefs(const engine::RefRemap& map) override;

private:
    std::string key_;
};

} // namespace game
