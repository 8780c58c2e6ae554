// What a cat in the house is doing, and the looping pose animation that shows it. A cat rolls
// one of seven poses when its object first becomes active and keeps it for the object's life;
// Eat, Poop and Talk exist for the feeding and talking work and are never rolled.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

enum class StateType : int32_t {
    Idle = 0,
    Eat = 1,
    Poop = 2,
    Sleep = 3,
    Talk = 4,
    Happy = 5,
    Angry = 6,
    Jump = 7,
    Bally = 8,
    Clean = 9,
};

// The roll is a uniform integer 0 .. kPoseRolls - 1; each pose has the chance 1/7.
inline constexpr int kPoseRolls = 7;

// 0 Idle, 1 Sleep, 2 Happy, 3 Bally, 4 Angry, 5 Clean, 6 Jump; a roll outside 0..6 gives Idle.
constexpr StateType poseFromRoll(int roll) {
    switch (roll) {
    case 1:
        return StateType::Sleep;
    case 2:
        return StateType::Happy;
    case 3:
        return StateType::Bally;
    case 4:
        return StateType::Angry;
    case 5:
        return StateType::Clean;
    case 6:
        return StateType::Jump;
    default:
        return StateType::Idle;
    }
}

// The animation of the cat skeleton (data/animations/cat.json) that shows `state`, looping on
// track 0; "" for the states that have no pose of their own (the track is then left alone).
constexpr std::string_view poseAnimation(StateType state) {
    switch (state) {
    case StateType::Idle:
        return "idle";
    case StateType::Sleep:
        return "sleep";
    case StateType::Happy:
        return "happy";
    case StateType::Angry:
        return "angry";
    case StateType::Jump:
        return "原地jump";
    case StateType::Bally:
        return "翻肚皮";
    case StateType::Clean:
        return "clean";
    case StateType::Eat:
    case StateType::Poop:
    case StateType::Talk:
        return "";
    }
    return "";
}

// The member name ("Idle", "Bally", ...), for log lines and tests.
constexpr std::string_view stateTypeName(StateType state) {
    switch (state) {
    case StateType::Idle:
        return "Idle";
    case StateType::Eat:
        return "Eat";
    case StateType::Poop:
        return "Poop";
    case StateType::Sleep:
        return "Sleep";
    case StateType::Talk:
        return "Talk";
    case StateType::Happy:
        return "Happy";
    case StateType::Angry:
        return "Angry";
    case StateType::Jump:
        return "Jump";
    case StateType::Bally:
        return "Bally";
    case StateType::Clean:
        return "Clean";
    }
    return "?";
}

} // namespace game
