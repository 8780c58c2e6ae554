// An animator state machine playing an AnimatorController on its object.
//
// Each animation step (AnimationModule, postUpdate), in this order:
//   1. transitions: any-state transitions first, then the current state's, in data order; the
//      first whose conditions all hold (and whose exit time has been reached) is taken and the
//      triggers it tested are used up. One transition a frame.
//   2. time: the state's normalised time advances by dt * speed * state speed / duration;
//      curves are applied and the events whose time was passed run, each once per loop.
//   3. end: a non-looping state that reached its end goes on to its `next` state, if any,
//      with the time left over; otherwise it holds its last frame (normalised time 1).
//
// Events call the handler added with addEventHandler for their function name, else they
// are sent to the object's components and its parents' (SendMessageUpwards) with the event's
// parameter; an event nobody handles is logged once per name.
//
// Triggers stay set until a transition uses them or ResetTrigger clears them. Disabling the
// animator (or its object) and enabling it again starts over from the default state with
// default parameters, unless keepStateOnDisable is set.
#pragma once

#include "engine/anim/AnimationModule.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Fadeable.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0; // grows past 1 over the loops of a looping state
    float length = 0;         // seconds of one pass at speed 1
    bool loop = false;
    bool IsName(const std::string& n) const { return name == n; }
};

class Animator final : public AnimatedComponent {
    ENGINE_COMPONENT(Animator)
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller)
        : controller_(std::move(controller)) {
        resetToDefault();
    }
    Animator(const Animator& other);

    // Starts the controller's default state with default parameters.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // --- parameters (an unknown name or a parameter of another type is a logged warning)
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    bool GetBool(const std::string& name) const; // triggers read as set or not
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    bool hasParameter(const std::string& name) const;

    // --- states
    // Jumps to `state` at `normalizedTime` (events before that time do not run). Without a
    // time, a state that is already playing keeps its time; another starts at 0. Only layer
    // 0 exists: -1 and 0 name it.
    void Play(const std::string& state, int layer = -1, std::optional<float> normalizedTime = std::nullopt);
    bool isInState(const std::string& state) const;
    const std::string& currentStateName() const;
    float normalizedTime() const { return static_cast<float>(time_); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // Back to the default state and parameters.
    void Rebind();

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    bool unscaledTime() const { return unscaled_; }
    void setUnscaledTime(bool unscaled) { unscaled_ = unscaled; }
    bool keepStateOnDisable() const { return keepStateOnDisable_; }
    void setKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    // What "alpha" curves drive. By default the first Fadeable component of the object;
    // bind a fading group or a sprite renderer here (not copied by Instantiate: bind again).
    template <class T>
    requires(HasAlpha<T> || HasColor<T>) void bindAlpha(T& target) {
        T* p = &target;
        if constexpr (HasAlpha<T>)
            alphaSetter_ = [p](float a) { p->setAlpha(a); };
        else
            alphaSetter_ = [p](float a) {
                Color c = p->color();
                c.a = a;
                p->setColor(c);
            };
        alphaHasOwner_ = std::is_base_of_v<Component, T>;
        if constexpr (std::is_base_of_v<Component, T>)
            alphaOwner_ = p;
        else
            alphaOwner_.reset();
        alphaBound_ = true;
    }

    using EventHandler = std::function<void(const AnimatorEvent&)>;
    void addEventHandler(const std::string& function, EventHandler handler);
    void removeEventHandler(const std::string& function);
    // Called after every state change with the new state's name (the game's own bookkeeping).
    void onStateEntered(std::function<void(const std::string&)> listener) {
        stateListener_ = std::move(listener);
    }

    // Advances by `seconds` of animator time (already scaled and sped up) now, the way the
    // module does each frame: for scrubbing and tests.
    void step(float seconds);

    void animate(float scaledSeconds, float unscaledSeconds) override;

protected:
    void OnEnable() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    const AnimatorState* state() const;
    Value* parameter(const std::string& name, AnimatorParameterType type, const char* call);
    const Value* parameter(const std::string& name) const;
    void resetToDefault();
    void enter(int stateIndex, double normalizedTime, bool eventsFromStart);
    bool takeTransition();
    bool conditionsHold(const AnimatorTransition& t) const;
    void advance(double seconds, int depth);
    void runEvents(double from, double to);
    void dispatch(const AnimatorEvent& e);
    void applyCurves();
    Fadeable* fadeable();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Value> values_;
    int current_ = -1;
    double time_ = 0;          // normalised
    double eventsDoneTo_ = -1; // events up to this normalised time have run
    uint64_t generation_ = 0;  // bumps at every state change
    float speed_ = 1;
    bool unscaled_ = false;
    bool keepStateOnDisable_ = false;
    bool initialised_ = false;
    std::unordered_map<std::string, EventHandler> handlers_;
    std::set<std::string> unhandledReported_;
    std::function<void(const std::string&)> stateListener_;
    Ref<Component> fadeOwner_;
    Fadeable* fade_ = nullptr;
    std::function<void(float)> alphaSetter_;
    Ref<Component> alphaOwner_;
    bool alphaBound_ = false;
    bool alphaHasOwner_ = false;
};

} // namespace engine
