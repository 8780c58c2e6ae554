// The relay at the end of a clock animation: the animation's event reaches the listening scene.
#include "game/time/clockend.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestGame.h"
#include "game/time/ClockFinishedListener.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// It is a component so that it can live in the scene, and a listener so that the relay can call
// it. It counts the calls instead of setting a flag, so a second call would show.
class WindingChapter final : public engine::Component, public game::ClockFinishedListener {
    ENGINE_COMPONENT(WindingChapter)
public:
    int finished = 0;
    void clockFinished() override { ++finished; }
};

// A one-second clock animation whose last event is "clockFinished".
std::shared_ptr<engine::AnimatorController> clockAnimation(engine::Log& log) {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorState state;
    state.name = "clock";
    state.duration = 1;
    // The event time equals the state's duration, which puts it on the very last frame. The name
    // comes from the relay's own constant, so the two cannot drift apart.
    state.events.push_back({1.0f, game::clockend::kEventName, {}});
    // The state is copied into the controller here, so it must be complete, event included, before
    // this line, and finalize comes after it.
    controller->states.push_back(state);
    controller->finalize(log);
    return controller;
}

} // namespace

// The checks fall at 0.5, 1.5 and 3.5 seconds of a one-second animation: before the event, just
// after it, and long after it.
TEST(clockend, TheAnimationsLastEventTellsTheChapterOnce) {
    engine::TestGame game;
    WindingChapter* chapter = nullptr;
    game::clockend* relay = nullptr;
    game.load([&](engine::Scene& s) {
        chapter = s.createGameObject("Story04")->addComponent<WindingChapter>();
        auto* clock = s.createGameObject("Clock");
        // The animator and the relay sit on the same object, while the chapter is on another one
        // and is reached only through story04Controller.
        clock->addComponent<engine::Animator>(clockAnimation(game.engine().log()));
        relay = clock->addComponent<game::clockend>();
        relay->story04Controller = chapter;
    });
    game.stepSeconds(0.5);
    EXPECT_EQ(chapter->finished, 0);
    game.stepSeconds(1);
    EXPECT_EQ(chapter->finished, 1);
    game.stepSeconds(2); // the animation stays on its last frame: the event does not run again
    EXPECT_EQ(chapter->finished, 1);
    // The relay's own count must agree with the chapter's: one event, one call passed on.
    EXPECT_EQ(relay->timesFinished(), 1);
}

TEST(clockend, WithoutAListenerItWarnsOnceAndAFunctionAloneIsEnough) {
    engine::TestGame game;
    game::clockend* lonely = nullptr;
    game::clockend* withFunction = nullptr;
    int told = 0;
    game.load([&](engine::Scene& s) {
        lonely = s.createGameObject("Lonely")->addComponent<game::clockend>();
        // The listener is real at first and is destroyed below, so the relay is tested with a
        // listener it has lost rather than one it never had.
        lonely->story04Controller = s.createGameObject("NotAChapter")->addComponent<WindingChapter>();
        withFunction = s.createGameObject("Relay")->addComponent<game::clockend>();
        withFunction->onClockFinished = [&] { ++told; };
    });
    game.step();
    engine::Destroy(&lonely->story04Controller->gameObject());
    // This frame lets the destruction take effect before the relay is called.
    game.step();
    // Called directly, as there is no animator here. The second call is what shows that the
    // warning is not repeated.
    lonely->clockFinished();
    lonely->clockFinished();
    withFunction->clockFinished();
    EXPECT_EQ(told, 1);
    // The whole log is counted, both relays together. A warning from the one that has just a
    // function would make it two, so the single line also proves that a function alone is enough.
    int warnings = 0;
    for (const auto& line : game.logLines())
        if (line.message.find("no listener for the end of the clock animation") != std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 1);
}
