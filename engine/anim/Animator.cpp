/*
 * Plays the states of a shared, read-only controller and writes their curves to the object's
 * transform and alpha. A step tries one transition, then advance moves the time, applies curves
 * and runs events, and may call itself to carry leftover time into the next state. The current
 * index, time_, eventsDoneTo_ and generation_ describe the playback and change together in enter.
 * Event handlers can change the state while advance and runEvents are still working, so both
 * compare generation_ afterwards and stop if it moved.
 */
#include "engine/anim/Animator.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A chain of zero-length states (or a cycle of them) must not spin the frame forever.
constexpr int kMaxStatesPerStep = 8;
// Events of at most this many loops run in one step; more means a far too long frame.
constexpr int kMaxLoopsPerStep = 64;
// currentStateName returns a reference, so the empty name must outlive the call.
const std::string kNoState;

const char* parameterTypeName(AnimatorParameterType t) {
    switch (t) {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "?";
}
} // namespace

// Copies settings and event handlers but not the playback, parameter values or state listener; the
// copy starts in the default state. Copied handlers keep their captures, so one that captured the
// original still refers to it.
Animator::Animator(const Animator& other)
    : AnimatedComponent(other)
    , controller_(other.controller_)
    , speed_(other.speed_)
    , unscaled_(other.unscaled_)
    , keepStateOnDisable_(other.keepStateOnDisable_)
    , handlers_(other.handlers_) {
    resetToDefault();
}

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    fade_ = nullptr;
    resetToDefault();
}

void Animator::OnEnable() {
    AnimatedComponent::OnEnable();
    // keepStateOnDisable only matters once something has been set up; an animator that was never
    // initialised is reset regardless.
    if (!initialised_ || !keepStateOnDisable_) resetToDefault();
}

void Animator::Rebind() {
    resetToDefault();
}

void Animator::resetToDefault() {
    initialised_ = true;
    values_.clear();
    current_ = -1;
    time_ = 0;
    eventsDoneTo_ = -1;
    // Bumped here as well as in enter, so an event loop in progress stops even when no default
    // state follows.
    ++generation_;
    if (!controller_) return;
    // Filled in the controller's order: values_[i] belongs to parameters[i], and the lookups rely
    // on that.
    for (const auto& p : controller_->parameters)
        values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    int first = controller_->defaultStateIndex();
    if (first >= 0) enter(first, 0, true);
}

const AnimatorState* Animator::state() const {
    if (!controller_ || current_ < 0) return nullptr;
    return &controller_->states[static_cast<size_t>(current_)];
}

const std::string& Animator::currentStateName() const {
    const AnimatorState* s = state();
    return s ? s->name : kNoState;
}

bool Animator::isInState(const std::string& name) const {
    const AnimatorState* s = state();
    return s && s->name == name;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (const AnimatorState* s = state()) {
        info.name = s->name;
        info.normalizedTime = static_cast<float>(time_);
        info.length = s->duration;
        info.loop = s->loop;
    }
    return info;
}

// --- parameters

Animator::Value* Animator::parameter(const std::string& name, AnimatorParameterType type, const char* call) {
    // Lookup for the setters: returns the slot to write, or null if the name or type does not
    // match. An object outside a scene gets the null without a warning.
    int i = controller_ ? controller_->parameterIndex(name) : -1;
    if (i < 0 || static_cast<size_t>(i) >= values_.size()) {
        if (gameObject().scene())
            log().warning("Animator on '" + gameObject().name() + "': " + call + "(\"" + name +
                          "\"): parameter does not exist");
        return nullptr;
    }
    const AnimatorParameter& p = controller_->parameters[static_cast<size_t>(i)];
    if (p.type != type) {
        if (gameObject().scene())
            log().warning("Animator on '" + gameObject().name() + "': " + call + "(\"" + name +
                          "\"): parameter is a " + parameterTypeName(p.type));
        return nullptr;
    }
    return &values_[static_cast<size_t>(i)];
}

// Lookup for the getters, with no type check and no warning. The fields of a Value are separate,
// so GetInteger on a float parameter returns that parameter's default int, not a converted float.
const Animator::Value* Animator::parameter(const std::string& name) const {
    int i = controller_ ? controller_->parameterIndex(name) : -1;
    if (i < 0 || static_cast<size_t>(i) >= values_.size()) return nullptr;
    return &values_[static_cast<size_t>(i)];
}

void Animator::SetTrigger(const std::string& name) {
    if (Value* v = parameter(name, AnimatorParameterType::Trigger, "SetTrigger")) v->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (Value* v = parameter(name, AnimatorParameterType::Trigger, "ResetTrigger")) v->b = false;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (Value* v = parameter(name, AnimatorParameterType::Bool, "SetBool")) v->b = value;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (Value* v = parameter(name, AnimatorParameterType::Int, "SetInteger")) v->i = value;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (Value* v = parameter(name, AnimatorParameterType::Float, "SetFloat")) v->f = value;
}
bool Animator::GetBool(const std::string& name) const {
    const Value* v = parameter(name);
    return v && v->b;
}
int Animator::GetInteger(const std::string& name) const {
    const Value* v = parameter(name);
    return v ? v->i : 0;
}
float Animator::GetFloat(const std::string& name) const {
    const Value* v = parameter(name);
    return v ? v->f : 0.0f;
}
bool Animator::hasParameter(const std::string& name) const {
    return controller_ && controller_->parameterIndex(name) >= 0;
}

// --- states

void Animator::Play(const std::string& name, int layer, std::optional<float> normalizedTime) {
    if (!controller_) return;
    if (layer > 0 && gameObject().scene())
        log().warning("Animator on '" + gameObject().name() + "': only layer 0 exists; playing there");
    int i = controller_->stateIndex(name);
    if (i < 0) {
        if (gameObject().scene())
            log().warning("Animator on '" + gameObject().name() + "': Play(\"" + name +
                          "\"): state does not exist");
        return;
    }
    if (!normalizedTime && i == current_) return;
    // Negative times are clamped to the start.
    double t = normalizedTime ? std::max(0.0f, *normalizedTime) : 0.0;
    // Jumping to a time skips the events before it; starting from 0 runs those at 0.
    enter(i, t, !normalizedTime || t == 0);
    // Shows the new pose at once instead of at the next step.
    applyCurves();
}

void Animator::enter(int index, double normalizedTime, bool eventsFromStart) {
    current_ = index;
    const AnimatorState& s = controller_->states[static_cast<size_t>(index)];
    // Looping states keep whole loops in time_, so 1.7 stays 1.7; a non-looping state is held at
    // 1.
    time_ = s.loop ? normalizedTime : std::min(normalizedTime, 1.0);
    // Events run when they lie strictly after this mark. -1 lets an event at 0 run, while entering
    // at 0.4 skips those up to and including 0.4.
    eventsDoneTo_ = eventsFromStart ? -1 : time_;
    ++generation_;
    if (stateListener_) {
        // Called through a copy, because the listener may replace stateListener_ while it runs.
        auto listener = stateListener_;
        listener(s.name);
    }
}

bool Animator::conditionsHold(const AnimatorTransition& t) const {
    // time_ counts loops, so an exit time of 0.8 stays reached in a looping state: at 1.3 it still
    // passes.
    if (t.exitTime && time_ < *t.exitTime) return false;
    if (t.conditions.empty() && !t.exitTime) return false; // would fire every frame
    for (const AnimatorCondition& c : t.conditions) {
        int i = controller_->parameterIndex(c.parameter);
        const Value& v = values_[static_cast<size_t>(i)];
        const AnimatorParameter& p = controller_->parameters[static_cast<size_t>(i)];
        // Int and float parameters are both compared as floats with the threshold; bools and
        // triggers use the flag.
        float number = p.type == AnimatorParameterType::Int ? static_cast<float>(v.i) : v.f;
        bool flag = v.b;
        bool ok = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            ok = flag;
            break;
        case AnimatorConditionMode::IfNot:
            ok = !flag;
            break;
        case AnimatorConditionMode::Greater:
            ok = number > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            ok = number < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            ok = number == c.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            ok = number != c.threshold;
            break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::takeTransition() {
    const AnimatorState* s = state();
    if (!s) return false;
    // One pass over the transitions, either those with an empty `from` (any state) or those
    // leaving the current state.
    auto consider = [&](bool anyState) -> bool {
        for (const AnimatorTransition& t : controller_->transitions) {
            if (t.from.empty() != anyState) continue;
            if (!anyState && t.from != s->name) continue;
            int target = controller_->stateIndex(t.to);
            // Without this, an any-state transition whose condition stays true would restart its
            // own target every frame.
            if (anyState && target == current_ && !t.canTransitionToSelf) continue;
            if (!conditionsHold(t)) continue;
            // Triggers are used up only once all conditions hold, so a transition that fails
            // leaves them set. They are cleared before enter, so a trigger set by the state
            // listener survives.
            for (const AnimatorCondition& c : t.conditions) {
                int i = controller_->parameterIndex(c.parameter);
                if (controller_->parameters[static_cast<size_t>(i)].type == AnimatorParameterType::Trigger)
                    values_[static_cast<size_t>(i)].b = false;
            }
            enter(target, 0, true);
            return true;
        }
        return false;
    };
    // The second pass runs only if the first took nothing, which limits a step to one transition.
    return consider(true) || consider(false);
}

void Animator::animate(float scaledSeconds, float unscaledSeconds) {
    step((unscaled_ ? unscaledSeconds : scaledSeconds) * speed_);
}

void Animator::step(float seconds) {
    if (!controller_ || current_ < 0) return;
    // Done before time moves, so a newly entered state receives the whole step.
    takeTransition();
    // Negative time counts as 0: a negative animator speed holds the state still and does not
    // rewind it.
    advance(std::max(0.0f, seconds), 0);
}

void Animator::advance(double seconds, int depth) {
    const AnimatorState* s = state();
    if (!s) return;
    // Remembered so that a state change made by an event can be noticed after runEvents.
    uint64_t generation = generation_;
    double rate = s->speed;
    double raw;
    // A state without length would divide by zero. It counts as finished at once, or stays where
    // it is if its speed is not positive.
    if (s->duration <= 0)
        raw = rate > 0 ? 1 : time_;
    else
        raw = time_ + seconds * rate / s->duration;
    time_ = s->loop ? raw : std::min(raw, 1.0);
    applyCurves();
    runEvents(eventsDoneTo_, time_);
    if (generation != generation_ || !isActiveAndEnabled()) return; // an event changed the state
    // The mark never moves back here, so a state with negative speed does not repeat events it has
    // already run.
    eventsDoneTo_ = std::max(eventsDoneTo_, time_);

    // The depth limit ends a chain for this step only; the next step carries on from the state it
    // reached.
    if (!s->loop && time_ >= 1 && !s->next.empty() && depth < kMaxStatesPerStep) {
        // Seconds left over after the end carry into the next state.
        double left = 0;
        // For example, duration 2, speed 1, time 0.9 and a step of 0.5 s give raw 1.15, so 0.15 *
        // 2 / 1 = 0.3 s pass to the next state. A zero-length state passes on all its time.
        if (s->duration <= 0)
            left = seconds;
        else if (rate > 0)
            left = (raw - 1) * s->duration / rate;
        enter(controller_->stateIndex(s->next), 0, true);
        advance(std::max(0.0, left), depth + 1);
    }
}

// Runs the events in the window after `from` up to and including `to`. In a looping state an event
// recurs at k + its time: from 0.9 to 2.1, an event at 0.5 runs once, at 1.5, and one at 0 runs
// twice, at 1 and 2.
void Animator::runEvents(double from, double to) {
    const AnimatorState* s = state();
    if (!s || s->events.empty() || to <= from) return;
    uint64_t generation = generation_;
    // The start mark of -1 is raised to 0; otherwise loop -1 would be visited and an event at 0.5
    // would also run at -0.5.
    long firstLoop = s->loop ? static_cast<long>(std::floor(std::max(from, 0.0))) : 0;
    long lastLoop = s->loop ? static_cast<long>(std::floor(to)) : 0;
    // After a very long step only the latest loops run: ending at 200.3 starts at loop 136.
    // Earlier events are dropped, as advance then moves its mark past them.
    firstLoop = std::max(firstLoop, lastLoop - kMaxLoopsPerStep);
    for (long k = firstLoop; k <= lastLoop; ++k) {
        for (const AnimatorEvent& e : s->events) {
            double at = static_cast<double>(k) + e.time;
            if (at <= from || at > to) continue;
            dispatch(e);
            // Leaves before touching `s` again, since the handler may have replaced the controller
            // that owns it.
            if (generation != generation_ || !isActiveAndEnabled()) return;
        }
    }
}

void Animator::addEventHandler(const std::string& function, EventHandler handler) {
    // A second handler for the same name replaces the first.
    handlers_[function] = std::move(handler);
}

void Animator::removeEventHandler(const std::string& function) {
    handlers_.erase(function);
}

// A handler added by name takes precedence over the message to components. One that throws is
// logged and counts as a receiver, so the remaining events still run.
void Animator::dispatch(const AnimatorEvent& e) {
    try {
        if (auto it = handlers_.find(e.function); it != handlers_.end()) {
            auto handler = it->second; // may remove itself
            handler(e);
            return;
        }
        if (gameObject().SendMessageUpwards(e.function, e.parameter)) return;
    } catch (const std::exception& ex) {
        log().exception("Animator on '" + gameObject().name() + "': event '" + e.function +
                        "': " + ex.what());
        return;
    }
    if (unhandledReported_.insert(e.function).second)
        log().warning("Animator on '" + gameObject().name() + "': animation event '" + e.function +
                      "' of state '" + currentStateName() + "' has no receiver");
}

Fadeable* Animator::fadeable() {
    // The raw pointer cannot tell when its component dies, so it is trusted only while fadeOwner_
    // is alive. A failed search is not remembered, so a Fadeable added later is found.
    if (fade_ && fadeOwner_) return fade_;
    fade_ = nullptr;
    for (auto& c : gameObject().components())
        if (auto* f = dynamic_cast<Fadeable*>(c.get())) {
            fade_ = f;
            fadeOwner_ = c.get();
            break;
        }
    return fade_;
}

void Animator::applyCurves() {
    const AnimatorState* s = state();
    if (!s || s->curves.empty()) return;
    // A looping state uses the fraction of its time: 2.25 samples at 0.25.
    float t = static_cast<float>(s->loop ? time_ - std::floor(time_) : std::min(time_, 1.0));
    if (s->loop && time_ > 0 && t == 0) t = 1; // exactly at a loop's end shows the end
    Transform& tr = transform();
    for (const AnimatorCurve& c : s->curves) {
        float v = c.evaluate(t);
        switch (c.property) {
        case AnimatedProperty::PositionX: {
            // Reads the whole vector and changes one axis, so values set by other curves or by
            // game code stay.
            Vec3 p = tr.localPosition();
            p.x = v;
            tr.setLocalPosition(p);
            break;
        }
        case AnimatedProperty::PositionY: {
            Vec3 p = tr.localPosition();
            p.y = v;
            tr.setLocalPosition(p);
            break;
        }
        case AnimatedProperty::Scale:
            tr.setLocalScale({v, v, tr.localScale().z});
            break;
        case AnimatedProperty::ScaleX: {
            Vec3 sc = tr.localScale();
            sc.x = v;
            tr.setLocalScale(sc);
            break;
        }
        case AnimatedProperty::ScaleY: {
            Vec3 sc = tr.localScale();
            sc.y = v;
            tr.setLocalScale(sc);
            break;
        }
        case AnimatedProperty::Rotation:
            tr.setLocalRotation(v);
            break;
        case AnimatedProperty::Alpha:
            // An empty alphaOwner_ can mean a dead component or a target that never was one;
            // alphaHasOwner_ tells them apart. A target that is no component is not checked, so it
            // must outlive the binding.
            if (alphaBound_ && alphaHasOwner_ && !alphaOwner_) {
                // The bound component died: its binding goes with it.
                alphaBound_ = false;
                alphaSetter_ = nullptr;
            }
            if (alphaBound_) {
                // An explicit binding wins; the object's first Fadeable is used only without one,
                // including after the bound component died.
                alphaSetter_(v);
            } else if (Fadeable* f = fadeable()) {
                f->setAlpha(v);
            }
            break;
        }
    }
}

} // namespace engine
