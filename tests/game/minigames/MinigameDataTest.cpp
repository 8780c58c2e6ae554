// The mini-games' animation data: the authored files carry every event the games wait for, and
// a missing or broken file is made whole from the built-in copy, with a log line.
#include "game/minigames/MinigameData.h"

#include "engine/anim/AnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/base/Log.h"
#include "engine/storage/Resources.h"
#include "engine/storage/StorageModule.h"
#include "engine/testing/TestGame.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Resources held in memory: a path that is not in the map is a missing file, and the text in the
// map is the file's content. This lets a test set up missing and broken files without touching the
// disk.
class FakeResources final : public engine::Resources {
public:
    // The std::less<> comparison allows lookups by string_view without building a string first.
    std::map<std::string, std::string, std::less<>> files;
    std::optional<std::string> resolve(std::string_view path) const override {
        if (files.count(path)) return std::string(path);
        return std::nullopt;
    }
    std::optional<std::string> readBytes(std::string_view path) const override {
        auto it = files.find(path);
        if (it == files.end()) return std::nullopt;
        return it->second;
    }
    std::vector<std::string> list(std::string_view) const override { return {}; }
};

// True when the animation has a key for the event. A missing animation gives false too, so one
// check covers both.
bool keyed(const engine::SkeletonData& s, const char* animation, const char* event) {
    const engine::SkeletonAnimationData* a = s.findAnimation(animation);
    if (!a) return false;
    for (auto& k : a->events)
        if (k.name == event) return true;
    return false;
}

// The same question for animators: whether the state has an event that calls the named function. A
// state that does not exist gives false.
bool calls(const engine::AnimatorController& c, const char* state, const char* function) {
    const engine::AnimatorState* s = c.findState(state);
    if (!s) return false;
    for (auto& e : s->events)
        if (e.function == function) return true;
    return false;
}

// The one list of what the games need, used by both tests, so that repaired data is held to the
// same standard as the authored files. The ASSERTs come before the pointers they guard are used,
// and they leave only this function.
void expectComplete(const game::minigames::MinigameData& data) {
    auto fish = data.skeleton("fish");
    ASSERT_TRUE(fish);
    for (const char* a : {"idle", "zhi", "round"})
        EXPECT_TRUE(fish->findAnimation(a)) << a;
    EXPECT_TRUE(keyed(*fish, "zhi", "ripple"));
    EXPECT_TRUE(keyed(*data.skeleton("wave"), "ripple", "end"));
    EXPECT_TRUE(keyed(*data.skeleton("farmDig"), "watu", "end"));
    EXPECT_TRUE(keyed(*data.skeleton("farmFill"), "watu", "end"));
    EXPECT_TRUE(keyed(*data.skeleton("tree"), "shake", "end"));
    auto nibble = data.controller("fishNibble");
    ASSERT_TRUE(nibble);
    EXPECT_TRUE(calls(*nibble, "test", "ReturnWaitForTest"));
    EXPECT_TRUE(calls(*nibble, "test1", "catchAble"));
    EXPECT_TRUE(calls(*nibble, "test1", "escape"));
    EXPECT_TRUE(calls(*nibble, "test1", "ReturnWaitForTest"));
    for (const char* c : {"fishHook", "farmPlot", "farmButton", "seedBag"})
        EXPECT_TRUE(data.controller(c)) << c;
}

} // namespace

TEST(MinigameData, TheAuthoredFilesCarryEveryEventTheGamesWaitFor) {
    engine::TestGame game;
    game::minigames::MinigameData data(&game.storage().resources(), game.log());
    expectComplete(data);
    EXPECT_TRUE(game.errors().empty());
    // Complete data alone does not show where it came from, because gaps are filled from the
    // built-in copy. Only the absence of that warning proves that the files needed no repair.
    EXPECT_FALSE(game.logged(engine::LogLevel::Warning, "built-in")) << "the files are complete as authored";
}

// Covers several kinds of damage at once: a fish file with one animation out of three, a wave file
// that is not JSON, an animator file with an empty list, and files such as the tree that are not
// there at all.
TEST(MinigameData, MissingOrBrokenFilesAreMadeWholeFromTheBuiltInCopy) {
    engine::TestGame game;
    FakeResources files;
    files.files["animations/fish"] = R"({"name": "fish", "animations": [{"name": "idle", "duration": 3}]})";
    files.files["animations/wave"] = "{ not json";
    files.files["animations/minigame_animators"] = R"({"controllers": []})";
    game::minigames::MinigameData data(&files, game.log());
    expectComplete(data);
    // Repair works by animation and not by file: idle keeps the duration of 3 from the file above,
    // while zhi and round, which it lacks, are added.
    EXPECT_FLOAT_EQ(data.skeleton("fish")->findAnimation("idle")->duration, 3) << "what the file has is kept";
    EXPECT_TRUE(game.logged(engine::LogLevel::Warning, "no animation \"zhi\""));
    EXPECT_TRUE(game.logged(engine::LogLevel::Warning, "animations/tree was not found"));
    EXPECT_TRUE(game.logged(engine::LogLevel::Warning, "no animator \"fishNibble\""));
}
