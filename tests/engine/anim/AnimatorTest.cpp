/*
 * Drives animators through whole frames and checks the state they reach, the events heard on the
 * way and the warnings or errors logged. Most tests start from AnimatorScene, which puts one
 * animator with the kPanel controller under a root object and gathers its events in `heard`. A
 * trigger or parameter set by a test is acted on in the next frame, so a test steps at least one
 * frame before it looks at the state, while Play takes effect at once. The last tests load or
 * build smaller controllers of their own.
 */
#include "engine/anim/Animator.h"

#include "AnimTestScene.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace engine;
using anim_test::TestScene;

namespace {

// The main path is out, appear, finish, disappear and back to out. Event times are fractions of
// their state: "halfShown" at 0.5 of a state lasting 0.5 s comes after 0.25 s, or 15 frames. The
// events of "appear" are listed latest first on purpose of order: the tests expect them by time.
// "finish" loops and so stays until a trigger takes it away.
const char* kPanel = R"({
  "name": "panel",
  "defaultState": "out",
  "parameters": [
    {"name": "appear", "type": "trigger"}, {"name": "disappear", "type": "trigger"},
    {"name": "open", "type": "bool"}, {"name": "level", "type": "int", "default": 1},
    {"name": "weight", "type": "float", "default": 0.5}
  ],
  "states": [
    {"name": "out", "duration": 0.5},
    {"name": "appear", "duration": 0.5, "next": "finish",
     "curves": [{"property": "scale", "keys": [[0, 0], [1, 1]]}],
     "events": [{"time": 1, "function": "shown", "string": "menu"}, {"time": 0.5, "function": "halfShown"}]},
    {"name": "finish", "duration": 1, "loop": true, "events": [{"time": 0.25, "function": "tick", "int": 7}]},
    {"name": "disappear", "duration": 0.5, "next": "out"},
    {"name": "big", "duration": 1}
  ],
  "transitions": [
    {"from": "any", "to": "appear", "conditions": [{"parameter": "appear"}]},
    {"from": "finish", "to": "disappear", "conditions": [{"parameter": "disappear"}]},
    {"from": "out", "to": "big", "conditions": [{"parameter": "level", "mode": "greater", "threshold": 2},
                                               {"parameter": "open", "mode": "if"}]}
  ]
})";

// Uses EXPECT and a null return because the ASSERT macros of gtest work only in functions that
// return void.
std::shared_ptr<AnimatorController> panelController(Log& log) {
    auto all = AnimatorController::loadAll(kPanel, "panel.json", log);
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? nullptr : all.front();
}

// Events reach `heard` by two routes: "shown" through a handler on the animator itself, "tick" and
// "halfShown" as messages to a component on the parent object.
struct AnimatorScene : TestScene {
    // The base class is constructed first, so the scene is live when these initialisers run; root
    // must stay declared before obj, which takes it as its parent.
    GameObject* root = make("root");
    GameObject* obj = scene->createGameObject("panel", root);
    Animator* animator = nullptr;
    std::vector<std::string> heard;

    AnimatorScene() {
        auto controller = panelController(engine.log());
        animator = obj->addComponent<Animator>(controller);
        // A handler on a parent component, reached by SendMessageUpwards.
        struct Listener : Component {
            ENGINE_COMPONENT(Listener)
        };
        auto* l = root->addComponent<Listener>();
        for (const char* name : {"tick", "halfShown"})
            l->onMessage(name, [this, name](Component&, const std::any& arg) {
                std::string s = name;
                // The pointer form of any_cast gives null for another type, so "tick" with its int
                // 7 is noted as "tick:7" and "halfShown", which carries none, by its bare name.
                if (auto* i = std::any_cast<int>(&arg)) s += ":" + std::to_string(*i);
                heard.push_back(s);
            });
        animator->addEventHandler("shown", [this](const AnimatorEvent& e) {
            // This form of any_cast throws unless the parameter holds a string, as it does in
            // kPanel, where it gives "shown:menu".
            heard.push_back("shown:" + std::any_cast<std::string>(e.parameter));
        });
    }
};

TEST(Animator, TriggersMoveStatesAndNextStatesFollowTheEnd) {
    AnimatorScene s;
    s.frames(1);
    EXPECT_TRUE(s.animator->isInState("out"));
    s.animator->SetTrigger("appear");
    s.frames(1);
    EXPECT_TRUE(s.animator->isInState("appear"));
    EXPECT_FALSE(s.animator->GetBool("appear")); // used up by the transition
    // 0.5 s is 30 frames, the whole length of "appear". "finish" has then barely begun, well short
    // of its "tick" at 0.25 s, so only the two events of "appear" are in the list below.
    s.seconds(0.5);
    EXPECT_TRUE(s.animator->isInState("finish"));
    EXPECT_EQ(s.heard, (std::vector<std::string>{"halfShown", "shown:menu"}));
    s.animator->SetTrigger("disappear");
    s.frames(1);
    EXPECT_EQ(s.animator->currentStateName(), "disappear");
    // 0.1 s more than the state lasts, so the exact frame of the change does not matter.
    s.seconds(0.6);
    EXPECT_TRUE(s.animator->isInState("out"));
}

TEST(Animator, ATriggerWaitsUntilATransitionUsesIt) {
    AnimatorScene s;
    // The only transition on this trigger starts from "finish", so it stays set while "out" is
    // playing.
    s.animator->SetTrigger("disappear"); // nothing leaves "out" on it
    s.frames(5);
    EXPECT_TRUE(s.animator->isInState("out"));
    EXPECT_TRUE(s.animator->GetBool("disappear"));
    s.animator->SetTrigger("appear");
    s.seconds(0.5);
    // reached "finish", where the waiting trigger is taken at once
    s.frames(2);
    EXPECT_TRUE(s.animator->isInState("disappear"));

    // "disappear" lasts 0.5 s, so the animator is back in "out", where no transition could use up
    // the trigger: it is ResetTrigger that clears it.
    s.seconds(1);
    s.animator->SetTrigger("disappear");
    s.animator->ResetTrigger("disappear");
    EXPECT_FALSE(s.animator->GetBool("disappear"));
}

TEST(Animator, AnyStateTransitionsDoNotRestartTheirOwnState) {
    AnimatorScene s;
    s.animator->SetTrigger("appear");
    s.frames(10);
    // Ten frames are about a third of the 30 that "appear" lasts. A restart would bring the time
    // back near 0, below this value.
    float t = s.animator->normalizedTime();
    s.animator->SetTrigger("appear");
    s.frames(1);
    EXPECT_TRUE(s.animator->isInState("appear"));
    EXPECT_GT(s.animator->normalizedTime(), t);
}

TEST(Animator, TimedEventsFireOncePerLoop) {
    AnimatorScene s;
    s.animator->Play("finish", 0, 0);
    // "finish" lasts 1 s, so seconds and normalized time agree here. The time is not wrapped at
    // the end of a loop: after three rounds it reads about 3.1.
    s.seconds(3.1);
    EXPECT_EQ(s.heard, (std::vector<std::string>{"tick:7", "tick:7", "tick:7"}))
        << "at 0.25, 1.25 and 2.25 s";
    EXPECT_NEAR(s.animator->normalizedTime(), 3.1f, 0.02f);
    // Brings the time to about 3.3, past the fourth "tick" at 3.25.
    s.seconds(0.2);
    EXPECT_EQ(s.heard.size(), 4u);
    EXPECT_TRUE(s.animator->GetCurrentAnimatorStateInfo(0).IsName("finish"));
}

TEST(Animator, ConditionsOnNumbersAndBools) {
    AnimatorScene s;
    // 3 is greater than the threshold 2, but the transition needs both of its conditions and
    // "open" is still false.
    s.animator->SetInteger("level", 3);
    s.frames(2);
    EXPECT_TRUE(s.animator->isInState("out")) << "the bool condition does not hold yet";
    s.animator->SetBool("open", true);
    s.frames(1);
    EXPECT_TRUE(s.animator->isInState("big"));
    EXPECT_EQ(s.animator->GetInteger("level"), 3);
    EXPECT_FLOAT_EQ(s.animator->GetFloat("weight"), 0.5f);
}

TEST(Animator, PlayJumpsCurvesAnimateAndSpeedScalesTime) {
    AnimatorScene s;
    // Play applies the curves without waiting for a frame. The scale curve runs straight from 0 to
    // 1, so the scale equals the normalized time, here 0.5.
    s.animator->Play("appear", -1, 0.5f);
    EXPECT_TRUE(s.animator->isInState("appear"));
    EXPECT_FLOAT_EQ(s.obj->transform().localScale().x, 0.5f);
    s.animator->setSpeed(0.5f);
    // 0.25 s at half speed advances the state by 0.125 s, a quarter of its 0.5 s, so 0.5 becomes
    // 0.75.
    s.seconds(0.25); // a quarter of the state at half speed
    EXPECT_NEAR(s.animator->normalizedTime(), 0.75f, 0.02f);
    EXPECT_NEAR(s.obj->transform().localScale().x, 0.75f, 0.02f);
    EXPECT_TRUE(s.heard.empty()) << "the event at 0.5 was jumped over";
}

TEST(Animator, UnscaledAnimatorsRunUnderTimeScaleZero) {
    AnimatorScene s;
    GameObject* other = s.make("other");
    auto* unscaled =
        other->addComponent<Animator>(s.animator->controller() ? panelController(s.engine.log()) : nullptr);
    unscaled->setUnscaledTime(true);
    s.engine.time().timeScale = 0;
    s.frames(1);
    s.animator->SetTrigger("appear");
    unscaled->SetTrigger("appear");
    s.seconds(0.25);
    // A transition needs no time to pass: the scaled animator enters "appear" too and then stands
    // at 0.
    EXPECT_TRUE(s.animator->isInState("appear"));
    EXPECT_EQ(s.animator->normalizedTime(), 0);
    // 0.25 s of real time is half of the state. One frame is about 0.033 of it, so the tolerance
    // allows for a frame at the start.
    EXPECT_NEAR(unscaled->normalizedTime(), 0.5f, 0.05f);
}

TEST(Animator, ReEnablingStartsOverUnlessToldToKeepItsState) {
    AnimatorScene s;
    s.animator->SetTrigger("appear");
    // Three frames are far from the 30 of "appear", so only the switching off and on can bring the
    // animator back to "out".
    s.frames(3);
    s.obj->SetActive(false);
    s.obj->SetActive(true);
    EXPECT_TRUE(s.animator->isInState("out"));

    s.animator->setKeepStateOnDisable(true);
    s.animator->SetTrigger("appear");
    s.frames(3);
    s.obj->SetActive(false);
    s.frames(3);
    s.obj->SetActive(true);
    EXPECT_TRUE(s.animator->isInState("appear"));
}

TEST(Animator, AnEventMayDestroyItsObjectOrChangeState) {
    AnimatorScene s;
    // "shown" comes at the very end of "appear", in competition with the move to "finish". The
    // handler's choice must stand.
    s.animator->addEventHandler("shown", [&](const AnimatorEvent&) { s.animator->Play("out"); });
    s.animator->SetTrigger("appear");
    s.seconds(0.6);
    EXPECT_TRUE(s.animator->isInState("out")) << "the event's Play wins over the state's next";

    // The object is destroyed from inside its own animator's event, halfway through the state, and
    // the frames that follow must cope with it being gone.
    s.animator->addEventHandler("halfShown", [&](const AnimatorEvent&) { Destroy(s.obj); });
    s.animator->SetTrigger("appear");
    s.seconds(0.6);
    EXPECT_EQ(s.scene->find("root/panel"), nullptr);
}

TEST(Animator, MisusesAndUnhandledEventsAreLogged) {
    AnimatorScene s;
    s.animator->SetTrigger("nope");
    s.animator->SetBool("appear", true);
    s.animator->Play("nowhere");
    EXPECT_TRUE(s.engine.log().contains(LogLevel::Warning, "SetTrigger(\"nope\"): parameter does not exist"));
    EXPECT_TRUE(s.engine.log().contains(LogLevel::Warning, "parameter is a trigger"));
    EXPECT_TRUE(s.engine.log().contains(LogLevel::Warning, "state does not exist"));

    // The parent listens only to "tick" and "halfShown", so "shown" now has no one to hear it. It
    // comes up in both plays below but is reported once.
    s.animator->removeEventHandler("shown");
    s.animator->Play("appear", 0, 0);
    s.seconds(0.6);
    s.animator->Play("appear", 0, 0);
    s.seconds(0.6);
    size_t reports = 0;
    for (auto& line : s.engine.log().history())
        if (line.message.find("'shown'") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1u);
}

TEST(AnimatorController, BadEntriesAreLoggedAndTheRestLoads) {
    Log log;
    log.setStderr(false);
    auto all = AnimatorController::loadAll(R"({"controllers": [
        {"name": "a", "defaultState": "missing",
         "parameters": [{"name": "go"}, {"type": "bool"}],
         "states": [{"name": "idle", "duration": "long"}, {"duration": 1}, {"name": "run", "next": "fly"}],
         "transitions": [{"from": "idle", "to": "run", "conditions": [{"parameter": "go"}]},
                         {"from": "idle", "to": "fly"},
                         {"to": "run", "conditions": [{"parameter": "nothing"}]}]},
        "not a controller"
    ]})",
                                           "timelines.json", log);
    // The bare string in the list is dropped; the faulty controller is kept with what is usable in
    // it.
    ASSERT_EQ(all.size(), 1u);
    const AnimatorController& c = *all[0];
    // The state without a name goes, leaving "idle" and "run". Of the transitions only the first
    // stays, since the others name an unknown state and an unknown parameter.
    EXPECT_EQ(c.states.size(), 2u);
    EXPECT_EQ(c.transitions.size(), 1u);
    // The unknown default falls back to the first state, the unreadable duration to 1, and the
    // unknown "next" to none.
    EXPECT_EQ(c.defaultStateIndex(), 0);
    EXPECT_EQ(c.findState("idle")->duration, 1);
    EXPECT_TRUE(c.findState("run")->next.empty());
    for (const char* fragment :
         {"'duration' should be a number", "state without a name", "unknown state 'fly'",
          "unknown parameter 'nothing'", "default state 'missing'", "expected an object"})
        EXPECT_TRUE(log.contains(LogLevel::Error, fragment)) << fragment;

    EXPECT_TRUE(AnimatorController::loadAll("{ broken", "broken.json", log).empty());
    EXPECT_TRUE(log.contains(LogLevel::Error, "'broken.json' is not valid JSON"));
}

TEST(AnimatorController, BuiltInCodeWorksTheSame) {
    TestScene s;
    auto c = std::make_shared<AnimatorController>();
    c->name = "leaf";
    c->parameters.push_back({"a", AnimatorParameterType::Trigger});
    AnimatorState idle;
    idle.name = "idle";
    idle.loop = true;
    AnimatorState fall;
    fall.name = "fall";
    fall.duration = 0.5f;
    fall.events.push_back({1, "leave", {}});
    c->states = {idle, fall};
    AnimatorTransition toFall;
    // No state to start from is set, yet the transition is taken from "idle".
    toFall.to = "fall";
    toFall.conditions.push_back({"a"});
    c->transitions.push_back(toFall);
    // Comes after the parameters, states and transitions are filled in and before an animator gets
    // the controller.
    c->finalize(s.engine.log());
    GameObject* leaf = s.make("leaf");
    auto* animator = leaf->addComponent<Animator>(c);
    int left = 0;
    animator->addEventHandler("leave", [&](const AnimatorEvent&) { ++left; });
    animator->SetTrigger("a");
    // Twice the length of "fall", which neither loops nor names a next state: it stays at its end
    // with the time held at 1, and its closing event is not repeated.
    s.seconds(1);
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(animator->isInState("fall"));
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1);
}

} // namespace

namespace {

// A component of the test's own with an alpha to read and write, given to bindAlpha. It starts at
// 1, so a value near 0.5 halfway through can only come from the curve.
struct Group : Component {
    ENGINE_COMPONENT(Group)
public:
    float alpha() const { return a; }
    void setAlpha(float v) { a = v; }
    float a = 1;
};

TEST(Animator, AlphaCurvesDriveABoundFadingGroup) {
    TestScene s;
    Log& log = s.engine.log();
    auto all = AnimatorController::loadAll(R"({"name": "mask", "states": [
        {"name": "close", "duration": 1, "curves": [{"property": "alpha", "keys": [[0, 0], [1, 1]]}]}]})",
                                           "mask.json", log);
    ASSERT_EQ(all.size(), 1u);
    GameObject* o = s.make("mask");
    auto* group = o->addComponent<Group>();
    auto* animator = o->addComponent<Animator>(all[0]);
    animator->bindAlpha(*group);
    s.seconds(0.5);
    EXPECT_NEAR(group->a, 0.5f, 0.02f);
    // Goes while the curve is only half done, so the animator still has alpha values to apply with
    // no group to receive them.
    Destroy(group);
    s.seconds(0.6); // the binding dies with the group, quietly
    EXPECT_TRUE(animator->isInState("close"));
}

} // namespace
