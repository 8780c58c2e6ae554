// The house's video clips (the animated wallpapers that play as frame sequences). A wallpaper
// slot asks here whether its key names a video: the first clip whose name equals the key.
#pragma once

#include "engine/audio/VideoClip.h"
#include "engine/core/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace game {

class VideoManager final : public engine::Component {
    ENGINE_COMPONENT(VideoManager)
public:
    std::vector<std::shared_ptr<const engine::VideoClip>> videoClips;

    std::shared_ptr<const engine::VideoClip> returnVideo(std::string_view name) const {
        for (auto& clip : videoClips)
            if (clip && clip->name == name) return clip;
        return nullptr;
    }
};

} // namespace game
