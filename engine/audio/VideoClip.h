// A video as the engine plays it: a sequence of still frames (sprite paths) at a frame
// rate. Animated wallpapers and cut-scenes are authored as such sequences; the renderer
// draws the current frame's sprite. Loadable from JSON (format in docs/engine-animation.md).
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

struct VideoClip {
    std::string name;
    std::vector<std::string> frames; // sprite paths, in order
    float fps = 24;

    size_t frameCount() const { return frames.size(); }
    float length() const { return fps > 0 ? static_cast<float>(frames.size()) / fps : 0; }

    // Frames given by a list, or by a pattern: "framePattern": "Videos/rain/{index:03}.png"
    // with "frameCount" (and "firstIndex", default 0). A clip without frames is logged and null.
    static std::shared_ptr<VideoClip> fromJson(const nlohmann::json& json, Log& log);
    // A file holds one clip object or {"videos": [ ... ]}.
    static std::vector<std::shared_ptr<VideoClip>> loadAll(std::string_view text, std::string_view source,
                                                           Log& log);
};

// "{index}" becomes the number, "{index:03}" the number padded with zeros to 3 digits.
std::string expandFramePattern(std::string_view pattern, int index);

} // namespace engine
