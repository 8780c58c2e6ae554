// Small animations for the screens before the house, built in code: a controller with an idle
// state and one state per trigger, entered from any state, and the curves they move along.
//
//   Moves moves;
//   moves.idle().on("in", 0.6f, {slideX(1150, 0)}).on("move", 0.6f, {slideX(0, -1150)});
//   card->company = moves.attach(*cardObject, log);   // SetTrigger("in") slides it in
#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game::story_scene {

// Leaves `loop` at the engine's default; on() sets it afterwards for its own states.
inline engine::AnimatorState state(const std::string& name, float seconds,
                                   std::vector<engine::AnimatorCurve> curves,
                                   std::vector<engine::AnimatorEvent> events = {}) {
    engine::AnimatorState st;
    st.name = name;
    st.duration = seconds;
    st.curves = std::move(curves);
    st.events = std::move(events);
    return st;
}

inline engine::AnimatorEvent event(float time, const std::string& function) {
    engine::AnimatorEvent e;
    e.time = time;
    e.function = function;
    return e;
}

// The curves built below use keys from 0 to 1 and hold no seconds; the length comes from the
// `seconds` of the state they are put in.
inline engine::AnimatorCurve curve(engine::AnimatedProperty property,
                                   std::vector<std::pair<float, float>> keys, engine::Ease ease) {
    engine::AnimatorCurve c;
    c.property = property;
    c.keys = std::move(keys);
    c.ease = ease;
    return c;
}

// Both ends are explicit positions, so a move should start where the one before it ended:
// slideX(1150, 0) is followed by slideX(0, -1150), otherwise the object jumps.
inline engine::AnimatorCurve slideX(float from, float to) {
    return curve(engine::AnimatedProperty::PositionX, {{0, from}, {1, to}}, engine::Ease::OutCubic);
}

// Starts and ends at `baseY`, which should therefore be the object's resting height. With 100 it
// rises to 160 at key 0.4 and is back at 100 at key 1.
inline engine::AnimatorCurve hop(float baseY) {
    return curve(engine::AnimatedProperty::PositionY, {{0, baseY}, {0.4f, baseY + 60}, {1, baseY}},
                 engine::Ease::OutQuad);
}

inline engine::AnimatorCurve fadeTo(float from, float to) {
    return curve(engine::AnimatedProperty::Alpha, {{0, from}, {1, to}}, engine::Ease::Linear);
}

// Collects states, parameters and transitions in one controller, then hands that controller to an
// Animator. Call idle() once and on() for each trigger before attach(), which finalizes what has
// been gathered so far.
struct Moves {
    std::shared_ptr<engine::AnimatorController> controller = std::make_shared<engine::AnimatorController>();

    Moves& idle(std::vector<engine::AnimatorCurve> curves = {},
                std::vector<engine::AnimatorEvent> events = {}, float seconds = 1) {
        controller->states.push_back(state("idle", seconds, std::move(curves), std::move(events)));
        return *this;
    }
    // The trigger's name serves as parameter, state and transition target, so use each name once:
    // a second call appends another set and replaces nothing. No transition back to "idle" is
    // added here; leaving the state takes another trigger's transition.
    Moves& on(const std::string& trigger, float seconds, std::vector<engine::AnimatorCurve> curves,
              std::vector<engine::AnimatorEvent> events = {}, bool loop = false) {
        engine::AnimatorParameter p;
        p.name = trigger;
        controller->parameters.push_back(p);
        engine::AnimatorState st = state(trigger, seconds, std::move(curves), std::move(events));
        st.loop = loop;
        controller->states.push_back(std::move(st));
        engine::AnimatorTransition t;
        t.to = trigger;
        engine::AnimatorCondition c;
        c.parameter = trigger;
        t.conditions.push_back(c);
        controller->transitions.push_back(t);
        return *this;
    }
    // "idle" is named as the starting state whether or not it was added, so the chain must include
    // idle().
    engine::Animator* attach(engine::GameObject& o, engine::Log& log) {
        controller->defaultState = "idle";
        controller->finalize(log);
        return o.addComponent<engine::Animator>(controller);
    }
};

} // namespace game::story_scene
