/*
 * Runs coroutines and delayed calls from one task list. update() makes the calls that are due and
 * resumes coroutines whose wait is over; endOfFrame() resumes those waiting for that point. step()
 * drives one coroutine to its next suspension and records what it waits for, and
 * stepAndResumeParents() carries the end of a nested one up to its waiters. Ending a task only
 * flags it; compact() frees flagged tasks once no pass is running, so a pass can hold references
 * to them.
 */
#include "engine/core/Scheduler.h"

#include "engine/base/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

// Waits are given in float seconds while clocks add up in double: without a little
// slack a 0.3 s wait could miss the frame at which 0.3 s have passed.
constexpr double kTimeSlack = 1e-5;

// Either a coroutine (handle set) or a delayed call. Each task has its own heap block, so
// references and parent pointers survive growth of tasks_.
struct Scheduler::Task {
    uint64_t id = 0;
    bool hasOwner = false;
    std::shared_ptr<detail::Life> owner;
    // Only compared by address, never dereferenced, since the owner may be gone.
    const Object* ownerRaw = nullptr;
    bool finished = false;

    // coroutine
    Coroutine::Handle handle;
    Coroutine::WaitKind wait = Coroutine::WaitKind::None;
    double resumeAt = 0;
    TimeKind timeKind = TimeKind::Scaled;
    int64_t readyFrame = 0;
    std::function<bool()> condition;
    // An id instead of a pointer: once the child has been freed, isRunning() simply answers false.
    uint64_t childId = 0;
    Task* parent = nullptr; // the coroutine waiting for this one to end

    // delayed call
    std::function<void()> call;
    double interval = -1; // < 0: once

    bool isCoroutine() const { return static_cast<bool>(handle); }
};

Scheduler::Scheduler(Log& log)
    : log_(&log) {}

Scheduler::~Scheduler() {
    clear();
}

void Scheduler::clear() {
    // A handle does not own its coroutine frame, so the frame is destroyed by hand before the task
    // goes.
    for (auto& t : tasks_)
        if (t->handle) t->handle.destroy();
    tasks_.clear();
}

double Scheduler::now(TimeKind kind) const {
    if (!time_) return 0;
    return kind == TimeKind::Scaled ? time_->time : time_->unscaledTime;
}

Scheduler::Task* Scheduler::add(std::unique_ptr<Task> task) {
    task->id = nextId_++;
    Task* raw = task.get();
    tasks_.push_back(std::move(task));
    return raw;
}

uint64_t Scheduler::start(Object* owner, Coroutine coroutine) {
    // From here the scheduler owns the frame and must destroy it.
    Coroutine::Handle h = coroutine.release();
    if (!h) return 0;
    auto task = std::make_unique<Task>();
    task->handle = h;
    if (owner) {
        task->hasOwner = true;
        task->owner = owner->life();
        task->ownerRaw = owner;
    }
    Task* raw = add(std::move(task));
    uint64_t id = raw->id;
    step(*raw);
    // A coroutine that ended in its first step gives 0, though its flagged task stays in the list
    // until the next compact().
    return isRunning(id) ? id : 0;
}

uint64_t Scheduler::invoke(Object* owner, float delay, std::function<void()> fn, TimeKind kind) {
    // A negative interval marks a call that runs once; 0 would still repeat.
    return invokeRepeating(owner, delay, -1, std::move(fn), kind);
}

uint64_t Scheduler::invokeRepeating(Object* owner, float delay, float interval, std::function<void()> fn,
                                    TimeKind kind) {
    auto task = std::make_unique<Task>();
    if (owner) {
        task->hasOwner = true;
        task->owner = owner->life();
        task->ownerRaw = owner;
    }
    task->call = std::move(fn);
    task->interval = interval;
    task->timeKind = kind;
    // Even with a delay of 0 the function is not called here but in an update() pass.
    task->resumeAt = now(kind) + delay;
    return add(std::move(task))->id;
}

bool Scheduler::ownerGone(const Task& t) const {
    // The task shares the life record, so it can be read after the owner is destroyed. A task
    // started without an owner never counts as gone.
    return t.hasOwner && (!t.owner || !t.owner->object);
}

void Scheduler::finish(Task& t) {
    if (t.finished) return;
    // The frame is not destroyed here, because a coroutine may be stopping itself and still be
    // running in it.
    t.finished = true;
    // A parent waiting on this coroutine ends with it when it is stopped from outside.
}

void Scheduler::step(Task& t) {
    // Resume until the coroutine suspends on something that is not yet over, or ends.
    for (;;) {
        if (t.finished) return;
        auto h = t.handle;
        h.resume();
        auto& p = h.promise();
        if (p.error) {
            try {
                // Rethrown only to read the message. The error is logged and goes no further, so
                // one failing coroutine does not break the pass for the others.
                std::rethrow_exception(p.error);
            } catch (const std::exception& e) {
                log_->exception(std::string("Coroutine: ") + e.what());
            } catch (...) {
                log_->exception("Coroutine: unknown exception");
            }
            p.error = nullptr;
            finish(t);
            return;
        }
        if (h.done()) {
            finish(t);
            return;
        }
        t.wait = p.waitKind;
        switch (p.waitKind) {
        case Coroutine::WaitKind::Seconds:
            t.timeKind = TimeKind::Scaled;
            t.resumeAt = now(TimeKind::Scaled) + p.waitSeconds;
            return;
        case Coroutine::WaitKind::RealSeconds:
            t.timeKind = TimeKind::Unscaled;
            t.resumeAt = now(TimeKind::Unscaled) + p.waitSeconds;
            return;
        case Coroutine::WaitKind::NextFrame:
            // A wait begun in frame 7 is ready from frame 8, so the update() pass still to come in
            // frame 7 does not resume it.
            t.readyFrame = time_ ? time_->frameCount + 1 : 0;
            return;
        case Coroutine::WaitKind::EndOfFrame:
            return;
        case Coroutine::WaitKind::Until:
            t.condition = std::move(p.waitCondition);
            // A condition that already holds costs no frame: the loop resumes the coroutine again
            // at once.
            if (t.condition && t.condition()) continue;
            return;
        case Coroutine::WaitKind::Child: {
            auto child = std::make_unique<Task>();
            child->handle = std::exchange(p.child, {});
            // The nested coroutine takes over its parent's owner, so the owner's destruction ends
            // both.
            child->hasOwner = t.hasOwner;
            child->owner = t.owner;
            child->ownerRaw = t.ownerRaw;
            Task* c = add(std::move(child));
            c->parent = &t;
            t.childId = c->id;
            // The child's first step runs now, inside the parent's. If it ends there, the parent
            // carries on in this same call.
            step(*c);
            if (!isRunning(t.childId)) continue; // finished at once
            return;
        }
        case Coroutine::WaitKind::None:
            return;
        }
    }
}

void Scheduler::stepAndResumeParents(Task& t) {
    // A parent resumes in the same pass as the nested coroutine it waited for ends.
    step(t);
    // If A waits for B and B for C, the end of C resumes B, and A too if B then ends. The done()
    // test lets only a coroutine that ran to its end wake its parent, not one that was stopped.
    for (Task* c = &t; c->finished && c->handle && c->handle.done() && c->parent; c = c->parent) {
        Task* p = c->parent;
        if (p->finished || p->wait != Coroutine::WaitKind::Child || p->childId != c->id) break;
        step(*p);
    }
}

bool Scheduler::isRunning(uint64_t id) const {
    // Ids only count up and are not reused, so the id of a freed task is not found and counts as
    // not running.
    for (auto& t : tasks_)
        if (t->id == id) return !t->finished;
    return false;
}

void Scheduler::stop(uint64_t id) {
    // Flagging leaves the list itself untouched, so a task may stop itself or others in the middle
    // of a pass.
    for (auto& t : tasks_)
        if (t->id == id) finish(*t);
}

void Scheduler::stopCoroutinesOf(const Object* owner) {
    for (auto& t : tasks_)
        if (t->ownerRaw == owner && t->isCoroutine()) finish(*t);
}

void Scheduler::cancelInvokesOf(const Object* owner) {
    for (auto& t : tasks_)
        if (t->ownerRaw == owner && !t->isCoroutine()) finish(*t);
}

void Scheduler::cancelAllOf(const Object* owner) {
    for (auto& t : tasks_)
        if (t->ownerRaw == owner) finish(*t);
}

void Scheduler::update() {
    // While this is above 0, compact() leaves the list alone, which keeps the indices and
    // references of the loop valid.
    ++running_;
    int64_t frame = time_ ? time_->frameCount : 0;
    size_t n = tasks_.size(); // tasks added during this pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
        Task& t = *tasks_[i];
        if (t.finished) continue;
        if (ownerGone(t)) {
            finish(t);
            continue;
        }
        if (!t.isCoroutine()) {
            // A 0.3 s wait is stored as about 0.300000012. At clock time 0.3 the slack makes the
            // left side 0.30001, so the call runs in this frame.
            if (now(t.timeKind) + kTimeSlack < t.resumeAt) continue;
            auto fn = t.call;
            // The next due time counts from the planned one, not from now, so delays do not add
            // up: due at 1.0 with interval 0.5 but run at 1.02, it is next due at 1.5. A pass
            // makes at most one call per task.
            if (t.interval >= 0)
                t.resumeAt += std::max(t.interval, 1e-4);
            else
                finish(t);
            // The task is already rescheduled or flagged here, so a repeating function can cancel
            // itself.
            fn();
            continue;
        }
        bool ready = false;
        switch (t.wait) {
        case Coroutine::WaitKind::Seconds:
        case Coroutine::WaitKind::RealSeconds:
            ready = now(t.timeKind) + kTimeSlack >= t.resumeAt;
            break;
        case Coroutine::WaitKind::NextFrame:
            ready = frame >= t.readyFrame;
            break;
        case Coroutine::WaitKind::Until:
            // An empty condition counts as met, so such a wait lasts only until the next pass.
            ready = !t.condition || t.condition();
            break;
        case Coroutine::WaitKind::Child:
            ready = !isRunning(t.childId);
            break;
        case Coroutine::WaitKind::EndOfFrame:
        case Coroutine::WaitKind::None:
            break;
        }
        if (ready) stepAndResumeParents(t);
    }
    --running_;
    compact();
}

void Scheduler::endOfFrame() {
    ++running_;
    size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        Task& t = *tasks_[i];
        if (t.finished || !t.isCoroutine() || t.wait != Coroutine::WaitKind::EndOfFrame) continue;
        if (ownerGone(t)) {
            finish(t);
            continue;
        }
        // Waiting for the end of frame again from here means the next frame's end.
        t.wait = Coroutine::WaitKind::None;
        stepAndResumeParents(t);
        if (!t.finished && t.wait == Coroutine::WaitKind::None) t.wait = Coroutine::WaitKind::EndOfFrame;
    }
    --running_;
    compact();
}

void Scheduler::compact() {
    if (running_ > 0) return;
    // A parent whose child was stopped from outside also ends (it can never resume normally).
    for (auto& t : tasks_) {
        if (t->finished || t->wait != Coroutine::WaitKind::Child) continue;
        for (auto& c : tasks_)
            if (c->id == t->childId && c->finished && !c->handle.done()) t->finished = true;
    }
    bool anyFinished = false;
    for (auto& t : tasks_)
        anyFinished |= t->finished;
    if (!anyFinished) return;
    // Nested coroutines outliving a stopped parent must not keep a pointer to it.
    for (auto& t : tasks_)
        if (t->parent && t->parent->finished) t->parent = nullptr;
    std::erase_if(tasks_, [](const std::unique_ptr<Task>& t) {
        if (!t->finished) return false;
        // Destroying a suspended frame also runs the destructors of the coroutine's local
        // variables.
        if (t->handle) t->handle.destroy();
        return true;
    });
}

} // namespace engine
