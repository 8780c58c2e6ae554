/*
 * Moves tweens and sequences along their timelines and backs the handles that configure and
 * control them. goTo() is the centre: it turns a time that includes the delay into a loop index
 * and an eased fraction, hands these to apply() and then runs the callbacks. A sequence is itself
 * a core, whose apply() turns the fraction into a timeline position and calls goTo() on its
 * children. Settings and control calls on a handle do nothing once the core is killed, and a
 * nested core also refuses control and timing changes. Callbacks may kill their own tween, so
 * killed is tested again after them.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/TweenManager.h"
#include "engine/anim/detail/TweenCore.h"
#include "engine/base/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace detail {

void TweenCore::setTarget(const Object* object) {
    target = object;
    targetLife = object ? object->life() : nullptr;
    targetObject = dynamic_cast<const GameObject*>(object);
    targetComponent = dynamic_cast<const Component*>(object);
}

// A tween without a target counts as alive. The life record must be tested first, because the
// object pointers may only be followed while the object still exists.
bool TweenCore::targetAlive() const {
    if (!target) return true;
    if (!targetLife->object) return false;
    if (targetObject && targetObject->isDestroying()) return false;
    if (targetComponent && targetComponent->isDestroying()) return false;
    return true;
}

// Full running time in the tween's own seconds: delay 1, duration 2 and 3 loops give 7. The delay
// counts once, not per loop.
double TweenCore::span() const {
    if (infinite() && duration > 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay) + static_cast<double>(duration) * std::max(loops, 1);
}

Log* TweenCore::log() const {
    return manager ? &manager->log() : nullptr;
}

// An exception from a callback is logged and goes no further, so the tween carries on with its
// step.
void TweenCore::fire(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    auto call = fn; // the callback may replace itself or kill its tween
    try {
        call();
    } catch (const std::exception& e) {
        if (Log* l = log()) l->exception(std::string("tween ") + what + ": " + e.what());
    }
}

// Moves the tween to an absolute time, forwards or backwards. With delay 1 and duration 2, time
// 4.5 gives local 3.5, so loop index 1 and fraction 0.75; on a Yoyo tween that loop is reversed
// and linear becomes 0.25.
void TweenCore::goTo(double time) {
    if (killed) return;
    double previous = elapsed;
    elapsed = std::max(0.0, time);
    if (elapsed < delay) {
        // Back inside the delay (a yoyo sequence returning, a rewind): show the start value.
        if (started && elapsed < previous) {
            apply(0, 0, false, 0);
            loopsDone = 0;
            completed = false;
        }
        return;
    }
    if (!started) {
        started = true;
        // The start value is read before onStart runs and only once, so later passes over the same
        // time reuse it.
        captureStart();
        fire(onStart, "onStart");
        if (killed) return;
    }

    double local = elapsed - delay;
    int loopIndex = 0;
    double fraction = 0;
    bool finishing = false;
    int loopCount = infinite() ? -1 : std::max(loops, 1);
    if (duration <= 0) {
        loopCount = 1; // nothing to repeat: a zero-length tween completes at once
        fraction = 1;
        finishing = true;
    } else if (loopCount > 0 && local >= static_cast<double>(duration) * loopCount) {
        // Stays on the last loop at fraction 1 instead of entering a loop that does not exist. A
        // Yoyo tween with 2 loops therefore finishes on a reversed loop, back at its start value.
        loopIndex = loopCount - 1;
        fraction = 1;
        finishing = true;
    } else {
        double loopsIn = std::floor(local / duration);
        loopIndex = static_cast<int>(std::min(loopsIn, static_cast<double>(INT_MAX - 1)));
        fraction = std::clamp((local - loopsIn * duration) / duration, 0.0, 1.0);
    }

    bool reversed = loopType == LoopType::Yoyo && (loopIndex % 2 == 1);
    double linear = reversed ? 1 - fraction : fraction;
    // The two ends bypass the ease function, so the tween lands exactly on its start and end
    // values whatever rounding the curve has.
    float e = linear <= 0 ? 0.0f : linear >= 1 ? 1.0f : evaluateEase(ease, static_cast<float>(linear));
    apply(e, loopIndex, reversed, linear);
    if (killed) return;
    fire(onUpdate, "onUpdate");

    // A long step can cross several loops, and onStepComplete then runs once for each: going from
    // 1 finished loop to 4 calls it three times. Moving backwards lowers the count without a
    // callback.
    int doneNow = finishing ? loopCount : loopIndex;
    while (loopsDone < doneNow && !killed) {
        ++loopsDone;
        fire(onStepComplete, "onStepComplete");
    }
    if (doneNow < loopsDone) loopsDone = doneNow;
    if (killed) return;

    if (finishing) {
        if (!completed) {
            completed = true;
            fire(onComplete, "onComplete");
            // A nested tween is left alive, because its sequence may still play it backwards or
            // loop over it again.
            if (!killed && autoKill && !parent) kill(true);
        }
    } else {
        completed = false;
    }
}

void TweenCore::finish() {
    if (killed) return;
    if (!infinite() || duration <= 0) {
        goTo(span());
        return;
    }
    // Endless loops have no end: stop at the end value of the loop under way.
    if (!started) {
        started = true;
        captureStart();
        fire(onStart, "onStart");
        if (killed) return;
    }
    // Counts from the end of the delay; max() keeps the index at 0 when the tween is completed
    // while still waiting. Passing reversed as false gives the end value even on a returning Yoyo
    // loop.
    int loopIndex =
        duration > 0 ? static_cast<int>(std::floor(std::max(0.0, elapsed - delay) / duration)) : 0;
    apply(1, loopIndex, false, 1);
    if (killed) return;
    completed = true;
    fire(onComplete, "onComplete");
    if (!killed && autoKill && !parent) kill(true);
}

void TweenCore::rewind() {
    if (killed) return;
    if (started) {
        // A sequence is not rewound through apply(0), which can run forward to time 0 and so call
        // the callbacks placed there. Its items are reset directly instead.
        if (auto* seq = dynamic_cast<SequenceCore*>(this)) {
            seq->rewindItems();
            seq->position = 0;
            seq->currentLoop = 0;
        } else {
            apply(0, 0, false, 0);
        }
    }
    // started stays set, so a replay keeps the captured start value and does not call onStart
    // again.
    elapsed = 0;
    loopsDone = 0;
    completed = false;
}

// killed is set before anything else, so a callback that kills the tween again returns at once.
// Children go before the sequence's own onKill.
void TweenCore::kill(bool notify) {
    if (killed) return;
    killed = true;
    if (auto* seq = dynamic_cast<SequenceCore*>(this)) seq->killChildren(notify);
    if (notify && targetAlive()) fire(onKill, "onKill");
    // Dropping the callbacks frees what they captured, which may include a handle to this very
    // tween that would otherwise keep it in memory.
    onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

// --- sequences

void SequenceCore::lock() {
    if (locked) return;
    locked = true;
    // runForward() stops at the first item that starts too late, so it needs the items sorted by
    // start. Items with equal starts keep the order in which they were added.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        return a.start != b.start ? a.start < b.start : a.order < b.order;
    });
    duration = static_cast<float>(timelineEnd);
}

// Places the timeline at a fraction of its length and runs the items between the old position and
// the new one. With end 4, going from position 3.5 in loop 0 to linear 0.9 in Yoyo loop 1 first
// runs forward to 4, then back to 3.6.
void SequenceCore::apply(float e, int loopIndex, bool reversed, double linear) {
    lock();
    double end = timelineEnd;
    double progress = ease == Ease::Linear ? linear : static_cast<double>(e);
    // An ease may go outside 0 to 1, but the timeline has nothing before its start or after its
    // end.
    double pos = std::clamp(progress, 0.0, 1.0) * end;
    if (loopIndex != currentLoop) {
        if (loopIndex > currentLoop) {
            // Finish the loop that was playing before starting the next one.
            bool wasReversed = loopType == LoopType::Yoyo && currentLoop % 2 == 1;
            if (wasReversed)
                runBackward(position, 0);
            else
                runForward(position, end);
            if (killed) return;
            if (loopType == LoopType::Yoyo) {
                // A returning loop starts where the last one ended, so the items stay as they are
                // and are not rewound.
                position = reversed ? end : 0;
            } else {
                rewindItems();
                position = 0;
            }
        } else {
            // Going back to an earlier loop resets the items and then plays forward from 0 to the
            // new position.
            rewindItems();
            position = 0;
        }
        currentLoop = loopIndex;
    }
    if (pos >= position)
        runForward(position, pos);
    else
        runBackward(position, pos);
    position = pos;
}

// An item's local is -1 until it is reached; after that it is the time spent in it, or 0 for a
// callback that has run. Adding is refused once lock() has run, so the item reference stays valid
// while callbacks execute.
void SequenceCore::runForward(double, double to) {
    for (size_t i = 0; i < items.size() && !killed; ++i) {
        Item& it = items[i];
        if (to < it.start) break; // sorted by start
        if (!it.tween) {
            if (it.local < 0) {
                it.local = 0;
                fire(it.callback, "sequence callback");
            }
            continue;
        }
        double target = std::min(to - it.start, it.length);
        // A finished item already has its full length in local, so later steps do not drive it
        // again.
        if (target == it.local) continue;
        it.local = target;
        // local and length are in sequence seconds, while goTo() takes the child's own. Two
        // sequence seconds into a child with time scale 2, it is sent to 4.
        if (it.tween->targetAlive()) it.tween->goTo(target * it.tween->timeScale);
    }
}

void SequenceCore::runBackward(double, double to) {
    // Last to first, so that when two items drive the same value the earlier one writes last and
    // its value remains.
    for (size_t i = items.size(); i-- > 0 && !killed;) {
        Item& it = items[i];
        if (!it.tween) {
            if (to < it.start) it.local = -1; // passes forward again later: runs again
            continue;
        }
        if (it.local < 0) continue;
        double target = std::clamp(to - it.start, 0.0, it.length);
        if (target == it.local) continue;
        it.local = target;
        if (it.tween->targetAlive()) it.tween->goTo(target * it.tween->timeScale);
    }
}

// Also goes last to first, leaving the first item's start value in place. Setting local to -1 lets
// callbacks run again on the next pass.
void SequenceCore::rewindItems() {
    for (size_t i = items.size(); i-- > 0;) {
        Item& it = items[i];
        if (it.tween && it.local >= 0 && it.tween->targetAlive()) it.tween->rewind();
        it.local = -1;
    }
}

void SequenceCore::killChildren(bool notify) {
    for (Item& it : items)
        if (it.tween) it.tween->kill(notify);
}

} // namespace detail

// --- Tween handle

namespace {
void warn(const detail::TweenCore* core, const std::string& message) {
    if (core)
        if (Log* l = core->log()) l->warning(message);
}
} // namespace

detail::TweenCore* Tween::controllable(const char* what) const {
    detail::TweenCore* c = core_.get();
    if (!c || c->killed) return nullptr;
    if (c->parent) {
        warn(c, std::string("tween: ") + what +
                    " on a tween inside a sequence is ignored; control the sequence");
        return nullptr;
    }
    return c;
}

namespace {
detail::TweenCore* alive(const std::shared_ptr<detail::TweenCore>& core) {
    return core && !core->killed ? core.get() : nullptr;
}
// Settings that change how long a tween is cannot change once a sequence has measured it.
detail::TweenCore* timing(const std::shared_ptr<detail::TweenCore>& core, const char* what) {
    // Sequence items store a length taken from delay, loops and time scale when the child is
    // added. A later change would make that length wrong, while settings such as the ease can
    // still change.
    detail::TweenCore* c = alive(core);
    if (c && c->parent) {
        warn(c, std::string("tween: ") + what +
                    " on a tween inside a sequence is ignored; set it before adding");
        return nullptr;
    }
    return c;
}
} // namespace

Tween& Tween::setEase(Ease ease) {
    if (auto* c = alive(core_)) c->ease = ease;
    return *this;
}
Tween& Tween::setLoops(int loops, LoopType type) {
    if (auto* c = timing(core_, "setLoops")) {
        c->loops = loops == 0 ? 1 : loops;
        c->loopType = type;
    }
    return *this;
}
Tween& Tween::setDelay(float seconds) {
    if (auto* c = timing(core_, "setDelay")) c->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::setSnapping(bool snapping) {
    if (auto* c = alive(core_)) c->snapping = snapping;
    return *this;
}
Tween& Tween::setUpdate(bool unscaled) {
    if (auto* c = alive(core_)) c->unscaled = unscaled;
    return *this;
}
Tween& Tween::setRelative(bool relative) {
    if (auto* c = alive(core_)) {
        if (c->started)
            warn(c, "tween: setRelative after the tween started has no effect");
        else
            c->relative = relative;
    }
    return *this;
}
Tween& Tween::setAutoKill(bool autoKill) {
    if (auto* c = alive(core_)) c->autoKill = autoKill;
    return *this;
}
Tween& Tween::setTimeScale(float scale) {
    if (auto* c = timing(core_, "setTimeScale")) c->timeScale = std::max(0.0f, scale);
    return *this;
}
Tween& Tween::setTarget(const Object* target) {
    if (auto* c = alive(core_)) c->setTarget(target);
    return *this;
}
Tween& Tween::onStart(std::function<void()> fn) {
    if (auto* c = alive(core_)) c->onStart = std::move(fn);
    return *this;
}
Tween& Tween::onUpdate(std::function<void()> fn) {
    if (auto* c = alive(core_)) c->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::onStepComplete(std::function<void()> fn) {
    if (auto* c = alive(core_)) c->onStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::onComplete(std::function<void()> fn) {
    if (auto* c = alive(core_)) c->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::onKill(std::function<void()> fn) {
    if (auto* c = alive(core_)) c->onKill = std::move(fn);
    return *this;
}

void Tween::play() {
    if (auto* c = controllable("play")) c->paused = false;
}
void Tween::pause() {
    if (auto* c = controllable("pause")) c->paused = true;
}
void Tween::togglePause() {
    if (auto* c = controllable("togglePause")) c->paused = !c->paused;
}
void Tween::kill(bool complete) {
    auto keep = core_; // callbacks may drop the last other reference
    if (auto* c = controllable("kill")) {
        if (complete && !c->completed && c->targetAlive()) {
            bool autoKill = c->autoKill;
            // With auto-kill off, finish() leaves the tween alive, so the kill() below is the one
            // that removes it.
            c->autoKill = false;
            c->finish();
            c->autoKill = autoKill;
        }
        c->kill(c->targetAlive());
    }
}
void Tween::complete() {
    auto keep = core_;
    if (auto* c = controllable("complete"))
        if (!c->completed && c->targetAlive()) c->finish();
}
void Tween::restart() {
    auto keep = core_;
    if (auto* c = controllable("restart")) {
        c->rewind();
        c->paused = false;
    }
}
void Tween::rewind() {
    auto keep = core_;
    if (auto* c = controllable("rewind")) {
        c->rewind();
        c->paused = true;
    }
}

bool Tween::isActive() const {
    return alive(core_) != nullptr;
}
bool Tween::isPlaying() const {
    auto* c = alive(core_);
    return c && !c->paused && !c->completed;
}
bool Tween::isComplete() const {
    // Does not look at killed: a tween that completed and was then removed still reads as complete
    // through a handle that is kept.
    return core_ && core_->completed;
}
bool Tween::isNested() const {
    return core_ && core_->parent;
}
float Tween::delay() const {
    return core_ ? core_->delay : 0.0f;
}
// The delay is not included, even with includeLoops: duration 2 with 3 loops gives 6 whatever the
// delay is.
float Tween::duration(bool includeLoops) const {
    if (!core_) return 0;
    float d = core_->duration;
    if (auto* seq = dynamic_cast<const detail::SequenceCore*>(core_.get()))
        d = static_cast<float>(seq->timelineEnd);
    if (!includeLoops) return d;
    if (core_->infinite() && d > 0) return -1;
    return d * static_cast<float>(std::max(core_->loops, 1));
}
float Tween::elapsed() const {
    return core_ ? static_cast<float>(core_->elapsed) : 0.0f;
}
int Tween::completedLoops() const {
    return core_ ? core_->loopsDone : 0;
}

// --- Sequence handle

detail::SequenceCore* Sequence::building(const char* what) const {
    auto* seq = static_cast<detail::SequenceCore*>(alive(core_));
    if (!seq) return nullptr;
    // elapsed is tested as well because a sequence still waiting in its delay has not been locked
    // yet.
    if (seq->locked || seq->elapsed > 0) {
        warn(seq, std::string("sequence: ") + what + " after the sequence started is ignored");
        return nullptr;
    }
    if (seq->parent) { // its parent has already measured it
        warn(seq, std::string("sequence: ") + what + " on a sequence inside another sequence is ignored");
        return nullptr;
    }
    return seq;
}

// Checks that the tween is fresh and ties it to this sequence; the caller must then place it as an
// item. On a refusal nothing has been changed.
bool Sequence::adopt(const Tween& tween, const char* what) {
    detail::SequenceCore* seq = building(what);
    detail::TweenCore* child = tween.core_.get();
    if (!seq || !child) return false;
    std::string problem;
    // Only direct self-containment needs a test here. Longer cycles cannot form, because
    // building() refuses a sequence that already has a parent.
    if (child == seq)
        problem = "a sequence cannot contain itself";
    else if (child->killed)
        problem = "the tween was already killed";
    else if (child->parent)
        problem = "the tween is already in a sequence";
    else if (child->started || child->elapsed > 0)
        problem = "the tween has already started";
    if (!problem.empty()) {
        warn(seq, std::string("sequence: ") + what + " refused: " + problem);
        return false;
    }
    if (child->infinite()) {
        warn(seq,
             std::string("sequence: ") + what + ": a tween looping forever plays once inside a sequence");
        // Must happen before makeItem() measures the tween, or its infinite span would make the
        // whole timeline endless.
        child->loops = 1;
    }
    child->parent = seq;
    return true;
}

namespace {
detail::SequenceCore::Item makeItem(detail::SequenceCore& seq, double start,
                                    std::shared_ptr<detail::TweenCore> tween,
                                    std::function<void()> callback) {
    detail::SequenceCore::Item it;
    it.start = start;
    // Converts the child's span to sequence seconds: a span of 6 at time scale 2 takes up 3. The
    // lower limit avoids a division by zero.
    if (tween) it.length = tween->span() / std::max(tween->timeScale, 1e-6f);
    it.tween = std::move(tween);
    it.callback = std::move(callback);
    it.order = seq.nextOrder++;
    return it;
}
void place(detail::SequenceCore& seq, detail::SequenceCore::Item it) {
    seq.timelineEnd = std::max(seq.timelineEnd, it.start + it.length);
    // duration is kept current while building, because span() reads it when this sequence is
    // itself added to another.
    seq.duration = static_cast<float>(seq.timelineEnd);
    seq.items.push_back(std::move(it));
}
void shiftAll(detail::SequenceCore& seq, double by) {
    for (auto& it : seq.items)
        it.start += by;
    seq.timelineEnd += by;
    // lastStart moves along, so a later join() still lines up with the same tween.
    seq.lastStart += by;
    seq.duration = static_cast<float>(seq.timelineEnd);
}
} // namespace

Sequence& Sequence::append(const Tween& tween) {
    if (!adopt(tween, "append")) return *this;
    auto* seq = static_cast<detail::SequenceCore*>(core_.get());
    // Read before place() moves the end. After appending 2 seconds and then 1 second, lastStart is
    // 2; joining a 3 second tween starts it at 2 and extends the end to 5.
    seq->lastStart = seq->timelineEnd;
    place(*seq, makeItem(*seq, seq->timelineEnd, tween.core_, nullptr));
    return *this;
}

Sequence& Sequence::join(const Tween& tween) {
    if (!adopt(tween, "join")) return *this;
    auto* seq = static_cast<detail::SequenceCore*>(core_.get());
    place(*seq, makeItem(*seq, seq->lastStart, tween.core_, nullptr));
    return *this;
}

Sequence& Sequence::insert(float atSeconds, const Tween& tween) {
    if (!adopt(tween, "insert")) return *this;
    auto* seq = static_cast<detail::SequenceCore*>(core_.get());
    seq->lastStart = std::max(0.0f, atSeconds);
    place(*seq, makeItem(*seq, seq->lastStart, tween.core_, nullptr));
    return *this;
}

Sequence& Sequence::prepend(const Tween& tween) {
    if (!adopt(tween, "prepend")) return *this;
    auto* seq = static_cast<detail::SequenceCore*>(core_.get());
    // The length is needed for the shift, and the item is placed only afterwards so that it stays
    // at 0. Prepending 1 second to a 2 second timeline moves the old items to start at 1 and the
    // end to 3.
    auto it = makeItem(*seq, 0, tween.core_, nullptr);
    shiftAll(*seq, it.length);
    // A join() that follows runs together with the prepended tween.
    seq->lastStart = 0;
    place(*seq, std::move(it));
    return *this;
}

Sequence& Sequence::appendInterval(float seconds) {
    if (auto* seq = building("appendInterval")) {
        // An interval adds no item, only time at the end. lastStart is unchanged, so a following
        // join() still pairs with the last placed tween.
        seq->timelineEnd += std::max(0.0f, seconds);
        seq->duration = static_cast<float>(seq->timelineEnd);
    }
    return *this;
}

Sequence& Sequence::prependInterval(float seconds) {
    if (auto* seq = building("prependInterval")) shiftAll(*seq, std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
    // Leaves lastStart alone too, so callbacks do not affect where join() puts its tween.
    if (auto* seq = building("appendCallback"))
        place(*seq, makeItem(*seq, seq->timelineEnd, nullptr, std::move(fn)));
    return *this;
}

Sequence& Sequence::insertCallback(float atSeconds, std::function<void()> fn) {
    // A time past the current end extends the timeline to it, and a negative time counts as 0.
    if (auto* seq = building("insertCallback"))
        place(*seq, makeItem(*seq, std::max(0.0f, atSeconds), nullptr, std::move(fn)));
    return *this;
}

Sequence& Sequence::prependCallback(std::function<void()> fn) {
    if (auto* seq = building("prependCallback")) place(*seq, makeItem(*seq, 0, nullptr, std::move(fn)));
    return *this;
}

} // namespace engine
