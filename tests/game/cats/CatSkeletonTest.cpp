// The cat skeleton data: the authored file and the fall-backs for a missing or thin file.
#include "game/cats/CatSkeleton.h"

#include "engine/anim/SkeletonData.h"
#include "engine/base/Log.h"
#include "engine/storage/Resources.h"
#include "game/cats/CatNames.h"
#include "game/cats/StateType.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace game;

namespace {

// The environment variable takes precedence over the path compiled in, so the tests can run
// against a source tree elsewhere.
std::string sourceDir() {
    if (const char* dir = std::getenv("CATHOUSE_SOURCE_DIR")) return dir;
    return CATHOUSE_SOURCE_DIR_DEFAULT;
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error, so the caller's own checks have to notice it.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A silent log that keeps its warnings. The listener holds a pointer to this object, so a
// `Captured` must stay where it was made and not be copied.
struct Captured {
    engine::Log log;
    std::vector<std::string> warnings;
    Captured() {
        log.setStderr(false);
        log.addListener([this](const engine::LogLine& line) {
            if (line.level == engine::LogLevel::Warning) warnings.push_back(line.message);
        });
    }
};

// Checks that each pose that can be rolled has a looping animation of some length and that each
// cat that can be drawn has a skin. A failed ASSERT leaves this helper only; the calling test goes
// on.
void expectWhole(const engine::SkeletonData& data) {
    for (int roll = 0; roll < kPoseRolls; ++roll) {
        auto name = std::string(poseAnimation(poseFromRoll(roll)));
        auto* a = data.findAnimation(name);
        ASSERT_TRUE(a) << name;
        EXPECT_TRUE(a->loop) << name;
        EXPECT_GT(a->duration, 0) << name;
    }
    EXPECT_TRUE(data.hasSkin(catnames::kFirstCat));
    for (auto& e : catnames::kDrawable)
        EXPECT_TRUE(data.hasSkin(e.name)) << e.name;
}

} // namespace

TEST(CatSkeleton, TheAuthoredFileHoldsEveryPoseAndEveryCatsSkin) {
    engine::MemoryResources resources;
    resources.add("animations/cat.json", readFile(sourceDir() + "/data/animations/cat.json"));
    Captured c;
    auto data = loadCatSkeleton(&resources, c.log);
    ASSERT_TRUE(data);
    expectWhole(*data);
    // No warnings means that nothing had to be filled in. The message is evaluated only on
    // failure, so `front()` is not called on an empty list.
    EXPECT_TRUE(c.warnings.empty()) << c.warnings.front();
    EXPECT_TRUE(data->hasSkin("小樱")) << "every cat of the start-up records has a coat";
}

TEST(CatSkeleton, AMissingOrBrokenFileGivesTheBuiltInSkeletonWithAWarning) {
    for (const char* text : {"", "{ not json"}) {
        engine::MemoryResources resources;
        // The empty text stands for a missing file: nothing is added to the resources. The second
        // round adds text that does not parse.
        if (*text) resources.add("animations/cat.json", text);
        Captured c;
        auto data = loadCatSkeleton(&resources, c.log);
        ASSERT_TRUE(data);
        expectWhole(*data);
        EXPECT_FALSE(c.warnings.empty());
    }
}

// The file has one animation and one skin, so the rest must come from the fall-back without
// replacing what is there.
TEST(CatSkeleton, AThinFileIsMadeWholeAndEachAdditionIsNamed) {
    engine::MemoryResources resources;
    resources.add(
        "animations/cat.json",
        R"({"name":"cat","skins":["大招"],"animations":[{"name":"idle","duration":4,"loop":true}]})");
    Captured c;
    auto data = loadCatSkeleton(&resources, c.log);
    ASSERT_TRUE(data);
    expectWhole(*data);
    EXPECT_FLOAT_EQ(data->findAnimation("idle")->duration, 4) << "what the file has is kept";
    // The name is searched with its quotation marks, so the warning has to name that animation
    // itself and not just contain the word.
    bool namedSleep = false;
    for (auto& w : c.warnings)
        namedSleep |= w.find("\"sleep\"") != std::string::npos;
    EXPECT_TRUE(namedSleep);
}
