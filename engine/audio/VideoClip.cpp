/*
 * Turns JSON text into video clips and logs what is wrong with the data. loadAll parses the text
 * and hands a lone object, or each entry of a list, to fromJson, which fills the frame list and
 * calls expandFramePattern when the frames come from a pattern. A bad entry costs that clip alone;
 * the rest still load. A returned clip has at least one frame and a rate above zero.
 */
#include "engine/audio/VideoClip.h"

#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

namespace {
// Far more frames than any clip of the game; a typo in a count must not fill memory.
constexpr int kMaxFrames = 10000;
} // namespace

// Copies the text between placeholders and writes the number in place of each one. With
// "a{index:03}.png" and 7 the padding is ":03", the width 3, and "7" becomes "007". A number wider
// than the width is kept whole, and an unclosed "{index" stays in the output as plain text.
std::string expandFramePattern(std::string_view pattern, int index) {
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        size_t open = pattern.find("{index", i);
        if (open == std::string_view::npos) break;
        size_t close = pattern.find('}', open);
        if (close == std::string_view::npos) break;
        out.append(pattern.substr(i, open - i));
        std::string_view padding = pattern.substr(open + 6, close - open - 6); // "" or ":03"
        std::string number = std::to_string(index);
        if (padding.size() >= 2 && padding[0] == ':') {
            size_t width = 0;
            for (char c : padding.substr(1))
                if (c >= '0' && c <= '9') width = width * 10 + static_cast<size_t>(c - '0');
            if (number.size() < width) number.insert(0, width - number.size(), '0');
        }
        out += number;
        i = close + 1;
    }
    out.append(pattern.substr(i));
    return out;
}

std::shared_ptr<VideoClip> VideoClip::fromJson(const json& j, Log& log) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
        log.error("video clip: expected an object with a name");
        return nullptr;
    }
    auto clip = std::make_shared<VideoClip>();
    clip->name = j["name"].get<std::string>();
    std::string where = "video clip '" + clip->name + "': ";
    if (j.contains("fps")) {
        if (j["fps"].is_number() && j["fps"].get<float>() > 0)
            clip->fps = j["fps"].get<float>();
        else
            log.error(where + "'fps' should be a positive number; using 24");
    }
    // 'frames' wins over 'framePattern': once the key is present the pattern is not looked at,
    // even if the list is malformed.
    if (j.contains("frames")) {
        if (!j["frames"].is_array())
            log.error(where + "'frames' should be a list of sprite paths");
        else
            for (const json& f : j["frames"]) {
                if (f.is_string())
                    clip->frames.push_back(f.get<std::string>());
                else
                    log.error(where + "a frame that is not a sprite path is left out");
            }
    } else if (j.contains("framePattern")) {
        if (!j["framePattern"].is_string() || !j.contains("frameCount") ||
            !j["frameCount"].is_number_integer()) {
            log.error(where + "'framePattern' needs text and a whole 'frameCount'");
        } else {
            std::string pattern = j["framePattern"].get<std::string>();
            int count = j["frameCount"].get<int>();
            int first = j.contains("firstIndex") && j["firstIndex"].is_number_integer()
                            ? j["firstIndex"].get<int>()
                            : 0;
            if (count > kMaxFrames) {
                log.error(where + "'frameCount' " + std::to_string(count) + " is too many; using " +
                          std::to_string(kMaxFrames));
                count = kMaxFrames;
            }
            // A count of zero or less adds nothing, so the clip is then rejected as empty. With
            // firstIndex 5 and frameCount 3 the numbers are 5, 6 and 7.
            for (int i = 0; i < count; ++i)
                clip->frames.push_back(expandFramePattern(pattern, first + i));
        }
    }
    if (clip->frames.empty()) {
        log.error(where + "has no frames; it is left out");
        return nullptr;
    }
    return clip;
}

std::vector<std::shared_ptr<VideoClip>> VideoClip::loadAll(std::string_view text, std::string_view source,
                                                           Log& log) {
    std::vector<std::shared_ptr<VideoClip>> out;
    // The last argument turns exceptions off, so malformed text gives a discarded value to test
    // for.
    json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        log.error("video list '" + std::string(source) + "' is not valid JSON; no videos loaded");
        return out;
    }
    // Anything without a 'videos' key is tried as a single clip, so a bare array ends in
    // fromJson's error about a missing name.
    if (j.is_object() && j.contains("videos")) {
        if (!j["videos"].is_array()) {
            log.error("video list '" + std::string(source) + "': 'videos' should be a list");
            return out;
        }
        for (const json& v : j["videos"])
            if (auto clip = fromJson(v, log)) out.push_back(std::move(clip));
    } else if (auto clip = fromJson(j, log)) {
        out.push_back(std::move(clip));
    }
    return out;
}

} // namespace engine
