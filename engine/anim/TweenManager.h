// Creates and runs every tween. An EngineModule: it advances all tweens in postUpdate (after
// Update and coroutines, before LateUpdate), scaled tweens by the frame's delta time and
// unscaled ones by the real frame time. Callbacks run there, on the main loop; creating or
// killing tweens from a callback is safe (tweens created while tweens run take their first
// step on the next frame).
//
// Components reach it through the engine:
//   auto& tweens = TweenManager::of(engine());
//   tweens.fade(*group, 1, 0.5f).setUpdate(true);
//
// Transform tweens target the transform's GameObject and fades target the faded component:
// they die quietly (no callbacks) when it is destroyed. A value tween through functions has
// no target until setTarget is called; give it one whenever its functions touch an object.
// A standalone manager (no engine) serves tools and benchmarks through update().
#pragma once

#include "engine/anim/Fadeable.h"
#include "engine/anim/Spline.h"
#include "engine/anim/Tween.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class Engine;
class Object;
class Transform;

template <class T>
concept TweenValue =
    std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Color>;

class TweenManager final : public EngineModule {
public:
    TweenManager(); // standalone, with a log of its own
    explicit TweenManager(Engine& engine);
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager added to `engine` (asserts that there is one: see installAnimation).
    static TweenManager& of(Engine& engine);

    const char* moduleName() const override { return "tweens"; }
    void postUpdate(Engine& engine) override;
    // Advances every playing tween; what postUpdate does with the engine's frame times.
    void update(float scaledSeconds, float unscaledSeconds);

    // --- transform tweens (world or local position, scale, z rotation in degrees)
    Tween move(Transform& t, Vec3 to, float duration);
    Tween moveX(Transform& t, float to, float duration);
    Tween moveY(Transform& t, float to, float duration);
    Tween localMove(Transform& t, Vec3 to, float duration);
    Tween localMoveX(Transform& t, float to, float duration);
    Tween localMoveY(Transform& t, float to, float duration);
    Tween scale(Transform& t, Vec3 to, float duration);
    Tween scale(Transform& t, float uniform, float duration); // x and y; z is kept
    Tween rotate(Transform& t, float degrees, float duration);
    // Moves along a path that starts where the object is when the tween starts and goes
    // through `waypoints` (world positions), at constant speed (easing applies to distance).
    Tween path(Transform& t, std::vector<Vec3> waypoints, float duration,
               SplineKind kind = SplineKind::Linear);

    // --- fades
    Tween fade(Fadeable& target, float alpha, float duration);
    Tween fade(std::function<float()> getAlpha, std::function<void(float)> setAlpha, float alpha,
               float duration);
    // Fades the alpha of a colour property, keeping its red, green and blue as they are then.
    Tween fadeColor(std::function<Color()> get, std::function<void(Color)> set, float alpha, float duration);
    // Fades anything with alpha()/setAlpha() (a fading group) or color()/setColor() (a sprite
    // renderer, an interface image); a component becomes the fade's target.
    template <class T>
    requires((HasAlpha<T> || HasColor<T>)&&!std::derived_from<T, Fadeable>) Tween
        fade(T& target, float alpha, float duration) {
        T* p = &target;
        Tween t;
        if constexpr (HasAlpha<T>)
            t = fade([p] { return static_cast<float>(p->alpha()); }, [p](float a) { p->setAlpha(a); }, alpha,
                     duration);
        else
            t = fadeColor([p] { return static_cast<Color>(p->color()); }, [p](Color c) { p->setColor(c); },
                          alpha, duration);
        if constexpr (std::is_base_of_v<Object, T>) t.setTarget(p);
        return t;
    }
    // Tweens the whole colour of anything with color()/setColor().
    template <HasColor T> Tween color(T& target, Color end, float duration) {
        T* p = &target;
        Tween t = makeValue<Color>([p] { return static_cast<Color>(p->color()); },
                                   [p](Color c) { p->setColor(c); }, end, duration);
        if constexpr (std::is_base_of_v<Object, T>) t.setTarget(p);
        return t;
    }

    // --- values through a getter and a setter
    template <TweenValue T>
    Tween to(std::function<T()> get, std::function<void(T)> set, std::type_identity_t<T> end,
             float duration) {
        return makeValue<T>(std::move(get), std::move(set), end, duration);
    }
    // Calls `fn` after `delay` seconds (a tween: setUpdate(true) for real time, kill to cancel).
    Tween delayedCall(float delay, std::function<void()> fn);
    Sequence sequence();

    // --- tweens as a group (nested tweens are driven by their sequence and not counted)
    // Kills the tweens whose target is `target`; returns how many.
    int killTweensOf(const Object& target, bool complete = false);
    int killTweensOf(const Transform& t, bool complete = false);
    int killAll(bool complete = false);
    int pauseTweensOf(const Object& target);
    int playTweensOf(const Object& target);
    bool isTweening(const Object& target) const;
    size_t activeCount() const;

    // Reserves room for this many tweens and sequences, so a scene that starts thousands at
    // once does not grow the lists frame by frame.
    void setCapacity(size_t tweens, size_t sequences);

    Log& log() { return *log_; }

private:
    friend class Tween;
    friend class Sequence;
    template <class T>
    Tween makeValue(std::function<T()> get, std::function<void(T)> set, T end, float duration);
    Tween add(std::shared_ptr<detail::TweenCore> core, float duration);
    void compact();

    Log ownLog_;
    Log* log_;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    std::vector<std::shared_ptr<detail::TweenCore>> incoming_; // created while updating
    bool updating_ = false;
};

} // namespace engine
