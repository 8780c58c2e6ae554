// Tells when the story book's screens come and go over the house: `changed(true)` on the frame
// the first of `screens` shows, `changed(false)` on the frame the last of them is gone, so the
// house behind can hold still (no pan, no zoom) while the player reads.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace game {

class OverlayWatch final : public engine::Component {
    ENGINE_COMPONENT(OverlayWatch)
public:
    std::vector<engine::Ref<engine::GameObject>> screens;
    std::function<void(bool shown)> changed;

    void LateUpdate() override {
        bool now = false;
        for (auto& s : screens)
            if (s && s->activeInHierarchy()) now = true;
        if (now == shown_) return;
        shown_ = now;
        if (changed) changed(now);
    }
    void remapRefs(const engine::RefRemap& map) override {
        for (auto& s : screens)
            map.apply(s);
    }

private:
    bool shown_ = false;
};

} // namespace game
