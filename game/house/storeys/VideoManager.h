// The scene's video clips, looked up by name: the house's animated wallpapers (frame sequences) and
// any story scene's clips. A wallpaper slot asks here whether its key names a video.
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
    std::vector<std::shared_ptr<const engine::VideoClip>> videos;

    // The first clip whose name equals `name`, or none.
    std::shared_ptr<const engine::VideoClip> GetVideoClip(std::string_view name) const {
        for (auto& clip : videos)
            if (clip && clip->name == name) return clip;
        return nullptr;
    }
};

} // namespace game
