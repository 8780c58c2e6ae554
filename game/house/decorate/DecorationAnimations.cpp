/*
 * Builds five animator state machines as data. Each public function fills a fresh controller with
 * states, curves and trigger-driven transitions through the local helpers, then passes it to
 * finish, which finalizes it and hands it out as const. States and triggers are tied together by
 * plain strings, so a renamed state has to change in the state list, in the transitions and in any
 * next that points to it.
 */
#include "game/house/decorate/DecorationAnimations.h"

#include "engine/anim/Easing.h"

namespace game::decorate {

namespace {

using engine::AnimatedProperty;
using engine::AnimatorController;
using engine::AnimatorCurve;
using engine::AnimatorParameter;
using engine::AnimatorState;
using engine::AnimatorTransition;
using engine::Ease;

AnimatorParameter trigger(const char* name) {
    return AnimatorParameter{name};
}

// A non-empty next names the state that follows when this one has run its length. With next empty
// and loop false nothing leads on by itself, so only a trigger moves the animator away.
AnimatorState state(const char* name, float seconds, std::vector<AnimatorCurve> curves, const char* next = "",
                    bool loop = false) {
    AnimatorState s;
    s.name = name;
    s.duration = seconds;
    s.loop = loop;
    s.next = next;
    s.curves = std::move(curves);
    return s;
}

// Each key pairs a fraction of the state's duration with a value: the linear key {0.45f, 0.9f} in
// the 0.45 s puff falls at about 0.2 s. Changing a state's seconds therefore stretches its motion
// without touching the keys.
AnimatorCurve curve(AnimatedProperty property, std::vector<std::pair<float, float>> keys,
                    Ease ease = Ease::Linear) {
    AnimatorCurve c;
    c.property = property;
    c.keys = std::move(keys);
    c.ease = ease;
    return c;
}

AnimatorTransition on(const char* from, const char* to, const char* parameter) {
    AnimatorTransition t;
    t.from = from;
    t.to = to;
    t.conditions.push_back({parameter});
    return t;
}

// Finalizing needs the mutable pointer, so it comes before the conversion to const; after that the
// animators sharing the controller cannot alter it through this pointer.
std::shared_ptr<const AnimatorController> finish(std::shared_ptr<AnimatorController> c, engine::Log& log) {
    c->finalize(log);
    return c;
}

} // namespace

std::shared_ptr<const AnimatorController> panelController(engine::Log& log) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "houseDIY";
    c->defaultState = "hidden";
    c->parameters = {trigger("appear"), trigger("disappear")};
    const auto y = AnimatedProperty::PositionY;
    // The slides end on the value the following looped state holds, 0 for shown and -kPanelDrop
    // for hidden; change one without the other and the panel jumps when the slide ends.
    c->states = {state("hidden", 1, {curve(y, {{0, -kPanelDrop}, {1, -kPanelDrop}})}, "", true),
                 state("appear", 0.25f, {curve(y, {{0, -kPanelDrop}, {1, 0}}, Ease::OutCubic)}, "shown"),
                 state("shown", 1, {curve(y, {{0, 0}, {1, 0}})}, "", true),
                 state("disappear", 0.2f, {curve(y, {{0, 0}, {1, -kPanelDrop}}, Ease::InCubic)}, "hidden")};
    // Either slide can be reversed before it finishes. No transition leaves shown on "appear", so
    // an open panel does not start its slide over.
    c->transitions = {on("hidden", "appear", "appear"), on("disappear", "appear", "appear"),
                      on("shown", "disappear", "disappear"), on("appear", "disappear", "disappear")};
    return finish(c, log);
}

std::shared_ptr<const AnimatorController> floatButtonsController(engine::Log& log) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "furnitureFloatUI";
    c->defaultState = "out";
    c->parameters = {trigger("appear"), trigger("disappear")};
    const auto s = AnimatedProperty::Scale;
    AnimatorState appear = state("appear", 0.2f, {curve(s, {{0, 0}, {1, 1}}, Ease::OutBack)}, "finish");
    // Position 1 is the end of the pop, so a pop cut short by "disappear" does not get that far.
    // The event has to be added before the state is copied into c->states below.
    appear.events.push_back({1, "furnitureFloatUIAppearFinished", {}});
    c->states = {state("out", 1, {curve(s, {{0, 0}, {1, 0}})}, "", true), appear,
                 state("finish", 1, {curve(s, {{0, 1}, {1, 1}})}, "", true),
                 state("disappear", 0.12f, {curve(s, {{0, 1}, {1, 0}}, Ease::InQuad)}, "out")};
    // Unlike the panel, finish also accepts "appear", which replays the pop from scale 0 for
    // buttons already on show.
    c->transitions = {on("out", "appear", "appear"), on("disappear", "appear", "appear"),
                      on("finish", "appear", "appear"), on("finish", "disappear", "disappear"),
                      on("appear", "disappear", "disappear")};
    return finish(c, log);
}

std::shared_ptr<const AnimatorController> decorationButtonController(engine::Log& log) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "diyButton";
    c->defaultState = "normal";
    c->parameters = {trigger("zoom in"), trigger("zoom out")};
    const auto s = AnimatedProperty::Scale;
    // "zoom in" has no next and does not loop, so the button stays at 1.12 until "zoom out"
    // arrives.
    c->states = {state("normal", 1, {}, "", true),
                 state("zoom in", 0.15f, {curve(s, {{0, 1}, {1, 1.12f}}, Ease::OutQuad)}),
                 state("zoom out", 0.15f, {curve(s, {{0, 1.12f}, {1, 1}}, Ease::OutQuad)}, "normal")};
    c->transitions = {on("normal", "zoom in", "zoom in"), on("zoom out", "zoom in", "zoom in"),
                      on("zoom in", "zoom out", "zoom out")};
    return finish(c, log);
}

std::shared_ptr<const AnimatorController> settleController(engine::Log& log) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "settle";
    c->defaultState = "idle";
    c->parameters = {trigger("settle")};
    // Only the height: the width carries a mirrored piece's flip on its root, never here.
    c->states = {state("idle", 1, {}, "", true),
                 state("settle", 0.3f,
                       {curve(AnimatedProperty::ScaleY, {{0, 1}, {0.3f, 0.86f}, {0.65f, 1.06f}, {1, 1}},
                              Ease::OutQuad)},
                       "idle")};
    // The empty source makes this apply from whichever state is current, and allowing a transition
    // to itself lets a new "settle" restart a squash still in progress.
    AnimatorTransition any = on("", "settle", "settle");
    any.canTransitionToSelf = true;
    c->transitions = {any};
    return finish(c, log);
}

std::shared_ptr<const AnimatorController> puffController(engine::Log& log) {
    auto c = std::make_shared<AnimatorController>();
    c->name = "smoke";
    c->defaultState = "puff";
    // With no parameters or transitions, the puff plays as soon as its animator starts in the
    // default state. It stays nearly opaque for the first 45% of its time, then fades to 0 while
    // still growing.
    AnimatorState puff = state("puff", 0.45f,
                               {curve(AnimatedProperty::Scale, {{0, 0.5f}, {1, 1.9f}}, Ease::OutQuad),
                                curve(AnimatedProperty::Alpha, {{0, 1}, {0.45f, 0.9f}, {1, 0}})});
    puff.events.push_back({1, "disappear", {}});
    c->states = {puff};
    return finish(c, log);
}

} // namespace game::decorate
