/*
 * Runs the fish's movement and nibbling as a state machine: Update() calls one handler a frame,
 * and the handlers move curState on. Casts and pulls come in through hookIn(), letGo() and
 * caught(), which first put the fish back under pool and cancel a running nibble or pause. The eat
 * flag picks the path: set, turning leads through idle and rush to test; clear, it leads through
 * move and idle to a new point. Pauses and animator events can end late, so pauseToken_,
 * waitForTest and curState guard what they change.
 */
#include "game/minigames/fishing/fish.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace game::minigames {

namespace {

using engine::Vec3;

// Moves `from` towards `to` in the plane by at most `step`, with z = 0.
Vec3 stepTowards(Vec3 from, Vec3 to, float step) {
    float dx = to.x - from.x, dy = to.y - from.y;
    float d = std::sqrt(dx * dx + dy * dy);
    // The last step lands exactly on `to`, so arrived() holds afterwards; the zero test keeps dx /
    // d from dividing by zero.
    if (d <= step || d == 0) return {to.x, to.y, 0};
    return {from.x + dx / d * step, from.y + dy / d * step, 0};
}

// Compares squared distances, so 1e-10 means 0.00001 units. z is left out because stepTowards()
// sets it to 0 whatever the target's is.
bool arrived(Vec3 a, Vec3 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < 1e-10f;
}

} // namespace

void fish::remapRefs(const engine::RefRemap& map) {
    map.apply(skeletonAnimation);
    map.apply(target);
    map.apply(fishHook);
    map.apply(mouth);
    map.apply(mouth1);
    map.apply(pool);
    map.apply(ani);
    map.apply(hookAni);
}

void fish::Start() {
    curState = StateTypeFish::turn;
    nextTarget();
    drawNibbles();
}

void fish::drawNibbles() {
    // The upper bound is exclusive, hence the + 1. A draw of 3 gives two nibbles, then the bite at
    // m_testNum 1.
    testNum = m_testNum = random().range(1, kMostNibbles + 1);
}

void fish::nextTarget() {
    backToPool();
    float x = random().range(-kHalfWidth, kHalfWidth);
    // The height shrinks evenly towards the tips: x = 0 gives h = 3.135, x = 4.27 gives h = 1 and
    // so y from -0.55 to 1.45, and x = 6.27 leaves only y = 0.45.
    float h = (kHalfWidth - std::abs(x)) * 0.5f;
    float y = random().range(-h, h) + kCentreY;
    if (engine::GameObject* t = target.get()) t->transform().setLocalPosition({x, y, 0});
    curState = StateTypeFish::turn;
}

void fish::stopNibbling() {
    catchable = false;
    waitForTest = false;
    // Makes the callback of a pause already scheduled find its token stale and return.
    ++pauseToken_;
    if (engine::Animator* a = ani.get(); a && a->isActiveAndEnabled()) a->Play("swim", 0, 0.0f);
}

void fish::letGo() {
    backToPool();
    stopNibbling();
    eat = false;
    curState = StateTypeFish::turn;
    nextTarget();
}

void fish::caught() {
    backToPool();
    stopNibbling();
    curState = StateTypeFish::round;
}

void fish::hookIn() {
    backToPool();
    stopNibbling();
    eat = true;
    drawNibbles();
    // Takes the hook's position at the moment of the cast; a hook that moves later is not
    // followed.
    if (engine::GameObject* t = target.get(); t && fishHook)
        t->transform().setPosition(fishHook->transform().position());
    curState = StateTypeFish::turn;
}

void fish::ReturnWaitForTest() {
    // A nibble cut short by a pulled hook ends after the fish has moved on: it counts for nothing.
    if (curState != StateTypeFish::test || !waitForTest) return;
    waitForTest = false;
    --m_testNum;
}

void fish::backToPool() {
    engine::GameObject* home = pool.get();
    if (home && gameObject().parent() != home) gameObject().setParent(home, true);
}

void fish::Update() {
    switch (curState) {
    case StateTypeFish::turn:
        playIdleAnimation();
        OnTurn();
        break;
    case StateTypeFish::idle:
        OnIdle();
        break;
    case StateTypeFish::rush:
        OnRush();
        break;
    case StateTypeFish::move:
        OnMove();
        break;
    case StateTypeFish::test:
        OnTest();
        break;
    case StateTypeFish::round:
        OnRound();
        break;
    }
}

void fish::playIdleAnimation() {
    engine::SkeletonAnimation* s = skeletonAnimation.get();
    if (!s || s->currentAnimationName(0) == "idle") return;
    s->SetAnimation(0, "idle", true);
    s->setTimeScale(2.5f);
}

void fish::playZhiAnimation() {
    engine::SkeletonAnimation* s = skeletonAnimation.get();
    // With "zhi" already playing the pause is scheduled, so later idle frames must not call Invoke
    // again.
    if (s && s->currentAnimationName(0) == "zhi") return;
    if (s) s->SetAnimation(0, "zhi", true);
    uint64_t token = ++pauseToken_;
    Invoke(
        [this, token] {
            if (token != pauseToken_ || curState != StateTypeFish::idle) return;
            if (eat) {
                curState = StateTypeFish::rush;
            } else {
                curState = StateTypeFish::turn;
                nextTarget();
            }
        },
        kPauseSeconds);
}

void fish::playRoundAnimation() {
    engine::SkeletonAnimation* s = skeletonAnimation.get();
    if (s && s->currentAnimationName(0) == "round") return;
    if (s) {
        s->SetAnimation(0, "round", true);
        s->setTimeScale(1);
    }
    transform().setLocalRotation(0);
}

void fish::OnTurn() {
    engine::GameObject* t = target.get();
    if (!t) return;
    Vec3 to = t->transform().position(), at = transform().position();
    float dx = to.x - at.x, dy = to.y - at.y;
    float len = std::sqrt(dx * dx + dy * dy);
    if (len < 0.00001f)
        dx = dy = 0;
    else
        dx /= len, dy /= len;
    engine::Vec2 up = transform().transformVector({0, 1});
    float ul = std::sqrt(up.x * up.x + up.y * up.y);
    if (ul > 0) up = {up.x / ul, up.y / ul};
    float c = up.x * dy - up.y * dx;
    float turn = kTurnDegreesPerSecond * time().deltaTime;
    // c is the sine of the angle to the target, so the band is about 0.57 degrees wide. c is also
    // 0 with the target straight behind or at the fish's own position; the fish then leaves
    // without turning.
    if (c >= 0 && c < 0.01f) {
        curState = eat ? StateTypeFish::idle : StateTypeFish::move;
        return;
    }
    // One frame's turn (0.83 degrees at 60 frames a second) is wider than the band above, so a
    // fish could swing across it for ever: within one step of the heading it faces the target.
    float angle = std::atan2(c, up.x * dx + up.y * dy) / engine::kDegToRad;
    if (std::abs(angle) <= turn) {
        transform().setLocalRotation(transform().localRotation() + angle);
        curState = eat ? StateTypeFish::idle : StateTypeFish::move;
    } else {
        transform().setLocalRotation(transform().localRotation() + (c < 0 ? -turn : turn));
    }
}

void fish::OnMove() {
    engine::GameObject* t = target.get();
    if (!t) return;
    Vec3 to = t->transform().position();
    // moveSpeed is not scaled by deltaTime: 0.02 a frame makes 1.2 units a second at 60 frames a
    // second.
    transform().setPosition(stepTowards(transform().position(), to, moveSpeed));
    if (arrived(transform().position(), to)) curState = StateTypeFish::idle;
}

void fish::OnRush() {
    engine::GameObject* carrier = mouth1.get();
    engine::GameObject* t = target.get();
    engine::SkeletonAnimation* s = skeletonAnimation.get();
    if (!carrier || !t) {
        curState = StateTypeFish::test; // nothing to dart with: nibble where it is
        return;
    }
    if (s && s->currentAnimationName(0) != "idle") {
        s->SetAnimation(0, "idle", true);
        s->setTimeScale(8);
    }
    if (gameObject().parent() != carrier) {
        // The carrier goes to the mouth before the fish is hung on it, so the mouth rather than
        // the fish's origin meets the hook. Moved there afterwards, it would drag the fish along.
        carrier->transform().setPosition(mouth ? mouth->transform().position() : transform().position());
        gameObject().setParent(carrier, true);
    }
    Vec3 to = t->transform().position();
    carrier->transform().setPosition(stepTowards(carrier->transform().position(), to, 8 * moveSpeed));
    if (arrived(carrier->transform().position(), to)) {
        curState = StateTypeFish::test;
        backToPool();
    }
}

void fish::OnTest() {
    if (engine::SkeletonAnimation* s = skeletonAnimation.get()) s->setTimeScale(2.5f);
    // One trigger per nibble: nothing more is sent until ReturnWaitForTest() clears the flag and
    // lowers m_testNum.
    if (waitForTest) return;
    if (m_testNum > 1) {
        waitForTest = true;
        if (ani) ani->SetTrigger("test");
    } else if (m_testNum == 1) {
        waitForTest = true;
        if (ani) ani->SetTrigger("test1");
    } else if (m_testNum == 0) {
        if (hookAni) hookAni->SetTrigger("hook");
    }
}

} // namespace game::minigames
