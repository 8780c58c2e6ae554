// The data of an animator state machine: parameters, states and the transitions between
// them. Shared, immutable once built; many Animators may play one controller. Build it in
// code or load it from a JSON "animation timeline" in data/ (format in
// docs/engine-animation.md). Bad entries are logged and left out; the rest still loads.
#pragma once

#include "engine/anim/Easing.h"

#include <any>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class Log;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If; // If/IfNot for bools and triggers
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from; // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions; // all must hold; none: only the exit time counts
    // The transition waits until the state's normalised time has reached this.
    std::optional<float> exitTime;
    bool canTransitionToSelf = false; // any-state transitions only
};

// A call to a named handler at a normalised time of a state (0 = its start, 1 = its end).
struct AnimatorEvent {
    float time = 0;
    std::string function;
    std::any parameter; // empty, std::string, float or int
};

// A property a state animates over its normalised time, by keys joined linearly (the curve's
// ease shapes the way between every two keys).
enum class AnimatedProperty { PositionX, PositionY, Scale, ScaleX, ScaleY, Rotation, Alpha };

struct AnimatorCurve {
    AnimatedProperty property = AnimatedProperty::Scale;
    std::vector<std::pair<float, float>> keys; // (normalised time, value), in time order
    Ease ease = Ease::Linear;
    float evaluate(float normalizedTime) const;
};

struct AnimatorState {
    std::string name;
    float duration = 1; // seconds at speed 1
    bool loop = false;
    float speed = 1;
    std::string next; // entered when a non-looping state ends (empty: stay on its last frame)
    std::vector<AnimatorEvent> events; // in time order
    std::vector<AnimatorCurve> curves;
};

class AnimatorController {
public:
    std::string name;
    std::string defaultState; // empty: the first state
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    // Call after filling the lists in code: sorts events and keys, checks names (unknown
    // states in transitions or `next` are logged and dropped) and builds the lookups.
    void finalize(Log& log);

    int stateIndex(std::string_view state) const;    // -1 if unknown
    int parameterIndex(std::string_view name) const; // -1 if unknown
    int defaultStateIndex() const;
    const AnimatorState* findState(std::string_view state) const;

    // One controller object, or nothing (logged) when `json` is not one.
    static std::shared_ptr<AnimatorController> fromJson(const nlohmann::json& json, Log& log);
    // A file holds one controller object or {"controllers": [ ... ]}. `source` names the file
    // in log lines. Unreadable JSON gives an empty list and an error line.
    static std::vector<std::shared_ptr<AnimatorController>> loadAll(std::string_view text,
                                                                    std::string_view source, Log& log);

private:
    std::unordered_map<std::string, int> stateLookup_;
    std::unordered_map<std::string, int> parameterLookup_;
};

std::optional<AnimatedProperty> parseAnimatedProperty(std::string_view name);

} // namespace engine
