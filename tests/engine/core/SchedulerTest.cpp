/*
 * Drives coroutines and delayed calls by stepping the engine a frame at a time and reading back
 * what they logged. A coroutine runs up to its first wait inside StartCoroutine; after that,
 * engine frames resume it. Waits count either scaled or real time, so changing timeScale separates
 * the two kinds. Every task belongs to a component and goes away with it.
 */
#include "Recorder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Runner : Component {
    ENGINE_COMPONENT(Runner)
public:
    // Must be set before a coroutine that logs is started, since they push to it without a null
    // check.
    std::vector<std::string>* log = nullptr;

    Coroutine scaled(float s) {
        log->push_back("begin");
        co_await WaitForSeconds{s};
        log->push_back("scaled done");
    }
    Coroutine unscaled(float s) {
        co_await WaitForSecondsRealtime{s};
        log->push_back("unscaled done");
    }
    Coroutine frames() {
        log->push_back("f0");
        co_await NextFrame{};
        log->push_back("f1");
        co_await EndOfFrame{};
        log->push_back("end of f1");
    }
    Coroutine child() {
        co_await NextFrame{};
        log->push_back("child");
    }
    // The child runs as part of the parent, which resumes in the same frame in which the child
    // ends.
    Coroutine parent() {
        co_await child();
        log->push_back("parent after child");
    }
    // Does not end by itself, so a task count of zero proves that something else removed it. It
    // logs one tick at the start and one for each frame that resumes it.
    Coroutine forever() {
        for (;;) {
            log->push_back("tick");
            co_await NextFrame{};
        }
    }
    Coroutine thrower() {
        co_await NextFrame{};
        throw std::runtime_error("coroutine failed");
    }
};

struct Fixture : test::EngineWithScene {
    std::vector<std::string> log;
    Runner* runner;
    Fixture() {
        runner = scene().createGameObject("r")->addComponent<Runner>();
        runner->log = &log;
    }
    // Frames of 0.1 s, so waits are easy to read.
    void seconds(float s) {
        // Adding a half rounds to the nearest frame, so a float product just below a whole number
        // does not lose one: 0.4 s gives 4 frames.
        int n = static_cast<int>(s * 10 + 0.5f);
        for (int i = 0; i < n; ++i)
            engine.frame(0.1f);
    }
};

} // namespace

TEST(Scheduler, ScaledWaitsStopUnderTimeScaleZeroButUnscaledOnesRun) {
    Fixture f;
    f.engine.time().timeScale = 0;
    f.runner->StartCoroutine(f.runner->scaled(0.5f));
    f.runner->StartCoroutine(f.runner->unscaled(0.5f));
    EXPECT_EQ(f.log, (std::vector<std::string>{"begin"})) << "the first step runs at once";
    f.seconds(1.0f);
    EXPECT_EQ(f.log, (std::vector<std::string>{"begin", "unscaled done"}));
    f.engine.time().timeScale = 1;
    f.seconds(0.4f);
    EXPECT_EQ(f.log.size(), 2u);
    // The scaled wait has seen 0.4 s so far and passes its 0.5 s here, at about 0.6 s. Stopping on
    // either side of the limit keeps float rounding out of the result.
    f.seconds(0.2f);
    EXPECT_EQ(f.log.back(), "scaled done");
}

TEST(Scheduler, NextFrameEndOfFrameAndNestedCoroutines) {
    Fixture f;
    f.runner->StartCoroutine(f.runner->frames());
    f.runner->StartCoroutine(f.runner->parent());
    EXPECT_EQ(f.log, (std::vector<std::string>{"f0"}));
    f.engine.frame(0.1f);
    EXPECT_EQ(f.log, (std::vector<std::string>{"f0", "f1", "child", "parent after child", "end of f1"}));
}

TEST(Scheduler, DelayedCallsHonourTimeScaleAndCancel) {
    Fixture f;
    int scaled = 0, unscaled = 0, cancelled = 0;
    f.runner->Invoke([&] { ++scaled; }, 0.3f);
    f.runner->Invoke([&] { ++unscaled; }, 0.3f, true);
    uint64_t id = f.engine.scheduler().invoke(f.runner, 0.3f, [&] { ++cancelled; });
    f.engine.scheduler().stop(id);
    // The scale changes after the calls were scheduled, so the delay has to be counted as frames
    // pass rather than fixed as a due time in real seconds.
    f.engine.time().timeScale = 0;
    f.seconds(0.5f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    f.engine.time().timeScale = 1;
    f.seconds(0.3f);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(cancelled, 0);
}

TEST(Scheduler, CoroutinesEndWithTheirOwnerAndStopWhenItIsDeactivated) {
    Fixture f;
    f.runner->StartCoroutine(f.runner->forever());
    f.engine.frame(0.1f);
    EXPECT_EQ(f.log.size(), 2u);
    f.runner->gameObject().SetActive(false);
    f.engine.frame(0.1f);
    f.runner->gameObject().SetActive(true);
    f.engine.frame(0.1f);
    EXPECT_EQ(f.log.size(), 2u) << "deactivation kills coroutines; reactivation does not revive them";

    f.runner->StartCoroutine(f.runner->forever());
    // The object is freed during the frames below, so f.runner must not be used after them.
    Destroy(&f.runner->gameObject());
    f.engine.frame(0.1f);
    f.engine.frame(0.1f);
    EXPECT_EQ(f.engine.scheduler().taskCount(), 0u);
}

TEST(Scheduler, AThrowingCoroutineIsLoggedAndEnds) {
    Fixture f;
    // The first step only waits, so the exception is thrown while a frame resumes the coroutine
    // and must not escape from that frame.
    f.runner->StartCoroutine(f.runner->thrower());
    f.engine.frame(0.1f);
    EXPECT_TRUE(f.engine.log().contains(LogLevel::Exception, "coroutine failed"));
    EXPECT_EQ(f.engine.scheduler().taskCount(), 0u);
}

TEST(Scheduler, WaitUntilResumesOnTheFirstFrameTheConditionHolds) {
    struct Waiter : Component {
        ENGINE_COMPONENT(Waiter)
    public:
        bool ready = false;
        bool done = false;
        Coroutine run() {
            co_await WaitUntil{[this] { return ready; }};
            done = true;
        }
    };
    test::EngineWithScene w;
    auto* c = w.scene().createGameObject("w")->addComponent<Waiter>();
    c->StartCoroutine(c->run());
    w.frames(3);
    EXPECT_FALSE(c->done);
    c->ready = true;
    w.frames(1);
    EXPECT_TRUE(c->done);
}
