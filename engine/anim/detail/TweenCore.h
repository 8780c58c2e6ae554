// The state behind a Tween handle. Internal to engine/anim: game code uses Tween and
// TweenManager only.
#pragma once

#include "engine/anim/Tween.h"
#include "engine/base/Math.h"
#include "engine/core/Ref.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Component;
class Log;
} // namespace engine

namespace engine::detail {

struct TweenCore {
    virtual ~TweenCore() = default;

    // settings
    float duration = 0;
    float delay = 0;
    int loops = 1; // < 0: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool snapping = false;
    bool unscaled = false;
    bool relative = false;
    bool autoKill = true;
    float timeScale = 1;

    // target: the tween dies with it
    std::shared_ptr<Life> targetLife;
    const Object* target = nullptr;
    const GameObject* targetObject = nullptr;   // set when the target is a GameObject
    const Component* targetComponent = nullptr; // set when the target is a Component

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // state
    TweenManager* manager = nullptr; // null once the manager is gone
    SequenceCore* parent = nullptr;  // the sequence driving this tween
    bool killed = false;
    bool paused = false;
    bool started = false; // the delay has passed and the start value was read
    bool completed = false;
    double elapsed = 0; // delay included
    int loopsDone = 0;

    void setTarget(const Object* object);
    bool targetAlive() const;
    bool infinite() const { return loops < 0; }
    // Delay plus every loop; infinity for endless loops.
    double span() const;

    // Moves the timeline to `time` (delay included) and applies the value there, running
    // callbacks for what was passed. Time may go backwards (yoyo sequences, rewind).
    void goTo(double time);
    void advance(float seconds) { goTo(elapsed + static_cast<double>(seconds) * timeScale); }
    // Jumps to the end, applies the end value and completes.
    void finish();
    // Back to the start value, not playing the delay again until advanced.
    void rewind();
    // Marks the tween dead; runs onKill when `notify`.
    void kill(bool notify);

    Log* log() const;
    void fire(const std::function<void()>& fn, const char* what);

    // --- what a kind of tween does
    // Reads the start value (once, when the delay has passed).
    virtual void captureStart() {}
    // Applies eased progress `e` of loop `loopIndex` (0-based). `e` is exactly 0 or 1 at the
    // ends. `reversed` is true while a yoyo loop plays backwards. `linear` is the uneased
    // progress in double precision (sequences place their parts by it).
    virtual void apply(float e, int loopIndex, bool reversed, double linear) = 0;
    virtual bool isSequence() const { return false; }
};

// Interpolation and snapping of the value types tweens support.
inline float lerpValue(float a, float b, float t) {
    return t == 1 ? b : a + (b - a) * t;
}
inline Vec2 lerpValue(Vec2 a, Vec2 b, float t) {
    return t == 1 ? b : a + (b - a) * t;
}
inline Vec3 lerpValue(Vec3 a, Vec3 b, float t) {
    return t == 1 ? b : a + (b - a) * t;
}
inline Color lerpValue(const Color& a, const Color& b, float t) {
    return t == 1 ? b : Color::lerp(a, b, t);
}
inline float snapValue(float v) {
    return std::round(v);
}
inline Vec2 snapValue(Vec2 v) {
    return {std::round(v.x), std::round(v.y)};
}
inline Vec3 snapValue(Vec3 v) {
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}
inline Color snapValue(const Color& c) {
    return c;
} // colours have no whole-number form
inline float addValue(float a, float b) {
    return a + b;
}
inline Vec2 addValue(Vec2 a, Vec2 b) {
    return a + b;
}
inline Vec3 addValue(Vec3 a, Vec3 b) {
    return a + b;
}
inline Color addValue(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline float subValue(float a, float b) {
    return a - b;
}
inline Vec2 subValue(Vec2 a, Vec2 b) {
    return a - b;
}
inline Vec3 subValue(Vec3 a, Vec3 b) {
    return a - b;
}
inline Color subValue(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline float scaleValue(float a, float s) {
    return a * s;
}
inline Vec2 scaleValue(Vec2 a, float s) {
    return a * s;
}
inline Vec3 scaleValue(Vec3 a, float s) {
    return a * s;
}
inline Color scaleValue(const Color& a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

template <class T> struct ValueCore final : TweenCore {
    std::function<T()> get;
    std::function<void(const T&)> set;
    T start{}, end{};

    void captureStart() override {
        start = get();
        if (relative) end = addValue(start, end);
    }
    void apply(float e, int loopIndex, bool, double) override {
        T v = lerpValue(start, end, e);
        if (loopType == LoopType::Incremental && loopIndex > 0)
            v = addValue(v, scaleValue(subValue(end, start), static_cast<float>(loopIndex)));
        if (snapping) v = snapValue(v);
        set(v);
    }
};

// A callback on the timeline at one point (delayedCall, sequence callbacks).
struct CallCore final : TweenCore {
    std::function<void()> call;
    void apply(float e, int, bool reversed, double) override {
        if (e >= 1 && !reversed && call) fire(call, "callback");
    }
};

struct SequenceCore final : TweenCore {
    struct Item {
        double start = 0;
        std::shared_ptr<TweenCore> tween; // null for a callback
        std::function<void()> callback;
        double length = 0; // the tween's span, 0 for callbacks
        double local = -1; // last local time applied this loop, -1 none
        size_t order = 0;  // insertion order, ties of equal start
    };
    std::vector<Item> items;
    double timelineEnd = 0;
    double lastStart = 0; // start of the last appended or inserted tween (for join)
    bool locked = false;  // started: no more additions
    int currentLoop = 0;
    double position = 0; // timeline position applied last
    size_t nextOrder = 0;

    SequenceCore() { ease = Ease::Linear; }
    bool isSequence() const override { return true; }
    void lock();
    void captureStart() override { lock(); }
    void apply(float e, int loopIndex, bool reversed, double linear) override;
    void runForward(double from, double to);
    void runBackward(double from, double to);
    void rewindItems();
    void killChildren(bool notify);
};

} // namespace engine::detail
