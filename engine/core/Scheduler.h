// Delayed calls and coroutines, all run on the main loop. Each task may have an owner
// (any Object); it ends when its owner is destroyed. Waits compare against the engine's
// scaled or unscaled clock, so a wait started mid-frame resumes on the first frame whose
// time has reached its end, and scaled waits never end under time scale 0.
#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Log;
struct Time;

enum class TimeKind { Scaled, Unscaled };

class Scheduler {
public:
    explicit Scheduler(Log& log);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Runs the coroutine's first step at once, like a call. Returns its id (0 if it already ended).
    uint64_t start(Object* owner, Coroutine coroutine);
    uint64_t invoke(Object* owner, float delaySeconds, std::function<void()> fn,
                    TimeKind kind = TimeKind::Scaled);
    uint64_t invokeRepeating(Object* owner, float delaySeconds, float intervalSeconds,
                             std::function<void()> fn, TimeKind kind = TimeKind::Scaled);

    void stop(uint64_t id);
    void stopCoroutinesOf(const Object* owner);
    void cancelInvokesOf(const Object* owner);
    void cancelAllOf(const Object* owner);
    bool isRunning(uint64_t id) const;
    size_t taskCount() const { return tasks_.size(); }

    // --- driven by the engine, after Update and at the end of the frame
    void setClock(const Time* time) { time_ = time; }
    void update();
    void endOfFrame();
    void clear();

private:
    struct Task;
    Task* add(std::unique_ptr<Task> task);
    void step(Task& task);
    void stepAndResumeParents(Task& task);
    void finish(Task& task);
    bool ownerGone(const Task& task) const;
    double now(TimeKind kind) const;
    void compact();

    Log* log_;
    const Time* time_ = nullptr;
    uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<Task>> tasks_;
    int running_ = 0; // depth of update/endOfFrame passes; compaction waits for 0
};

} // namespace engine
