/*
 * Builds animator controllers from JSON and answers the name lookups made on them. loadAll parses
 * the text and hands each controller object to fromJson, which fills the public lists through the
 * Reader helpers and then runs finalize. finalize puts events and keys in time order, maps names
 * to indices and removes references to names that don't exist. The index lookups rest on those
 * maps, so they find nothing before finalize has run, and go stale if states or parameters are
 * added, renamed or moved afterwards.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

// Holds the first value before the first key and the last value after the last one; in between it
// blends the two keys around t. With Linear ease and keys (0, 10) and (0.5, 20), t = 0.25 gives u
// = 0.5 and the result 15. The keys must be in time order, which finalize sees to.
float AnimatorCurve::evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().first) return keys.front().second;
    if (t >= keys.back().first) return keys.back().second;
    // Finds the first key strictly later than t. The two returns above leave t between the first
    // and last key times, so there is a key on both sides. Of keys sharing one time the last
    // counts from that time on, which allows a jump: with (0.5, 1), (0.5, 3), (1, 4), t = 0.5
    // starts from 3.
    auto it =
        std::upper_bound(keys.begin(), keys.end(), t, [](float v, const auto& k) { return v < k.first; });
    const auto& b = *it;
    const auto& a = *(it - 1);
    float span = b.first - a.first;
    float u = span > 0 ? (t - a.first) / span : 1;
    // Back and Elastic eases leave 0..1, so the result may pass beyond both key values.
    return a.second + (b.second - a.second) * evaluateEase(ease, u);
}

// The match is exact, including case, unlike parseEase: "scaleX" is found, "ScaleX" is not.
std::optional<AnimatedProperty> parseAnimatedProperty(std::string_view name) {
    static const std::pair<const char*, AnimatedProperty> names[] = {
        {"positionX", AnimatedProperty::PositionX}, {"positionY", AnimatedProperty::PositionY},
        {"scale", AnimatedProperty::Scale},         {"scaleX", AnimatedProperty::ScaleX},
        {"scaleY", AnimatedProperty::ScaleY},       {"rotation", AnimatedProperty::Rotation},
        {"alpha", AnimatedProperty::Alpha},
    };
    for (auto& [n, p] : names)
        if (name == n) return p;
    return std::nullopt;
}

// The order matters: both lookups must be complete before `next`, the transitions and the default
// state are checked against them. Clearing the lookups first lets it run again after the lists
// have changed.
void AnimatorController::finalize(Log& log) {
    auto where = [&] { return "animator controller '" + name + "': "; };
    stateLookup_.clear();
    parameterLookup_.clear();
    for (size_t i = 0; i < states.size(); ++i) {
        AnimatorState& s = states[i];
        // emplace doesn't replace an existing entry, so the name keeps the index of the first
        // state. The duplicate stays in `states`, since removing it would shift the indices, but
        // no name leads to it.
        if (!stateLookup_.emplace(s.name, static_cast<int>(i)).second)
            log.error(where() + "state '" + s.name + "' is defined twice; the first one is used");
        // Written as a negated test so that NaN is caught too; `duration < 0` would let it
        // through.
        if (!(s.duration >= 0)) {
            log.error(where() + "state '" + s.name + "' has a negative duration; using 0");
            s.duration = 0;
        }
        // Stable, so events at the same time keep the order they were listed in.
        std::stable_sort(s.events.begin(), s.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
        // evaluate searches the keys by halving and needs them sorted. A stable sort also keeps
        // keys of equal time as written, which decides the direction of a jump.
        for (auto& c : s.curves)
            std::stable_sort(c.keys.begin(), c.keys.end(),
                             [](auto& a, auto& b) { return a.first < b.first; });
    }
    for (size_t i = 0; i < parameters.size(); ++i)
        if (!parameterLookup_.emplace(parameters[i].name, static_cast<int>(i)).second)
            log.error(where() + "parameter '" + parameters[i].name +
                      "' is defined twice; the first one is used");
    // A separate loop, because `next` may name a state that comes later in the list.
    for (AnimatorState& s : states)
        if (!s.next.empty() && stateIndex(s.next) < 0) {
            log.error(where() + "state '" + s.name + "' goes on to unknown state '" + s.next +
                      "'; it stays instead");
            s.next.clear();
        }
    // One unknown name drops the whole transition. Dropping just the condition would leave a
    // transition that fires more easily than the data asked for.
    std::erase_if(transitions, [&](const AnimatorTransition& t) {
        std::string problem;
        if (stateIndex(t.to) < 0)
            problem = "goes to unknown state '" + t.to + "'";
        else if (!t.from.empty() && stateIndex(t.from) < 0)
            problem = "starts from unknown state '" + t.from + "'";
        // Only the first problem found is reported for a transition.
        for (auto& c : t.conditions)
            if (problem.empty() && parameterIndex(c.parameter) < 0)
                problem = "tests unknown parameter '" + c.parameter + "'";
        if (problem.empty()) return false;
        log.error(where() + "a transition " + problem + "; it is left out");
        return true;
    });
    // An empty name makes defaultStateIndex choose state 0.
    if (!defaultState.empty() && stateIndex(defaultState) < 0) {
        log.error(where() + "default state '" + defaultState + "' is unknown; the first state is used");
        defaultState.clear();
    }
}

// The map is keyed by std::string and has no lookup by view, hence the temporary string.
int AnimatorController::stateIndex(std::string_view state) const {
    auto it = stateLookup_.find(std::string(state));
    return it == stateLookup_.end() ? -1 : it->second;
}

int AnimatorController::parameterIndex(std::string_view n) const {
    auto it = parameterLookup_.find(std::string(n));
    return it == parameterLookup_.end() ? -1 : it->second;
}

// Gives -1 only when there are no states. A default name that can't be resolved, for instance
// because it was set after finalize, still gives state 0.
int AnimatorController::defaultStateIndex() const {
    if (states.empty()) return -1;
    int i = defaultState.empty() ? 0 : stateIndex(defaultState);
    return i < 0 ? 0 : i;
}

// The pointer leads into `states`, so it must not be kept across changes to that vector.
const AnimatorState* AnimatorController::findState(std::string_view state) const {
    int i = stateIndex(state);
    return i < 0 ? nullptr : &states[static_cast<size_t>(i)];
}

// --- JSON

namespace {

// Reads optional fields of a JSON object. A missing key quietly gives the fallback; a value of the
// wrong type is logged, with `context` in front, and gives the fallback too. Each reader tests
// contains() first because operator[] on a const json must not be used with a missing key.
struct Reader {
    Log& log;
    std::string context;

    void bad(const std::string& what) const { log.error(context + what); }

    std::string text(const json& j, const char* key, const std::string& fallback = {}) const {
        if (!j.contains(key)) return fallback;
        if (!j[key].is_string()) {
            bad(std::string("'") + key + "' should be text");
            return fallback;
        }
        return j[key].get<std::string>();
    }
    float number(const json& j, const char* key, float fallback) const {
        if (!j.contains(key)) return fallback;
        if (!j[key].is_number()) {
            bad(std::string("'") + key + "' should be a number; using " + std::to_string(fallback));
            return fallback;
        }
        return j[key].get<float>();
    }
    bool flag(const json& j, const char* key, bool fallback) const {
        if (!j.contains(key)) return fallback;
        if (!j[key].is_boolean()) {
            bad(std::string("'") + key + "' should be true or false");
            return fallback;
        }
        return j[key].get<bool>();
    }
    // Null stands for both a missing key and a wrong type, so callers just skip their loop. The
    // pointer is into `j` and lives no longer than it.
    const json* list(const json& j, const char* key) const {
        if (!j.contains(key)) return nullptr;
        if (!j[key].is_array()) {
            bad(std::string("'") + key + "' should be a list");
            return nullptr;
        }
        return &j[key];
    }
};

std::optional<AnimatorParameterType> parameterType(const std::string& s) {
    if (s == "float") return AnimatorParameterType::Float;
    if (s == "int") return AnimatorParameterType::Int;
    if (s == "bool") return AnimatorParameterType::Bool;
    if (s == "trigger") return AnimatorParameterType::Trigger;
    return std::nullopt;
}

// No value for an unknown word, which makes readTransition give up the whole transition.
std::optional<AnimatorConditionMode> conditionMode(const std::string& s) {
    if (s == "if") return AnimatorConditionMode::If;
    if (s == "ifNot") return AnimatorConditionMode::IfNot;
    if (s == "greater") return AnimatorConditionMode::Greater;
    if (s == "less") return AnimatorConditionMode::Less;
    if (s == "equals") return AnimatorConditionMode::Equals;
    if (s == "notEqual") return AnimatorConditionMode::NotEqual;
    return std::nullopt;
}

// Tries "string", "int" and "float" in that order and takes the first with a fitting type. {"int":
// 2.5} doesn't count as an integer, so it falls through to "float" or ends empty, without a log
// line. The any holds exactly std::string, int or float, and std::any_cast must ask for that same
// type.
std::any eventParameter(const json& e) {
    if (e.contains("string") && e["string"].is_string()) return e["string"].get<std::string>();
    if (e.contains("int") && e["int"].is_number_integer()) return e["int"].get<int>();
    if (e.contains("float") && e["float"].is_number()) return e["float"].get<float>();
    return {};
}

// Bad events, curves and keys are left out one by one while the state itself is kept; only a
// missing name costs the whole state.
void readState(const json& js, AnimatorController& c, Reader& r) {
    if (!js.is_object() || !js.contains("name") || !js["name"].is_string()) {
        r.bad("a state without a name is left out");
        return;
    }
    AnimatorState s;
    s.name = js["name"].get<std::string>();
    // A second reader with a longer prefix, so that messages name the controller and the state.
    Reader sr{r.log, r.context + "state '" + s.name + "': "};
    // A negative duration passes here and is set to 0 by finalize.
    s.duration = sr.number(js, "duration", 1);
    s.loop = sr.flag(js, "loop", false);
    s.speed = sr.number(js, "speed", 1);
    s.next = sr.text(js, "next");
    if (const json* events = sr.list(js, "events"))
        for (const json& je : *events) {
            if (!je.is_object() || !je.contains("function") || !je["function"].is_string()) {
                sr.bad("an event without a function name is left out");
                continue;
            }
            AnimatorEvent e;
            e.function = je["function"].get<std::string>();
            // Times outside the state are pulled to its ends: 1.5 becomes 1.
            e.time = std::clamp(sr.number(je, "time", 0), 0.0f, 1.0f);
            e.parameter = eventParameter(je);
            s.events.push_back(std::move(e));
        }
    if (const json* curves = sr.list(js, "curves"))
        for (const json& jc : *curves) {
            // A missing "property" reads as empty text, which matches no name and so ends in the
            // same message as an unknown one.
            auto property = jc.is_object() ? parseAnimatedProperty(sr.text(jc, "property")) : std::nullopt;
            if (!property) {
                sr.bad("a curve of an unknown property is left out");
                continue;
            }
            AnimatorCurve curve;
            curve.property = *property;
            if (auto ease = parseEase(sr.text(jc, "ease", "Linear")))
                curve.ease = *ease;
            else
                sr.bad("unknown ease '" + sr.text(jc, "ease") + "'; using Linear");
            if (const json* keys = sr.list(jc, "keys"))
                for (const json& k : *keys) {
                    if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number())
                        curve.keys.emplace_back(k[0].get<float>(), k[1].get<float>());
                    else
                        sr.bad("a curve key should be [time, value]; it is left out");
                }
            // evaluate returns 0 for a curve without keys, so keeping one would mean a constant 0
            // instead of no animation.
            if (!curve.keys.empty()) s.curves.push_back(std::move(curve));
        }
    c.states.push_back(std::move(s));
}

// The transition is built in a local and added only at the end, so a return from the condition
// loop drops it whole. State and parameter names aren't checked here but in finalize, when all of
// them are known.
void readTransition(const json& jt, AnimatorController& c, Reader& r) {
    if (!jt.is_object() || !jt.contains("to") || !jt["to"].is_string()) {
        r.bad("a transition without a target state is left out");
        return;
    }
    AnimatorTransition t;
    t.to = jt["to"].get<std::string>();
    t.from = r.text(jt, "from");
    // Both spellings become the empty name that stands for any state, so a state really called
    // "any" can't be given as a source.
    if (t.from == "any" || t.from == "Any State") t.from.clear();
    // Without the key exitTime stays unset, which differs from 0. A value of the wrong type is
    // logged and becomes 1, the state's end.
    if (jt.contains("exitTime")) t.exitTime = r.number(jt, "exitTime", 1);
    t.canTransitionToSelf = r.flag(jt, "canTransitionToSelf", false);
    if (const json* conds = r.list(jt, "conditions"))
        for (const json& jc : *conds) {
            if (!jc.is_object() || !jc.contains("parameter") || !jc["parameter"].is_string()) {
                r.bad("a condition without a parameter: the transition to '" + t.to + "' is left out");
                return;
            }
            AnimatorCondition cond;
            cond.parameter = jc["parameter"].get<std::string>();
            std::string mode = r.text(jc, "mode", "if");
            auto m = conditionMode(mode);
            if (!m) {
                r.bad("unknown condition mode '" + mode + "': the transition to '" + t.to + "' is left out");
                return;
            }
            cond.mode = *m;
            cond.threshold = r.number(jc, "threshold", 0);
            t.conditions.push_back(std::move(cond));
        }
    c.transitions.push_back(std::move(t));
}

} // namespace

// Returns null only when `j` is not an object; a controller with no usable entries still comes
// back, with log lines.
std::shared_ptr<AnimatorController> AnimatorController::fromJson(const json& j, Log& log) {
    if (!j.is_object()) {
        log.error("animator controller: expected an object");
        return nullptr;
    }
    auto c = std::make_shared<AnimatorController>();
    // The name has to be read before it can appear in messages, so this reader serves for that one
    // field.
    Reader top{log, "animator controller: "};
    c->name = top.text(j, "name", "(unnamed)");
    Reader r{log, "animator controller '" + c->name + "': "};
    c->defaultState = r.text(j, "defaultState");
    if (const json* params = r.list(j, "parameters"))
        for (const json& jp : *params) {
            // A parameter without a "type" is a trigger.
            auto type = jp.is_object() ? parameterType(r.text(jp, "type", "trigger")) : std::nullopt;
            if (!type || !jp.contains("name") || !jp["name"].is_string()) {
                r.bad("a parameter without a name or of an unknown type is left out");
                continue;
            }
            AnimatorParameter p;
            p.name = jp["name"].get<std::string>();
            p.type = *type;
            if (jp.contains("default")) {
                const json& d = jp["default"];
                // The JSON type of the default decides which field is set, not the parameter's
                // declared type. A number fills both numeric fields: 2.7 gives 2.7 as float and 2
                // as int, the fraction being cut off.
                if (d.is_boolean())
                    p.defaultBool = d.get<bool>();
                else if (d.is_number()) {
                    p.defaultFloat = d.get<float>();
                    p.defaultInt = static_cast<int>(d.get<double>());
                } else
                    r.bad("parameter '" + p.name + "': its default should be a number or true/false");
            }
            c->parameters.push_back(std::move(p));
        }
    if (const json* states = r.list(j, "states"))
        for (const json& js : *states)
            readState(js, *c, r);
    if (c->states.empty()) r.bad("has no states; it will do nothing");
    if (const json* transitions = r.list(j, "transitions"))
        for (const json& jt : *transitions)
            readTransition(jt, *c, r);
    // Must come last, as it indexes and checks the finished lists.
    c->finalize(log);
    return c;
}

std::vector<std::shared_ptr<AnimatorController>>
AnimatorController::loadAll(std::string_view text, std::string_view source, Log& log) {
    std::vector<std::shared_ptr<AnimatorController>> out;
    // The last argument turns exceptions off: bad text gives a discarded value, tested below,
    // instead of a throw.
    json j = json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) {
        log.error("animation timeline '" + std::string(source) +
                  "' is not valid JSON; no controllers loaded");
        return out;
    }
    if (j.is_object() && j.contains("controllers")) {
        if (!j["controllers"].is_array()) {
            log.error("animation timeline '" + std::string(source) + "': 'controllers' should be a list");
            return out;
        }
        // An entry that isn't an object is logged by fromJson and skipped; the others still load.
        for (const json& c : j["controllers"])
            if (auto ctrl = fromJson(c, log)) out.push_back(std::move(ctrl));
    } else if (auto ctrl = fromJson(j, log)) {
        out.push_back(std::move(ctrl));
    }
    return out;
}

} // namespace engine
