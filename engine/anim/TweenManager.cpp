/*
 * Builds tweens and steps them once per frame. Each factory wraps its reads and writes in a core
 * and puts it in one of two lists: tweens_ normally, incoming_ while update is walking tweens_.
 * After the walk, compact drops dead and nested cores and merges the newcomers. The group calls
 * look through both lists and pass over killed tweens and those a sequence drives. Cores are
 * shared with the handles given out, so a core can outlive its list entry and even the manager.
 */
#include "engine/anim/TweenManager.h"

#include "engine/anim/detail/TweenCore.h"
#include "engine/base/Assert.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

// Without an engine the log is the manager's own member. The pointer into itself stays valid
// because the class cannot be copied.
TweenManager::TweenManager()
    : log_(&ownLog_) {}

TweenManager::TweenManager(Engine& engine)
    : log_(&engine.log()) {}

TweenManager::~TweenManager() {
    // Handles may outlive the manager: leave their tweens dead and unable to reach it.
    auto detach = [](const std::shared_ptr<detail::TweenCore>& core) {
        // Cleared before kill, so that nothing kill does can come back to a manager being
        // destroyed. Passing false keeps onKill from running.
        core->manager = nullptr;
        core->kill(false);
    };
    for (auto& t : tweens_)
        detach(t);
    for (auto& t : incoming_)
        detach(t);
}

TweenManager& TweenManager::of(Engine& engine) {
    auto* m = engine.findModule<TweenManager>();
    ENGINE_ASSERT(m, "no TweenManager in this engine: call engine::installAnimation(engine) at start-up");
    return *m;
}

void TweenManager::postUpdate(Engine& engine) {
    update(engine.time().deltaTime, engine.time().unscaledDeltaTime);
}

void TweenManager::update(float scaledSeconds, float unscaledSeconds) {
    // From here on add and sequence put new cores in incoming_, so a callback that creates tweens
    // cannot grow tweens_ under the loop.
    updating_ = true;
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        detail::TweenCore* t = tweens_[i].get();
        // A nested tween gets its time from its sequence; stepping it here too would move it twice
        // in a frame.
        if (t->killed || t->parent) continue;
        // Checked before the paused and completed flags, so a paused tween, or a finished one kept
        // for replay, is also killed once its target is gone.
        if (!t->targetAlive()) {
            t->kill(false); // its target is gone: no callback may reach into it
            continue;
        }
        if (t->paused || t->completed) continue;
        // With the game at half speed a frame may give 0.01 scaled and 0.02 unscaled seconds; the
        // flag picks one, and advance then multiplies it by the tween's own timeScale.
        t->advance(t->unscaled ? unscaledSeconds : scaledSeconds);
    }
    updating_ = false;
    compact();
}

void TweenManager::compact() {
    // Dropping a nested tween here does not destroy it: the sequence's item holds its own share of
    // the core.
    std::erase_if(tweens_, [](const auto& t) { return t->killed || t->parent; });
    if (!incoming_.empty()) {
        // A tween killed or nested in the same update that created it never enters tweens_. The
        // moved entries are left null, so the list must be cleared before anyone walks it again.
        for (auto& t : incoming_)
            if (!t->killed && !t->parent) tweens_.push_back(std::move(t));
        incoming_.clear();
    }
}

Tween TweenManager::add(std::shared_ptr<detail::TweenCore> core, float duration) {
    core->manager = this;
    // A negative duration such as -0.5 becomes 0, and so does NaN, because max keeps its first
    // argument when the comparison is false.
    core->duration = std::max(0.0f, duration);
    (updating_ ? incoming_ : tweens_).push_back(core);
    return Tween(std::move(core));
}

// The getter is only stored here; captureStart calls it once the delay has passed, so the start
// value is the one current at that moment.
template <class T>
Tween TweenManager::makeValue(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    auto core = std::make_shared<detail::ValueCore<T>>();
    core->get = std::move(get);
    // Adapts a setter that takes its value by copy to the const reference that ValueCore calls
    // with.
    core->set = [s = std::move(set)](const T& v) { s(v); };
    core->end = end;
    return add(std::move(core), duration);
}
// The template body lives in this file, while header templates such as to and color call it from
// elsewhere. Each type allowed by TweenValue therefore needs an instantiation here, or those calls
// fail to link.
template Tween TweenManager::makeValue<float>(std::function<float()>, std::function<void(float)>, float,
                                              float);
template Tween TweenManager::makeValue<Vec2>(std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween TweenManager::makeValue<Vec3>(std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween TweenManager::makeValue<Color>(std::function<Color()>, std::function<void(Color)>, Color,
                                              float);

// Transform tweens hold the transform by pointer: the tween checks that its target object
// is alive before every step, and the transform lives exactly as long as its object.

Tween TweenManager::move(Transform& t, Vec3 to, float duration) {
    Transform* p = &t;
    return makeValue<Vec3>([p] { return p->position(); }, [p](Vec3 v) { p->setPosition(v); }, to, duration)
        .setTarget(&t.gameObject());
}
Tween TweenManager::moveX(Transform& t, float to, float duration) {
    Transform* p = &t;
    return makeValue<float>([p] { return p->position().x; },
                            [p](float x) {
                                // The whole position is read again at each step and only x is
                                // replaced, so moveX and moveY can run together. If the object
                                // stands at (3, 7, 0) and x has reached 5, (5, 7, 0) is written.
                                Vec3 v = p->position();
                                v.x = x;
                                p->setPosition(v);
                            },
                            to, duration)
        .setTarget(&t.gameObject());
}
Tween TweenManager::moveY(Transform& t, float to, float duration) {
    Transform* p = &t;
    return makeValue<float>([p] { return p->position().y; },
                            [p](float y) {
                                Vec3 v = p->position();
                                v.y = y;
                                p->setPosition(v);
                            },
                            to, duration)
        .setTarget(&t.gameObject());
}
Tween TweenManager::localMove(Transform& t, Vec3 to, float duration) {
    Transform* p = &t;
    return makeValue<Vec3>([p] { return p->localPosition(); }, [p](Vec3 v) { p->setLocalPosition(v); }, to,
                           duration)
        .setTarget(&t.gameObject());
}
Tween TweenManager::localMoveX(Transform& t, float to, float duration) {
    Transform* p = &t;
    return makeValue<float>([p] { return p->localPosition().x; },
                            [p](float x) {
                                Vec3 v = p->localPosition();
                                v.x = x;
                                p->setLocalPosition(v);
                            },
                            to, duration)
        .setTarget(&t.gameObject());
}
Tween TweenManager::localMoveY(Transform& t, float to, float duration) {
    Transform* p = &t;
    return makeValue<float>([p] { return p->localPosition().y; },
                            [p](float y) {
                                Vec3 v = p->localPosition();
                                v.y = y;
                                p->setLocalPosition(v);
                            },
                            to, duration)
        .setTarget(&t.gameObject());
}
Tween TweenManager::scale(Transform& t, Vec3 to, float duration) {
    Transform* p = &t;
    return makeValue<Vec3>([p] { return p->localScale(); }, [p](Vec3 v) { p->setLocalScale(v); }, to,
                           duration)
        .setTarget(&t.gameObject());
}
Tween TweenManager::scale(Transform& t, float uniform, float duration) {
    Transform* p = &t;
    // x and y each run from their own start value. From a scale of (1, 2, 5) to a uniform 3, eased
    // progress 0.5 gives (2, 2.5, 5).
    return makeValue<Vec2>([p] { return p->localScale().xy(); },
                           [p](Vec2 v) {
                               p->setLocalScale({v.x, v.y, p->localScale().z});
                           },
                           Vec2{uniform, uniform}, duration)
        .setTarget(&t.gameObject());
}
Tween TweenManager::rotate(Transform& t, float degrees, float duration) {
    Transform* p = &t;
    // Degrees are interpolated as plain numbers, not by the shortest way round: from 350 to 10 the
    // halfway value is 180.
    return makeValue<float>([p] { return p->localRotation(); }, [p](float d) { p->setLocalRotation(d); },
                            degrees, duration)
        .setTarget(&t.gameObject());
}

Tween TweenManager::path(Transform& t, std::vector<Vec3> waypoints, float duration, SplineKind kind) {
    Transform* p = &t;
    // Both closures share this spline: the getter fills it and the setter reads it, so the getter
    // has to run first, as it does when captureStart reads the start value.
    auto spline = std::make_shared<Spline>(std::vector<Vec3>{}, kind);
    auto points = std::make_shared<std::vector<Vec3>>(std::move(waypoints));
    // The path is laid when the tween starts, from wherever the object is by then.
    auto core = std::make_shared<detail::ValueCore<float>>();
    core->get = [p, spline, points] {
        std::vector<Vec3> all;
        all.reserve(points->size() + 1);
        all.push_back(p->position());
        all.insert(all.end(), points->begin(), points->end());
        spline->setPoints(std::move(all));
        // The tweened value is the fraction of the path covered, from 0 here to the end value of
        // 1.
        return 0.0f;
    };
    core->set = [p, spline](const float& f) {
        // On a path of length 10, a fraction of 0.25 places the object at distance 2.5, however
        // unevenly the waypoints are spaced.
        p->setPosition(spline->evaluateAtDistance(f * spline->length()));
    };
    core->end = 1;
    // Replaces the default ease, so that speed is constant unless the caller picks another ease.
    core->ease = Ease::Linear;
    return add(std::move(core), duration).setTarget(&t.gameObject());
}

Tween TweenManager::fade(Fadeable& target, float alpha, float duration) {
    Fadeable* f = &target;
    // The cast gives null for a Fadeable that is not also an Object; the caller must then keep it
    // alive for as long as the tween runs.
    return makeValue<float>([f] { return f->alpha(); }, [f](float a) { f->setAlpha(a); }, alpha, duration)
        .setTarget(dynamic_cast<const Object*>(&target));
}

Tween TweenManager::fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float alpha,
                         float duration) {
    return makeValue<float>(std::move(getAlpha), std::move(setAlpha), alpha, duration);
}

Tween TweenManager::fadeColor(std::function<Color()> get, std::function<void(Color)> set, float alpha,
                              float duration) {
    // Reading the start alpha and rebuilding the colour at each step both need the getter, so the
    // two closures share one copy, along with any state it carries.
    auto g = std::make_shared<std::function<Color()>>(std::move(get));
    return makeValue<float>([g] { return (*g)().a; },
                            [g, s = std::move(set)](float a) {
                                Color c = (*g)();
                                c.a = a;
                                s(c);
                            },
                            alpha, duration);
}

Tween TweenManager::delayedCall(float delay, std::function<void()> fn) {
    auto core = std::make_shared<detail::CallCore>();
    core->call = std::move(fn);
    // All the waiting is in the delay and the duration is 0. Progress is therefore complete as
    // soon as the delay has passed, which is when CallCore runs the function.
    core->delay = std::max(0.0f, delay);
    core->ease = Ease::Linear;
    return add(std::move(core), 0);
}

Sequence TweenManager::sequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    // Does the work of add without setting a duration: a new sequence has no parts yet, but it
    // needs the same manager link and choice of list.
    core->manager = this;
    (updating_ ? incoming_ : tweens_).push_back(core);
    return Sequence(std::move(core));
}

namespace {
template <class Fn>
int forTargetOf(std::vector<std::shared_ptr<detail::TweenCore>>& list, const Object& target, Fn&& fn) {
    int n = 0;
    // fn may create or kill tweens: walk by index over what was there, holding each one.
    const size_t count = list.size();
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        auto t = list[i];
        // Targets are compared by address, so a tween stored under a component is not found
        // through its GameObject.
        if (t->killed || t->parent || t->target != &target) continue;
        fn(*t);
        ++n;
    }
    return n;
}
} // namespace

int TweenManager::killTweensOf(const Object& target, bool complete) {
    int n = 0;
    for (auto* list : {&tweens_, &incoming_}) {
        // Matches are collected before any is killed, because kill may run callbacks that add
        // tweens and so move the list's storage. The copies also keep each core alive through its
        // own kill.
        std::vector<std::shared_ptr<detail::TweenCore>> hit;
        for (auto& t : *list)
            if (!t->killed && !t->parent && t->target == &target) hit.push_back(t);
        for (auto& t : hit) {
            Tween(t).kill(complete);
            ++n;
        }
    }
    return n;
}

int TweenManager::killTweensOf(const Transform& t, bool complete) {
    // Transform tweens have the GameObject as their target, so this also ends any other tween
    // aimed at that object, not just its movement.
    return killTweensOf(t.gameObject(), complete);
}

int TweenManager::killAll(bool complete) {
    // One snapshot of both lists is taken before the first kill, so tweens that completion
    // callbacks create are neither killed nor counted.
    std::vector<std::shared_ptr<detail::TweenCore>> all;
    for (auto* list : {&tweens_, &incoming_})
        for (auto& t : *list)
            if (!t->killed && !t->parent) all.push_back(t);
    for (auto& t : all)
        Tween(t).kill(complete);
    return static_cast<int>(all.size());
}

int TweenManager::pauseTweensOf(const Object& target) {
    // Both lists are searched so that a tween created earlier in the running update is paused too.
    // Tweens already paused are counted as well.
    return forTargetOf(tweens_, target, [](detail::TweenCore& t) { t.paused = true; }) +
           forTargetOf(incoming_, target, [](detail::TweenCore& t) { t.paused = true; });
}

int TweenManager::playTweensOf(const Object& target) {
    return forTargetOf(tweens_, target, [](detail::TweenCore& t) { t.paused = false; }) +
           forTargetOf(incoming_, target, [](detail::TweenCore& t) { t.paused = false; });
}

bool TweenManager::isTweening(const Object& target) const {
    // A paused tween still counts as tweening; a completed one that was kept does not, although
    // activeCount includes it.
    for (auto* list : {&tweens_, &incoming_})
        for (auto& t : *list)
            if (!t->killed && !t->parent && t->target == &target && !t->completed) return true;
    return false;
}

size_t TweenManager::activeCount() const {
    size_t n = 0;
    for (auto* list : {&tweens_, &incoming_})
        for (auto& t : *list)
            if (!t->killed && !t->parent) ++n;
    return n;
}

void TweenManager::setCapacity(size_t tweens, size_t sequences) {
    tweens_.reserve(tweens + sequences);
    // incoming_ holds only what one update creates, so its reservation stops at 256: for 1000
    // tweens and 50 sequences the lists reserve 1050 and 256. It can still grow past that.
    incoming_.reserve(std::min<size_t>(tweens + sequences, 256));
}

} // namespace engine
