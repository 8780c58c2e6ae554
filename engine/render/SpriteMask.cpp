/*
 * Decides which renderers a mask cuts and which local rectangle its shape fills, working both out
 * from the current fields on each call.
 */
#include "engine/render/SpriteMask.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteMask::joinRegistries() {
    scene().registry(render_registry::kMasks).add(*this);
}

bool SpriteMask::affects(int layer, int order) const {
    if (layer != sortingLayer_) return false;
    // With back 2 and front 5, orders 3, 4 and 5 are cut and 2 is not; equal ends cut nothing.
    return !customRange_ || (order > back_ && order <= front_);
}

Rect SpriteMask::localRect() const {
    if (sprite_) {
        const Scene* s = gameObject().scene();
        const Graphics* g = s ? Graphics::of(s->engine()) : nullptr;
        return spriteLocalRect(*sprite_, g ? g->textureInfo() : nullptr, false, false);
    }
    return {-rectPivot_.x * rectSize_.x, -rectPivot_.y * rectSize_.y, rectSize_.x, rectSize_.y};
}

} // namespace engine
