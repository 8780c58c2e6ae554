/*
 * Turns the video player's current frame into one world item. The frame's path picks a sprite from
 * frames_, made on first use, and emitDraws adds this renderer's colour, flip, mask and transform.
 * Without a player or a frame path nothing is drawn.
 */
#include "engine/render/standins/VideoSpriteRenderer.h"

#include "engine/audio/VideoPlayer.h"
#include "engine/core/GameObject.h"

namespace engine {

SpritePtr VideoSpriteRenderer::currentSprite() const {
    const VideoPlayer* player = gameObject().getComponent<VideoPlayer>();
    if (!player) return nullptr;
    const std::string& path = player->currentFramePath();
    if (path.empty()) return nullptr;
    // Indexing inserts a null entry for a new path, and the reference lets the block below fill
    // that entry in place.
    SpritePtr& sprite = frames_[path];
    if (!sprite) {
        auto s = std::make_shared<Sprite>();
        s->name = s->texture = path;
        s->bundle = bundle_;
        s->pivot = pivot_;
        s->pixelsPerUnit = pixelsPerUnit_;
        sprite = std::move(s);
    }
    return sprite;
}

void VideoSpriteRenderer::emitDraws(std::vector<WorldItem>& out, TextureInfo* info) const {
    SpritePtr sprite = currentSprite();
    if (!sprite || color_.a <= 0) return;
    WorldItem w;
    w.sprite = sprite;
    w.localRect = spriteLocalRect(*sprite, info, flipX_, false);
    if (w.localRect.width <= 0 || w.localRect.height <= 0) return;
    w.flipX = flipX_;
    w.color = color_;
    w.maskInteraction = mask_;
    w.toWorld = transform().localToWorld();
    w.depth = w.toWorld.tz;
    out.push_back(std::move(w));
}

} // namespace engine
