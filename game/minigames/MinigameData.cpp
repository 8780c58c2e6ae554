/*
 * Loads the mini-games' skeletons and animator controllers in the constructor; after that the two
 * lookups only read the tables it filled. Authored resources are tried first, and the built-in
 * data fills whatever they lack: a whole skeleton, single animations and events, or single
 * controllers. A missing or unreadable resource therefore costs a warning, not the data. Callers
 * share the loaded objects through pointers to const.
 */
#include "game/minigames/MinigameData.h"

#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/base/Log.h"
#include "engine/storage/Resources.h"
#include "game/minigames/MinigameBuiltIn.h"

#include <map>

namespace game::minigames {

// The transparent comparator std::less<> lets the lookups search by string_view without building a
// string first.
struct MinigameData::Tables {
    std::map<std::string, std::shared_ptr<const engine::SkeletonData>, std::less<>> skeletons;
    std::map<std::string, std::shared_ptr<const engine::AnimatorController>, std::less<>> controllers;
};

namespace {

// Adds the built-in animations that `loaded` lacks; the rest of the file is kept as authored.
std::shared_ptr<const engine::SkeletonData> completeSkeleton(std::shared_ptr<engine::SkeletonData> loaded,
                                                             const engine::SkeletonData& builtIn,
                                                             const std::string& source, engine::Log& log) {
    bool changed = false;
    // Matching is by name alone, so an authored animation wins even when its content differs from
    // the built-in one.
    for (auto& a : builtIn.animations) {
        if (loaded->findAnimation(a.name)) continue;
        log.warning(source + ": the skeleton has no animation \"" + a.name + "\"; the built-in one is used");
        loaded->animations.push_back(a);
        changed = true;
    }
    for (auto& e : builtIn.events)
        if (!loaded->findEvent(e.name)) {
            loaded->events.push_back(e);
            changed = true;
        }
    // Runs once, after both loops have appended, and is skipped when the authored skeleton already
    // had everything.
    if (changed) loaded->finalize(log);
    return loaded;
}

} // namespace

MinigameData::MinigameData(const engine::Resources* resources, engine::Log& log) {
    auto tables = std::make_shared<Tables>();
    for (const BuiltInSkeleton& b : builtInSkeletons()) {
        std::string source(b.resource);
        auto builtIn = engine::SkeletonData::load(b.json, "built-in " + source, log);
        std::shared_ptr<engine::SkeletonData> loaded;
        // Each of the three failures leaves `loaded` null, which selects the whole built-in
        // skeleton below.
        if (!resources) {
            log.warning("No resources to read " + source + " from; the built-in skeleton is used");
        } else if (auto text = resources->readText(b.resource)) {
            loaded = engine::SkeletonData::load(*text, source, log);
            if (!loaded) log.warning(source + " could not be read; the built-in skeleton is used");
        } else {
            log.warning(source + " was not found; the built-in skeleton is used");
        }
        // This skips the entry even when the authored file loaded, because there is nothing to
        // complete it against.
        if (!builtIn) continue; // a build fault the data tests catch
        tables->skeletons[std::string(b.name)] =
            loaded ? completeSkeleton(std::move(loaded), *builtIn, source, log) : builtIn;
    }

    std::string source(kAnimatorsResource);
    std::vector<std::shared_ptr<engine::AnimatorController>> loaded;
    if (resources) {
        if (auto text = resources->readText(kAnimatorsResource))
            loaded = engine::AnimatorController::loadAll(*text, source, log);
        else
            log.warning(source + " was not found; the built-in animators are used");
    }
    for (auto& c : loaded)
        if (c) tables->controllers[c->name] = c;
    for (auto& c : engine::AnimatorController::loadAll(builtInAnimators(), "built-in " + source, log)) {
        // Authored controllers are already in the table, so they win: with A authored and A and B
        // built in, only B is added here.
        if (!c || tables->controllers.count(c->name)) continue;
        if (resources) log.warning(source + ": no animator \"" + c->name + "\"; the built-in one is used");
        tables->controllers[c->name] = c;
    }
    tables_ = std::move(tables);
}

// An unknown name gives null, so callers must check the result.
std::shared_ptr<const engine::SkeletonData> MinigameData::skeleton(std::string_view name) const {
    auto it = tables_->skeletons.find(name);
    return it == tables_->skeletons.end() ? nullptr : it->second;
}

std::shared_ptr<const engine::AnimatorController> MinigameData::controller(std::string_view name) const {
    auto it = tables_->controllers.find(name);
    return it == tables_->controllers.end() ? nullptr : it->second;
}

} // namespace game::minigames
