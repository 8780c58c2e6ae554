/*
 * Plays the cut-in by setting animator triggers. deliverCV() picks the cards, pose and backdrop of
 * one step by index and then raises it, while the other methods trigger a move or change the
 * scene.
 */
#include "game/story/scene1.h"

#include "engine/anim/Animator.h"

#include <array>

namespace game {

namespace {
void trigger(const engine::Ref<engine::Animator>& animator, const char* name) {
    if (auto* a = animator.get()) a->SetTrigger(name);
}
} // namespace

void scene1::deliverCV() {
    if (index < 0 || index >= kApplications) return;
    const std::array<engine::Ref<engine::Animator>*, 5> cards{&company1, &company2, &company3, &company4,
                                                              &company5};
    static constexpr const char* kPoses[] = {"one", "two", "three", "four"};
    static constexpr const char* kBackdrops[] = {"a", "b", "c", "d"};
    trigger(*cards[size_t(index)], "move");
    // There is one card more than applications: at index 3, company4 gets "move" and company5
    // "in", so index + 1 stays inside the array.
    trigger(*cards[size_t(index) + 1], "in");
    trigger(ani, kPoses[index]);
    trigger(bg, kBackdrops[index]);
    trigger(bg1, kBackdrops[index]);
    ++index;
}

void scene1::Move() {
    trigger(moveScene, "a");
}

void scene1::SwitchScene() {
    change_.to(*this, "SampleScene");
}

void scene1::skipScene() {
    change_.to(*this, "mainScene");
}

} // namespace game
