// The pond's fish: a state machine run once per frame. It wanders between random points of a
// diamond in the pond; after a cast it turns to the hook, swims there, pauses, darts at it and
// nibbles (animator trigger "test") until one nibble is left, which is the bite ("test1"). The
// animations' events call back through fishAni: ReturnWaitForTest ends each nibble, catchAble
// and escape open and close the catch window of the bite.
//
//   state  every frame                                 leaves for
//   turn   "idle" at time scale 2.5; turns 50 deg/s     idle (after the hook) or move, once facing
//          towards target (the last step lands on it)  the target (or straight away from it)
//   move   swims to target, moveSpeed a frame          idle, at the target
//   idle   "zhi" and a 0.5 s pause from its start      rush (after the hook), else turn + a new point
//   rush   hung under mouth1, darts 8 x moveSpeed      test, at the hook (back under pool)
//   test   nibbles while more than one is left, then   round (a tap in the catch window), turn
//          bites; none left: the hook wobbles           (any other tap)
//   round  "round" at time scale 1, upright: caught    turn, at the next cast
//
// Every cast draws the number of nibbles (1 to 5) again, so the fish can be caught at every
// cast, not only at the first. A pause whose state was left before it ended changes nothing, and
// a nibble cut short by a pulled hook neither counts nor opens a catch window later.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class Animator;
class GameObject;
class SkeletonAnimation;
} // namespace engine

namespace game::minigames {

enum class StateTypeFish : int32_t { turn = 0, idle = 1, rush = 2, move = 3, test = 4, round = 5 };

class fish final : public engine::Component {
    ENGINE_COMPONENT(fish)
public:
    // The wandering area: x in [-kHalfWidth, kHalfWidth], a diamond around (0, kCentreY).
    static constexpr float kHalfWidth = 6.27f;
    static constexpr float kCentreY = 0.45f;
    static constexpr float kPauseSeconds = 0.5f;
    static constexpr float kTurnDegreesPerSecond = 50;
    static constexpr int kMostNibbles = 5;

    StateTypeFish curState = StateTypeFish::turn;
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<engine::GameObject> target; // the point the fish heads for, a child of pool
    float moveSpeed = 0.02f;                // world units a frame (scene setting)
    bool eat = false;
    engine::Ref<engine::GameObject> fishHook;
    engine::Ref<engine::GameObject> mouth;
    engine::Ref<engine::GameObject> mouth1;
    engine::Ref<engine::GameObject> pool;
    engine::Ref<engine::Animator> ani;
    int32_t testNum = 0;   // nibbles drawn at the last cast
    int32_t m_testNum = 0; // nibbles still to come
    bool catchable = false;
    bool waitForTest = false;
    engine::Ref<engine::Animator> hookAni;

    void Start() override;
    void Update() override;
    void remapRefs(const engine::RefRemap& map) override;

    void nextTarget();
    void hookIn();
    // The hook was pulled out before a catch: the fish forgets it and wanders on.
    void letGo();
    // A tap in the catch window: the bite ends and the fish plays "round".
    void caught();
    void ReturnWaitForTest();
    void playIdleAnimation();
    void playZhiAnimation();
    void playRoundAnimation();
    void OnTurn();
    void OnMove();
    void OnRush();
    void OnTest();
    void OnIdle() { playZhiAnimation(); }
    void OnRound() { playRoundAnimation(); }

private:
    // Back under pool (keeping the world position) when a dart was cut short.
    void backToPool();
    // Ends a nibble or bite in progress: its later events change nothing.
    void stopNibbling();
    void drawNibbles();
    uint64_t pauseToken_ = 0; // a pause acts only while it is the newest
};

} // namespace game::minigames
