/*
 * Switches a slot between a still picture, a looping animation object and a video, so that at most
 * one of them is visible. show picks the mode from the key and the clip it is handed, and clear
 * returns the slot to its empty state.
 */
#include "game/house/storeys/wallpaper.h"

#include "engine/audio/VideoClip.h"
#include "engine/audio/VideoPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {

void showObject(engine::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

} // namespace

void wallpaper::show(std::string key, engine::SpritePtr sprite,
                     std::shared_ptr<const engine::VideoClip> video) {
    key_ = std::move(key);
    engine::SpriteRenderer* picture = sr.get();
    // The sprite is set in all three modes, even when the picture is then hidden, because
    // showsPicture looks at the sprite.
    if (picture) picture->setSprite(std::move(sprite));
    engine::VideoPlayer* player = videoPlayer.get();
    // Tested before the clip, so this key shows the animation even if a video was passed too.
    if (key_ == kAnimatedWallpaper) {
        showObject(spineAnimation.get(), true);
        if (picture) picture->setEnabled(false);
        if (player) player->gameObject().SetActive(false);
    } else if (video) {
        showObject(spineAnimation.get(), false);
        if (picture) picture->setEnabled(false);
        if (player) {
            player->gameObject().SetActive(true);
            player->setClip(std::move(video));
            player->Play();
        }
    } else {
        if (picture) picture->setEnabled(true);
        showObject(spineAnimation.get(), false);
        if (player) player->gameObject().SetActive(false);
    }
}

void wallpaper::clear() {
    key_.clear();
    if (auto* picture = sr.get()) {
        picture->setSprite(nullptr);
        // A video or animation may have disabled the picture layer, so it is enabled again along
        // with losing its sprite.
        picture->setEnabled(true);
    }
    showObject(spineAnimation.get(), false);
    if (auto* player = videoPlayer.get()) {
        player->Stop();
        player->gameObject().SetActive(false);
    }
}

bool wallpaper::showsPicture() const {
    auto* picture = sr.get();
    // Asks for a sprite, not for visibility: a slot playing a video still counts if it was given
    // one, while a slot whose picture was not found does not, although its key is kept.
    return picture && picture->sprite() != nullptr;
}

void wallpaper::remapRefs(const engine::RefRemap& map) {
    map.apply(sr);
    map.apply(spineAnimation);
    map.apply(videoPlayer);
}

} // namespace game
