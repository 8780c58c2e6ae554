/*
 * Advances a SkeletonAnimation through simulated time and checks which entries play, when they
 * change and what listeners hear. FishScene loads the JSON in kFish, puts the component on an
 * object and records start, complete, end and keyed events as strings in one list, so a single
 * comparison covers both content and order. Tests request animations with SetAnimation or
 * AddAnimation, run the scene on, then read the list, the current name, the pose or the returned
 * TrackEntry. Two tests skip that fixture: one instantiates a template, the other loads damaged
 * data.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "AnimTestScene.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using anim_test::TestScene;

namespace {

// Skins may be plain strings or objects with a name. The keys of zhi are listed out of time order,
// 0.5 before 0.1, so they can't be fired as listed. A key's own int replaces the declared default:
// ripple carries 9 in zhi and 2 in idle.
const char* kFish = R"({
  "name": "fish",
  "skins": ["default", "金鱼", {"name": "鲤鱼"}],
  "slots": ["料理"],
  "events": [{"name": "ripple", "int": 2}, {"name": "bite", "string": "hook"}],
  "animations": [
    {"name": "idle", "duration": 1.0, "events": [{"time": 0.5, "name": "ripple"}]},
    {"name": "zhi", "duration": 0.5, "loop": false, "events": [{"time": 0.5, "name": "bite"}, {"time": 0.1, "name": "ripple", "int": 9}]},
    {"name": "round", "duration": 0.25, "loop": false}
  ]
})";

// Members initialise in declaration order after the TestScene base: data needs the engine's log,
// and skeleton needs both obj and data. Reordering them would use values not yet set.
struct FishScene : TestScene {
    std::shared_ptr<SkeletonData> data = SkeletonData::load(kFish, "fish.json", engine.log());
    GameObject* obj = make("fish");
    SkeletonAnimation* skeleton = obj->addComponent<SkeletonAnimation>(data);
    std::vector<std::string> heard;

    FishScene() {
        skeleton->addStartListener(
            [this](const TrackEntry& e) { heard.push_back("start " + e.animationName()); });
        skeleton->addCompleteListener(
            [this](const TrackEntry& e) { heard.push_back("complete " + e.animationName()); });
        skeleton->addEndListener(
            [this](const TrackEntry& e) { heard.push_back("end " + e.animationName()); });
        skeleton->addEventListener([this](const TrackEntry&, const SkeletonEvent& ev) {
            heard.push_back(ev.name + " " + std::to_string(ev.intValue) + ev.stringValue);
        });
    }
};

// In 2.1 s the 1 s loop passes its key at 0.5 and 1.5 and completes at 1.0 and 2.0, which leaves
// the pose 0.1 s into the third pass.
TEST(SkeletonAnimation, LoopingAnimationsCompleteEveryLoopAndRaiseTheirEvents) {
    FishScene s;
    ASSERT_TRUE(s.skeleton->isValid());
    s.skeleton->SetAnimation(0, "idle", true);
    EXPECT_EQ(s.skeleton->currentAnimationName(0), "idle");
    s.seconds(2.1);
    EXPECT_EQ(s.heard, (std::vector<std::string>{"start idle", "ripple 2", "complete idle", "ripple 2",
                                                 "complete idle"}));
    EXPECT_NEAR(s.skeleton->pose(0).time, 0.1f, 0.02f);
    EXPECT_EQ(s.skeleton->currentAnimationName(1), "");
}

TEST(SkeletonAnimation, AnAnimationPlayedOnceCompletesOnceAndHoldsItsLastFrame) {
    FishScene s;
    // A finished one-shot entry stays current, so no "end zhi" is heard although the run goes 1 s
    // past its 0.5 s duration.
    TrackEntry entry = s.skeleton->SetAnimation(0, "zhi", false);
    s.seconds(1.5);
    EXPECT_EQ(s.heard, (std::vector<std::string>{"start zhi", "ripple 9", "bite 0hook", "complete zhi"}))
        << "events in time order, the one at the very end before the completion";
    EXPECT_TRUE(entry.isComplete());
    EXPECT_EQ(s.skeleton->currentAnimationName(), "zhi");
    SkeletonPose pose = s.skeleton->pose();
    EXPECT_EQ(pose.animation, "zhi");
    EXPECT_FLOAT_EQ(pose.time, 0.5f);
    EXPECT_FLOAT_EQ(pose.progress, 1);
}

TEST(SkeletonAnimation, QueuedAnimationsFollowAtTheRightTime) {
    FishScene s;
    s.skeleton->SetAnimation(0, "zhi", false);
    s.skeleton->AddAnimation(0, "round", false, 0);                    // when zhi ends, at 0.5 s
    TrackEntry idle = s.skeleton->AddAnimation(0, "idle", true, 0.1f); // 0.1 s after round starts
    // zhi runs to 0.5, round to 0.6 and idle after that. The checks fall at 0.45, 0.55 and 0.65 s,
    // clear of both switches.
    s.seconds(0.45);
    EXPECT_EQ(s.skeleton->currentAnimationName(), "zhi");
    s.seconds(0.1);
    EXPECT_EQ(s.skeleton->currentAnimationName(), "round");
    s.seconds(0.1);
    EXPECT_EQ(s.skeleton->currentAnimationName(), "idle");
    EXPECT_NEAR(idle.trackTime(), 0.05f, 0.02f);
    // round lasts 0.25 s but gives way after 0.1 s, so it ends without completing.
    EXPECT_EQ(s.heard, (std::vector<std::string>{"start zhi", "ripple 9", "bite 0hook", "complete zhi",
                                                 "end zhi", "start round", "end round", "start idle"}));

    // After a looping entry: at its next loop end.
    s.heard.clear();
    s.skeleton->AddAnimation(0, "round", false, 0);
    s.seconds(0.9); // idle is at 0.95 s
    EXPECT_EQ(s.skeleton->currentAnimationName(), "idle");
    s.seconds(0.1);
    EXPECT_EQ(s.skeleton->currentAnimationName(), "round");
}

TEST(SkeletonAnimation, AddingToAnEmptyTrackStartsAfterTheDelay) {
    FishScene s;
    // With nothing to wait for, the entry becomes current at once and the delay only holds its
    // clock at zero. The later 0.3 s then takes it past its 0.25 s duration.
    TrackEntry e = s.skeleton->AddAnimation(1, "round", false, 0.5f);
    EXPECT_EQ(s.skeleton->currentAnimationName(1), "round");
    s.seconds(0.5);
    EXPECT_NEAR(e.trackTime(), 0, 1e-4f);
    EXPECT_FALSE(e.isComplete());
    s.seconds(0.3);
    EXPECT_TRUE(e.isComplete());
}

TEST(SkeletonAnimation, ACompletionListenerMayPlayTheNextAnimation) {
    FishScene s;
    // The replacement is requested while round's completion is still being reported, yet listeners
    // must hear complete, end and start in that order.
    s.skeleton->SetAnimation(0, "round", false).onComplete([&](const TrackEntry&) {
        s.skeleton->SetAnimation(0, "idle", true);
    });
    s.seconds(0.3);
    EXPECT_EQ(s.skeleton->currentAnimationName(), "idle");
    EXPECT_EQ(s.heard,
              (std::vector<std::string>{"start round", "complete round", "end round", "start idle"}));
    s.seconds(0.6);
    EXPECT_EQ(s.heard.back(), "ripple 2");
}

TEST(SkeletonAnimation, TimeScalesAndUnscaledTime) {
    FishScene s;
    s.skeleton->setTimeScale(2.5f);
    TrackEntry e = s.skeleton->SetAnimation(0, "idle", true);
    s.seconds(0.2);
    EXPECT_NEAR(e.trackTime(), 0.5f, 0.02f);
    e.setTimeScale(0.5f);
    // Skeleton and entry scales multiply: 2.5 * 0.5 = 1.25, so 0.4 s adds 0.5 s.
    s.seconds(0.4);
    EXPECT_NEAR(e.trackTime(), 1.0f, 0.02f);

    s.engine.time().timeScale = 0;
    float frozen = e.trackTime();
    s.seconds(0.5);
    EXPECT_EQ(e.trackTime(), frozen);
    // Unscaled time bypasses only the engine's scale of 0. The factor 1.25 still applies, hence
    // another 0.5 s.
    s.skeleton->setUnscaledTime(true);
    s.seconds(0.4);
    EXPECT_NEAR(e.trackTime(), frozen + 0.5f, 0.02f);
}

TEST(SkeletonAnimation, SkinsSlotsAndMisses) {
    FishScene s;
    EXPECT_EQ(s.skeleton->skinName(), "default");
    EXPECT_TRUE(s.skeleton->SetSkin("金鱼"));
    EXPECT_FALSE(s.skeleton->SetSkin("咪咪"));
    EXPECT_EQ(s.skeleton->skinName(), "金鱼");
    EXPECT_TRUE(s.skeleton->SetSkin("鲤鱼"));
    s.skeleton->setAttachment("料理", "dish3");
    // Only 料理 is a declared slot, so an attachment for hat is not kept and reads back empty.
    s.skeleton->setAttachment("hat", "red");
    EXPECT_EQ(s.skeleton->attachment("料理"), "dish3");
    EXPECT_EQ(s.skeleton->attachment("hat"), "");
    s.skeleton->SetAnimation(0, "idle", true);
    // An unknown name gives an invalid entry and leaves idle playing instead of clearing the
    // track.
    TrackEntry missing = s.skeleton->SetAnimation(0, "swim", true);
    EXPECT_FALSE(missing.valid());
    EXPECT_EQ(s.skeleton->currentAnimationName(), "idle");
    EXPECT_TRUE(s.engine.log().contains(LogLevel::Warning, "skin '咪咪' not found"));
    EXPECT_TRUE(s.engine.log().contains(LogLevel::Error, "animation 'swim' not found in skeleton 'fish'"));
    ASSERT_NE(s.data->findEvent("ripple"), nullptr);
    EXPECT_EQ(s.data->findEvent("ripple")->intValue, 2);
    EXPECT_EQ(s.data->findEvent("splash"), nullptr);
}

TEST(SkeletonAnimation, TheStartingAnimationPlaysWhenTheFigureWakes) {
    TestScene s;
    auto data = SkeletonData::load(kFish, "fish.json", s.engine.log());
    auto tmpl = GameObject::createTemplate("fishTemplate");
    auto* proto = tmpl->addComponent<SkeletonAnimation>(data);
    proto->setStartingAnimation("idle", true);
    proto->setStartingSkin("金鱼");
    GameObject* copy = s.scene->Instantiate(*tmpl);
    auto* skeleton = copy->getComponent<SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    // Checked before any frame runs: the starting animation and skin are already applied when
    // Instantiate returns.
    EXPECT_EQ(skeleton->currentAnimationName(), "idle");
    EXPECT_EQ(skeleton->skinName(), "金鱼");
    s.seconds(0.6);
    EXPECT_NEAR(skeleton->pose().time, 0.6f, 0.02f);
    EXPECT_EQ(proto->currentAnimationName(), "") << "the template itself never plays";
}

TEST(SkeletonAnimation, BrokenDataIsLoggedAndUsableParts) {
    Log log;
    log.setStderr(false);
    EXPECT_EQ(SkeletonData::load("not json", "bad.json", log), nullptr);
    // Only the first of the three animations survives: the second has no name and the third
    // repeats "a". No skins are listed and no events declared, yet "default" and "boom" must both
    // be found.
    auto d = SkeletonData::load(R"({"name": "odd", "animations": [
        {"name": "a", "duration": "x", "events": [{"time": 2.5, "name": "boom"}]}, {"duration": 1}, {"name": "a"}]})",
                                "odd.json", log);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->animations.size(), 1u);
    EXPECT_FLOAT_EQ(d->animations[0].duration, 2.5f) << "a bad duration falls back to the last event key";
    EXPECT_TRUE(d->hasSkin("default"));
    EXPECT_NE(d->findEvent("boom"), nullptr);
    for (const char* fragment : {"not valid JSON", "wrong type", "without a name", "defined twice"})
        EXPECT_TRUE(log.contains(LogLevel::Error, fragment)) << fragment;
    EXPECT_TRUE(log.contains(LogLevel::Warning, "undeclared event 'boom'"));
}

TEST(SkeletonAnimation, ClearingATrackEndsItsEntry) {
    FishScene s;
    TrackEntry e = s.skeleton->SetAnimation(2, "idle", true);
    // Queued behind idle to show that clearing drops waiting entries too: two seconds later round
    // still hasn't started.
    s.skeleton->AddAnimation(2, "round", false, 0);
    s.frames(2);
    s.skeleton->ClearTrack(2);
    EXPECT_TRUE(e.isEnded());
    EXPECT_EQ(s.skeleton->currentAnimationName(2), "");
    EXPECT_EQ(s.heard.back(), "end idle");
    s.seconds(2);
    EXPECT_EQ(s.skeleton->currentAnimationName(2), "");
}

} // namespace
