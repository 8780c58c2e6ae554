// The data of a skeletal figure for the skeletal-animation stand-in: its skins, slots,
// declared events and named animations (duration, whether it loops by default, event keys).
// There are no bones: the stand-in times animations and raises their events exactly, and
// the renderer draws a placeholder figure from the animation name, time and skin.
// Shared and immutable once loaded; format in docs/engine-animation.md.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

// An event the skeleton declares, with its default values.
struct SkeletonEventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// An event key on an animation's timeline; values start as the declared event's.
struct SkeletonEventKey {
    float time = 0; // seconds from the animation's start
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 1;                   // seconds
    bool loop = true;                     // the default for the figure's starting animation
    std::vector<SkeletonEventKey> events; // in time order
};

class SkeletonData {
public:
    std::string name;
    std::vector<std::string> skins; // always holds "default"
    std::vector<std::string> slots;
    std::vector<SkeletonEventData> events;
    std::vector<SkeletonAnimationData> animations;

    const SkeletonAnimationData* findAnimation(std::string_view animation) const;
    const SkeletonEventData* findEvent(std::string_view event) const;
    bool hasSkin(std::string_view skin) const;
    bool hasSlot(std::string_view slot) const;

    // Sorts event keys, fills in event values from the declared events (declaring events that
    // keys name but the list lacks, with a warning) and adds the "default" skin.
    void finalize(Log& log);

    static std::shared_ptr<SkeletonData> fromJson(const nlohmann::json& json, Log& log);
    // `source` names the file in log lines; broken JSON gives null and an error line.
    static std::shared_ptr<SkeletonData> load(std::string_view text, std::string_view source, Log& log);
};

} // namespace engine
