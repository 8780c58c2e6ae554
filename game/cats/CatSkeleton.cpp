/*
 * Loads the cat skeleton from the resources and falls back to built-in data when there are no
 * resources, no text or no readable result. Both routes pass through completeCatData, which
 * appends missing poses and skins, so callers get a non-null skeleton to work with. Data built
 * from nothing is filled silently and then finalized, while loaded data logs each gap it fills.
 */
#include "game/cats/CatSkeleton.h"

#include "engine/anim/SkeletonData.h"
#include "engine/base/Log.h"
#include "engine/storage/Resources.h"
#include "game/cats/CatNames.h"
#include "game/cats/StateType.h"

#include <string>

namespace game {

namespace {

// `seconds` becomes the duration of one loop of the pose's animation.
struct PoseDefault {
    StateType state;
    float seconds;
};
// The built-in timing of each pose: calm poses breathe slowly, lively ones quickly.
constexpr PoseDefault kPoseDefaults[] = {
    {StateType::Idle, 2.0f}, {StateType::Sleep, 3.2f}, {StateType::Happy, 1.2f}, {StateType::Angry, 1.0f},
    {StateType::Jump, 0.8f}, {StateType::Bally, 1.6f}, {StateType::Clean, 1.8f},
};

// Adds what the cats need and the data lacks; returns how many things were added.
// A null `log` adds silently (the built-in data starts empty on purpose).
int completeCatData(engine::SkeletonData& data, engine::Log* log, std::string_view source) {
    int added = 0;
    for (auto& pose : kPoseDefaults) {
        std::string name(poseAnimation(pose.state));
        // An authored pose wins, whatever its duration or loop flag; the built-in timing serves
        // only a name that is absent.
        if (data.findAnimation(name)) continue;
        engine::SkeletonAnimationData a;
        a.name = name;
        a.duration = pose.seconds;
        a.loop = true;
        data.animations.push_back(std::move(a));
        if (log)
            log->warning(std::string(source) + ": the cat skeleton has no pose \"" + name +
                         "\"; a built-in one is used");
        ++added;
    }
    auto addSkin = [&](std::string_view skin) {
        if (data.hasSkin(skin)) return;
        data.skins.emplace_back(skin);
        if (log)
            log->warning(std::string(source) + ": the cat skeleton has no skin \"" + std::string(skin) +
                         "\"; it is added");
        ++added;
    };
    // Added ahead of the kDrawable names, so a skin list that starts empty begins with this one.
    addSkin(catnames::kFirstCat);
    for (auto& e : catnames::kDrawable)
        addSkin(e.name);
    return added;
}

} // namespace

std::shared_ptr<const engine::SkeletonData> builtInCatSkeleton(engine::Log& log) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "cat";
    completeCatData(*data, nullptr, "built-in");
    data->finalize(log);
    return data;
}

std::shared_ptr<const engine::SkeletonData> loadCatSkeleton(const engine::Resources* resources,
                                                            engine::Log& log) {
    std::string source(kCatSkeletonResource);
    if (!resources) {
        log.warning("No resources to read " + source + " from; the cats use the built-in skeleton");
        return builtInCatSkeleton(log);
    }
    auto text = resources->readText(kCatSkeletonResource);
    // A missing text and one that fails to load get separate warnings, so the log tells them
    // apart, but both end in the same built-in data.
    if (!text) {
        log.warning("The cat skeleton " + source + " was not found; the cats use the built-in skeleton");
        return builtInCatSkeleton(log);
    }
    auto loaded = engine::SkeletonData::load(*text, source, log);
    if (!loaded) {
        log.warning("The cat skeleton " + source + " could not be read; the cats use the built-in skeleton");
        return builtInCatSkeleton(log);
    }
    // Gaps are filled while the data can still be changed; the caller receives it as a pointer to
    // const.
    completeCatData(*loaded, &log, source);
    return loaded;
}

} // namespace game
