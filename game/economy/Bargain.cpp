/*
 * Imitates an endless reel with four images: the strip slides down a short way, then jumps back up
 * while its icons are picked anew. Update does both, and redraw copies the chosen icons to the
 * images.
 */
#include "game/economy/Bargain.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void Bargain::Start() {
    indexs0 = {0, 1, 2, 3};
    redraw();
}

void Bargain::redraw() {
    // Image 3 - k shows entry k of the window.
    for (size_t k = 0; k < indexs0.size(); ++k) {
        engine::ui::Image* image = images0[3 - k].get();
        int icon = indexs0[k];
        if (image && icon >= 0 && size_t(icon) < sprites.size()) image->setSprite(sprites[size_t(icon)]);
    }
}

void Bargain::Update() {
    engine::GameObject* wheel = wheel0.get();
    if (m_stop0 || !wheel || order.empty()) return;
    engine::Vec3 at = wheel->transform().localPosition();
    at.y -= speed0;
    if (at.y < kLowest) {
        at.y = kTop;
        size_t n = order.size();
        // The window wraps round the end of `order`: with nine entries and index0 at 7 it takes
        // entries 7, 8, 0 and 1, then index0 becomes 8.
        for (size_t k = 0; k < indexs0.size(); ++k)
            indexs0[k] = order[(size_t(index0) + k) % n];
        index0 = int((size_t(index0) + 1) % n);
        redraw();
    }
    wheel->transform().setLocalPosition(at);
}

void Bargain::stop0() {
    m_stop0 = true;
    engine().log().info(std::to_string(index0));
}

} // namespace game
